/*
 * Runs command lines through two readers: ReadCommandLineArgument, which cuts out one argument by
 * its number, and ReadCommandLine, which puts the switches into effect. The plain tests look at
 * the text and result code of single arguments. The fixture's tests look mainly at what a whole
 * line leaves behind in the global record, the fake platform's boxes and prompts, the time-up
 * override and the start-up request. That state outlives a call, so it is set afresh before a new
 * line is tried.
 */
#include "core/ticker.h"
#include "store/data_folder.h"
#include "store/settings_file.h"
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/global_record.h"
#include "core/text_ops.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

class CommandLine : public ::testing::Test {
protected:
    // The table tests also call this by hand before each case, because ReadCommandLine changes the
    // shared record and boxes, and one case would otherwise start from the results of the last.
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        // The loaded settings: 1 day 2:03:04 in the boxes, the stored time-up text.
        G.boxDays = 1;
        // The four numbers differ, so a value that lands in the wrong field shows, and so does one
        // that was left alone.
        G.boxHours = 2;
        G.boxMinutes = 3;
        G.boxSeconds = 4;
        TextCopy(G.views[0].timeUpText, "The Jix is Done");
        fake::SetBox(IDC_BOX_DAYS, 1);
        fake::SetBox(IDC_BOX_HOURS, 2);
        fake::SetBox(IDC_BOX_MINUTES, 3);
        fake::SetBox(IDC_BOX_SECONDS, 4);
    }
};

// Returns the argument's text and hands its result code out through the pointer. The buffer starts
// full of # with a terminator in its last byte, so a reader that writes nothing gives a long run
// of # and not an empty string. An expected empty text therefore proves that the reader wrote a
// terminator.
std::string Argument(const char* line, uint32_t n, uint32_t* result) {
    char buffer[kArgumentSize];
    std::memset(buffer, '#', sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    *result = ReadCommandLineArgument(line, n, buffer, sizeof buffer);
    return buffer;
}

}  // namespace

// Arguments count from 0, the program's path. Quotes hold blanks together and are dropped, even in
// the middle of an argument, and a tab inside them comes out as a blank. kArgEmpty means that the
// place exists but holds no text, kArgMissing that the line ended before it.
TEST(CommandLineArgument, Splitting) {
    struct Case {
        const char* line;
        uint32_t n, result;
        const char* text;
    } cases[] = {
        {"C:\\Jix.exe /m=5 g", 0, kArgCopied, "C:\\Jix.exe"},
        {"C:\\Jix.exe /m=5 g", 1, kArgCopied, "/m=5"},
        {"C:\\Jix.exe /m=5 g", 2, kArgCopied, "g"},
        {"C:\\Jix.exe /m=5 g", 3, kArgMissing, ""},
        {"  Jix\t\t/m=5", 1, kArgCopied, "/m=5"},
        {"\"C:\\Program Files\\Jix.exe\" /s=3", 0, kArgCopied, "C:\\Program Files\\Jix.exe"},
        {"\"C:\\Program Files\\Jix.exe\" /s=3", 1, kArgCopied, "/s=3"},
        {"Jix \"/a=Tea is\tready\" g", 1, kArgCopied, "/a=Tea is ready"},
        {"Jix \"/a=Tea is\tready\" g", 2, kArgCopied, "g"},
        {"Jix /a=Tea is ready", 1, kArgCopied, "/a=Tea"},
        {"Jix /a=\"Tea is\"ready", 1, kArgCopied, "/a=Tea isready"},
        {"Jix \"\" /m=5", 1, kArgEmpty, ""},
        {"Jix /m=5 ", 2, kArgEmpty, ""},  // trailing spaces: an empty argument
        {"Jix /m=5 ", 3, kArgMissing, ""},
        {"", 0, kArgEmpty, ""},
        {"", 1, kArgMissing, ""},
    };
    for (const auto& c : cases) {
        uint32_t result;
        EXPECT_EQ(Argument(c.line, c.n, &result), c.text) << c.line << " #" << c.n;
        EXPECT_EQ(result, c.result) << c.line << " #" << c.n;
    }
}

