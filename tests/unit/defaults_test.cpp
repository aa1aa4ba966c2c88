/*
 * Checks LoadDefaults and ApplySimpleMode, first through chosen fields of the global record and
 * then against the tables of default rows. The table tests fill the whole settings block with a
 * dirt byte, run one of the two functions and compare each row's field with the value the row
 * promises. A map of the bytes the rows cover then shows whether anything outside the table was
 * written. Hand-written name lists guard the tables themselves, so a row that is lost, doubled or
 * added fails a test even though the functions still agree with the table.
 */
#include "core/current_view.h"
#include "core/defaults.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/program_handles.h"
#include "tests/unit/engine_fixture.h"

namespace {

TEST_F(EngineTest, DefaultsGiveFiveMinutesOnOneWhiteOnBlackView) {
    EXPECT_EQ(G.boxDays + G.boxHours + G.boxSeconds, 0u);
    EXPECT_EQ(G.boxMinutes, 5u);
    EXPECT_EQ(G.extraViews, 0u);
    // Five minutes are 5 * 60 * 1000 = 300000 ms. The hidden views must have the preset too,
    // although extraViews is 0 and only one view shows.
    for (const ViewRecord& v : G.views) EXPECT_EQ(v.presetMs, 300000u);
    EXPECT_EQ(G.views[0].textColour, 0x04FFFFFFu);
    // The text colour differs between views, so a default for one view cannot stand for the
    // others.
    EXPECT_EQ(G.views[3].textColour, 0x0400FFFFu);
    EXPECT_EQ(G.views[0].backColour, 0u);
    EXPECT_STREQ(G.views[2].timeUpText, "The Jix is Done");
    EXPECT_STREQ(G.chessRightName, "Black");
    // The two arrays belong together by index: entry 0 is the value 30 with unit 0, entry 11 the
    // value 2 with unit 3. The memcmp calls below rely on the elements being 32-bit words, as in
    // the record.
    uint32_t values[12] = {30, 60, 90, 5, 10, 15, 30, 60, 90, 6, 12, 2};
    uint32_t units[12] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 3, 3};
    EXPECT_EQ(std::memcmp(G.quickSetValue, values, sizeof values), 0);
    EXPECT_EQ(std::memcmp(G.quickSetUnit, units, sizeof units), 0);
    EXPECT_EQ(G.simpleModeLevel, 6u);
}

// Gives the fields that must survive recognisable values and then loads the defaults over them, so
// a field that was cleared or replaced shows at once.
TEST_F(EngineTest, DefaultsKeepFilesColoursPlacementAndSeed) {
    std::strcpy(G.views[1].alarmFile, "C:\\bell.wav");
    std::strcpy(G.chessAlarmFile, "C:\\gong.wav");
    G.customColours[3] = 0x123456;
    G.windowPlacement.left = 321;
    G.randomSeed = 99;
    LoadDefaults();
    EXPECT_STREQ(G.views[1].alarmFile, "C:\\bell.wav");
    EXPECT_STREQ(G.chessAlarmFile, "C:\\gong.wav");
    EXPECT_EQ(G.customColours[3], 0x123456u);
    EXPECT_EQ(G.windowPlacement.left, 321);
    EXPECT_EQ(G.randomSeed, 99u);
}

TEST_F(EngineTest, SimpleModeSetsViewZeroAndAllDirections) {
    // Each view starts with the opposite of what Simple mode sets. The font size of 40 is neither
    // value by chance: view 0 must go to 60, while view 1 must keep 40 because that setting
    // reaches the first view only.
    for (ViewRecord& v : G.views) {
        v.countDown = 0;
        v.autoStart = 1;
        v.fontSize = 40;
    }
    G.extraViews = 3;
    // With extraViews going back to 0, view 2 would no longer be shown, so the current view has to
    // return to 0 as well.
    SelectView(2);
    ApplySimpleMode();
    EXPECT_EQ(G.views[0].fontSize, 60u);
    EXPECT_EQ(G.views[1].fontSize, 40u);
    for (const ViewRecord& v : G.views) {
        EXPECT_EQ(v.countDown, 1u);
        EXPECT_EQ(v.autoStart, 0u);
    }
    EXPECT_EQ(G.extraViews, 0u);
    EXPECT_EQ(CurrentView(), 0u);
    EXPECT_FALSE(fake::Called("on top 0"));  // no window yet
    // A non-zero handle is enough to stand for a window. The second call must then pass the on-top
    // setting on to it, which the first had to leave out.
    Handles().mainWindow = 1;
    ApplySimpleMode();
    EXPECT_TRUE(fake::Called("on top 0"));
}

}  // namespace

