#include "core/window_shown.h"
#include "store/data_folder.h"
#include "store/settings_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/chess_controls.h"
#include "core/defaults.h"
#include "core/global_record.h"
#include "core/text_ops.h"
#include "tests/fake/fake_platform.h"
#include "tests/unit/settings_fixture.h"

namespace {

std::string TempPath() { return fake::TempDir() + "dJixSet.tmp"; }
std::string BackupPath() { return fake::TempDir() + "dJixSet.bak"; }

// Any temporary file of a save left in the folder, whatever its owner.
bool AnyTempFile() {
    for (const auto& entry : std::filesystem::directory_iterator(fake::TempDir()))
        if (entry.path().extension() == ".tmp") return true;
    return false;
}

constexpr char kUnreadNotice[] = "Jix could not read its settings: changes made now will not be kept.";
constexpr char kSaveFailedNotice[] =
    "Jix could not save its settings (the disk may be full, or the folder not writable): "
    "changes made now may not be kept.";

int PromptsWith(const char* text) {
    int n = 0;
    for (const auto& p : fake::Prompts()) n += p.text == text ? 1 : 0;
    return n;
}

Bytes Block() { return Bytes(BlockBytes(), BlockBytes() + kBlockSize); }

// A file's image of the current block behind the given 8-byte header.
Bytes Image(const char* header) {
    Bytes out(header, header + 8);
    Bytes block = Block();
    out.insert(out.end(), block.begin(), block.end());
    return out;
}

// A recognisable set of user settings, all valid.
void UsersSettings() {
    LoadDefaults();
    G.extraViews = 2;
    G.views[1].presetMs = 123000;
    TextCopy(G.views[0].timeUpText, "Stand up and stretch");
    G.transparencyAlpha = 200;
}

class SettingsFile : public SettingsFileTest {};

}  // namespace

