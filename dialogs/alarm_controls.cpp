#include "dialogs/alarm_controls.h"

#include "core/alarm_actions.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/ticker.h"
#include "dialogs/choosers.h"
#include "dialogs/dialog_controls.h"

namespace {
constexpr size_t kFileSize = sizeof G.alarmFileNow;  // every alarm file field is this size
}  // namespace

uint32_t SelectedAlarmKind(Handle dialog, int kindId) {
    int kind = DlgListSelection(dialog, kindId);
    return kind > 0 && kind <= static_cast<int>(kAlarmRandomRun) ? static_cast<uint32_t>(kind) : kAlarmSystem;
}

bool AlarmKindTakesFile(uint32_t kind) { return kind == kAlarmAudio || kind == kAlarmRun; }

void EnableAlarmPath(Handle dialog, uint32_t kind, int fileId, int changeId) {
    DlgEnable(dialog, fileId, kind != kAlarmSystem);
    DlgEnable(dialog, changeId, kind != kAlarmSystem);
}

void EnableNumberBox(Handle dialog, bool enable, int boxId, int spinId) {
    DlgEnable(dialog, boxId, enable);
    DlgEnable(dialog, spinId, enable);
}

bool ChangeAlarmPath(Handle dialog, int kindId, int fileId) {
    char path[kFileSize];
    DlgGetText(dialog, fileId, path, sizeof path);
    const uint32_t kind = SelectedAlarmKind(dialog, kindId);
    char chosen[kFileSize];
    SetFileChooserOpen(true);
    bool ok;
    if (AlarmKindTakesFile(kind)) {
        // A box that names no readable file is no place to start from.
        ok = ShowFileChooser(dialog, PlatFileOpens(path, false) ? path : nullptr, chosen, sizeof chosen);
    } else {
        ok = ShowFolderChooser(dialog, path, chosen, sizeof chosen);
    }
    // Back to 0 whatever the chooser did, or repetitions would stay held back.
    SetFileChooserOpen(false);
    if (ok) DlgSetText(dialog, fileId, chosen);
    return ok;
}

void TryAlarm(Handle dialog, int kindId, int fileId) {
    char file[kFileSize];
    DlgGetText(dialog, fileId, file, sizeof file);
    const uint32_t kind = SelectedAlarmKind(dialog, kindId);
    if (kind == kAlarmRandomAudio || kind == kAlarmRandomRun) PickRandomFile(file, sizeof file, "/*.*");
    // Published as SelectAlarm does: the ticking thread may be replaying
    // the previous alarm from these words.
    StoreSharedText(G.alarmFileNow, file, kFileSize);
    St(G.alarmKindNow, kind);
    PlayAlarm();
}
