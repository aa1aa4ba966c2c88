/*
 * Checks how an alarm is chosen, played and ended. SelectAlarm copies a view's choice, or the
 * chess options' choice during a game, into G.alarmKindNow and G.alarmFileNow, drawing a file from
 * a folder for the random kinds; PlayAlarm then acts on those two fields. Files that are not wave
 * sounds go on to the media window by a posted command, and MediaWatch posts another command once
 * the sound has reached its end. The fake records calls and posted commands, and supplies folder
 * listings, random numbers and media positions.
 */
#include "core/alarm_actions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/chess.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

// The fake is reset at both ends, so scripted random numbers or folders a test did not use up
// cannot reach the next one.
class AlarmActions : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
    }
    void TearDown() override { fake::Reset(); }
};

// Fills the current alarm directly, bypassing SelectAlarm, so PlayAlarm can be tested without
// views or folders. The copy is unbounded: the name must fit the field.
void SetAlarmNow(uint32_t kind, const char* file) {
    G.alarmKindNow = kind;
    std::strcpy(G.alarmFileNow, file);
}

// ---- playing ----

TEST_F(AlarmActions, PlayAlarmGoesByKindAndFileType) {
    struct Case {
        uint32_t kind;
        const char* file;
        const char* call;  // "" when it posts CMD_PLAY_MEDIA instead
    };
    // The wave type is matched without regard to case, but as a whole: ".wave" does not count, and
    // in "C:\my.wav\song" the text after the last dot is "wav\song". The system kind ignores its
    // file, and the random kinds play the name they are given without listing a folder, since the
    // draw has already been made.
    const Case cases[] = {
        {kAlarmSystem, "C:\\ignored.wav", "beep"},
        {kAlarmAudio, "C:\\Sounds\\Bell.WAV", "wave C:\\Sounds\\Bell.WAV"},
        {kAlarmAudio, "C:\\Sounds\\bell.wav", "wave C:\\Sounds\\bell.wav"},
        {kAlarmRandomAudio, "D:\\a.Wav", "wave D:\\a.Wav"},
        {kAlarmAudio, "C:\\Sounds\\song.mp3", ""},
        {kAlarmAudio, "C:\\Sounds\\nodot", ""},
        {kAlarmAudio, "C:\\my.wav\\song", ""},  // the type comes from the last "."
        {kAlarmAudio, "C:\\a.wave", ""},
        {kAlarmRun, "C:\\Tools\\run.exe", "shell C:\\Tools\\run.exe"},
        {kAlarmRandomRun, "C:\\Docs\\a.txt", "shell C:\\Docs\\a.txt"},
        {9, "C:\\odd kind", "shell C:\\odd kind"},  // any kind above 2 runs the file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fake::Reset();
        G.mute = 0;
        SetAlarmNow(c.kind, c.file);
        PlayAlarm();
        // Exactly one of the two paths may be taken: a direct call with nothing posted, or one
        // posted command with no call.
        if (*c.call) {
            EXPECT_EQ(fake::Calls(), std::vector<std::string>{c.call});
            EXPECT_TRUE(fake::Posted().empty());
        } else {
            EXPECT_TRUE(fake::Calls().empty());
            EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_PLAY_MEDIA});
        }

        // The same alarm stays selected, so only the mute word can account for the silence, which
        // must cover posted commands as well as direct calls.
        fake::Reset();
        G.mute = 1;
        PlayAlarm();
        EXPECT_TRUE(fake::Calls().empty());
        EXPECT_TRUE(fake::Posted().empty());
    }
}