TEST(CommandLineArgument, OddQuotesLeaveTheBufferAlone) {
    char buffer[8] = "keep";
    // Argument 1 is properly quoted, but the line holds three quotes in all, and an odd count
    // refuses the whole line.
    EXPECT_EQ(ReadCommandLineArgument("Jix \"/m=5\" \"", 1, buffer, sizeof buffer), kArgOddQuotes);
    EXPECT_STREQ(buffer, "keep");
}

TEST(CommandLineArgument, SmallBufferIsCut) {
    char buffer[4];
    // Four bytes take three characters and the terminator. The result is still kArgCopied, so a
    // caller cannot tell from it that the text was cut.
    EXPECT_EQ(ReadCommandLineArgument("Jix /m=12345", 1, buffer, sizeof buffer), kArgCopied);
    EXPECT_STREQ(buffer, "/m=");
    EXPECT_EQ(ReadCommandLineArgument("Jix /m=1", 1, buffer, 0), kArgCopied);  // nothing written
}

TEST(CommandLineArgument, OverlongLineIsCutBeforeTheArgumentTheCutRunsThrough) {
    // The copy holds what follows the program's path: a blank and a 179-character
    // argument, then arguments reaching past the 195 characters of the copy.
    const std::string path = "Jix /a=" + std::string(176, 'p');
    uint32_t result;
    const std::string across = path + " /m=5 /s=123456789";  // /s= starts at 186 and ends past 195
    EXPECT_EQ(Argument(across.c_str(), 2, &result), "/m=5");
    EXPECT_EQ(Argument(across.c_str(), 3, &result), "");
    EXPECT_EQ(result, kArgMissing);

    // The first argument and its blank take places 0 to 179 of the copy, /m=5 with its blank 180
    // to 184, and the next blank 185. The nine characters of /s=123456 then fill 186 to 194, the
    // last of the 195, and /h=1 is left outside.
    const std::string endsAtCut = path + " /m=5 /s=123456 /h=1";  // /s= fills the copy exactly
    EXPECT_EQ(Argument(endsAtCut.c_str(), 3, &result), "/s=123456");
    EXPECT_EQ(result, kArgCopied);
    EXPECT_EQ(Argument(endsAtCut.c_str(), 4, &result), "");
    EXPECT_EQ(result, kArgMissing);

    // The closing quote lies beyond the copy, yet the answer must be kArgMissing and not
    // kArgOddQuotes: the opening quote has to go together with the argument it begins.
    const std::string quoted = path + " /m=5 \"/a=a long sentence\"";  // cut inside the quotes
    EXPECT_EQ(Argument(quoted.c_str(), 3, &result), "");
    EXPECT_EQ(result, kArgMissing);

    // Here the first argument itself runs through the cut, so nothing is left to read, and /m=5
    // must not move up into its number.
    const std::string huge = "Jix " + std::string(100000, 'x') + " /m=5";
    for (uint32_t n : {1u, 2u, 3u}) {
        EXPECT_EQ(Argument(huge.c_str(), n, &result), "");
        EXPECT_EQ(result, kArgMissing);
    }

    // Whole inside the copy but longer than an argument: cut to the buffer.
    const std::string wide = "p /a=" + std::string(191, 'w');
    // Guards the sum above: a blank, /a= and 191 letters make 195 characters. If the copy's size
    // changes, the test stops here instead of checking a different case.
    ASSERT_EQ(wide.size() - 1, kCommandLineCopySize - 1);
    EXPECT_EQ(Argument(wide.c_str(), 1, &result), "/a=" + std::string(kArgumentSize - 4, 'w'));
    EXPECT_EQ(result, kArgCopied);
}

