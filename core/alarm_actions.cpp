#include "core/alarm_actions.h"

#include <cstring>

#include "core/chess.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_ops.h"
#include "core/ticker.h"
#include "resources/resource.h"

namespace {

MediaPlayer player{};

[[maybe_unused]] const bool registered = RegisterStateReset([] { player = {}; });

constexpr size_t kFileSize = sizeof G.alarmFileNow;
constexpr size_t kPathSize = 2 * kFileSize;  // a folder of up to one file field, and then some
constexpr int kPickAttempts = 3;

// folder + "\" + name into out, or false when it would not fit in cap: a cut
// path would name some other file.
bool JoinPath(char* out, size_t cap, const char* folder, const char* name) {
    size_t folderLen = TextLength(folder, cap);
    size_t nameLen = TextLength(name, cap);
    if (folderLen + 1 + nameLen >= cap) return false;
    TextCopy(out, folder, cap);
    TextAppend(out, "\\", cap);
    TextAppend(out, name, cap);
    return true;
}

}  // namespace

void SelectAlarm(uint32_t view) {
    if (!IsView(view)) return;
    const ViewRecord& v = G.views[view];
    // A flag fall sounds what the chess clock options chose for it ("Action").
    const bool chess = Ld(ChessGame().mode) != kChessOff && view < 2;
    // Picked in a buffer of our own and published whole: the ticking thread
    // may be replaying the previous alarm from alarmFileNow, and the window
    // thread may be choosing a sound for the view from the menu.
    char file[kFileSize];
    LoadSharedText(file, chess ? G.chessAlarmFile : v.alarmFile, sizeof file);
    uint32_t kind = Ld(chess ? G.chessAlarmKind : v.alarmKind);
    if (kind == kAlarmRandomAudio || kind == kAlarmRandomRun) PickRandomFile(file, sizeof file, "/*.*");
    StoreSharedText(G.alarmFileNow, file, kFileSize);
    St(G.alarmKindNow, kind);
}

// Counts the names, draws one and asks the seam for just that one, so any
// folder size takes the same small memory and every name is equally likely.
uint32_t PickRandomFile(char* folder, size_t cap, const char* pattern) {
    if (!folder || !pattern || cap == 0) return 0;
    size_t folderLen = TextLength(folder, cap);
    if (folderLen >= cap) return 0;  // no terminator: not a path we can trust
    char mask[kPathSize];
    if (folderLen + TextLength(pattern, sizeof mask) >= sizeof mask) return 0;
    TextCopy(mask, folder, sizeof mask);
    TextAppend(mask, pattern, sizeof mask);

    char candidate[kPathSize];
    size_t candidateCap = cap < sizeof candidate ? cap : sizeof candidate;
    for (int attempt = 0; attempt < kPickAttempts; ++attempt) {
        uint32_t count = PlatFolderCount(mask);
        if (count == 0) continue;
        char name[kFileSize];
        if (!PlatFolderName(mask, RandomNumber(count), name, sizeof name)) continue;
        if (!JoinPath(candidate, candidateCap, folder, name)) continue;
        // A subfolder, a dot entry or a file held open by another program fails here.
        if (!PlatFileOpens(candidate, true)) continue;
        TextCopy(folder, candidate, cap);
        return count;
    }
    return 0;
}

void PlayAlarm() {
    if (Ld(G.mute) == 1) return;
    uint32_t kind = Ld(G.alarmKindNow);
    char file[kFileSize];
    LoadSharedText(file, G.alarmFileNow, sizeof file);
    if (kind > kAlarmRandomAudio) {
        PlatShellOpen(file);
    } else if (kind == kAlarmSystem) {
        PlatBeep();
    } else {
        char type[kFileSize];
        FileExtension(type, sizeof type, file);
        if (std::strcmp(type, ".wav") == 0)
            PlatPlayWave(file);
        else
            PlatPostCommand(CMD_PLAY_MEDIA);
    }
}

MediaPlayer& Media() { return player; }

void PlayMedia(const char* file) {
    if (!Claim(player.busy, 0, 1)) return;
    Handle old = Ld(player.window);
    // Any window still there is closed, also one whose end read 0.
    if (old) {
        PlatMediaClose(old);
        St(player.window, 0);
    }
    St(player.endPos, 0);
    Handle media = file ? PlatMediaCreate(file) : 0;
    if (media) {
        // The end is known before the window is published, so the media watch
        // never compares a new window with an old end.
        St(player.endPos, PlatMediaEnd(media));
        St(player.window, media);
        WakeTicker();  // the media watch needs passes
        PlatMediaPlay(media);
    }
    St(player.busy, 0);
}

void CloseMedia() {
    Handle media = Ld(player.window);
    if (media) PlatMediaClose(media);
    St(player.window, 0);
    St(player.endPos, 0);
}

void MediaWatch() {
    Handle media = Ld(player.window);
    if (media && PlatMediaPosition(media) == Ld(player.endPos)) PlatPostCommand(CMD_TERMINATE_SOUND);
}