TEST_F(AlarmActions, SelectAlarmTakesTheViewsChoice) {
    G.views[2].alarmKind = kAlarmAudio;
    std::strcpy(G.views[2].alarmFile, "C:\\Sounds\\ring.wav");
    SelectAlarm(2);
    EXPECT_EQ(G.alarmKindNow, kAlarmAudio);
    EXPECT_STREQ(G.alarmFileNow, "C:\\Sounds\\ring.wav");
    // A fixed file needs no folder listing; only the random kinds draw from one.
    EXPECT_EQ(fake::CountCalls("list"), 0);

    // A file field without a terminator is cut to fit, never read past.
    std::memset(G.views[1].alarmFile, 'x', sizeof G.views[1].alarmFile);
    G.views[1].alarmKind = kAlarmRun;
    SelectAlarm(1);
    EXPECT_EQ(std::strlen(G.alarmFileNow), sizeof G.alarmFileNow - 1);

    SelectAlarm(4);  // no such view: the last choice stays
    EXPECT_EQ(G.alarmKindNow, kAlarmRun);
}

// In a chess game either player's flag fall sounds the chess options' alarm,
// not the one the Timer page gives that view.
TEST_F(AlarmActions, FlagFallTakesTheChessChoice) {
    for (uint32_t view : {0u, 1u}) {
        // Runs again for the second player, so the chess choice left over from view 0 cannot make
        // view 1 pass.
        SetUp();
        G.views[view].alarmKind = kAlarmRun;
        std::strcpy(G.views[view].alarmFile, "C:\\Tools\\view.exe");
        G.chessAlarmKind = kAlarmAudio;
        std::strcpy(G.chessAlarmFile, "C:\\Sounds\\flag.wav");
        ChessGame().mode = kChessOn;
        SelectAlarm(view);
        EXPECT_EQ(G.alarmKindNow, kAlarmAudio) << view;
        EXPECT_STREQ(G.alarmFileNow, "C:\\Sounds\\flag.wav");
        // Switching the mode back brings the view's own alarm back, which shows that the chess
        // choice never overwrote the view's record.
        ChessGame().mode = kChessOff;
        SelectAlarm(view);
        EXPECT_EQ(G.alarmKindNow, kAlarmRun) << view;
        EXPECT_STREQ(G.alarmFileNow, "C:\\Tools\\view.exe");
    }
}

// ---- random files ----

TEST_F(AlarmActions, RandomFileIsDrawnFromTheNamesTheFolderLists) {
    // The key is the folder and the pattern joined as they are, and must match what PickRandomFile
    // asks for. The entries "." and ".." count among the five names.
    fake::SetFolder("C:\\Music/*.*", {".", "..", "a.mp3", "b.wav", "c.ogg"});
    fake::SetOpenable("C:\\Music\\b.wav", true);
    fake::ScriptRandom(3);  // RandomNumber(5): 3 mod 5 + 1 = 4, the fourth name
    char folder[600] = "C:\\Music";
    // The result is the number of names listed, 5, not the position drawn, 4. The chosen path
    // replaces the folder in the caller's buffer.
    EXPECT_EQ(PickRandomFile(folder, sizeof folder, "/*.*"), 5u);
    EXPECT_STREQ(folder, "C:\\Music\\b.wav");
    EXPECT_EQ(fake::CountCalls("list C:\\Music/*.*"), 1);
}

TEST_F(AlarmActions, EveryNameOfAVeryLargeFolderCanBeChosen) {
    std::vector<std::string> names;
    char name[16];
    for (int i = 0; i < 50000; ++i) {
        std::snprintf(name, sizeof name, "f%d.mp3", i);
        names.push_back(name);
    }
    fake::SetFolder("E:\\All/*.*", names);
    // Only this name opens, so any other draw would fail. 42000 mod 50000 + 1 is 42001, the place
    // of "f42000.mp3" in a list that starts at f0. It lies beyond 32767, so a count or draw held
    // in a signed 16-bit number would miss it.
    fake::SetOpenable("E:\\All\\f42000.mp3", true);
    fake::ScriptRandom(42000);
    char folder[600] = "E:\\All";
    EXPECT_EQ(PickRandomFile(folder, sizeof folder, "/*.*"), 50000u);
    EXPECT_STREQ(folder, "E:\\All\\f42000.mp3");
}

