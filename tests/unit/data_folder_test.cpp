/*
 * Checks which program folder and data folder ChooseDataFolder settles on. Each test resets the
 * global record and the fake platform, describes one machine to the fake, calls ChooseDataFolder
 * and then reads the outcome from Folders(). The description has to be complete before the call,
 * because the choice is made inside it. The last test works on real files in a temporary folder,
 * since it follows a settings file's contents from one folder to the other across two calls.
 */
#include "store/data_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/global_record.h"
#include "tests/fake/fake_platform.h"

namespace {

// The want fields are compared after the call. wantProgram and wantData end in a backslash when
// not empty, while the paths in wantCreated have none at the end.
struct FolderCase {
    const char* what;
    std::string programPath;  // "" = not found
    bool removable;
    bool marker;  // DefSet.txt beside the program
    std::string appData;
    std::string wantProgram, wantData;
    std::vector<std::string> wantCreated;
};

// Picks the folder creations out of the fake's call log, keeping their order. The prefix "create
// folder " is 14 characters long, so substr(14) leaves just the path.
std::vector<std::string> CreatedFolders() {
    std::vector<std::string> out;
    for (const std::string& c : fake::Calls())
        if (c.rfind("create folder ", 0) == 0) out.push_back(c.substr(14));
    return out;
}

}  // namespace

TEST(DataFolder, Decisions) {
    const std::string roaming = "C:\\Users\\ann\\AppData\\Roaming";
    const std::string user = roaming + "\\Prallow\\Jix\\";
    const FolderCase cases[] = {
        {"beside the program",
         "C:\\Tools\\Jix\\Jix.exe",
         false,
         false,
         roaming,
         "C:\\Tools\\Jix\\",
         "C:\\Tools\\Jix\\",
         {}},
        {"marker moves it to the user's folder",
         "C:\\Tools\\Jix\\Jix.exe",
         false,
         true,
         roaming,
         "C:\\Tools\\Jix\\",
         user,
         {roaming + "\\Prallow", roaming + "\\Prallow\\Jix"}},
        {"removable drive ignores the marker", "E:\\Jix.exe", true, true, roaming, "E:\\", "E:\\", {}},
        {"marker without an application-data folder",
         "C:\\Jix\\Jix.exe",
         false,
         true,
         "",
         "C:\\Jix\\",
         "C:\\Jix\\",
         {}},
        {"program not found", "", false, true, roaming, "", "", {}},
        {"a name without a folder", "Jix.exe", false, false, roaming, "", "", {}},
        {"application-data path too long for the field",
         "C:\\Jix\\Jix.exe",
         false,
         true,
         "C:\\" + std::string(590, 'a'),
         "C:\\Jix\\",
         "C:\\Jix\\",
         {}},
    };
    for (const FolderCase& c : cases) {
        ResetGlobalRecord();
        fake::Reset();
        fake::SetProgramPath(c.programPath);
        fake::SetRemovable(c.removable);
        fake::SetAppData(c.appData);
        if (!c.wantProgram.empty()) fake::SetOpenable(c.wantProgram + "DefSet.txt", c.marker);
        ChooseDataFolder();
        EXPECT_EQ(std::string(Folders().programFolder), c.wantProgram) << c.what;
        EXPECT_EQ(std::string(Folders().dataFolder), c.wantData) << c.what;
        // Order counts here: Prallow has to be made before the Jix folder inside it.
        EXPECT_EQ(CreatedFolders(), c.wantCreated) << c.what;
    }
}

TEST(DataFolder, RemovableRuleLooksAtTheDriveRoot) {
    ResetGlobalRecord();
    fake::Reset();
    fake::SetProgramPath("D:\\Apps\\Timer\\Jix.exe");
    ChooseDataFolder();
    EXPECT_TRUE(fake::Called("drive type D:\\"));
}

// The program path may be as long as the folder fields (600 characters);
// a longer one counts as not found rather than being cut to a wrong folder.
TEST(DataFolder, ProgramPathUpToSixHundredCharacters) {
    struct Case {
        size_t pathLength;
        bool found;
    } cases[] = {{591, true}, {599, true}, {600, true}, {601, false}};
    for (const Case& c : cases) {
        ResetGlobalRecord();
        fake::Reset();
        // The fixed parts take 11 characters: 3 for C:\, 1 for the closing backslash and 7 for
        // Jix.exe. At 601 the folder alone has 594 and would still fit, yet the row expects "not
        // found", because the length of the whole path decides.
        std::string folder = "C:\\" + std::string(c.pathLength - 11, 'p') + "\\";
        ASSERT_EQ((folder + "Jix.exe").size(), c.pathLength);
        fake::SetProgramPath(folder + "Jix.exe");
        ChooseDataFolder();
        EXPECT_EQ(std::string(Folders().programFolder), c.found ? folder : "") << c.pathLength;
        EXPECT_EQ(std::string(Folders().dataFolder), c.found ? folder : "") << c.pathLength;
    }
}