TEST_F(SettingsFile, HeaderDecidesBetweenFileAndDefaults) {
    struct Case {
        const char* what;
        Bytes file;  // empty: no file at all
        bool kept, prompted;
    };
    UsersSettings();
    const Case cases[] = {
        {"current version", Image("JIXY1540"), true, false},
        {"older version 530", Image("JIXY1530"), true, false},
        {"version 500", Image("JIXY1500"), true, false},
        {"version 499", Image("JIXY1499"), false, false},
        {"version 000", Image("JIXY1000"), false, false},
        {"version characters are not validated", Image("JIXY1 !!"), true, false},
        {"lower-case tag", Image("jixy1540"), false, false},
        {"shorter than the header", Bytes{'J', 'I', 'X', 'Y', '1', '5', '4'}, false, false},
        {"empty file", Bytes{}, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        WriteAll(SettingsPath(), c.file);
        fake::ScriptPrompt(2);
        LoadSettings();
        EXPECT_EQ(G.extraViews, c.kept ? 2u : 0u) << c.what;
        EXPECT_EQ(G.views[1].presetMs, c.kept ? 123000u : 300000u) << c.what;
        EXPECT_STREQ(G.views[0].timeUpText, c.kept ? "Stand up and stretch" : "The Jix is Done") << c.what;
        EXPECT_EQ(fake::Prompts().size(), c.prompted ? 1u : 0u) << c.what;
    }
}

// At start the record is all zeros: a file cut short must not leave black
// digits on black, count-up views, Simple mode or an invisible window.
TEST_F(SettingsFile, FileCutShortKeepsTheDefaultsForWhatItLacks) {
    struct Field {
        const char* name;
        uint32_t* word;
        uint32_t users, defaults;
    };
    const Field fields[] = {
        {"onTopTimer", &G.onTopTimer, 1, 0},
        {"boxMinutes", &G.boxMinutes, 7, 5},
        {"transparencyAlpha", &G.transparencyAlpha, 200, 65},
        {"extraViews", &G.extraViews, 2, 0},
        {"simpleModeLevel", &G.simpleModeLevel, 0, 6},
        {"view 0 countDown", &G.views[0].countDown, 0, 1},
        {"view 0 textColour", &G.views[0].textColour, 0x123456, 0x04FFFFFF},
        {"view 3 presetMs", &G.views[3].presetMs, 777000, 300000},
    };
    LoadDefaults();
    for (const Field& f : fields) *f.word = f.users;
    const Bytes whole = Image("JIXY1540");
    const size_t cuts[] = {8, 100, 140, 1600, kSettingsFileSize - 1};
    for (size_t cut : cuts) {
        Restart();
        WriteAll(SettingsPath(), Bytes(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(cut)));
        LoadSettings();
        for (const Field& f : fields) {
            const size_t fileEnd = static_cast<size_t>(reinterpret_cast<uint8_t*>(f.word) - BlockBytes()) + 8 + 4;
            EXPECT_EQ(*f.word, fileEnd <= cut ? f.users : f.defaults) << f.name << ", file cut at " << cut;
        }
        EXPECT_TRUE(fake::Prompts().empty()) << cut;
    }
}

// A virus scanner, a backup tool or an editor holds dJixSet.dat open while
// Jix starts. The settings are the user's whether or not they could be read:
// never a first run, and never the defaults saved over them unseen. Past the
// wait the user is told; the first save reads once more, and if the file is
// free by then the session is saved, the file as it was kept as dJixSet.bak.
TEST_F(SettingsFile, FileHeldOpenAtStartIsNeverLost) {
    struct Case {
        const char* what;
        uint32_t lockMs;
        bool loads, freeAtFirstSave;
    } cases[] = {
        {"released within the wait", 1500, true, true},
        {"released just after the wait", 2100, false, true},
        {"held for a minute", 60000, false, true},
        {"held for ever", fake::kLockedForEver, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        UsersSettings();
        BoxesMatchRecord();
        SaveSettings();
        const Bytes users = ReadAll(SettingsPath());
        ASSERT_EQ(users.size(), kSettingsFileSize);

        Restart();
        fake::LockFile(SettingsPath(), c.lockMs);
        const uint32_t start = fake::Now();
        LoadSettings();
        EXPECT_LE(fake::Now() - start, 2000u) << c.what;  // the wait is bounded
        EXPECT_LE(fake::ReadAttempts(SettingsPath()), 21) << c.what;
        const int readsAtStart = fake::ReadAttempts(SettingsPath());
        EXPECT_EQ(G.extraViews, c.loads ? 2u : 0u) << c.what;
        EXPECT_EQ(G.views[1].presetMs, c.loads ? 123000u : 300000u) << c.what;
        EXPECT_EQ(G.simpleModeLevel, 6u) << c.what;
        // No first-run question; the notice only when the file was not read.
        ASSERT_EQ(fake::Prompts().size(), c.loads ? 0u : 1u) << c.what;
        if (!c.loads) {
            const fake::PromptSeen notice = fake::Prompts()[0];
            EXPECT_EQ(notice.text, kUnreadNotice) << c.what;
            EXPECT_EQ(notice.yes, "OK") << c.what;
            EXPECT_EQ(notice.no, "") << c.what;
            EXPECT_FALSE(notice.owned) << c.what;  // there is no main window yet
        }

        // The session goes on, the other program lets go (or not), Jix closes.
        fake::Advance(120000);
        G.views[2].presetMs = 999000;
        BoxesMatchRecord();
        EXPECT_EQ(SaveSettings(), c.loads || c.freeAtFirstSave) << c.what;
        const Bytes after = ReadAll(SettingsPath());
        EXPECT_EQ(after == users, !c.loads && !c.freeAtFirstSave) << c.what;
        if (!c.loads && c.freeAtFirstSave) {
            EXPECT_TRUE(ReadAll(BackupPath()) == users) << c.what;
            Restart();
            LoadSettings();
            EXPECT_EQ(G.views[2].presetMs, 999000u) << c.what;
        } else {
            EXPECT_FALSE(std::filesystem::exists(BackupPath())) << c.what;
        }
        EXPECT_FALSE(AnyTempFile()) << c.what;
        EXPECT_LE(fake::Prompts().size(), 1u) << c.what;  // a failed save says nothing more

        // The read is tried once, at the first save, and not at every save after it.
        if (!c.loads && !c.freeAtFirstSave) {
            SaveSettings();
            EXPECT_EQ(fake::ReadAttempts(SettingsPath()), readsAtStart + 1) << c.what;
            EXPECT_TRUE(ReadAll(SettingsPath()) == users) << c.what;
        }
    }
}

// The file held at start is free at the first save. A session that has
// changed nothing since its start leaves it as it is: no backup, nothing
// written, the user's settings there at the next start. Only a change makes
// the save replace it, and then the old file is kept as dJixSet.bak.
TEST_F(SettingsFile, UnreadFileStaysWhileTheSessionChangesNothing) {
    struct Case {
        const char* what;
        void (*change)();
        bool changed;
    } cases[] = {
        {"nothing changed", [] {}, false},
        {"changed and changed back",
         [] {
             G.views[1].presetMs = 42000;
             G.views[1].presetMs = 300000;
         },
         false},
        {"a view's time changed", [] { G.views[2].presetMs = 999000; }, true},
        {"a text changed", [] { TextCopy(G.views[0].timeUpText, "Tea"); }, true},
    };
    for (const Case& c : cases) {
        SetUp();
        UsersSettings();
        BoxesMatchRecord();
        ASSERT_TRUE(SaveSettings());
        const Bytes users = ReadAll(SettingsPath());
        Restart();
        fake::LockFile(SettingsPath(), 60000);
        LoadSettings();
        ASSERT_EQ(G.extraViews, 0u) << c.what;  // on the defaults
        BoxesMatchRecord();
        NoteStartSettings();

        fake::Advance(120000);
        c.change();
        EXPECT_TRUE(SaveSettings()) << c.what;
        EXPECT_EQ(ReadAll(SettingsPath()) == users, !c.changed) << c.what;
        EXPECT_EQ(std::filesystem::exists(BackupPath()), c.changed) << c.what;
        if (c.changed) {
            EXPECT_TRUE(ReadAll(BackupPath()) == users) << c.what;
        }
        EXPECT_FALSE(AnyTempFile()) << c.what;

        // A change made after an unchanged first save is kept as any change is.
        G.views[3].presetMs = 777000;
        EXPECT_TRUE(SaveSettings()) << c.what;
        EXPECT_TRUE(ReadAll(BackupPath()) == users) << c.what;
        Restart();
        LoadSettings();
        EXPECT_EQ(G.views[3].presetMs, 777000u) << c.what;
        EXPECT_EQ(fake::Prompts().size(), 1u) << c.what;  // the notice at start, nothing more
    }
}

// A folder named dJixSet.dat is as unreadable as a file held open: the user
// is told once, and no save ever takes its place.
TEST_F(SettingsFile, FolderInPlaceOfTheFileIsToldAndKept) {
    std::filesystem::create_directory(SettingsPath());
    std::filesystem::create_directory(SettingsPath() + "/inside");
    LoadSettings();
    EXPECT_EQ(PromptsWith(kUnreadNotice), 1);
    EXPECT_EQ(fake::Prompts().size(), 1u);  // and no first-run question
    G.views[2].presetMs = 999000;
    EXPECT_FALSE(SaveSettings());
    EXPECT_FALSE(SaveSettings());
    EXPECT_TRUE(std::filesystem::is_directory(SettingsPath() + "/inside"));
    EXPECT_EQ(fake::Prompts().size(), 1u);
    EXPECT_FALSE(AnyTempFile());
}

// Another copy of Jix, or an older version, is in the middle of its own save
// while this one saves: neither writes into nor moves away the other's file.
TEST_F(SettingsFile, SaveTouchesNoOtherCopysTempFile) {
    const Bytes olderVersions(kSettingsFileSize, 'o');
    const Bytes otherCopys(kSettingsFileSize, 'c');
    WriteAll(TempPath(), olderVersions);
    WriteAll(fake::TempDir() + "dJixSet.777.tmp", otherCopys);
    UsersSettings();
    EXPECT_TRUE(SaveSettings());
    EXPECT_TRUE(ReadAll(TempPath()) == olderVersions);
    EXPECT_TRUE(ReadAll(fake::TempDir() + "dJixSet.777.tmp") == otherCopys);
    EXPECT_TRUE(ReadAll(SettingsPath()) == Image("JIXY1540"));
    EXPECT_FALSE(std::filesystem::exists(fake::TempDir() + "dJixSet.4321.tmp"));
}

// The moment another copy moves its file over dJixSet.dat, ours cannot:
// tried again for a bounded time, then given up with the old file whole,
// and the user told once in the session.
TEST_F(SettingsFile, BusyReplaceIsRetriedForABoundedTime) {
    struct Case {
        const char* what;
        int busy;  // -1: busy for ever
        bool saved;
        int attempts;
    } cases[] = {
        {"free at once", 0, true, 1},
        {"busy three times", 3, true, 4},
        {"busy for ever", -1, false, 21},
    };
    for (const Case& c : cases) {
        SetUp();
        UsersSettings();
        ASSERT_TRUE(SaveSettings());
        const Bytes oldFile = ReadAll(SettingsPath());
        G.views[1].presetMs = 456000;
        fake::ScriptReplaceBusy(c.busy);
        const int before = fake::ReplaceAttempts();
        const uint32_t start = fake::Now();
        EXPECT_EQ(SaveSettings(), c.saved) << c.what;
        EXPECT_EQ(fake::ReplaceAttempts() - before, c.attempts) << c.what;
        EXPECT_LE(fake::Now() - start, 1000u) << c.what;
        EXPECT_EQ(ReadAll(SettingsPath()) == oldFile, !c.saved) << c.what;
        EXPECT_FALSE(AnyTempFile()) << c.what;
        EXPECT_EQ(PromptsWith(kSaveFailedNotice), c.saved ? 0 : 1) << c.what;
        // Told once a session, however many saves fail after it.
        EXPECT_EQ(SaveSettings(), c.saved) << c.what;
        EXPECT_EQ(PromptsWith(kSaveFailedNotice), c.saved ? 0 : 1) << c.what;
    }
}

// At the end of a session a failed save must not stop the sign-out with a
// prompt: it says nothing, and a later save of a session that goes on (the
// sign-out was cancelled) still tells the user once.
TEST_F(SettingsFile, QuietSaveOfAnEndingSessionAsksNothing) {
    UsersSettings();
    ASSERT_TRUE(SaveSettings());
    const Bytes oldFile = ReadAll(SettingsPath());
    G.views[1].presetMs = 456000;
    fake::ScriptReplaceBusy(-1);
    EXPECT_FALSE(SaveSettings(SaveNotice::kQuiet));
    EXPECT_TRUE(ReadAll(SettingsPath()) == oldFile);
    EXPECT_FALSE(AnyTempFile());
    EXPECT_TRUE(fake::Prompts().empty());
    EXPECT_FALSE(SaveSettings());
    EXPECT_EQ(PromptsWith(kSaveFailedNotice), 1);
}

// What a save killed half-way has left is removed at the next start; the
// files of copies that still run, and names not of this form, are kept.
TEST_F(SettingsFile, TempFilesOfEndedSavesAreRemovedAtStart) {
    struct Name {
        const char* name;
        bool removed;
    } names[] = {
        {"dJixSet.tmp", true},        // an older version's
        {"dJixSet.100.tmp", true},    // a process that has ended
        {"dJixSet.4321.tmp", true},   // an earlier process with our id
        {"dJixSet.200.tmp", false},   // a copy that runs
        {"dJixSet.12ab.tmp", false},  // not a name a save writes
        {"dJixSet.99999999999.tmp", false},
        {"dJixSet.0100.tmp", false},  // a save writes no leading zero
        {"dJixSet.00.tmp", false},
        {"dJixSet.-100.tmp", false},
        {"dJixSet..tmp", false},
        {"dJixSet.100.tmp.tmp", false},
        {"dJixSet.100 .tmp", false},
    };
    std::vector<std::string> listed;
    for (const Name& n : names) {
        WriteAll(fake::TempDir() + n.name, Bytes(100, 'z'));
        if (std::string(n.name) != "dJixSet.tmp") listed.push_back(n.name);
    }
    fake::SetFolder(fake::TempDir() + "dJixSet.*.tmp", listed);
    fake::SetRunningProcesses({200});
    EXPECT_TRUE(LoadSettings());  // none of them is taken for settings: a first run
    for (const Name& n : names) EXPECT_EQ(std::filesystem::exists(fake::TempDir() + n.name), !n.removed) << n.name;
}

// Under Windows each name listed walks the folder from its start. A folder
// with thousands of names of that form (a fault's, or someone's joke) is
// looked at only in its first part, so the start is never held up by it;
// what lies past that part stays for a later start.
TEST_F(SettingsFile, TempFileCleanUpLooksAtABoundedNumberOfNames) {
    std::vector<std::string> listed;
    std::vector<uint32_t> running;
    for (uint32_t pid = 1000; pid < 6000; ++pid) {
        listed.push_back("dJixSet." + std::to_string(pid) + ".tmp");
        running.push_back(pid);
    }
    listed.push_back("dJixSet.100.tmp");
    WriteAll(fake::TempDir() + "dJixSet.100.tmp", Bytes(100, 'z'));
    fake::SetFolder(fake::TempDir() + "dJixSet.*.tmp", listed);
    fake::SetRunningProcesses(running);
    fake::ScriptPrompt(2);
    LoadSettings();
    EXPECT_TRUE(std::filesystem::exists(fake::TempDir() + "dJixSet.100.tmp"));
}

TEST_F(SettingsFile, ReadOnlyFileIsNeverWritten) {
    UsersSettings();
    BoxesMatchRecord();
    SaveSettings();
    const Bytes users = ReadAll(SettingsPath());
    Restart();
    LoadSettings();
    ASSERT_EQ(G.views[1].presetMs, 123000u);  // read as any other file

    fake::SetReadOnly(SettingsPath(), true);
    G.views[1].presetMs = 999000;
    SaveSettings();
    EXPECT_TRUE(ReadAll(SettingsPath()) == users);
    EXPECT_FALSE(std::filesystem::exists(TempPath()));

    // Once the user clears the attribute, saves go on.
    fake::SetReadOnly(SettingsPath(), false);
    SaveSettings();
    Restart();
    LoadSettings();
    EXPECT_EQ(G.views[1].presetMs, 999000u);
}

// The read-only file is never written, but the user hears once that the
// session's changes go: not while nothing has changed, not in the quiet save
// of an ending session, and not a second time.
TEST_F(SettingsFile, ReadOnlyFileTellsOnceThatChangesAreNotKept) {
    constexpr char kReadOnlyNotice[] =
        "Jix's settings file is marked read-only, so Jix leaves it as it is: "
        "changes made in this session will not be kept.";
    UsersSettings();
    BoxesMatchRecord();
    SaveSettings();
    Restart();
    fake::SetReadOnly(SettingsPath(), true);
    LoadSettings();
    BoxesMatchRecord();
    NoteStartSettings();
    EXPECT_TRUE(SaveSettings());
    EXPECT_EQ(PromptsWith(kReadOnlyNotice), 0) << "nothing changed, nothing lost";
    G.views[1].presetMs = 999000;
    EXPECT_TRUE(SaveSettings(SaveNotice::kQuiet));
    EXPECT_EQ(PromptsWith(kReadOnlyNotice), 0) << "an ending session asks nothing";
    EXPECT_TRUE(SaveSettings());
    EXPECT_TRUE(SaveSettings());
    EXPECT_EQ(PromptsWith(kReadOnlyNotice), 1);
    EXPECT_EQ(fake::Prompts().size(), 1u);
}

// The start that moves the settings out of a folder that takes no files says
// so, naming both folders; a start that finds them there already says nothing.
TEST_F(SettingsFile, MovedSettingsAreToldOnceWithBothFolders) {
    for (uint32_t moved : {1u, 0u}) {
        fake::Reset();
        TextCopy(Folders().programFolder, "C:\\Program Files\\Jix\\");
        TextCopy(Folders().dataFolder, fake::TempDir().c_str());
        Folders().reason = kDataProgramFolderShut;
        Folders().movedThisStart = moved;
        LoadSettings();
        int told = 0;
        for (const auto& p : fake::Prompts())
            if (p.text.find("C:\\Program Files\\Jix\\") != std::string::npos &&
                p.text.find(fake::TempDir()) != std::string::npos)
                ++told;
        EXPECT_EQ(told, static_cast<int>(moved)) << moved;
    }
}

TEST_F(SettingsFile, DamagedBlockIsMadeSafeOnLoad) {
    UsersSettings();
    G.extraViews = 40;
    std::memset(G.views[0].timeUpText, 'x', sizeof G.views[0].timeUpText);
    WriteAll(SettingsPath(), Image("JIXY1540"));
    Restart();
    LoadSettings();
    EXPECT_EQ(G.extraViews, 0u);
    EXPECT_EQ(std::strlen(G.views[0].timeUpText), sizeof G.views[0].timeUpText - 1);
}

TEST_F(SettingsFile, RunningViewsLoadStopped) {
    UsersSettings();
    const uint32_t states[] = {10, 1, 17, 12};
    for (int k = 0; k < kViewCount; ++k) G.views[k].runState = states[k];
    SaveSettings();
    Restart();
    LoadSettings();
    for (const ViewRecord& v : G.views) EXPECT_EQ(v.runState, 0u);
    EXPECT_EQ(G.views[1].presetMs, 123000u);
}

TEST_F(SettingsFile, SavedFileIsTheTaggedBlock) {
    UsersSettings();
    WindowShown().state = kWindowInTray;
    SaveSettings();
    Bytes file = ReadAll(SettingsPath());
    ASSERT_EQ(file.size(), kSettingsFileSize);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 8), "JIXY1540");
    EXPECT_TRUE(Bytes(file.begin() + 8, file.end()) == Block());
    EXPECT_FALSE(std::filesystem::exists(TempPath()));
}