TEST_F(AlarmActions, ACandidateThatDoesNotOpenCostsAnAttempt) {
    fake::SetFolder("C:\\Mix/*.*", {".", "..", "sub", "song.mp3"});
    fake::SetOpenable("C:\\Mix\\song.mp3", true);
    fake::ScriptRandom(0);  // "."
    fake::ScriptRandom(2);  // "sub"
    fake::ScriptRandom(3);  // "song.mp3"
    char folder[600] = "C:\\Mix";
    EXPECT_EQ(PickRandomFile(folder, sizeof folder, "/*.*"), 4u);
    EXPECT_STREQ(folder, "C:\\Mix\\song.mp3");
    // One listing for each attempt: "." and "sub" do not open, and the third draw, the last one
    // allowed, finds the song.
    EXPECT_EQ(fake::CountCalls("list"), 3);
}

TEST_F(AlarmActions, RootFolderWithOneFileChoosesIt) {
    fake::SetFolder("D:/*.*", {"only.wav"});
    // The name is joined to "D:" with a backslash although the pattern has a slash. No number is
    // scripted, since with one name any draw gives the first.
    fake::SetOpenable("D:\\only.wav", true);
    char folder[600] = "D:";
    EXPECT_EQ(PickRandomFile(folder, sizeof folder, "/*.*"), 1u);
    EXPECT_STREQ(folder, "D:\\only.wav");
}

TEST_F(AlarmActions, NoOpenableFileLeavesTheFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"subfolders only", {".", "..", "one", "two"}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake::Reset();
        fake::SetFolder("C:\\Dirs/*.*", c.names);
        char folder[600] = "C:\\Dirs";
        EXPECT_EQ(PickRandomFile(folder, sizeof folder, "/*.*"), 0u);
        EXPECT_STREQ(folder, "C:\\Dirs");
        // All three attempts are spent even on an empty folder, and the buffer still holds the
        // folder, which the caller can go on using.
        EXPECT_EQ(fake::CountCalls("list"), 3);
    }
}

TEST_F(AlarmActions, RandomRunOnAFolderOfSubfoldersOpensTheFolder) {
    fake::SetFolder("C:\\Dirs/*.*", {".", "..", "one", "two"});
    G.views[0].alarmKind = kAlarmRandomRun;
    std::strcpy(G.views[0].alarmFile, "C:\\Dirs");
    SelectAlarm(0);
    PlayAlarm();
    // Three listings over both calls: SelectAlarm makes the draw and, finding nothing, leaves the
    // folder as the file to run. PlayAlarm does not draw again.
    EXPECT_EQ(fake::CountCalls("list"), 3);
    EXPECT_TRUE(fake::Called("shell C:\\Dirs"));
}

TEST_F(AlarmActions, PickRespectsTheBufferCapacity) {
    // "C:\Short" (8) + "\" + name must leave room for the terminator in 16 bytes.
    fake::SetFolder("C:\\Short/*.*", {"abcdefg", "abcdef"});
    fake::SetOpenable("C:\\Short\\abcdefg", true);
    fake::SetOpenable("C:\\Short\\abcdef", true);
    char folder[16] = "C:\\Short";
    // Three equal draws use up every attempt on the name that is too long. It could be opened, so
    // only its length can rule it out.
    fake::ScriptRandom(0);  // "abcdefg": 16 characters, does not fit
    fake::ScriptRandom(0);
    fake::ScriptRandom(0);
    EXPECT_EQ(PickRandomFile(folder, sizeof folder, "/*.*"), 0u);
    EXPECT_STREQ(folder, "C:\\Short");
    fake::ScriptRandom(1);  // "abcdef": 15 characters, fits exactly
    EXPECT_EQ(PickRandomFile(folder, sizeof folder, "/*.*"), 2u);
    EXPECT_STREQ(folder, "C:\\Short\\abcdef");

    char unterminated[8];
    std::memset(unterminated, 'z', sizeof unterminated);
    EXPECT_EQ(PickRandomFile(unterminated, sizeof unterminated, "/*.*"), 0u);
    EXPECT_EQ(PickRandomFile(nullptr, 10, "/*.*"), 0u);
    EXPECT_EQ(PickRandomFile(folder, 0, "/*.*"), 0u);
    // Three listings from the failed pick and one from the pick that fitted.
    EXPECT_EQ(fake::CountCalls("list"), 4);  // none for the bad inputs
}

