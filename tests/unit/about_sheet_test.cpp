/*
 * Drives the About sheet through AboutFill and AboutCommand against fake controls, so no real
 * window is needed. The fixture sets both folders and the reason for the data folder, and a test
 * then fills the sheet, picks a page or presses a button by its id, and reads back the control's
 * text, its visibility and the recorded shell calls. AboutCommand's result tells whether the sheet
 * closes. The open flag in Opened() is shared state, claimed and released around a sheet's life,
 * so tests that claim it rely on SetUp to start with it free.
 */
#include "dialogs/about_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_record.h"
#include "core/text_ops.h"
#include "dialogs/open_dialogs.h"
#include "resources/resource.h"
#include "store/data_folder.h"
#include "tests/fake/fake_dialog.h"
#include "tests/fake/fake_platform.h"
#include "ui/dispatcher.h"

namespace {

constexpr Handle kSheet = 4711;
constexpr const char* kSystem = "Windows XP Professional, Service Pack 2";

class AboutSheetTest : public ::testing::Test {
protected:
    // Folders are filled in after the resets and end in a backslash, so a file name can be
    // appended directly. One test also calls this by hand to get a free open flag for each of its
    // cases.
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        TextCopy(Folders().programFolder, "C:\\Tools\\Jix\\");
        TextCopy(Folders().dataFolder, "C:\\Users\\Ann\\AppData\\Roaming\\Prallow\\Jix\\");
        Folders().reason = kDataAskedByMarker;
    }
    static fake::Control& At(int id) { return fake::DialogControl(kSheet, id); }
    // The user picks a page in the list; the list notifies the sheet.
    static void Pick(int page) {
        // The fake list sends no notification of its own, so the selection is set first and the
        // list's command sent after it. A page constant doubles as the index in the list. The
        // false result means that picking a page leaves the sheet open.
        At(IDC_ABOUT_PAGE_LIST).selection = page;
        EXPECT_FALSE(AboutCommand(kSheet, IDC_ABOUT_PAGE_LIST, kSystem));
    }
    // Keeps the order of the recorded calls, so a caller can check which folder was opened first,
    // while other recorded calls don't disturb the comparison.
    static std::vector<std::string> ShellCalls() {
        std::vector<std::string> shell;
        for (const std::string& call : fake::Calls())
            if (call.rfind("shell ", 0) == 0) shell.push_back(call);
        return shell;
    }
};

// Must match what SetUp puts into Folders(): both paths, and the last sentence, which follows from
// kDataAskedByMarker. A change there needs the same change here.
const std::string kProgDirsText =
    "Location of program:\r\nC:\\Tools\\Jix\\\r\n\r\n"
    "Where program stores user data:\r\nC:\\Users\\Ann\\AppData\\Roaming\\Prallow\\Jix\\\r\n\r\n"
    "The application-data folder, as DefSet.txt beside the program asks.";

TEST_F(AboutSheetTest, OpensOnProgDirsWithBothFolders) {
    AboutFill(kSheet, kSystem);
    EXPECT_EQ(At(IDC_ABOUT_PAGE_LIST).items, (std::vector<std::string>{"Prog Dirs", "Diagnostics"}));
    EXPECT_EQ(At(IDC_ABOUT_PAGE_LIST).selection, kAboutProgDirs);
    EXPECT_EQ(At(IDC_ABOUT_TEXT).text, kProgDirsText);
    EXPECT_EQ(At(IDC_ABOUT_OPEN_DIRS).text, "Open Dirs");
    EXPECT_TRUE(At(IDC_ABOUT_OPEN_DIRS).shown);
    EXPECT_EQ(At(IDC_ABOUT_OPEN_DIRS).tooltip,
              "Opens the directory where the program was installed as well as the directory where the "
              "program data is stored.");
}