// A program folder that takes no new files (Program Files, a write-protected
// medium) would lose every setting: they go to the user's folder, said once,
// at the start that moves them. A read-only settings file keeps the program's
// folder: the user has locked those settings there.
TEST(DataFolder, AProgramFolderThatTakesNoFilesSendsTheSettingsToTheUsersFolder) {
    const std::string program = "C:\\Program Files\\Jix\\";
    const std::string roaming = "C:\\Users\\ann\\AppData\\Roaming";
    const std::string user = roaming + "\\Prallow\\Jix\\";
    struct Case {
        const char* what;
        // A shut folder refuses new files. wantMoved is 1 only where the data goes to the user's
        // folder and no settings file is there yet.
        bool shut, removable, fileReadOnly, settingsInUserFolder;
        std::string appData, wantData;
        uint32_t wantReason, wantMoved;
    } cases[] = {
        {"writable folder", false, false, false, false, roaming, program, kDataBesideProgram, 0},
        {"shut folder, first time", true, false, false, false, roaming, user, kDataProgramFolderShut, 1},
        {"shut folder, settings there already", true, false, false, true, roaming, user, kDataProgramFolderShut, 0},
        {"write-protected removable drive", true, true, false, false, roaming, user, kDataProgramFolderShut, 1},
        {"read-only settings file stays", true, false, true, false, roaming, program, kDataBesideProgram, 0},
        {"no application-data folder", true, false, false, false, "", program, kDataBesideProgram, 0},
    };
    for (const Case& c : cases) {
        ResetGlobalRecord();
        fake::Reset();
        fake::SetProgramPath(program + "Jix.exe");
        fake::SetAppData(c.appData);
        fake::SetRemovable(c.removable);
        if (c.shut) fake::SetUnwritableFolder(program);
        fake::SetReadOnly(program + "dJixSet.dat", c.fileReadOnly);
        fake::SetOpenable(user + "dJixSet.dat", c.settingsInUserFolder);
        ChooseDataFolder();
        EXPECT_EQ(std::string(Folders().dataFolder), c.wantData) << c.what;
        EXPECT_EQ(Folders().reason, c.wantReason) << c.what;
        EXPECT_EQ(Folders().movedThisStart, c.wantMoved) << c.what;
    }
}

// The settings the program's folder holds come along the first time, and
// only then: a later start never overwrites what the user's folder has.
TEST(DataFolder, TheProgramFoldersSettingsComeAlongTheFirstTime) {
    ResetGlobalRecord();
    fake::Reset();
    // Backslashes separate folders on Windows and are part of the name
    // elsewhere; the folders made here serve both.
    const std::string program = fake::TempDir() + "prog\\";
    const std::string roaming = fake::TempDir() + "roaming";
    const std::string moved = roaming + "\\Prallow\\Jix\\dJixSet.dat";
    std::filesystem::create_directories(fake::TempDir() + "prog");
    std::filesystem::create_directories(roaming + "\\Prallow\\Jix");
    auto write = [](const std::string& path, const std::string& text) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
    };
    // A file that cannot be opened gives an empty text, so a missing copy fails the comparison. At
    // most 64 bytes are read, enough for both texts used here.
    auto read = [](const std::string& path) {
        std::string text;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            char buffer[64];
            size_t n = std::fread(buffer, 1, sizeof buffer, f);
            text.assign(buffer, n);
            std::fclose(f);
        }
        return text;
    };
    write(program + "dJixSet.dat", "the user's settings");
    fake::SetProgramPath(program + "Jix.exe");
    fake::SetAppData(roaming);
    fake::SetUnwritableFolder(program);
    ChooseDataFolder();
    EXPECT_EQ(read(moved), "the user's settings");
    EXPECT_EQ(Folders().movedThisStart, 1u);

    // Nothing is reset between the two calls, and the program's folder still holds the old text. A
    // second copy would therefore bring back "the user's settings", and the call itself has to
    // take movedThisStart from 1 down to 0.
    write(moved, "changed since");
    ChooseDataFolder();
    EXPECT_EQ(read(moved), "changed since");
    EXPECT_EQ(Folders().movedThisStart, 0u);
}
