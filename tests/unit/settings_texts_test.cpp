#include "store/settings_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/reserved_bytes.h"
#include "core/text_encoding.h"
#include "core/text_ops.h"
#include "core/window_shown.h"
#include "store/data_folder.h"
#include "store/settings_file.h"
#include "tests/fake/fake_platform.h"
#include "tests/unit/settings_fixture.h"

namespace {

constexpr size_t kHeader = 8;
constexpr size_t kMarkAt = kHeader + offsetof(SettingsBlock, textEncoding);
constexpr size_t kTimeUpAt = kHeader + offsetof(SettingsBlock, views) + offsetof(ViewRecord, timeUpText);
constexpr size_t kLeftNameAt = kHeader + offsetof(SettingsBlock, chessLeftName);

const char kTeaUtf8[] =
    "\xD0\xA7\xD0\xB0\xD0\xB9 \xD0\xB3\xD0\xBE\xD1\x82\xD0\xBE\xD0\xB2 \xE2\x98\x95";  // Чай готов ☕
const char kLodzUtf8[] = "\xC5\x82\xC3\xB3\x64\xC5\xBA";                               // łódź
const char kLodz1250[] = "\xB3\xF3\x64\x9F";
const char kChaUtf8[] = "\xE8\x8C\xB6";  // 茶

// A file as today's program writes it: the defaults' block behind the header.
Bytes DefaultsFile() {
    LoadDefaults();
    Bytes out(kHeader + kBlockSize);
    std::memcpy(out.data(), "JIXY1540", kHeader);
    std::memcpy(out.data() + kHeader, BlockBytes(), kBlockSize);
    return out;
}

std::string FieldAt(const Bytes& file, size_t at) { return reinterpret_cast<const char*>(&file[at]); }

class SettingsTexts : public SettingsFileTest {
protected:
    void Save() {
        WindowShown().state = kWindowInTray;  // the placement stays as it is
        BoxesMatchRecord();
        ASSERT_TRUE(SaveSettings());
    }
};

}  // namespace

// Files of older copies hold their texts in the system's legacy page.
TEST_F(SettingsTexts, LegacyFilesLoadWithTheirCharacters) {
    const struct {
        uint32_t legacy;
        const char* bytes;
        const char* shown;
    } cases[] = {
        {1252, "Caf\xE9 \x80 5", "Caf\xC3\xA9 \xE2\x82\xAC 5"},  // Café € 5
        {1251, "\xD7\xE0\xE9 \xE3\xEE\xF2\xEE\xE2",
         "\xD0\xA7\xD0\xB0\xD0\xB9 \xD0\xB3\xD0\xBE\xD1\x82\xD0\xBE\xD0\xB2"},  // Чай готов
    };
    for (const auto& c : cases) {
        SetUp();
        Bytes file = DefaultsFile();
        std::strcpy(reinterpret_cast<char*>(&file[kTimeUpAt]), c.bytes);
        std::strcpy(reinterpret_cast<char*>(&file[kHeader + offsetof(SettingsBlock, quickSetText)]), c.bytes);
        WriteAll(SettingsPath(), file);
        fake::SetCodePages(c.legacy, kUtf8CodePage);
        Restart();
        LoadSettings();
        EXPECT_STREQ(G.views[0].timeUpText, c.shown) << c.legacy;
        EXPECT_STREQ(G.quickSetText[0], c.shown) << c.legacy;
    }
}

// The file stays in the legacy page unless a text needs more; then it is
// marked, and all its texts are UTF-8.
TEST_F(SettingsTexts, RoundTripMarksTheFileOnlyWhenNeeded) {
    const struct {
        const char* text;
        uint32_t legacy;
        bool marked;
        const char* stored;  // the field's bytes in the file
    } cases[] = {
        {kTeaUtf8, 1251, true, kTeaUtf8},  // the cup is in no legacy page
        {kLodzUtf8, 1250, false, kLodz1250},     {kLodzUtf8, 1252, true, kLodzUtf8}, {kChaUtf8, 1252, true, kChaUtf8},
        {"Caf\xC3\xA9", 1252, false, "Caf\xE9"}, {"plain", 1252, false, "plain"},
    };
    for (const auto& c : cases) {
        SetUp();
        fake::SetCodePages(c.legacy, kUtf8CodePage);
        LoadDefaults();
        TextCopy(G.views[0].timeUpText, c.text);
        TextCopy(G.chessLeftName, "Zo\xC3\xAB");  // Zoë: in cp1252, not in cp1251 nor cp1250
        Save();
        const Bytes file = ReadAll(SettingsPath());
        ASSERT_EQ(file.size(), kSettingsFileSize);
        EXPECT_EQ(file[kMarkAt], c.marked ? kTextsUtf8 : kTextsLegacy) << c.text << " " << c.legacy;
        EXPECT_EQ(FieldAt(file, kTimeUpAt), c.stored) << c.text << " " << c.legacy;
        if (c.marked) {
            EXPECT_EQ(FieldAt(file, kLeftNameAt), "Zo\xC3\xAB") << "every text is UTF-8 then";
        }
        Restart();
        LoadSettings();
        EXPECT_STREQ(G.views[0].timeUpText, c.text) << c.legacy;
        EXPECT_STREQ(G.chessLeftName, "Zo\xC3\xAB") << c.legacy;
    }
}

