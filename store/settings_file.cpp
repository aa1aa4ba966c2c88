#include "store/settings_file.h"

#include <cstddef>
#include <cstring>

#include "core/block_sanitise.h"
#include "core/defaults.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/program_handles.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_ops.h"
#include "core/timer_engine.h"
#include "core/window_calls.h"  // AskPrompt, for the notices
#include "core/window_shown.h"
#include "store/data_folder.h"
#include "store/file_read.h"
#include "store/settings_texts.h"
#include "store/temp_files.h"

namespace {

constexpr char kTag[] = "JIXY1";
constexpr char kVersion[] = "540";
constexpr size_t kHeaderSize = 8;
constexpr size_t kPathSize = sizeof Folders().dataFolder + kTempNameSize;
constexpr char kUnreadNotice[] = "Jix could not read its settings: changes made now will not be kept.";
constexpr char kSaveFailedNotice[] =
    "Jix could not save its settings (the disk may be full, or the folder not writable): "
    "changes made now may not be kept.";
constexpr char kReadOnlyNotice[] =
    "Jix's settings file is marked read-only, so Jix leaves it as it is: "
    "changes made in this session will not be kept.";

// What the session knows of its file.
struct FileState {
    // 1 when dJixSet.dat existed at start but could not be read: the session
    // runs on the defaults and no save may replace the user's file. The
    // first save reads it once more: 2 when it cannot again, 3 when it can
    // (the file is replaced only once the session has changed a setting), 0
    // once it has been.
    uint32_t unreadable;
    // The block as a save would have written it when the start-up was over:
    // a session that has changed nothing since leaves a file it could not
    // read at start alone.
    uint8_t blockAtStart[kBlockSize];
    // 1 once the user has been told that a save failed: once a session is enough.
    uint32_t saveFailureTold;
    // The block as the file held it and as its texts were converted then:
    // a text the session leaves alone goes back to the file as it was.
    uint32_t blockRead;
    uint8_t blockAsRead[kBlockSize];
    uint8_t blockAsLoaded[kBlockSize];
    // 1 once told that the read-only file keeps this session's changes out.
    uint32_t readOnlyTold;
};
FileState fileState;
TimeUpTextOverride timeUpOverride{};

[[maybe_unused]] const bool registered = RegisterStateReset([] {
    fileState = {};
    timeUpOverride = {};
});

void DataFile(char* path, const char* name) {
    TextCopy(path, Folders().dataFolder, kPathSize);
    TextAppend(path, name, kPathSize);
}

// The three version characters as a number, without validation: "5x0"
// gives whatever the digit arithmetic makes of it.
uint32_t VersionNumber(const uint8_t* digits) {
    uint32_t value = 0;
    for (int i = 0; i < 3; ++i) value = value * 10u + digits[i] - 48u;
    return value;
}

void StopAllViewsAfterLoad() {
    for (ViewRecord& v : G.views) St(v.runState, kStopped);
}

// The user's own view 0 text while /a= is in force: the whole of it is in
// savedTextLong (savedTimeUpText holds only 300 bytes).
const char* UsersOwnTimeUpText() {
    return timeUpOverride.savedTextLong[0] ? timeUpOverride.savedTextLong : G.savedTimeUpText;
}

// With /a= in force the file gets the user's own text. It is laid into the
// image, not swapped into view 0: an alarm thread may be showing view 0's
// text at this moment, and the save then never writes to it at all.
void PutUsersTimeUpText(uint8_t* image) {
    constexpr size_t kAt = kHeaderSize + offsetof(SettingsBlock, views) + offsetof(ViewRecord, timeUpText);
    constexpr size_t kCap = sizeof G.views[0].timeUpText;
    char* text = reinterpret_cast<char*>(image + kAt);
    std::memset(text, 0, kCap);
    TextCopy(text, UsersOwnTimeUpText(), kCap);
}

// The ticking thread rewrites the running words of the block while we read
// it, so the image is taken word by word through atomic loads.
void TakeImage(uint8_t* image) {
    std::memcpy(image, kTag, 5);
    std::memcpy(image + 5, kVersion, 3);
    const uint32_t* words = reinterpret_cast<const uint32_t*>(BlockBytes());
    for (size_t i = 0; i < kBlockSize / 4; ++i) {
        uint32_t word = Ld(words[i]);
        std::memcpy(image + kHeaderSize + 4 * i, &word, 4);
    }
}

// A copy replacing the file at this very instant, or a scanner that has just
// opened it, holds the name for a moment; a second is far longer than that.
constexpr uint32_t kReplaceRetryMs = 50;
constexpr uint32_t kReplaceRetries = 20;

int ReplaceWhenFree(const char* temp, const char* target) {
    int result = PlatFileReplace(temp, target);
    for (uint32_t i = 0; i < kReplaceRetries && result == kReplaceBusy; ++i) {
        PlatSleep(kReplaceRetryMs);
        result = PlatFileReplace(temp, target);
    }
    return result;
}

// Truncating an existing file keeps it the same file, under all its names.
bool WriteInPlace(const uint8_t* image, const char* target) {
    Handle file = PlatFileCreate(target);
    if (!file) return false;
    const bool written = PlatFileWrite(file, image, kSettingsFileSize) && PlatFileFlush(file);
    PlatFileClose(file);
    return written;
}

// Writes the image under this process's own temporary name beside the
// settings file and moves it over the old one in one step, so a save cut
// short by a crash or power loss leaves the old file whole, and another copy
// saving at the same moment can neither take our file nor leave us its.
bool WriteImage(const uint8_t* image, const char* target) {
    char name[kTempNameSize], temp[kPathSize];
    TempFileName(PlatProcessId(), name, sizeof name);
    DataFile(temp, name);
    Handle file = PlatFileCreate(temp);
    if (!file) return false;
    bool written = PlatFileWrite(file, image, kSettingsFileSize) && PlatFileFlush(file);
    PlatFileClose(file);
    if (written && PlatFileNames(target) > 1) {
        // The file has a second name elsewhere (Scoop keeps the settings
        // across updates through a hard link): a new file moved over this
        // name would leave that one with the old settings, so the bytes go
        // into the file itself. The temporary copy, whole, showed there is room.
        written = WriteInPlace(image, target);
        PlatFileDelete(temp);
        return written;
    }
    if (written && ReplaceWhenFree(temp, target) == kReplaced) return true;
    PlatFileDelete(temp);
    return false;
}

// What a save may do with the file, which it may not have read at start.
enum SaveChoice : int { kWrite, kLeaveFile, kNotSaved };

bool KeepBackup(const char* target) {
    uint8_t probe[kSettingsFileSize];
    const int64_t size = PlatReadFile(target, probe, sizeof probe, false);
    if (size == kReadRefused) return false;
    char backup[kPathSize];
    DataFile(backup, "dJixSet.bak");
    return size == kReadNotFound || PlatFileCopy(target, backup);
}

// A file that could not be read at start is read once more at the first
// save: the program that held it may have let go. If it reads now, the file
// stays as it is while the session has changed nothing: those are the
// user's settings, and this session's are only the defaults. Once something
// has changed, the session is saved, the file as it was kept beside it as
// dJixSet.bak first, so that nothing of the user's is lost.
SaveChoice ChooseForUnreadFile(const char* target, const uint8_t* image) {
    uint32_t state = Ld(fileState.unreadable);
    if (state == 0) return kWrite;
    if (state == 1) {
        if (!Claim(fileState.unreadable, 1u, 2u)) return kNotSaved;  // the one retry is spent
        uint8_t probe[kSettingsFileSize];
        if (PlatReadFile(target, probe, sizeof probe, false) == kReadRefused) return kNotSaved;
        St(fileState.unreadable, 3u);
        state = 3;
    }
    if (state != 3) return kNotSaved;
    if (std::memcmp(image + kHeaderSize, fileState.blockAtStart, kBlockSize) == 0) return kLeaveFile;
    if (!KeepBackup(target)) return kNotSaved;
    St(fileState.unreadable, 0u);
    return kWrite;
}

void Notice(const char* text) { AskPrompt(PromptKind::kLongText, text, "OK", "", Ld(Handles().mainWindow) != 0); }

void TellOnce(uint32_t& told, const char* text) {
    if (Swap(told, 1u) == 1) return;
    Notice(text);
}

// Once, at the start that moves them: where the settings are kept now, and why.
void TellMove() {
    constexpr size_t kCap = 2 * sizeof Folders().dataFolder + 200;
    char text[kCap] = {};
    TextCopy(text, "Jix cannot save its settings in its own folder:\r\n", kCap);
    TextAppend(text, Folders().programFolder, kCap);
    TextAppend(text, "\r\n\r\nso it keeps them in your application-data folder instead:\r\n", kCap);
    TextAppend(text, Folders().dataFolder, kCap);
    Notice(text);
}

}  // namespace

