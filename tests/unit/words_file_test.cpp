/*
 * Checks how a words list becomes the menu's texts and sounds, first from bytes in memory and then
 * from files on disk. The parsing tests hand a whole file's bytes to ParseWords and compare what
 * it leaves in the shared MenuWords() with the expected lists. The reading tests instead put a
 * program folder and a data folder into Folders(), write files there and call ReadWords, which
 * fills the same shared lists. Since those lists outlive a call, the fixture resets the global
 * record before each test and frees the words after it.
 */
#include "store/data_folder.h"
#include "store/words_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/global_record.h"
#include "core/text_ops.h"
#include "tests/fake/fake_platform.h"

namespace {

// Owned copies of the parsed lists, so a result stays valid and comparable after a later parse has
// replaced the shared ones. A sound is a pair of name and file path.
struct Words {
    std::vector<std::string> texts;
    std::vector<std::pair<std::string, std::string>> sounds;
};

// Unpacks the two shared blocks, which are arrays of fixed-size records holding zero-terminated
// strings: text i starts at i * kWordTextSize. A sound record holds the name at its start and the
// path kWordSoundNameSize bytes further on. The size is passed separately because the input may
// hold zero bytes, as UTF-16 does.
Words Parsed(const std::string& file) {
    ParseWords(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    Words w;
    for (uint32_t i = 0; i < MenuWords().textCount; ++i) w.texts.emplace_back(MenuWords().texts + i * kWordTextSize);
    for (uint32_t i = 0; i < MenuWords().soundCount; ++i) {
        const char* item = MenuWords().sounds + i * kWordSoundSize;
        w.sounds.emplace_back(item, item + kWordSoundNameSize);
    }
    return w;
}

// n item lines "Item 1", "Item 2", ... each ended by CR LF.
std::string Items(int n) {
    // The lines are longer than two characters and free of '*', '#' and '-', so the parser takes
    // them as items. In a sounds section two lines make one entry, so Items(40) offers 40 texts
    // but only 20 sounds.
    std::string out;
    for (int i = 1; i <= n; ++i) out += "Item " + std::to_string(i) + "\r\n";
    return out;
}

class WordsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
    }
    // Tests parse many times without freeing in between; this releases what the last parse left.
    void TearDown() override { FreeWords(); }
    // A program folder and a separate data folder, both empty.
    void UseTwoFolders() {
        // The trailing slash matters: the tests build file paths by plain concatenation, as in
        // program + "dWords.txt".
        program = fake::TempDir() + "program/";
        data = fake::TempDir() + "data/";
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(data);
        TextCopy(Folders().programFolder, program.c_str());
        TextCopy(Folders().dataFolder, data.c_str());
    }
    static void Write(const std::string& path, const std::string& text) {
        // Binary mode keeps CR and LF exactly as given, with no translation on Windows.
        FILE* f = std::fopen(path.c_str(), "wb");
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(f, nullptr);
        // fputs stops at the first zero byte, so this suits plain lists but not the output of
        // Utf16.
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    // A file that can't be opened gives an empty string, the same as an empty file.
    static std::string Read(const std::string& path) {
        std::string out;
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return out;
        // An int, so that EOF stays distinct from a byte of 0xFF.
        int c;
        while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<char>(c));
        std::fclose(f);
        return out;
    }
    std::string program, data;
};

}  // namespace