// A file as every earlier version laid it out, its fields placed by their
// offsets in the file: it loads into the fields those offsets name and is
// written back byte for byte.
TEST_F(SettingsFile, FileIsWrittenBackByteForByte) {
    LoadDefaults();
    Bytes file = Image("JIXY1540");
    auto put = [&](size_t at, uint32_t value) { std::memcpy(&file[at], &value, sizeof value); };
    put(8 + 116, 2);                     // dayView: Always
    put(8 + 128, 3);                     // extraViews
    put(1536 + 2028 + 0, 123000);        // view 1's preset
    put(8 + 1516, 1);                    // seriesMode
    std::memcpy(&file[6356], "Egg", 4);  // view 2's time-up text
    WriteAll(SettingsPath(), file);
    Restart();
    LoadSettings();
    EXPECT_EQ(G.dayView, 2u);
    EXPECT_EQ(G.extraViews, 3u);
    EXPECT_EQ(G.views[1].presetMs, 123000u);
    EXPECT_EQ(G.seriesMode, 1u);
    EXPECT_STREQ(G.views[2].timeUpText, "Egg");
    WindowShown().state = kWindowInTray;  // the placement stays as loaded
    BoxesMatchRecord();
    ASSERT_TRUE(SaveSettings());
    EXPECT_TRUE(ReadAll(SettingsPath()) == file);
}