static_assert(alignof(SettingsBlock) >= 4 && kBlockSize % 4 == 0, "the block is taken word by word");
static_assert(kSettingsFileSize == kHeaderSize + kBlockSize);

bool ApplySettingsImage(const uint8_t* data, int64_t size) {
    // The defaults first: a file cut short keeps them for the part it lacks,
    // and a foreign or unreadable one gives them whole.
    LoadDefaults();
    fileState.blockRead = 0;
    if (size >= static_cast<int64_t>(kHeaderSize) && std::memcmp(data, kTag, 5) == 0) {
        size_t blockBytes = static_cast<size_t>(size) - kHeaderSize;
        if (blockBytes > kBlockSize) blockBytes = kBlockSize;
        std::memcpy(BlockBytes(), data + kHeaderSize, blockBytes);
        if (std::memcmp(data + 5, kVersion, 3) != 0 && VersionNumber(data + 5) < 500) {
            LoadDefaults();
        } else {
            std::memcpy(fileState.blockAsRead, BlockBytes(), kBlockSize);
            TextsFromFile(BlockBytes());
            std::memcpy(fileState.blockAsLoaded, BlockBytes(), kBlockSize);
            fileState.blockRead = 1;
        }
    }
    St(fileState.unreadable, size == kReadRefused ? 1u : 0u);
    StopAllViewsAfterLoad();
    MakeBlockSafe();
    // Only a file that is not there makes a first run, or an empty one (Scoop
    // puts one there before the first start, to keep it across updates); one
    // held open by another program is the user's, and asks nothing.
    return size == kReadNotFound || size == 0;
}