TEST_F(WordsFile, Syntax) {
    using S = std::vector<std::pair<std::string, std::string>>;
    using T = std::vector<std::string>;
    const std::string t250(250, 't');
    // The markers act on whole lines: "keep # not this" is dropped entirely, not cut at the '#',
    // and the dash in "Tea-time" costs that line its place as a text. A '*' wins over a '#', so
    // "*sou # my sounds" still opens the section. Sounds need both lines: with Bell, its path and
    // then Gong alone, only Bell is kept.
    struct Case {
        const char* what;
        std::string file;
        T texts;
        S sounds;
    } cases[] = {
        {"two texts", "*tex\r\nTea is ready\r\nCall home\r\n", {"Tea is ready", "Call home"}, {}},
        {"lone CR ends a line", "*tex\rTea is ready\rCall home\r", {"Tea is ready", "Call home"}, {}},
        {"LF only", "*tex\nTea is ready\nCall home\n", {"Tea is ready", "Call home"}, {}},
        {"mixed line ends", "*tex\r\nOne\nTwo\rThree\r\n", {"One", "Two", "Three"}, {}},
        {"CR LF and LF CR", "*tex\r\n\r\nOne\n\rTwo\r\n", {"One", "Two"}, {}},
        {"last line without CR is ignored", "*tex\r\nTea is ready\r\nCall home", {"Tea is ready"}, {}},
        {"last line without LF is ignored", "*tex\nTea is ready\nCall home", {"Tea is ready"}, {}},
        {"one sound", "*sou\r\nBell\r\nC:\\sounds\\bell.wav\r\n", {}, {{"Bell", "C:\\sounds\\bell.wav"}}},
        {"name without its file", "*sou\r\nBell\r\nC:\\bell.wav\r\nGong\r\n", {}, {{"Bell", "C:\\bell.wav"}}},
        {"section line with a comment", "*sou # my sounds\r\nBell\r\nC:\\bell.wav\r\n", {}, {{"Bell", "C:\\bell.wav"}}},
        {"section names are case-blind", "*TEXTS\r\nTea is ready\r\n", {"Tea is ready"}, {}},
        {"marker may stand anywhere", "sou*\r\nBell\r\nC:\\bell.wav\r\n", {}, {{"Bell", "C:\\bell.wav"}}},
        {"unknown section keeps the current one", "*tex\r\nOne\r\n*other\r\nTwo\r\n", {"One", "Two"}, {}},
        {"items before any section are ignored", "Lost line\r\n*tex\r\nKept\r\n", {"Kept"}, {}},
        {"a dash makes a capacity line", "*tex\r\nTea-time\r\nTea time\r\n", {"Tea time"}, {}},
        {"comment lines", "*tex\r\n# a comment\r\nkeep # not this\r\nKept\r\n", {"Kept"}, {}},
        {"lines under three characters", "*tex\r\nab\r\nx\r\n\r\nabc\r\n", {"abc"}, {}},
        {"a text is cut at 199", "*tex\r\n" + t250 + "\r\n", {t250.substr(0, 199)}, {}},
        {"both sections",
         "*sou\r\nBell\r\nC:\\b.wav\r\n*tex\r\nTea\r\n*sou\r\nGong\r\nC:\\g.wav\r\n",
         {"Tea"},
         {{"Bell", "C:\\b.wav"}, {"Gong", "C:\\g.wav"}}},
        {"name and file are cut",
         "*sou\r\n" + std::string(40, 'n') + "\r\n" + std::string(300, 'f') + "\r\n",
         {},
         {{std::string(29, 'n'), std::string(269, 'f')}}},
        {"empty file", "", {}, {}},
    };
    for (const Case& c : cases) {
        // The cases share one fixture without a reset, so each parse must also clear the previous
        // result. The empty file comes right after a case that left one sound and must still give
        // two empty lists.
        Words w = Parsed(c.file);
        EXPECT_EQ(w.texts, c.texts) << c.what;
        EXPECT_EQ(w.sounds, c.sounds) << c.what;
    }
}

// The bytes of text as UTF-16 LE behind its byte-order mark, as Notepad's
// "Unicode" saves it.
std::string Utf16(const std::u16string& text) {
    std::string out = "\xFF\xFE";
    // Goes by code unit, low byte first, so a character beyond the 16-bit range is written as its
    // surrogate pair: U+1F375 becomes 3C D8 75 DF.
    for (char16_t unit : text) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

TEST_F(WordsFile, EncodingsEditorsSave) {
    using T = std::vector<std::string>;
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        std::string file;
        T texts;
    } cases[] = {
        {"UTF-8 mark before the section line", bom + "*tex\r\nTea is ready\r\n", {"Tea is ready"}},
        {"UTF-8 mark, LF line ends", bom + "*tex\nTea is ready\nCall home\n", {"Tea is ready", "Call home"}},
        // The fake's code page has no accented letters: they come out as '?'.
        {"UTF-8 letters outside ASCII",
         bom + "*tex\r\nCaf\xC3\xA9 time\r\n\xE2\x82\xAC 5 \xF0\x9F\x8D\xB5\r\n",
         {"Caf? time", "? 5 ?"}},
        {"broken UTF-8 bytes, one mark each", bom + "*tex\r\nab\xC3(\xFF\xE2\x82\r\n", {"ab?(???"}},
        {"UTF-16 CR LF", Utf16(u"*tex\r\nTea is ready\r\nCall home\r\n"), {"Tea is ready", "Call home"}},
        {"UTF-16 LF", Utf16(u"*tex\nTea is ready\n"), {"Tea is ready"}},
        {"UTF-16 CR", Utf16(u"*tex\rTea is ready\r"), {"Tea is ready"}},
        {"UTF-16 letters outside ASCII", Utf16(u"*tex\r\nCaf\u00E9 \U0001F375 time\r\n"), {"Caf? ? time"}},
        {"UTF-16 with an odd last byte", Utf16(u"*tex\r\nTea\r\n") + "x", {"Tea"}},
        {"UTF-16 mark alone", Utf16(u""), {}},
        {"UTF-8 mark alone", bom, {}},
        {"no mark: bytes as they are", "*tex\r\nCaf\xE9\r\n", {"Caf\xE9"}},
    };
    for (const Case& c : cases) {
        Words w = Parsed(c.file);
        EXPECT_EQ(w.texts, c.texts) << c.what;
    }
    // The table compares texts only, so the pairing of name and path from UTF-16 is checked here.
    Words w = Parsed(Utf16(u"*sou\r\nBell\r\nC:\\sounds\\bell.wav\r\n"));
    EXPECT_EQ(w.sounds, (std::vector<std::pair<std::string, std::string>>{{"Bell", "C:\\sounds\\bell.wav"}}));
}

