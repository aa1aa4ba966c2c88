/*
 * Covers the way from a help page's folder to something on the screen. FileUrl turns a Windows
 * path into a file URL and BrowserCommandLine puts a URL into a browser's registered command; both
 * fill a buffer of a given size and are tested alone first. The fixture's tests then run
 * OpenHelpPage on the fake platform and read back the calls and prompts it recorded. What the
 * shell, the browser and the page's file will answer is set after fake::Reset and before
 * OpenHelpPage.
 */
#include "core/help_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/browser_link.h"
#include "core/global_record.h"
#include "tests/fake/fake_platform.h"

namespace {

class HelpPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
    }
    // The fake's settings live outside the fixture object, so they are put back here too and do
    // not reach a later test that uses another fixture.
    void TearDown() override { fake::Reset(); }
};

// The buffer starts full of 'x' with no terminator, so an empty result shows that FileUrl itself
// wrote the '\0' at the front. It is exactly cap bytes long, which makes the size limits below
// exact.
std::string UrlOf(const char* path, size_t cap = 512) {
    std::vector<char> url(cap, 'x');
    FileUrl(path, url.data(), cap);
    return url.data();
}

// Works like UrlOf for the command line. Pass made to get the success flag as well; left null,
// only the text comes back.
std::string LineOf(const char* command, const char* url, size_t cap = 512, bool* made = nullptr) {
    std::vector<char> line(cap, 'x');
    const bool ok = BrowserCommandLine(command, url, line.data(), cap);
    if (made) *made = ok;
    return line.data();
}

}  // namespace