// The time controls live in bytes an older file holds as zero: such a file
// plays the game it did (here the simple delay of 7 s), and each control
// comes back from a save as it was set.
TEST_F(SettingsFile, ChessTimeControlsRoundTripAndAnOlderFileKeepsItsGame) {
    LoadDefaults();
    Bytes file = Image("JIXY1540");
    auto put = [&](size_t at, uint32_t value) { std::memcpy(&file[at], &value, sizeof value); };
    put(8 + 368, 1);  // chessDelayOn
    put(8 + 372, 7);  // chessDelaySecs
    WriteAll(SettingsPath(), file);
    Restart();
    LoadSettings();
    const ChessControls old = ReadChessControls();
    EXPECT_EQ(old.delayChoice, kDelaySimple);
    EXPECT_EQ(old.delaySecs, 7u);
    EXPECT_EQ(old.incrementSecs[0] + old.incrementSecs[1], 0u);
    EXPECT_EQ(old.stageMoves, 0u);
    EXPECT_EQ(old.byoPeriods, 0u);
    EXPECT_EQ(G.chessLowTimeBeep, 0u);

    for (uint32_t choice : {kDelayNone, kDelaySimple, kDelayBronstein, kDelayFischer}) {
        SCOPED_TRACE(choice);
        const ChessControls set{{3, 4}, {5, 6}, choice, 7, {8, 9}, 40, 30, 5, 20};
        StoreChessControls(set);
        G.chessLowTimeBeep = 1;
        BoxesMatchRecord();
        ASSERT_TRUE(SaveSettings());
        ASSERT_EQ(ReadAll(SettingsPath()).size(), 11008u);
        Restart();
        LoadSettings();
        EXPECT_EQ(ReadChessControls(), set);
        EXPECT_EQ(G.chessLowTimeBeep, 1u);
    }
}