// The program's own path takes no room in the copy, however long its folder:
// what follows is read as after a short one, quoted or not.
TEST_F(CommandLine, LongProgramPathLeavesTheArgumentsWhole) {
    // This path has 3 + 191 + 8 = 202 characters, more than the copy's 195, so /m=42 would be lost
    // if the path were counted in.
    const std::string folder = "C:\\" + std::string(191, 'f') + "\\Jix.exe";
    const std::string withSpaces = "C:\\Program Files\\" + std::string(185, 'f') + " x\\Jix.exe";
    const std::string bigThing = "C:\\Program Files\\Big Thing\\";  // "Files\Big" would start the count
    const struct {
        std::string line, path, ownFolder;
    } cases[] = {
        {folder + " /m=42", folder, ""},
        {"\"" + folder + "\" /m=42", folder, ""},
        {"\"" + withSpaces + "\" /m=42", withSpaces, ""},
        {"  \"" + withSpaces + "\"\t/m=42", withSpaces, ""},
        {std::string(100000, 'p') + " /m=42", std::string(kArgumentSize - 1, 'p'), ""},
        // Right behind the closing quote: the system has run the program named inside them.
        {"\"" + withSpaces + "\"/m=42", withSpaces, ""},
        {"\"" + folder + "\"/m=42", folder, ""},
        // Unquoted with blanks in our own folder, in any case and either slash.
        {withSpaces + " /m=42", withSpaces, withSpaces.substr(0, withSpaces.size() - 7)},
        {bigThing + "Jix.exe /m=42", bigThing + "Jix.exe", bigThing},
        {bigThing + "Jix.exe /m=42", bigThing + "Jix.exe", "c:/program files/big thing/"},
        {"C:\\Other\\Jix.exe /m=42", "C:\\Other\\Jix.exe", bigThing},
    };
    for (const auto& c : cases) {
        SetUp();
        // The empty folder is copied in as well, so that the folder of an earlier case cannot help
        // to find the end of an unquoted path.
        TextCopy(Folders().programFolder, c.ownFolder.c_str());
        uint32_t result;
        EXPECT_EQ(Argument(c.line.c_str(), 0, &result), c.path.substr(0, kArgumentSize - 1)) << c.line;
        EXPECT_EQ(Argument(c.line.c_str(), 1, &result), "/m=42") << c.line;
        EXPECT_EQ(Argument(c.line.c_str(), 2, &result), "") << c.line;
        EXPECT_EQ(result, kArgMissing) << c.line;
        ReadCommandLine(c.line.c_str());
        EXPECT_EQ(G.boxMinutes, 42u) << c.line;
        EXPECT_EQ(G.views[0].runState, 1u) << c.line;
    }
    // The copy keeps its size for what follows the path.
    const std::string past = folder + " " + std::string(kCommandLineCopySize, 'x') + " /m=42";
    uint32_t result;
    // The blank and the 196 letters make 197 characters, two more than the copy holds, so the long
    // argument is dropped and /m=42 behind it is never reached.
    EXPECT_EQ(Argument(past.c_str(), 2, &result), "");
    EXPECT_EQ(result, kArgMissing);
}

// The run state is a sum: 1 for each time switch that was taken and 10 for a start request. So
// /m=5 g gives 11, and three switches with G give 13. A switch with the value 0 or with no digits
// still counts, as /s=0 and /m= show. A number too large for 32 bits stops at 0xFFFFFFFF instead
// of wrapping round.
TEST_F(CommandLine, TimesAndStartRequests) {
    struct Case {
        const char* line;
        uint32_t runState, hours, minutes, seconds;
        bool boxesWritten;
    } cases[] = {
        {"Jix /m=5", 1, 0, 5, 0, true},
        {"Jix /m=5 g", 11, 0, 5, 0, true},
        {"Jix g", 10, 0, 0, 0, false},
        {"Jix /s=0", 1, 0, 0, 0, false},
        {"Jix /S=30", 0, 0, 0, 0, false},    // switches are case-sensitive
        {"Jix /s=30G", 10, 0, 0, 0, false},  // a start request only
        {"Jix /h=1 /m=2 /s=3 G", 13, 1, 2, 3, true},
        {"Jix /m=5x", 1, 0, 5, 0, true},  // digits up to the first other character
        {"Jix /m=99999999999", 1, 0, 0xFFFFFFFFu, 0, true},
        {"Jix /m=", 1, 0, 0, 0, false},
        {"Jix \"/m=5\" \"", 0, 0, 0, 0, false},      // three quotes: nothing
        {"Jix /m=5 \"\" /s=7 g", 1, 0, 5, 0, true},  // an empty pair of quotes ends the reading
        {"Jix hello /x=1 /m", 0, 0, 0, 0, false},
        {"Jix /new /m=5 g", 11, 0, 5, 0, true},  // the second-copy switch sets no time
    };
    for (const auto& c : cases) {
        SetUp();
        ReadCommandLine(c.line);
        EXPECT_EQ(G.views[0].runState, c.runState) << c.line;
        // The record's hours, minutes and seconds are replaced even when the line gives no time:
        // after "Jix g" they are 0, while the boxes on screen still show the loaded 3 minutes and
        // 4 seconds.
        EXPECT_EQ(G.boxHours, c.hours) << c.line;
        EXPECT_EQ(G.boxMinutes, c.minutes) << c.line;
        EXPECT_EQ(G.boxSeconds, c.seconds) << c.line;
        EXPECT_EQ(G.boxDays, 1u) << c.line;
        EXPECT_EQ(StartupRequestState(), 1u) << c.line;
        // The boxes show the loaded time unless a time was given; days stay as loaded.
        EXPECT_EQ(fake::Box(IDC_BOX_DAYS), 1u) << c.line;
        EXPECT_EQ(fake::Box(IDC_BOX_MINUTES), c.boxesWritten ? c.minutes : 3u) << c.line;
        EXPECT_EQ(fake::Box(IDC_BOX_SECONDS), c.boxesWritten ? c.seconds : 4u) << c.line;
    }
}

