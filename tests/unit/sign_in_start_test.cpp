/*
 * Checks the start at sign-in against a fake registry value: how the stored text is read as one of
 * three states, what applying the user's choice writes or removes, and what a refused change
 * leaves behind. The tests loop over cases and call SetUp again for each, so no value, call or
 * prompt carries over from the case before.
 */
#include "core/sign_in_start.h"

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "core/global_record.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr const char* kThis = "C:\\Tools\\Jix\\Jix.exe";  // the fake's program path

class SignInStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        LoadDefaults();
    }
};

}  // namespace

// The whole path must match, but capitals, quotes, outer spaces and arguments after the quoted
// path don't count: "jix.EXE" is this copy, while "Jix.exe.bak" and "Jix.ex" are another.
TEST_F(SignInStartTest, TheBoxShowsWhetherTheValueNamesThisProgram) {
    const struct {
        const char* value;  // nullptr: no value
        SignInStart shown;
    } cases[] = {
        {nullptr, kSignInOff},
        {"\"C:\\Tools\\Jix\\Jix.exe\"", kSignInThisCopy},
        {"\"c:\\tools\\JIX\\jix.EXE\"", kSignInThisCopy},
        {"C:\\Tools\\Jix\\Jix.exe", kSignInThisCopy},
        {"  C:\\Tools\\Jix\\Jix.exe  ", kSignInThisCopy},
        {"\"C:\\Tools\\Jix\\Jix.exe\" /m=5", kSignInThisCopy},
        {"\"D:\\Old\\Jix.exe\"", kSignInOtherCopy},
        {"\"C:\\Tools\\Jix\\Jix.exe.bak\"", kSignInOtherCopy},
        {"\"C:\\Tools\\Jix\\Jix.ex\"", kSignInOtherCopy},
        {"", kSignInOtherCopy},
    };
    for (const auto& c : cases) {
        SetUp();
        // An empty value is still a value and reads as another copy; only nullptr leaves none,
        // which reads as off.
        if (c.value) fake::SetRunValue(c.value);
        EXPECT_EQ(ReadSignInStart(), c.shown) << (c.value ? c.value : "(none)");
    }
}

// Ticked writes this program's quoted path (over another copy's); unticked
// removes only this program's value: another copy's is that copy's setting.
TEST_F(SignInStartTest, ApplyingWritesOrRemovesOnlyWhatIsNeeded) {
    const std::string mine = std::string("\"") + kThis + "\"";
    const struct {
        const char* before;  // nullptr: none
        bool wanted;
        const char* after;  // nullptr: none
        int writes;
    } cases[] = {
        {nullptr, true, mine.c_str(), 1},
        {nullptr, false, nullptr, 0},
        {mine.c_str(), true, mine.c_str(), 0},
        {"C:\\TOOLS\\Jix\\Jix.exe", true, "C:\\TOOLS\\Jix\\Jix.exe", 0},
        {mine.c_str(), false, nullptr, 1},
        {"\"D:\\Old\\Jix.exe\"", true, mine.c_str(), 1},
        {"\"D:\\Old\\Jix.exe\"", false, "\"D:\\Old\\Jix.exe\"", 0},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.before) fake::SetRunValue(c.before);
        // Cleared after the seeding, so the count below holds only what ApplySignInStart did.
        fake::ClearCalls();
        EXPECT_TRUE(ApplySignInStart(c.wanted));
        EXPECT_EQ(fake::HasRunValue(), c.after != nullptr) << (c.before ? c.before : "(none)") << c.wanted;
        if (c.after) {
            EXPECT_EQ(fake::RunValue(), c.after);
        }
        // A removal counts as a write too; a value that already names this program in other
        // capitals costs none and keeps its spelling.
        EXPECT_EQ(fake::CountCalls("run value"), c.writes) << (c.before ? c.before : "(none)") << c.wanted;
        EXPECT_TRUE(fake::Prompts().empty());
    }
}

TEST_F(SignInStartTest, ARefusedChangeIsToldAndChangesNothing) {
    for (bool wanted : {true, false}) {
        SetUp();
        // Each choice starts from the opposite state, since a choice already met would need no
        // change to refuse.
        if (!wanted) fake::SetRunValue(std::string("\"") + kThis + "\"");
        fake::SetRegistryRefuses(true);
        EXPECT_FALSE(ApplySignInStart(wanted));
        ASSERT_EQ(fake::Prompts().size(), 1u);
        EXPECT_NE(fake::Prompts()[0].text.find("sign in"), std::string::npos);
        EXPECT_EQ(fake::HasRunValue(), !wanted);
    }
}