// The time-up notice is on for a new install, and an older file (which holds
// 0 in that byte) keeps it off: an upgrade changes nothing. Either choice is kept.
TEST_F(SettingsFile, NoticeOptionIsOnWhenNewOffFromAnOlderFileAndKept) {
    Restart();
    LoadSettings();
    EXPECT_EQ(G.notifyWhenHidden, 1) << "no file: the defaults";

    LoadDefaults();
    Bytes file = Image("JIXY1540");
    file[8 + 1521] = 0;
    WriteAll(SettingsPath(), file);
    Restart();
    LoadSettings();
    EXPECT_EQ(G.notifyWhenHidden, 0) << "an older file";

    for (const uint8_t on : {uint8_t{1}, uint8_t{0}}) {
        G.notifyWhenHidden = on;
        ASSERT_TRUE(SaveSettings());
        ASSERT_EQ(ReadAll(SettingsPath()).size(), 11008u);
        Restart();
        LoadSettings();
        EXPECT_EQ(G.notifyWhenHidden, on);
    }
}

TEST_F(SettingsFile, PlacementIsCapturedOnlyInTheNormalState) {
    struct Case {
        uint32_t windowState;
        bool captured;
    } cases[] = {{kWindowNormal, true}, {kWindowMinimised, false}, {kWindowInTray, false}};
    for (const Case& c : cases) {
        SetUp();
        LoadDefaults();
        G.windowPlacement.length = 44;
        G.windowPlacement.left = 555;  // from the last save in the normal state
        WindowShown().state = c.windowState;
        SaveSettings();
        Restart();
        LoadSettings();
        EXPECT_EQ(G.windowPlacement.length, 44u) << c.windowState;
        EXPECT_EQ(G.windowPlacement.left, c.captured ? 10 : 555) << c.windowState;
        EXPECT_EQ(fake::Called("get placement"), c.captured) << c.windowState;
    }
}