// Under the manifest's UTF-8 page: a file without a mark is UTF-8 when it is
// valid UTF-8, and otherwise bytes of the system's legacy page.
TEST_F(WordsFile, UnmarkedFileIsUtf8OrTheLegacyPage) {
    using T = std::vector<std::string>;
    // Here legacy is the system's page and process the one the results are expected in. With
    // process 1252, the UTF-8 bytes C3 A9 come out as the single byte E9; with 65001, a legacy E9
    // comes out as C3 A9. The choice is made once for the file: a stray E9 on the second line
    // turns the valid C3 A9 on the first into two characters, C3 83 C2 A9.
    struct Case {
        const char* what;
        uint32_t legacy, process;
        std::string file;
        T texts;
    } cases[] = {
        {"valid UTF-8",
         1252,
         65001,
         "*tex\r\n\xD0\xA7\xD0\xB0\xD0\xB9 \xE2\x98\x95\r\n",
         {"\xD0\xA7\xD0\xB0\xD0\xB9 \xE2\x98\x95"}},
        {"cp1252 bytes", 1252, 65001, "*tex\r\nCaf\xE9\r\n", {"Caf\xC3\xA9"}},
        {"cp1251 bytes", 1251, 65001, "*tex\r\n\xD7\xE0\xE9\r\n", {"\xD0\xA7\xD0\xB0\xD0\xB9"}},
        {"one stray byte makes the whole file legacy",
         1252,
         65001,
         "*tex\r\nCaf\xC3\xA9\r\n\xE9t\xE9\r\n",
         {"Caf\xC3\x83\xC2\xA9", "\xC3\xA9t\xC3\xA9"}},
        {"ASCII", 1251, 65001, "*tex\r\nTea is ready\r\n", {"Tea is ready"}},
        {"UTF-8 where the manifest is ignored", 1252, 1252, "*tex\r\nCaf\xC3\xA9\r\n", {"Caf\xE9"}},
        {"legacy where the manifest is ignored", 1252, 1252, "*tex\r\nCaf\xE9\r\n", {"Caf\xE9"}},
        {"UTF-8 mark, UTF-8 page",
         1252,
         65001,
         "\xEF\xBB\xBF*tex\r\nCaf\xC3\xA9 \xF0\x9F\x8D\xB5\r\n",
         {"Caf\xC3\xA9 \xF0\x9F\x8D\xB5"}},
    };
    for (const Case& c : cases) {
        // Must come before the parse, whose result depends on these pages.
        fake::SetCodePages(c.legacy, c.process);
        Words w = Parsed(c.file);
        EXPECT_EQ(w.texts, c.texts) << c.what;
    }
}