// What an older copy wrote comes back unchanged and goes out byte for byte,
// whatever followed a text in its field.
TEST_F(SettingsTexts, TodaysFileIsWrittenBackByteForByte) {
    Bytes file = DefaultsFile();
    std::memcpy(&file[kTimeUpAt], "Caf\xE9\0old text", 13);
    std::memcpy(&file[kLeftNameAt], "Ren\xE9\0xyz", 8);
    WriteAll(SettingsPath(), file);
    fake::SetCodePages(1252, kUtf8CodePage);
    Restart();
    LoadSettings();
    EXPECT_STREQ(G.views[0].timeUpText, "Caf\xC3\xA9");
    EXPECT_STREQ(G.chessLeftName, "Ren\xC3\xA9");
    Save();
    EXPECT_TRUE(ReadAll(SettingsPath()) == file);
}

// A text that grows past its field on the way to UTF-8 loses whole
// characters only.
TEST_F(SettingsTexts, AGrownTextIsCutOnAWholeCharacter) {
    Bytes file = DefaultsFile();
    std::memset(&file[kLeftNameAt], 0xD7, 15);  // fifteen Ч in cp1251: thirty bytes of UTF-8
    file[kLeftNameAt + 15] = 0;
    WriteAll(SettingsPath(), file);
    fake::SetCodePages(1251, kUtf8CodePage);
    Restart();
    LoadSettings();
    const size_t length = std::strlen(G.chessLeftName);
    EXPECT_EQ(length, 14u);
    EXPECT_TRUE(IsValidUtf8(reinterpret_cast<const uint8_t*>(G.chessLeftName), length));
}

// Where the manifest is ignored, the process works in the legacy page: a
// marked file's texts come into it, and the next save is legacy again.
TEST_F(SettingsTexts, MarkedFileUnderTheLegacyPage) {
    fake::SetCodePages(1252, 1252);
    Bytes file = DefaultsFile();
    file[kMarkAt] = kTextsUtf8;
    std::strcpy(reinterpret_cast<char*>(&file[kTimeUpAt]), "Caf\xC3\xA9");
    WriteAll(SettingsPath(), file);
    Restart();
    LoadSettings();
    EXPECT_STREQ(G.views[0].timeUpText, "Caf\xE9");
    Save();
    const Bytes saved = ReadAll(SettingsPath());
    EXPECT_EQ(saved[kMarkAt], kTextsLegacy);
    EXPECT_EQ(FieldAt(saved, kTimeUpAt), "Caf\xE9");
}

// A marked file read where the manifest is ignored: a text the legacy page
// cannot spell is read as default characters, but left alone it goes back
// with its own characters, the file stays UTF-8, and a text the user typed
// then goes out as UTF-8 too.
TEST_F(SettingsTexts, MarkedFileUnderTheLegacyPageKeepsWhatItCannotShow) {
    fake::SetCodePages(1252, 1252);
    Bytes file = DefaultsFile();
    file[kMarkAt] = kTextsUtf8;
    std::strcpy(reinterpret_cast<char*>(&file[kTimeUpAt]), kTeaUtf8);
    WriteAll(SettingsPath(), file);
    Restart();
    LoadSettings();
    TextCopy(G.chessLeftName, "Zo\xEB");  // typed in cp1252
    Save();
    const Bytes saved = ReadAll(SettingsPath());
    EXPECT_EQ(saved[kMarkAt], kTextsUtf8);
    EXPECT_EQ(FieldAt(saved, kTimeUpAt), kTeaUtf8);
    EXPECT_EQ(FieldAt(saved, kLeftNameAt), "Zo\xC3\xAB");
}

// Every text field of the block is converted, and nothing else.
TEST_F(SettingsTexts, EveryTextFieldIsListed) {
    size_t count = 0;
    const TextField* fields = BlockTextFields(&count);
    std::vector<bool> text(kBlockSize, false);
    for (size_t i = 0; i < count; ++i)
        for (size_t k = 0; k < fields[i].size; ++k) text[fields[i].offset + k] = true;
    const struct {
        size_t offset, size;
    } expected[] = {
        {offsetof(SettingsBlock, chessLeftName), 16},   {offsetof(SettingsBlock, chessRightName), 16},
        {offsetof(SettingsBlock, chessAlarmFile), 600}, {offsetof(SettingsBlock, quickSetText), 480},
        {offsetof(SettingsBlock, alarmFileNow), 600},   {offsetof(SettingsBlock, savedTimeUpText), 300},
    };
    size_t covered = 0;
    for (const auto& e : expected)
        for (size_t k = 0; k < e.size; ++k) covered += text[e.offset + k] ? 1 : 0;
    for (size_t v = 0; v < kViewCount; ++v) {
        const size_t at = offsetof(SettingsBlock, views) + v * sizeof(ViewRecord);
        for (size_t k = offsetof(ViewRecord, alarmFile); k < sizeof(ViewRecord); ++k) covered += text[at + k] ? 1 : 0;
    }
    size_t marked = 0;
    for (bool t : text) marked += t ? 1 : 0;
    EXPECT_EQ(covered, marked) << "a field outside the texts";
    EXPECT_EQ(marked, 16u + 16 + 600 + 480 + 600 + 300 + kViewCount * (2028u - 164));
}