TEST_F(SettingsFile, CommandLineTextStaysOutOfTheFile) {
    struct Case {
        const char* what;
        std::string users;
    } cases[] = {{"short text", "Water the plants"}, {"500 characters", std::string(499, 'w') + "!"}};
    for (const Case& c : cases) {
        SetUp();
        LoadDefaults();
        // As the command-line reader leaves things after /a=Coffee.
        TextCopy(G.savedTimeUpText, c.users.c_str());
        TextCopy(TimeUpOverride().savedTextLong, c.users.c_str());
        TextCopy(G.views[0].timeUpText, "Coffee");
        TimeUpOverride().fromCommandLine = 1;
        SaveSettings();
        EXPECT_STREQ(G.views[0].timeUpText, "Coffee") << c.what;
        Restart();
        LoadSettings();
        EXPECT_EQ(std::string(G.views[0].timeUpText), c.users) << c.what;
    }
}

TEST_F(SettingsFile, CommandLineTextFallsBackToTheShortCopy) {
    LoadDefaults();
    TextCopy(G.savedTimeUpText, "Tea");
    TextCopy(G.views[0].timeUpText, "Coffee");
    TimeUpOverride().fromCommandLine = 1;
    SaveSettings();
    Restart();
    LoadSettings();
    EXPECT_STREQ(G.views[0].timeUpText, "Tea");
}