TEST(BrowserLinkTest, FileUrlSlashesAndEscapesEveryByteOutsideThePlainLetters) {
    const struct {
        const char* path;
        const char* url;
    } cases[] = {
        {"C:\\Tools\\ReadMe.htm", "file:///C:/Tools/ReadMe.htm"},
        {"C:\\Program Files\\Jix\\ReadMe.htm", "file:///C:/Program%20Files/Jix/ReadMe.htm"},
        // UTF-8 letters byte by byte, and the URL's own signs (#, %, ?) so they stay part of the name.
        {"D:\\Zeit \xC3\xBC\\\xE8\x8C\xB6\\ReadMe.htm", "file:///D:/Zeit%20%C3%BC/%E8%8C%B6/ReadMe.htm"},
        {"C:\\a#b%c?d\\ReadMe.htm", "file:///C:/a%23b%25c%3Fd/ReadMe.htm"},
        {"\\\\server\\share\\Jix\\ReadMe.htm", "file://server/share/Jix/ReadMe.htm"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlOf(c.path), c.url) << c.path;
}

TEST(BrowserLinkTest, AUrlThatDoesNotFitComesBackEmpty) {
    // The URL has 27 characters, so 28 bytes hold it with its terminator and 27 do not. Nothing
    // cut short is handed out: the result is the whole URL or "".
    EXPECT_EQ(UrlOf("C:\\Tools\\ReadMe.htm", 28), "file:///C:/Tools/ReadMe.htm");
    EXPECT_EQ(UrlOf("C:\\Tools\\ReadMe.htm", 27), "");
    EXPECT_EQ(UrlOf("C:\\\xC3\xBC", 14), "");  // the escape itself would be cut
}

// %1 and %L both become the URL, and quotes round them stay as the command has them. %* becomes
// nothing, which leaves the space before it at the end of the line, and %% becomes one percent
// sign. A command with no place for the URL gets it appended in quotes.
TEST(BrowserLinkTest, TheUrlTakesThePlaceTheRegisteredCommandGivesIt) {
    const char* const url = "file:///C:/J/ReadMe.htm";
    const struct {
        const char* command;
        const char* line;
    } cases[] = {
        {"\"C:\\F\\firefox.exe\" -osint -url \"%1\"", "\"C:\\F\\firefox.exe\" -osint -url \"file:///C:/J/ReadMe.htm\""},
        {"C:\\windows\\system32\\winebrowser.exe -nohome %L",
         "C:\\windows\\system32\\winebrowser.exe -nohome file:///C:/J/ReadMe.htm"},
        {"\"C:\\B\\b.exe\" --single-argument %1 %*", "\"C:\\B\\b.exe\" --single-argument file:///C:/J/ReadMe.htm "},
        {"\"C:\\B\\b.exe\"", "\"C:\\B\\b.exe\" \"file:///C:/J/ReadMe.htm\""},
        {"b.exe 100%% %1", "b.exe 100% file:///C:/J/ReadMe.htm"},
    };
    for (const auto& c : cases) EXPECT_EQ(LineOf(c.command, url), c.line) << c.command;
    // Starts as true so that the false expected below must come from the call.
    bool made = true;
    EXPECT_EQ(LineOf("", url, 512, &made), "");
    EXPECT_FALSE(made);
    // "b.exe " is 6 characters and the URL 23, so the line needs 30 bytes with its terminator; at
    // 29 the call fails and leaves an empty line.
    EXPECT_EQ(LineOf("b.exe %1", url, 30, &made), "b.exe file:///C:/J/ReadMe.htm");
    EXPECT_TRUE(made);
    EXPECT_EQ(LineOf("b.exe %1", url, 29, &made), "");
    EXPECT_FALSE(made);
}

// Each way out leaves something on the screen: the program tied to .htm,
// the browser, or a notice naming the page's place (on a line of its own:
// the notice is an edit box, which breaks lines only at CR LF).
TEST_F(HelpPageTest, TheShellThenTheBrowserThenANoticeSayingWhereThePageIs) {
    // The space in the folder tells the forms apart: the shell and the notice get the plain path,
    // the browser gets %20.
    const char* const page = "C:\\Jix Zeit\\ReadMe.htm";
    const std::string shell = "shell C:\\Jix Zeit\\ReadMe.htm";
    const std::string run = "run \"C:\\B\\b.exe\" \"file:///C:/Jix%20Zeit/ReadMe.htm\"";
    // The rows follow the order of the attempts. A shell that opens the page ends it, even with a
    // browser registered. When the shell fails, a missing page is noticed before the browser's
    // command is looked up, so the last row records the shell call alone and its notice names just
    // the folder.
    const struct {
        bool shellOpens;
        const char* browser;  // its registered command, "" for none
        bool runs, pageThere;
        std::vector<std::string> calls;
        const char* notice;  // "" for none
    } cases[] = {
        {true, "\"C:\\B\\b.exe\"", true, true, {shell}, ""},
        {false, "\"C:\\B\\b.exe\" \"%1\"", true, true, {shell, "browser command", run}, ""},
        {false,
         "",
         true,
         true,
         {shell, "browser command"},
         "No program here opens the help page. Open it in a web browser yourself:\r\nC:\\Jix Zeit\\ReadMe.htm"},
        {false,
         "\"C:\\B\\b.exe\"",
         false,
         true,
         {shell, "browser command", run},
         "No program here opens the help page. Open it in a web browser yourself:\r\nC:\\Jix Zeit\\ReadMe.htm"},
        {false,
         "\"C:\\B\\b.exe\"",
         true,
         false,
         {shell},
         "The help page, ReadMe.htm, is missing from Jix's folder:\r\nC:\\Jix Zeit\\"},
    };
    for (const auto& c : cases) {
        fake::Reset();
        fake::SetShellOpens(c.shellOpens);
        fake::SetBrowserCommand(c.browser);
        fake::SetCommandsRun(c.runs);
        fake::SetOpenable(page, c.pageThere);
        OpenHelpPage("C:\\Jix Zeit\\");
        std::vector<std::string> opened;
        // Keeps the attempts to open the page, in order, by testing how each call starts; other
        // recorded calls do not affect the comparison.
        for (const std::string& call : fake::Calls())
            if (call.rfind("shell ", 0) == 0 || call.rfind("browser ", 0) == 0 || call.rfind("run ", 0) == 0)
                opened.push_back(call);
        EXPECT_EQ(opened, c.calls) << c.shellOpens << c.browser << c.runs << c.pageThere;
        const auto prompts = fake::Prompts();
        if (c.notice[0]) {
            ASSERT_EQ(prompts.size(), 1u) << c.browser;
            EXPECT_EQ(prompts[0].text, c.notice);
            EXPECT_EQ(prompts[0].yes, "OK");
            EXPECT_EQ(prompts[0].no, "");
        } else {
            EXPECT_TRUE(prompts.empty()) << c.browser;
        }
    }
}

// Where the system leaves the process in its ANSI code page (older Windows),
// the folder's letters come in that page; the browser reads the URL as UTF-8.
TEST_F(HelpPageTest, TheBrowserGetsTheFolderInUtf8WhateverTheProcessCodePage) {
    // The same letter arrives as different bytes: in page 1252 the u with two dots is the one byte
    // FC, in 65001 (UTF-8) it is already C3 BC, and both must end as %C3%BC.
    const struct {
        uint32_t page;
        const char* folder;
        const char* url;
    } cases[] = {
        {1252, "C:\\Zeit \xFC\\", "file:///C:/Zeit%20%C3%BC/ReadMe.htm"},
        {1251, "C:\\\xD7\xE0\xF1\xFB\\", "file:///C:/%D0%A7%D0%B0%D1%81%D1%8B/ReadMe.htm"},
        {65001, "C:\\Zeit \xC3\xBC\\", "file:///C:/Zeit%20%C3%BC/ReadMe.htm"},
    };
    for (const auto& c : cases) {
        fake::Reset();
        fake::SetCodePages(c.page, c.page);
        fake::SetShellOpens(false);
        fake::SetBrowserCommand("b.exe %1");
        // The page is marked as present under the folder's bytes as given, before any conversion;
        // otherwise the missing-page notice would come instead of the browser.
        fake::SetOpenable(std::string(c.folder) + "ReadMe.htm", true);
        OpenHelpPage(c.folder);
        const std::string run = std::string("run b.exe ") + c.url;
        const auto calls = fake::Calls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), run), calls.end()) << c.page;
        EXPECT_TRUE(fake::Prompts().empty()) << c.page;
    }
}
