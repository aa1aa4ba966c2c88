#include "ui/one_copy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Name(const char* path) {
    char name[kOneCopyNameSize];
    OneCopyName(path, name, sizeof name);
    return name;
}

}  // namespace

TEST(OneCopy, NameIsOnePerSettingsFile) {
    const char* base = "C:\\Users\\Ann\\Jix\\dJixSet.dat";
    const std::string name = Name(base);
    // A mutex name may have no '\' past its namespace.
    ASSERT_EQ(name.rfind("Local\\Jix-", 0), 0u) << name;
    EXPECT_EQ(name.size(), 26u) << name;
    EXPECT_EQ(name.find('\\', 6), std::string::npos) << name;
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 10), std::string::npos) << name;

    const struct {
        const char* path;
        bool same;
    } cases[] = {
        {"C:\\Users\\Ann\\Jix\\dJixSet.dat", true},
        {"c:\\users\\ann\\jix\\DJIXSET.DAT", true},  // the file system ignores case
        {"C:/Users/Ann/Jix/dJixSet.dat", true},
        {"C:\\Users\\Ann\\Jix2\\dJixSet.dat", false},
        {"D:\\Users\\Ann\\Jix\\dJixSet.dat", false},
        {"C:\\Users\\Ann\\Jix\\dJixSet.da", false},
        {"C:\\Users\\Bob\\Jix\\dJixSet.dat", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Name(c.path) == name, c.same) << c.path;
        EXPECT_EQ(OneCopyMark(c.path) == OneCopyMark(base), c.same) << c.path;
        EXPECT_NE(OneCopyMark(c.path), 0u) << c.path;  // 0 is an unmarked window
    }

    char small[12];
    OneCopyName(base, small, sizeof small);  // cut to the buffer, never past it
    EXPECT_EQ(std::string(small), name.substr(0, sizeof small - 1));
}

TEST(OneCopy, SecondCopyRunsOnlyWithTheSwitch) {
    const struct {
        bool anotherRuns;
        const char* line;
        StartChoice choice;
    } cases[] = {
        {false, "Jix", kRunThisCopy},
        {false, "Jix /m=5 g", kRunThisCopy},
        {true, "Jix", kBringFirstForward},
        {true, "Jix /m=5 g", kBringFirstForward},
        {true, "Jix /new", kRunThisCopy},
        {true, "\"C:\\Program Files\\Jix\\Jix.exe\" /m=5 /new g", kRunThisCopy},
        {true, "Jix \"/new\"", kRunThisCopy},
        {true, "Jix /NEW", kBringFirstForward},  // switches are case-sensitive
        {true, "Jix /newer", kBringFirstForward},
        {true, "Jix /a=/new", kBringFirstForward},       // a time-up text, not the switch
        {true, "C:\\new\\Jix.exe", kBringFirstForward},  // the program's path is no argument
        {true, "/new", kBringFirstForward},
        {true, "Jix \"\" /new", kBringFirstForward},  // the reading ends at an empty argument
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseStart(c.anotherRuns, c.line), c.choice) << c.line;
}