TEST_F(SettingsFile, LoadingTellsAFirstRunAndAsksNothing) {
    // The question is the caller's (ui/first_run.h): loading only says when it is due.
    EXPECT_TRUE(LoadSettings());
    EXPECT_TRUE(fake::Prompts().empty());
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));  // the first save creates it

    SaveSettings();
    Restart();
    EXPECT_FALSE(LoadSettings());
    EXPECT_TRUE(fake::Prompts().empty());
}

TEST_F(SettingsFile, LeftoverTempFileIsNeverLoadedAndIsReplaced) {
    WriteAll(TempPath(), Bytes(300, 'z'));
    EXPECT_TRUE(LoadSettings());  // no settings file: a first run
    SaveSettings();
    EXPECT_FALSE(std::filesystem::exists(TempPath()));
    EXPECT_EQ(ReadAll(SettingsPath()).size(), kSettingsFileSize);
}

TEST_F(SettingsFile, FailedSaveLeavesTheOldFileWholeAndMemoryAsItWas) {
    UsersSettings();
    BoxesMatchRecord();
    SaveSettings();
    const Bytes oldFile = ReadAll(SettingsPath());
    ASSERT_EQ(oldFile.size(), kSettingsFileSize);

    G.views[1].presetMs = 456000;
    TextCopy(TimeUpOverride().savedTextLong, "Stand up and stretch");
    TextCopy(G.views[0].timeUpText, "From the command line");
    TimeUpOverride().fromCommandLine = 1;
    const Bytes memory = Block();

    fake::FailFileStep(0);
    SaveSettings();
    const int steps = fake::FileSteps();
    ASSERT_GE(steps, 4);  // create, write, flush, replace
    const Bytes newFile = ReadAll(SettingsPath());
    ASSERT_NE(newFile, oldFile);
    EXPECT_TRUE(Block() == memory);

    for (int n = 1; n <= steps; ++n) {
        WriteAll(SettingsPath(), oldFile);
        fake::FailFileStep(n);
        SaveSettings();
        EXPECT_TRUE(ReadAll(SettingsPath()) == oldFile) << "failing step " << n;
        EXPECT_FALSE(std::filesystem::exists(TempPath())) << "failing step " << n;
        EXPECT_TRUE(Block() == memory) << "failing step " << n;
    }

    fake::FailFileStep(0);
    SaveSettings();
    EXPECT_TRUE(ReadAll(SettingsPath()) == newFile);
}