TEST_F(AboutSheetTest, EachPageShowsItsTextAndButtonThreeOnlyWhereItHasATask) {
    struct Case {
        int page;
        std::string text;
        bool openDirsShown;
    } cases[] = {
        {kAboutDiagnostics, kSystem, false},
        {kAboutProgDirs, kProgDirsText, true},
        {kAboutDiagnostics, kSystem, false},
    };
    // Filled once, outside the loop, so the button's state carries over from page to page: it must
    // go from hidden to shown and back to hidden, not merely start out right.
    AboutFill(kSheet, kSystem);
    for (const Case& c : cases) {
        Pick(c.page);
        EXPECT_EQ(At(IDC_ABOUT_TEXT).text, c.text) << c.page;
        EXPECT_EQ(At(IDC_ABOUT_OPEN_DIRS).shown, c.openDirsShown) << c.page;
    }
}

TEST_F(AboutSheetTest, FoldersOfFullLengthAreShownWhole) {
    // 3 + 595 + 1 = 599 characters, which with the terminator fill the field exactly. The
    // assertion below fails if the field's size changes and this stops being the longest path. Two
    // such paths alone take 1198 characters of the page's text.
    const std::string program = "C:\\" + std::string(595, 'p') + "\\";
    const std::string data = "D:\\" + std::string(595, 'd') + "\\";
    ASSERT_EQ(program.size(), sizeof Folders().programFolder - 1);
    TextCopy(Folders().programFolder, program.c_str());
    TextCopy(Folders().dataFolder, data.c_str());
    AboutFill(kSheet, kSystem);
    EXPECT_EQ(At(IDC_ABOUT_TEXT).text,
              "Location of program:\r\n" + program + "\r\n\r\nWhere program stores user data:\r\n" + data +
                  "\r\n\r\nThe application-data folder, as DefSet.txt beside the program asks.");
}

// The page says why the data folder is the one in use, and when the settings
// file there keeps this session's changes out.
TEST_F(AboutSheetTest, ProgDirsSaysWhyTheDataFolderIsInUse) {
    const std::string userData = "C:\\Users\\Ann\\AppData\\Roaming\\Prallow\\Jix\\";
    struct Case {
        DataFolderReason reason;
        std::string dataFolder;
        bool fileReadOnly;
        std::string why;
    } cases[] = {
        {kDataBesideProgram, "C:\\Tools\\Jix\\", false, "The program's own folder."},
        {kDataBesideProgram, "C:\\Tools\\Jix\\", true,
         "The program's own folder. The settings file there is read-only: changes are not kept."},
        {kDataAskedByMarker, userData, false, "The application-data folder, as DefSet.txt beside the program asks."},
        {kDataProgramFolderShut, userData, false,
         "The application-data folder, because the program's folder cannot be written to."},
    };
    for (const Case& c : cases) {
        // Clears the fake's state between cases but leaves Folders() alone: the program folder
        // still holds SetUp's path, which the expected text relies on.
        fake::Reset();
        TextCopy(Folders().dataFolder, c.dataFolder.c_str());
        Folders().reason = c.reason;
        // Only the settings file inside the data folder is marked, and the second case differs
        // from the first in nothing else, so the added sentence can come only from this mark.
        fake::SetReadOnly(c.dataFolder + "dJixSet.dat", c.fileReadOnly);
        AboutFill(kSheet, kSystem);
        EXPECT_EQ(At(IDC_ABOUT_TEXT).text,
                  "Location of program:\r\nC:\\Tools\\Jix\\\r\n\r\nWhere program stores user data:\r\n" + c.dataFolder +
                      "\r\n\r\n" + c.why)
            << c.why;
    }
}