// With the clock at 12:00:00, 14:30 leaves 2 hours 30 minutes, and 12:00 itself leaves a full day,
// written as 24 hours and 0 days. A good /t= sets the days to 0, unlike /m=, which leaves the
// loaded day. A refused one adds nothing to the run state, but a g on the same line still counts,
// hence 10 for "/t=ab g".
TEST_F(CommandLine, ClockTimeGivesTheTimeLeftOrOneNotice) {
    struct Case {
        const char* line;
        uint32_t runState, days, hours, minutes, seconds;
        const char* noticeHas;  // nullptr: no notice
    } cases[] = {
        {"Jix /t=14:30", 1, 0, 2, 30, 0, nullptr},
        {"Jix /t=2:30pm g", 11, 0, 2, 30, 0, nullptr},
        {"Jix \"/t=2:30 PM\"", 1, 0, 2, 30, 0, nullptr},
        {"Jix /t=12:00:01", 1, 0, 0, 0, 1, nullptr},
        {"Jix /t=12:00", 1, 0, 24, 0, 0, nullptr},  // now: tomorrow's
        {"Jix /t=11:59:59am", 1, 0, 23, 59, 59, nullptr},
        {"Jix /t=25:00", 0, 1, 0, 0, 0, "/t=25:00 was not used. There is no such hour"},
        {"Jix /t=ab g", 10, 1, 0, 0, 0, "/t=ab was not used. It is not a clock time"},
        {"Jix /t= /t=14:60", 0, 1, 0, 0, 0, "/t= was not used. No time was given"},
        {"Jix /m=5 /t=13:00pm", 1, 1, 0, 5, 0, "/t=13:00pm was not used. With am or pm"},
    };
    for (const auto& c : cases) {
        SetUp();
        fake::SetUtcAtZero(1772366400);  // 2026-03-01 12:00:00, the zone UTC
        ReadCommandLine(c.line);
        EXPECT_EQ(G.views[0].runState, c.runState) << c.line;
        EXPECT_EQ(G.boxDays, c.days) << c.line;
        EXPECT_EQ(G.boxHours, c.hours) << c.line;
        EXPECT_EQ(G.boxMinutes, c.minutes) << c.line;
        EXPECT_EQ(G.boxSeconds, c.seconds) << c.line;
        // Days stay out of this sum, because the 1 in the refused cases is the loaded day and not
        // a sign that the boxes were written.
        const bool written = c.hours + c.minutes + c.seconds != 0;
        EXPECT_EQ(fake::Box(IDC_BOX_DAYS), written ? c.days : 1u) << c.line;
        EXPECT_EQ(fake::Box(IDC_BOX_HOURS), written ? c.hours : 2u) << c.line;
        EXPECT_EQ(fake::Box(IDC_BOX_MINUTES), written ? c.minutes : 3u) << c.line;
        const auto prompts = fake::Prompts();
        if (c.noticeHas == nullptr) {
            EXPECT_TRUE(prompts.empty()) << c.line;
            continue;
        }
        // An assertion that ends the test, since the lines below read prompts[0]. For "/t=
        // /t=14:60" that one prompt names the first bad switch.
        ASSERT_EQ(prompts.size(), 1u) << c.line;  // once, however many were bad
        EXPECT_NE(prompts[0].text.find(c.noticeHas), std::string::npos) << prompts[0].text;
        EXPECT_NE(prompts[0].text.find("The boxes keep their time."), std::string::npos) << prompts[0].text;
        EXPECT_TRUE(prompts[0].no.empty()) << c.line;
    }
    // A good /t= besides the bad one sets the boxes: the notice names the bad
    // one and does not say the boxes kept their time.
    for (const char* line : {"Jix /t=ab /t=14:30", "Jix /t=14:30 /t=ab"}) {
        SetUp();
        fake::SetUtcAtZero(1772366400);
        ReadCommandLine(line);
        // 2 hours 30 minutes make 230. Both orders are tried, so a bad switch may neither block a
        // good one after it nor undo one before it.
        EXPECT_EQ(G.boxHours * 100 + G.boxMinutes, 230u) << line;
        ASSERT_EQ(fake::Prompts().size(), 1u) << line;
        EXPECT_NE(fake::Prompts()[0].text.find("/t=ab was not used"), std::string::npos) << line;
        EXPECT_EQ(fake::Prompts()[0].text.find("keep their time"), std::string::npos) << fake::Prompts()[0].text;
    }
    // A zone the system cannot read is told as such.
    SetUp();
    fake::SetTimeZoneFails(true);
    // 14:30 is well formed, so this refusal comes from the zone and not from the parser.
    ReadCommandLine("Jix /t=14:30");
    ASSERT_EQ(fake::Prompts().size(), 1u);
    EXPECT_NE(fake::Prompts()[0].text.find("time zone"), std::string::npos);
    EXPECT_EQ(G.views[0].runState, 0u);
}