namespace {

constexpr uint8_t kDirt = 0xA5;
// Four dirt bytes read as one word. Since the bytes are equal, the word is the same in either byte
// order.
constexpr uint32_t kDirtWord = 0xA5A5A5A5;

// Which bytes of the block the table's rows cover.
std::vector<bool> TableBytes() {
    std::vector<bool> covered(kBlockSize, false);
    auto mark = [&](const void* field, size_t size) {
        const size_t at = static_cast<size_t>(static_cast<const uint8_t*>(field) - BlockBytes());
        // ASSERT_LE needs a function that returns void, which this lambda does and TableBytes does
        // not. A failure leaves the lambda before covered is indexed past its end.
        ASSERT_LE(at + size, kBlockSize);
        for (size_t i = 0; i < size; ++i) covered[at + i] = true;
    };
    for (const WordDefault& row : WordDefaults()) mark(row.word, sizeof *row.word);
    // These rows hold a pointer to a member, not an address, so one row covers the same field in
    // each view.
    for (const ViewWordDefault& row : ViewWordDefaults())
        for (ViewRecord& v : G.views) mark(&(v.*row.word), sizeof(uint32_t));
    for (const ByteDefault& row : ByteDefaults()) mark(row.byte, 1);
    for (const TextDefault& row : TextDefaults()) mark(row.text, row.size);
    for (const ViewTextDefault& row : ViewTextDefaults())
        for (ViewRecord& v : G.views) mark(v.*row.text, sizeof(v.*row.text));
    // The Quick Set arrays have no rows in the five tables above; their values and units come from
    // QuickSetDefaults() and their texts are empty. They are marked by hand, or writing them would
    // count as a stray write.
    mark(G.quickSetValue, sizeof G.quickSetValue);
    mark(G.quickSetUnit, sizeof G.quickSetUnit);
    mark(G.quickSetText, sizeof G.quickSetText);
    return covered;
}

// The bytes of the block outside the table still hold the dirt.
void ExpectOutsideTableUntouched(const char* after) {
    const std::vector<bool> covered = TableBytes();
    int changed = 0;
    // The && chain counts a byte only when it is uncovered and changed, and reports the first
    // five, so one large stray write does not flood the output.
    for (size_t i = 0; i < kBlockSize; ++i)
        if (!covered[i] && BlockBytes()[i] != kDirt && ++changed <= 5)
            ADD_FAILURE() << after << " wrote block byte " << i << ", which no row of the table covers";
}

class DefaultsTable : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        // The dirt has to come after the reset, which would otherwise wipe it. From here on a
        // field that still reads 0xA5 is one the tested function did not write.
        std::memset(BlockBytes(), kDirt, kBlockSize);
    }
};