// Scoop creates an empty settings file before the first start, so that it
// can keep it across updates: that start still asks the first-run question.
TEST_F(SettingsFile, AnEmptyFileIsAFirstRunToo) {
    WriteAll(SettingsPath(), Bytes{});
    EXPECT_TRUE(LoadSettings());
    EXPECT_TRUE(fake::Prompts().empty());
    SaveSettings();
    Restart();
    EXPECT_FALSE(LoadSettings());
}

// Scoop's persist: the file beside the program is a hard link to the one it
// keeps outside the program's folder, and the next version's folder gets a
// new link to that one. Every save must reach it.
TEST_F(SettingsFile, FileWithASecondNameIsWrittenIntoNotReplaced) {
    namespace fs = std::filesystem;
    const std::string kept = fake::TempDir() + "persist";
    fs::create_directories(kept);
    const std::string keptFile = kept + "/dJixSet.dat";
    WriteAll(keptFile, Bytes{});
    fs::create_hard_link(keptFile, SettingsPath());
    // The fake counts a file's names with the C library's stat, which under
    // msvcrt says one for every file; the Windows seam asks the file system.
    if (fs::hard_link_count(SettingsPath()) != 2) GTEST_SKIP() << "this C library does not count a file's names";
    LoadSettings();

    UsersSettings();
    BoxesMatchRecord();
    SaveSettings();
    EXPECT_EQ(fs::hard_link_count(SettingsPath()), 2u);
    EXPECT_EQ(ReadAll(keptFile).size(), kSettingsFileSize);
    EXPECT_FALSE(AnyTempFile());
    G.views[1].presetMs = 999000;
    SaveSettings();

    // The update: the old folder's link goes, the new folder's is made.
    fs::remove(SettingsPath());
    fs::create_hard_link(keptFile, SettingsPath());
    Restart();
    EXPECT_FALSE(LoadSettings());
    EXPECT_EQ(G.views[1].presetMs, 999000u);
    EXPECT_STREQ(G.views[0].timeUpText, "Stand up and stretch");
}