TEST_F(WordsFile, Capacities) {
    // Capacities of 10 and 200 fall outside the accepted values and leave the default of ten,
    // while 199 is taken. A capacity counts only until the first item line, even one that is
    // itself ignored for want of a section. In "after the first item" the list therefore fills
    // with "First item" and nine more. For sounds, 40 lines make 20 pairs, of which -s12 keeps 12.
    struct Case {
        const char* what;
        std::string file;
        uint32_t texts, sounds;
    } cases[] = {
        {"ten texts by default", "*tex\r\n" + Items(40), 10, 0},
        {"-t30 before any item", "-t30\r\n*tex\r\n" + Items(40), 30, 0},
        {"upper-case letter", "-T30\r\n*tex\r\n" + Items(40), 30, 0},
        {"-t10 is ignored", "-t10\r\n*tex\r\n" + Items(40), 10, 0},
        {"-t200 is ignored", "-t200\r\n*tex\r\n" + Items(250), 10, 0},
        {"-t199", "-t199\r\n*tex\r\n" + Items(250), 199, 0},
        {"after the first item", "*tex\r\nFirst item\r\n-t30\r\n" + Items(40), 10, 0},
        {"an item line before any section still ends them", "Stray line\r\n-t30\r\n*tex\r\n" + Items(40), 10, 0},
        {"sounds", "-s12\r\n*sou\r\n" + Items(40), 0, 12},
        {"a section line does not end them", "*tex\r\n-t20\r\n" + Items(40), 20, 0},
    };
    for (const Case& c : cases) {
        Words w = Parsed(c.file);
        EXPECT_EQ(w.texts.size(), c.texts) << c.what;
        EXPECT_EQ(w.sounds.size(), c.sounds) << c.what;
    }
    // Lines after an ignored capacity line are still read.
    Words w = Parsed("*tex\r\nFirst\r\n-t30\r\nSecond\r\n");
    // The late "-t30" neither ends the list nor becomes a text itself.
    EXPECT_EQ(w.texts, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(WordsFile, LongLinesAreCutAt599) {
    // A 700-character line keeps its first 599 characters; a marker past them still counts.
    std::string line(700, 'a');
    // Index 650 lies beyond the 599 characters kept, yet it still makes the line a comment, so no
    // text of 'a' may appear.
    line[650] = '#';
    Words w = Parsed("*tex\r\n" + line + "\r\n" + std::string(700, 'b') + "\r\n");
    // One text also shows that the 101 characters cut off the second line are not read as a line
    // of their own. The assertion is fatal because texts[0] is read next.
    ASSERT_EQ(w.texts.size(), 1u);
    EXPECT_EQ(w.texts[0], std::string(199, 'b'));
}

TEST_F(WordsFile, ZeroFilledBlocksOfTheirCapacity) {
    // The file has no sounds section, but a block for 11 sounds is still expected; the texts get
    // the default ten.
    Parsed("-s11\r\n*tex\r\nTea\r\n");
    ASSERT_NE(MenuWords().texts, nullptr);
    ASSERT_NE(MenuWords().sounds, nullptr);
    // The last byte of the tenth record: only the first is filled, so it must still be zero.
    EXPECT_EQ(MenuWords().texts[kWordTextSize * 10 - 1], '\0');
    EXPECT_EQ(MenuWords().sounds[kWordSoundSize * 11 - 1], '\0');  // ASan checks the block is that long
}

TEST_F(WordsFile, ReadCopiesTheDeliveredFileWhenMissing) {
    UseTwoFolders();
    ReadWords();  // neither file: empty lists
    EXPECT_EQ(MenuWords().textCount, 0u);
    EXPECT_EQ(MenuWords().soundCount, 0u);

    Write(program + "dWords.txt", "*tex\r\nTea is ready\r\n");
    ReadWords();
    EXPECT_EQ(MenuWords().textCount, 1u);
    // Reading has to leave a copy in the data folder, not just use the delivered list in place.
    EXPECT_TRUE(std::filesystem::exists(data + "dWords.txt"));

    // The user's copy is used from then on.
    Write(data + "dWords.txt", "*tex\r\nMine\r\nAlso mine\r\n");
    ReadWords();
    // The two lists differ in length, so the count tells which was read: two is the user's, one
    // the delivered.
    EXPECT_EQ(MenuWords().textCount, 2u);
}

// An editor or a sync tool holds the user's list: it is not replaced by the
// delivered one, and the lists stay empty for this run.
TEST_F(WordsFile, UsersFileHeldOpenIsNotReplaced) {
    UseTwoFolders();
    const std::string users = "*tex\r\nMine\r\nAlso mine\r\n";
    Write(program + "dWords.txt", "*tex\r\nDelivered\r\n");
    Write(data + "dWords.txt", users);
    fake::LockFile(data + "dWords.txt", fake::kLockedForEver);
    ReadWords();
    // Zero, not one: the delivered list must not stand in for the locked one either.
    EXPECT_EQ(MenuWords().textCount, 0u);
    EXPECT_EQ(Read(data + "dWords.txt"), users);

    // Let go within the short wait, the list is read.
    fake::LockFile(data + "dWords.txt", 800);
    ReadWords();
    EXPECT_EQ(MenuWords().textCount, 2u);
}

TEST_F(WordsFile, DeliveredFileGivesTextsAndSounds) {
    std::string path = __FILE__;
    // Cuts the path at its last "tests" to reach the root of the source tree. Where nothing
    // matches, rfind gives npos, the whole path is kept, the read comes back empty and the test is
    // skipped.
    path = path.substr(0, path.rfind("tests")) + "resources/dWords.txt";
    const std::string file = Read(path);
    if (file.empty()) GTEST_SKIP() << "the source tree is not reachable from here: " << path;
    // Looks at the first line end only: with its LF at index 20, the first CR must be at 19.
    EXPECT_EQ(file.find('\n', 0) - 1, file.find('\r', 0));  // CR LF line ends
    Words w = Parsed(file);
    // Lower bounds, so entries can be added to the delivered list without touching this test.
    EXPECT_GE(w.texts.size(), 3u);
    EXPECT_GE(w.sounds.size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    for (auto& s : w.sounds) EXPECT_EQ(s.second.rfind("C:\\Windows\\Media\\", 0), 0u) << s.second;
}