TEST_F(AboutSheetTest, OpenDirsOpensProgramFolderThenDataFolderThenShowsTheFirstPage) {
    AboutFill(kSheet, kSystem);
    // Planted so that the check further down proves the page was written again, not just left as
    // AboutFill made it.
    At(IDC_ABOUT_TEXT).text = "scrolled away";
    EXPECT_FALSE(AboutCommand(kSheet, IDC_ABOUT_OPEN_DIRS, kSystem));
    EXPECT_EQ(ShellCalls(), (std::vector<std::string>{"shell C:\\Tools\\Jix\\",
                                                      "shell C:\\Users\\Ann\\AppData\\Roaming\\Prallow\\Jix\\"}));
    EXPECT_EQ(At(IDC_ABOUT_PAGE_LIST).selection, kAboutProgDirs);
    EXPECT_EQ(At(IDC_ABOUT_TEXT).text, kProgDirsText);
    EXPECT_EQ(Opened().about, 0u) << "Open Dirs never touches the open flag";
}

TEST_F(AboutSheetTest, ButtonThreeDoesNothingOnDiagnostics) {
    AboutFill(kSheet, kSystem);
    Pick(kAboutDiagnostics);
    // The button is hidden on this page, but its command can still be sent here, so AboutCommand
    // itself has to look at the page before opening anything.
    EXPECT_FALSE(AboutCommand(kSheet, IDC_ABOUT_OPEN_DIRS, kSystem));
    EXPECT_TRUE(ShellCalls().empty());
    EXPECT_EQ(At(IDC_ABOUT_TEXT).text, kSystem);
}

TEST_F(AboutSheetTest, OnlyCloseClosesTheSheetAndFreesTheFlag) {
    struct Case {
        int id;
        bool closes;
    } cases[] = {
        {2, false},  // Esc arrives as IDCANCEL
        {IDC_ABOUT_TEXT, false},
        {9999, false},
        {IDC_ABOUT_CLOSE, true},
    };
    for (const Case& c : cases) {
        // Needed in each round: the ids that don't close the sheet leave the flag at 1, and the
        // claim on the next line would then fail.
        SetUp();
        ASSERT_TRUE(AboutClaim());
        AboutFill(kSheet, kSystem);
        EXPECT_EQ(AboutCommand(kSheet, c.id, kSystem), c.closes) << c.id;
        // The flag must change together with the result: a sheet that stays open keeps its claim,
        // and one that closes gives it back.
        EXPECT_EQ(Opened().about, c.closes ? 0u : 1u) << c.id;
    }
}

TEST_F(AboutSheetTest, OneSheetAtATime) {
    EXPECT_TRUE(AboutClaim());
    EXPECT_FALSE(AboutClaim()) << "a second sheet while one is open";
    EXPECT_EQ(Opened().about, 1u);
    AboutRelease();
    EXPECT_TRUE(AboutClaim()) << "after closing, the sheet opens again";
}

TEST_F(AboutSheetTest, TheAboutCommandIsDroppedWhileTheSheetIsOpen) {
    DispatchCommand(CMD_ABOUT);
    EXPECT_EQ(fake::CountCalls("open about"), 1);
    // Set by hand in place of an open sheet. The count staying at 1 shows that the second command
    // stopped at the flag.
    Opened().about = 1;
    DispatchCommand(CMD_ABOUT);
    EXPECT_EQ(fake::CountCalls("open about"), 1);
}

TEST_F(AboutSheetTest, AnUnknownPageShowsNothingAndNoSystemNameIsAnEmptyPage) {
    // Starts out non-empty, so the empty string afterwards proves that the call itself ended the
    // text even though it had nothing to show.
    char text[kAboutTextSize] = "old";
    EXPECT_EQ(AboutPageText(7, kSystem, text, sizeof text), 0u);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(AboutPageText(kAboutDiagnostics, nullptr, text, sizeof text), 0u);
    // A list that reports no selection shows the first page.
    AboutFill(kSheet, kSystem);
    At(IDC_ABOUT_PAGE_LIST).selection = -1;
    AboutCommand(kSheet, IDC_ABOUT_PAGE_LIST, kSystem);
    EXPECT_EQ(At(IDC_ABOUT_TEXT).text, kProgDirsText);
}

}  // namespace