// ---- the media window ----

TEST_F(AlarmActions, PlayMediaOpensPlaysAndReplacesTheOldWindow) {
    fake::SetMediaEnd(5000);
    PlayMedia("C:\\a.mp3");
    Handle first = Media().window;
    EXPECT_NE(first, 0u);
    EXPECT_EQ(Media().endPos, 5000u);
    EXPECT_EQ(Media().busy, 0u);

    fake::ClearCalls();
    PlayMedia("C:\\b.mp3");
    // The old window is closed before the new one is created, so two sounds never play at once.
    EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"media close", "media C:\\b.mp3", "media play"}));
    EXPECT_NE(Media().window, first);

    // A creation under way is not entered again.
    fake::ClearCalls();
    // Set by hand to look like a creation in progress. No call at all may follow, so the window
    // already open is not closed either.
    Media().busy = 1;
    PlayMedia("C:\\c.mp3");
    EXPECT_TRUE(fake::Calls().empty());
}

TEST_F(AlarmActions, MediaThatCannotBeOpenedLeavesNoWindow) {
    fake::SetMediaCreateFails(true);
    // A nonzero end is scripted on purpose: endPos must stay 0 because there is no window, not
    // because the fake had nothing to report.
    fake::SetMediaEnd(5000);
    PlayMedia("C:\\broken.mp3");
    EXPECT_EQ(Media().window, 0u);
    EXPECT_EQ(Media().endPos, 0u);
    EXPECT_EQ(Media().busy, 0u);
    EXPECT_FALSE(fake::Called("media play"));
    MediaWatch();
    EXPECT_TRUE(fake::Posted().empty());
}

TEST_F(AlarmActions, MediaWatchEndsTheSoundAtItsEnd) {
    fake::SetMediaEnd(3000);
    fake::SetMediaPosition(1200);
    PlayMedia("C:\\a.mp3");
    // 1200 of 3000 is not the end yet, so nothing is posted. At 3000 the position equals the end,
    // and that is enough.
    MediaWatch();
    EXPECT_TRUE(fake::Posted().empty());

    fake::SetMediaPosition(3000);
    MediaWatch();
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_TERMINATE_SOUND});
    // MediaWatch only posts the command and leaves the window open; closing is a separate step,
    // done here by hand.
    CloseMedia();
    EXPECT_EQ(Media().window, 0u);
    EXPECT_EQ(Media().endPos, 0u);
    EXPECT_TRUE(fake::Called("media close"));

    fake::ClearPosted();
    // The fake's position still reads 3000, but without a window there is nothing to end, so the
    // command is not posted again.
    MediaWatch();
    EXPECT_TRUE(fake::Posted().empty());
    CloseMedia();  // nothing left to close
    EXPECT_EQ(fake::CountCalls("media close"), 1);
}

// Position 0 has already reached end 0, so the window does not stay open for good. Compare the
// window that failed to open: its end is 0 too, but nothing is posted for it.
TEST_F(AlarmActions, MediaWhoseEndReadsZeroIsClosedAtTheFirstPass) {
    fake::SetMediaEnd(0);
    fake::SetMediaPosition(0);
    PlayMedia("C:\\silent.mid");
    MediaWatch();
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_TERMINATE_SOUND});
}

}  // namespace