// Every settings field the defaults have always set has its row, once.
TEST_F(DefaultsTable, CoversEverySettingOnce) {
    // Written out by hand and not taken from the table, so that a new setting has to be entered
    // here as well as there.
    const std::vector<std::string> words = {"rememberTimes",
                                            "mute",
                                            "onTopTimer",
                                            "hideButtons",
                                            "rememberPosition",
                                            "autoReset",
                                            "quickSetEnabled",
                                            "quickSetAutoStart",
                                            "autoMinimise",
                                            "showSeconds",
                                            "onTopAlarm",
                                            "transparent",
                                            "chessHourglass",
                                            "chessDelayOn",
                                            "chessAtStart",
                                            "lessButtons",
                                            "menuWindowSize",
                                            "reverseReverse",
                                            "menuMode",
                                            "menuDayView",
                                            "menuOnTop",
                                            "menuTransparent",
                                            "menuMute",
                                            "menuHideButtons",
                                            "menuSeconds",
                                            "menuRandom",
                                            "menuSound",
                                            "menuText",
                                            "trayIconMode",
                                            "extraViews",
                                            "boxDays",
                                            "boxHours",
                                            "boxMinutes",
                                            "boxSeconds",
                                            "chessLeftSeconds",
                                            "chessRightSeconds",
                                            "chessAlarmKind",
                                            "startStopKey",
                                            "transparencyAlpha",
                                            "randomBaseMinutes",
                                            "randomSpreadMinutes",
                                            "dayView",
                                            "chessLeftMinutes",
                                            "chessRightMinutes",
                                            "chessDelaySecs",
                                            "simpleModeLevel",
                                            "mutExMode",
                                            "seriesMode"};
    const std::vector<std::string> viewWords = {
        "presetMs",  "repeatMs",    "fontSize",    "textSizeMode", "countDown",  "textMode",    "warnBeeps",
        "autoStart", "blankScreen", "repeatSound", "flashDisplay", "backColour", "restartMode", "alarmKind",
        "offsetMs",  "targetMs",    "startTick",   "runState",     "textColour"};
    // Reserved bytes taken into use whose new-install default is not 0.
    const std::vector<std::string> bytes = {"notifyWhenHidden"};
    const std::vector<std::string> texts = {"chessLeftName", "chessRightName"};
    const std::vector<std::string> viewTexts = {"timeUpText", "fontFace"};

    auto names = [](auto rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.name);
        return out;
    };
    // Both lists are taken by value and sorted, so the order of the rows does not matter.
    // Duplicates are kept: a name that occurs twice makes the lists differ.
    auto expectSame = [](std::vector<std::string> want, std::vector<std::string> got, const char* kind) {
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want) << kind;
    };
    expectSame(words, names(WordDefaults()), "record words");
    expectSame(viewWords, names(ViewWordDefaults()), "view words");
    expectSame(bytes, names(ByteDefaults()), "record bytes");
    expectSame(texts, names(TextDefaults()), "record texts");
    expectSame(viewTexts, names(ViewTextDefaults()), "view texts");

    // Two rows on one field would let the later one win unseen.
    std::vector<const void*> fields;
    for (const WordDefault& row : WordDefaults()) fields.push_back(row.word);
    for (const TextDefault& row : TextDefaults()) fields.push_back(row.text);
    // Sorting brings equal addresses next to each other, where adjacent_find sees them. The name
    // lists above would miss two rows with different names that point to one field.
    std::sort(fields.begin(), fields.end());
    EXPECT_EQ(std::adjacent_find(fields.begin(), fields.end()), fields.end());

    // What the defaults keep lies outside the table: the sound files, the
    // chooser's colours, the placement and the random seed.
    const std::vector<bool> covered = TableBytes();
    // Looks up the field's first byte in the map.
    auto outside = [&](const void* field) {
        return !covered[static_cast<size_t>(static_cast<const uint8_t*>(field) - BlockBytes())];
    };
    EXPECT_TRUE(outside(&G.randomSeed));
    EXPECT_TRUE(outside(G.customColours));
    EXPECT_TRUE(outside(&G.windowPlacement));
    EXPECT_TRUE(outside(G.chessAlarmFile));
    for (const ViewRecord& v : G.views) EXPECT_TRUE(outside(v.alarmFile));
}

// On a dirty record the defaults give every row its value and touch nothing else.
TEST_F(DefaultsTable, LoadDefaultsGivesEveryRowItsValue) {
    LoadDefaults();
    for (const WordDefault& row : WordDefaults()) EXPECT_EQ(*row.word, row.value) << row.name;
    // A view row carries one default per view, so view k is compared with value[k].
    for (const ViewWordDefault& row : ViewWordDefaults())
        for (int k = 0; k < kViewCount; ++k) EXPECT_EQ(G.views[k].*row.word, row.value[k]) << row.name << " " << k;
    for (const ByteDefault& row : ByteDefaults()) EXPECT_EQ(*row.byte, row.value) << row.name;
    for (const TextDefault& row : TextDefaults()) EXPECT_STREQ(row.text, row.value) << row.name;
    for (const ViewTextDefault& row : ViewTextDefaults())
        for (int k = 0; k < kViewCount; ++k) EXPECT_STREQ(G.views[k].*row.text, row.value) << row.name << " " << k;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(G.quickSetValue[i], QuickSetDefaults()[i].value) << i;
        EXPECT_EQ(G.quickSetUnit[i], QuickSetDefaults()[i].unit) << i;
        EXPECT_STREQ(G.quickSetText[i], "") << i;
    }
    ExpectOutsideTableUntouched("LoadDefaults");
}

