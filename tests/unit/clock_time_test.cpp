/*
 * Checks ParseClockTime from both sides: texts it must read give hour, minute and second on the
 * 24-hour clock, and texts it must refuse give a reason. A null return means success, so the tests
 * look at the same return value from opposite ends.
 */
#include "core/clock_time.h"

#include <gtest/gtest.h>

#include <string>

TEST(ClockTime, ReadsTheFormsPeopleType) {
    struct Case {
        const char* text;
        int hour, minute, second;
    } cases[] = {
        {"14:30", 14, 30, 0},       {"2:30pm", 14, 30, 0},    {"2:30 PM", 14, 30, 0}, {"14:30:15", 14, 30, 15},
        {"9:05am", 9, 5, 0},        {"12:00am", 0, 0, 0},     {"12:00pm", 12, 0, 0},  {"12:30 Am", 0, 30, 0},
        {"0:00", 0, 0, 0},          {"23:59:59", 23, 59, 59}, {"09:05", 9, 5, 0},     {" 7:15 ", 7, 15, 0},
        {"11:59:59pm", 23, 59, 59}, {"1:00AM", 1, 0, 0},
    };
    for (const auto& c : cases) {
        // 99 is out of range for every field, so a field the parser left unwritten would show,
        // such as the second of 14:30, which must become 0.
        ClockTime t{99, 99, 99};
        EXPECT_EQ(ParseClockTime(c.text, &t), nullptr) << c.text;
        EXPECT_EQ(t.hour, c.hour) << c.text;
        EXPECT_EQ(t.minute, c.minute) << c.text;
        EXPECT_EQ(t.second, c.second) << c.text;
    }
}

TEST(ClockTime, RefusesWithAReasonAndLeavesTheTime) {
    struct Case {
        const char* text;
        const char* reasonHas;  // a word the reason must hold
    } cases[] = {
        {"25:00", "hour"},          {"24:00", "hour"},         {"14:60", "minute"},
        {"14:30:60", "second"},     {"13:00pm", "1 to 12"},    {"0:30am", "1 to 12"},
        {"ab", "not a clock time"}, {"", "No time"},           {"   ", "No time"},
        {"14:30x", "follows"},      {"14:30 pm x", "follows"}, {"2pm", "minutes"},
        {"14", "minutes"},          {"14:3", "two digits"},    {"14:300", "follows"},
        {"123:00", "too many"},     {"14:30:1", "two digits"}, {"-1:00", "not a clock time"},
        {"14.30", "minutes"},
    };
    for (const auto& c : cases) {
        ClockTime t{7, 8, 9};
        const char* reason = ParseClockTime(c.text, &t);
        ASSERT_NE(reason, nullptr) << c.text;
        EXPECT_NE(std::string(reason).find(c.reasonHas), std::string::npos) << c.text << ": " << reason;
        // 7:08:09 packs into 70809, so one comparison shows that a refusal changed none of the
        // three fields, even for 14:60, whose hour is good.
        EXPECT_EQ(t.hour * 10000 + t.minute * 100 + t.second, 70809) << c.text;
    }
    ClockTime t;
    EXPECT_NE(ParseClockTime(nullptr, &t), nullptr);
}