bool LoadSettings() {
    uint8_t image[kSettingsFileSize];
    char path[kPathSize];
    DataFile(path, "dJixSet.dat");
    RemoveLeftTempFiles(Folders().dataFolder);
    int64_t size = ReadFileWhenFree(path, image, sizeof image, false);
    const bool firstRun = ApplySettingsImage(image, size);
    // Until the start-up is over and notes it again, the block as loaded.
    std::memcpy(fileState.blockAtStart, BlockBytes(), kBlockSize);
    // Held by another program past the patience, or not a file at all (a
    // folder of that name): the user must know that this session is not kept.
    if (Ld(fileState.unreadable) == 1) Notice(kUnreadNotice);
    if (Folders().movedThisStart) TellMove();
    return firstRun;
}

namespace {

// The image a save writes, from the record as it is now.
void TakeSessionImage(uint8_t* image) {
    // In full screen the window's own placement is the monitor's rectangle;
    // the one to keep is the placement from before, which entering full
    // screen has left in windowPlacement.
    if (Ld(WindowShown().state) == kWindowNormal && Ld(WindowShown().fullScreen) == 0) {
        G.windowPlacement.length = sizeof G.windowPlacement;
        PlatGetPlacement(&G.windowPlacement);
    }

    ReadTime(kNoView);
    TakeImage(image);
    if (Ld(timeUpOverride.fromCommandLine) == 1) PutUsersTimeUpText(image);
}

}  // namespace

void NoteStartSettings() {
    uint8_t image[kSettingsFileSize];
    TakeSessionImage(image);
    std::memcpy(fileState.blockAtStart, image + kHeaderSize, kBlockSize);
}

TimeUpTextOverride& TimeUpOverride() { return timeUpOverride; }

bool SettingsFileUnread() { return Ld(fileState.unreadable) != 0; }

bool SaveSettings(SaveNotice notice) {
    uint8_t image[kSettingsFileSize];
    TakeSessionImage(image);
    char target[kPathSize];
    DataFile(target, "dJixSet.dat");
    // A read-only file is the user's way of saying "keep these settings":
    // never written, but the user hears once that this session's changes go.
    if (PlatFileReadOnly(target)) {
        const bool changed = std::memcmp(image + kHeaderSize, fileState.blockAtStart, kBlockSize) != 0;
        if (changed && notice == SaveNotice::kTell) TellOnce(fileState.readOnlyTold, kReadOnlyNotice);
        return true;
    }
    // Told at start already when the file could not be read.
    const SaveChoice choice = ChooseForUnreadFile(target, image);
    if (choice != kWrite) return choice == kLeaveFile;
    const bool read = fileState.blockRead != 0;
    TextsToFile(image + kHeaderSize, read ? fileState.blockAsRead : nullptr, read ? fileState.blockAsLoaded : nullptr);
    if (WriteImage(image, target)) return true;
    if (notice == SaveNotice::kTell) TellOnce(fileState.saveFailureTold, kSaveFailedNotice);
    return false;
}