// On a dirty record Simple mode sets the rows that have a Simple value, in
// the views they name, and leaves every other byte of the block alone.
TEST_F(DefaultsTable, ApplySimpleModeGivesTheSimpleValuesOnly) {
    // Starts on another view, so that the current view being 0 afterwards is the work of
    // ApplySimpleMode.
    SelectView(3);
    ApplySimpleMode();
    EXPECT_EQ(CurrentView(), 0u);
    // A row without a Simple value must still read as dirt, hence value_or(kDirtWord).
    for (const WordDefault& row : WordDefaults()) EXPECT_EQ(*row.word, row.simple.value_or(kDirtWord)) << row.name;
    for (const ViewWordDefault& row : ViewWordDefaults())
        for (int k = 0; k < kViewCount; ++k) {
            // A Simple value reaches view 0 in either case and the others only with kAll. For
            // fontSize that means 60 in view 0 and dirt in views 1 to 3; for countDown it means 1
            // in all of them.
            const bool sets = row.simple && (k == 0 || row.simpleViews == SimpleViews::kAll);
            EXPECT_EQ(G.views[k].*row.word, sets ? *row.simple : kDirtWord) << row.name << " " << k;
        }
    for (const ByteDefault& row : ByteDefaults()) EXPECT_EQ(*row.byte, kDirt) << row.name;
    // The cast matters where char is signed: the byte 0xA5 would read as -91 there and never equal
    // 165.
    for (const TextDefault& row : TextDefaults()) EXPECT_EQ(static_cast<uint8_t>(row.text[0]), kDirt) << row.name;
    for (const ViewTextDefault& row : ViewTextDefaults()) {
        if (row.simpleFirstView) {
            EXPECT_STREQ(G.views[0].*row.text, row.value) << row.name;
        }
        // View 0 is left out when the row has just been checked for it above; otherwise it must be
        // dirty like the rest.
        for (int k = row.simpleFirstView ? 1 : 0; k < kViewCount; ++k)
            EXPECT_EQ(static_cast<uint8_t>((G.views[k].*row.text)[0]), kDirt) << row.name << " " << k;
    }
    for (int i = 0; i < 12; ++i) EXPECT_EQ(G.quickSetValue[i], kDirtWord) << i;
    ExpectOutsideTableUntouched("ApplySimpleMode");
}

// Simple mode is the plain timer: one view of five-minute-style defaults,
// counting down, white on black, its window settings as a new install has them.
TEST_F(DefaultsTable, SimpleValuesAreThePlainTimer) {
    const ViewWordDefault* fontSize = nullptr;
    for (const ViewWordDefault& row : ViewWordDefaults()) {
        // The pointer is used after the loop, so ViewWordDefaults() must hand out rows that
        // outlive it.
        if (std::string(row.name) == "fontSize") fontSize = &row;
        // Simple mode's one other difference from a new install is its larger digits.
        if (row.simple && std::string(row.name) != "fontSize") {
            // Simple mode shows the first view alone, so its values are measured against the
            // new-install default of view 0.
            EXPECT_EQ(*row.simple, row.value[0]) << row.name;
        }
    }
    // Stops the test if the row is missing, before the next line follows the pointer.
    ASSERT_NE(fontSize, nullptr);
    EXPECT_EQ(*fontSize->simple, 60u);
    for (const WordDefault& row : WordDefaults())
        if (row.simple) {
            EXPECT_EQ(*row.simple, row.value) << row.name;
        }
}

}  // namespace