TEST_F(CommandLine, TimeUpTextForThisRun) {
    ReadCommandLine("Jix \"/a=Time for tea\"");
    EXPECT_STREQ(G.views[0].timeUpText, "Time for tea");
    EXPECT_EQ(TimeUpOverride().fromCommandLine, 1u);
    // The loaded text is put aside in two places, the record and the override, before the new text
    // takes its place.
    EXPECT_STREQ(G.savedTimeUpText, "The Jix is Done");
    EXPECT_STREQ(TimeUpOverride().savedTextLong, "The Jix is Done");
    EXPECT_EQ(G.views[0].runState, 0u);
}

TEST_F(CommandLine, SecondTextKeepsTheFirstStoredOneAside) {
    ReadCommandLine("Jix /a=one /a=two");
    EXPECT_STREQ(G.views[0].timeUpText, "two");
    // Only the first /a= may put the text aside. If the second did so too, "one" would replace the
    // stored text in both places.
    EXPECT_STREQ(G.savedTimeUpText, "The Jix is Done");
    EXPECT_STREQ(TimeUpOverride().savedTextLong, "The Jix is Done");
}

TEST_F(CommandLine, LongStoredTextIsKeptWhole) {
    // Without a terminator the field's size is the only limit to the copying, so 599 letters and a
    // terminator are the most that can be kept.
    std::memset(G.views[0].timeUpText, 'L', sizeof G.views[0].timeUpText);  // 600 bytes, no terminator
    ReadCommandLine("Jix /a=short");
    EXPECT_EQ(std::strlen(G.savedTimeUpText), sizeof G.savedTimeUpText - 1);
    EXPECT_EQ(std::strlen(TimeUpOverride().savedTextLong), sizeof TimeUpOverride().savedTextLong - 1);
    EXPECT_EQ(std::string(TimeUpOverride().savedTextLong), std::string(599, 'L'));
    EXPECT_STREQ(G.views[0].timeUpText, "short");
}

TEST_F(CommandLine, TextEndingInGIsAStartRequest) {
    ReadCommandLine("Jix \"/a=Time is up, pling\"");
    // The final g is looked at before the switch, as with /s=30G, so the text is not taken and
    // nothing is put aside.
    EXPECT_EQ(G.views[0].runState, 10u);
    EXPECT_STREQ(G.views[0].timeUpText, "The Jix is Done");
    EXPECT_EQ(TimeUpOverride().fromCommandLine, 0u);
}

TEST_F(CommandLine, NoCommandLineAtAll) {
    // A null line asks for nothing, yet the start-up request must still reach 1, as it does after
    // an ordinary line.
    ReadCommandLine(nullptr);
    EXPECT_EQ(G.views[0].runState, 0u);
    EXPECT_EQ(StartupRequestState(), 1u);
}
