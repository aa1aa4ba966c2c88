#include "store/settings_file.h"

#include <cstddef>
#include <cstring>

#include "core/block_sanitise.h"
#include "core/defaults.h"
#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/timer_engine.h"
#include "dialogs/prompt.h"
#include "store/file_read.h"

namespace {

constexpr char kTag[] = "JIXY1";
constexpr char kVersion[] = "540";
constexpr size_t kHeaderSize = 8;
constexpr size_t kPathSize = sizeof G.dataFolder + 16;

void DataFile(char* path, const char* name) {
    TextCopy(path, G.dataFolder, kPathSize);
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

void AskForSimpleMode() {
    uint32_t answer = AskPrompt(11,
                                "Thanks for trying Jix. Right Click on the main window to set advanced options "
                                "or to see the help file. Do you want Jix to be in Simple mode?",
                                "Yes, this would be easier", "No, do not do this", false);
    if (answer == 1) {
        G.simpleModeLevel = 0;
        ApplySimpleMode();
    } else {
        G.simpleModeLevel = 6;
    }
}

// The user's own view 0 text while /a= is in force: the whole of it is in
// savedTimeUpTextLong (savedTimeUpText holds only 300 bytes).
const char* UsersOwnTimeUpText() {
    return G.savedTimeUpTextLong[0] ? G.savedTimeUpTextLong : G.savedTimeUpText;
}

// With /a= in force the file gets the user's own text. It is laid into the
// image, not swapped into view 0: an alarm thread may be showing view 0's
// text at this moment, and the save then never writes to it at all.
void PutUsersTimeUpText(uint8_t* image) {
    constexpr size_t kAt = kHeaderSize + offsetof(GlobalRecord, views) - kBlockOffset +
                           offsetof(ViewRecord, timeUpText);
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

// Writes the image beside the settings file and moves it over the old one in
// one step, so a save cut short by a crash or power loss leaves the old
// file whole. A temp file left by such a save is simply overwritten next time.
void WriteImage(const uint8_t* image) {
    char target[kPathSize], temp[kPathSize];
    DataFile(target, "dJixSet.dat");
    DataFile(temp, "dJixSet.tmp");
    // Only a file that was read at start, or that did not exist, is replaced;
    // a read-only one is the user's way of saying "keep these settings".
    if (Ld(G.settingsUnreadable) == 1 || PlatFileReadOnly(target)) return;
    Handle file = PlatFileCreate(temp);
    if (!file) return;
    bool written = PlatFileWrite(file, image, kSettingsFileSize) && PlatFileFlush(file);
    PlatFileClose(file);
    if (!written || !PlatFileReplace(temp, target)) PlatFileDelete(temp);
}

}  // namespace

static_assert(kBlockOffset % 4 == 0 && kBlockSize % 4 == 0, "the block is taken word by word");
static_assert(kSettingsFileSize == kHeaderSize + kBlockSize);

bool ApplySettingsImage(const uint8_t* data, int64_t size) {
    // The defaults first: a file cut short keeps them for the part it lacks,
    // and a foreign or unreadable one gives them whole.
    LoadDefaults();
    if (size >= static_cast<int64_t>(kHeaderSize) && std::memcmp(data, kTag, 5) == 0) {
        size_t blockBytes = static_cast<size_t>(size) - kHeaderSize;
        if (blockBytes > kBlockSize) blockBytes = kBlockSize;
        std::memcpy(BlockBytes(), data + kHeaderSize, blockBytes);
        if (std::memcmp(data + 5, kVersion, 3) != 0 && VersionNumber(data + 5) < 500) LoadDefaults();
    }
    St(G.settingsUnreadable, size == kReadRefused ? 1 : 0);
    StopAllViewsAfterLoad();
    MakeBlockSafe();
    // Only a file that is not there makes a first run; one held open by
    // another program is the user's, and asks nothing.
    return size == kReadNotFound;
}

void LoadSettings() {
    uint8_t image[kSettingsFileSize];
    char path[kPathSize];
    DataFile(path, "dJixSet.dat");
    int64_t size = ReadFileWhenFree(path, image, sizeof image, false);
    if (ApplySettingsImage(image, size)) AskForSimpleMode();
}

void SaveSettings() {
    // In full screen the window's own placement is the monitor's rectangle;
    // the one to keep is the placement from before, which entering full
    // screen has left in windowPlacement.
    if (Ld(G.windowState) == kWindowNormal && Ld(G.fullScreen) == 0) {
        G.windowPlacement.length = sizeof G.windowPlacement;
        PlatGetPlacement(&G.windowPlacement);
    }

    ReadTime(kNoView);
    uint8_t image[kSettingsFileSize];
    TakeImage(image);
    if (Ld(G.timeUpTextFromCommandLine) == 1) PutUsersTimeUpText(image);

    WriteImage(image);
}
