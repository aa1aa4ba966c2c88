/*
 * Checks how a Windows version record is turned into a display name and a numeric code, and which
 * codes allow layered windows. Version builds a record, the tests fill in further fields such as
 * the build or product type, and Named passes it to IdentifyOs and returns both results. The name
 * collects an edition and a service pack, while the code stands for the system alone.
 * SupportsLayeredWindows then works from that code, so a wrong code would also switch window
 * transparency wrongly.
 */
#include "core/os_identify.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Fields not passed in are zero, so a plain record has build 0 and no extended part. Tests that
// want an edition or a server must set extended themselves.
OsVersionInfo Version(uint32_t platform, uint32_t major, uint32_t minor, const char* servicePack = "") {
    OsVersionInfo info{};
    info.platformId = platform;
    info.major = major;
    info.minor = minor;
    // Copying one byte less than the array holds leaves the last zero in place, so the text stays
    // terminated however long it is.
    std::strncpy(info.servicePack, servicePack, sizeof info.servicePack - 1);
    return info;
}

// The name is the return value and the code goes through the pointer, so one call gives a test
// both to compare.
std::string Named(const OsVersionInfo& info, uint32_t* code) {
    char name[200];
    *code = IdentifyOs(info, name, sizeof name);
    return name;
}

}  // namespace

// Platform 2 is the NT line and 1 the 9x line. A version without a match still gets a name, one
// that tells how far the search came, but its code is 0. When both XP flags are set, tablet wins
// over media center.
TEST(OsIdentify, PlainRecords) {
    struct Case {
        uint32_t platform, major, minor;
        bool tablet, mediaCenter;
        const char* name;
        uint32_t code;
    } cases[] = {
        {2, 5, 0, false, false, "Windows 2000", 16},
        {2, 5, 1, true, true, "Windows XP Tablet PC Edition", 22},
        {2, 5, 1, false, true, "Windows XP Media Center Edition", 21},
        {2, 5, 1, false, false, "Windows XP", 19},
        {2, 5, 2, false, false, "Windows Server 2003 family", 23},
        {2, 5, 7, false, false, "Unknown Window 2000", 0},
        {2, 6, 0, false, false, "Windows Vista", 24},
        {2, 6, 1, false, false, "Windows 7", 27},
        {2, 6, 2, false, false, "Windows 8", 28},
        {2, 6, 3, false, false, "Windows 8.1", 29},
        {2, 6, 4, false, false, "Unknown NT OS", 0},
        {2, 4, 0, false, false, "Windows NT 4.0", 13},
        {2, 3, 1, false, false, "Windows NT 3.1", 8},
        {2, 3, 50, false, false, "Windows NT 3.5", 9},
        {2, 3, 51, false, false, "Windows NT 3.51", 10},
        {2, 4, 1, false, false, "Unknown NT OS", 0},
        {2, 10, 1, false, false, "Unknown NT OS", 0},
        {1, 4, 0, false, false, "Windows 95", 11},
        {1, 4, 10, false, false, "Windows 98", 14},
        {1, 4, 90, false, false, "Windows Me", 17},
        {1, 4, 3, false, false, "Unknown 9x OS", 0},
        {0, 4, 0, false, false, "Unknown OS", 0},
        {3, 10, 0, false, false, "Unknown OS", 0},
    };
    for (const auto& c : cases) {
        OsVersionInfo info = Version(c.platform, c.major, c.minor);
        info.tablet = c.tablet;
        info.mediaCenter = c.mediaCenter;
        uint32_t code;
        EXPECT_EQ(Named(info, &code), c.name) << c.major << "." << c.minor;
        EXPECT_EQ(code, c.code) << c.name;
    }
}

TEST(OsIdentify, Windows10And11KeepWindowAlpha) {
    // Both systems report version 10.0, so only the build tells them apart, with Windows 11
    // starting at 22000.
    struct Case {
        uint32_t build;
        const char* name;
        // Codes do not follow release order: Windows 7 is 27 while Windows 10 is 25. Comparing two
        // codes by size therefore says nothing about which system is newer.
        uint32_t code;
    } cases[] = {
        {10240, "Windows 10", 25}, {19045, "Windows 10", 25}, {22000, "Windows 11", 26}, {26100, "Windows 11", 26}};
    for (const auto& c : cases) {
        OsVersionInfo info = Version(2, 10, 0);
        info.build = c.build;
        uint32_t code;
        EXPECT_EQ(Named(info, &code), c.name) << c.build;
        EXPECT_EQ(code, c.code);
        EXPECT_TRUE(SupportsLayeredWindows(code));
    }
}

// Servers by their own names; a domain controller (2) is named as a server,
// and without the extended record there is no telling one from a workstation.
TEST(OsIdentify, ServersAndWorkstationsByVersionAndBuild) {
    // Product type 1 is a workstation; 2 and 3 are servers. The same version then splits in two:
    // 6.1 is Windows 7 with code 27 for type 1, and Server 2008 R2 with code 31 for type 3.
    struct Case {
        // Version 10.0 servers are told apart by ranges of builds, not exact numbers: 17134 is
        // still Server 2016 and 17763 is the first listed as 2019. The 22000 limit is for
        // workstations only, so server build 26100 is Server 2025 and not Windows 11.
        uint32_t major, minor, build;
        bool extended;
        uint32_t productType;
        const char* servicePack;
        const char* name;
        uint32_t code;
    } cases[] = {
        {6, 0, 6002, true, 3, "Service Pack 2", "Windows Server 2008, Service Pack 2", 30},
        {6, 0, 6002, true, 1, "Service Pack 2", "Windows Vista Professional, Service Pack 2", 24},
        {6, 1, 7601, true, 1, "Service Pack 1", "Windows 7 Professional, Service Pack 1", 27},
        {6, 1, 7601, true, 3, "Service Pack 1", "Windows Server 2008 R2, Service Pack 1", 31},
        {6, 1, 7601, true, 2, "", "Windows Server 2008 R2", 31},
        {6, 1, 7601, false, 3, "", "Windows 7", 27},
        {6, 2, 9200, true, 1, "", "Windows 8 Professional", 28},
        {6, 2, 9200, true, 3, "", "Windows Server 2012", 32},
        {6, 3, 9600, true, 1, "", "Windows 8.1 Professional", 29},
        {6, 3, 9600, true, 3, "", "Windows Server 2012 R2", 33},
        {10, 0, 14393, true, 3, "", "Windows Server 2016", 34},
        {10, 0, 17134, true, 3, "", "Windows Server 2016", 34},
        {10, 0, 17763, true, 3, "", "Windows Server 2019", 35},
        {10, 0, 20348, true, 2, "", "Windows Server 2022", 36},
        {10, 0, 26100, true, 3, "", "Windows Server 2025", 37},
        {10, 0, 26100, true, 1, "", "Windows 11 Professional", 26},
        {10, 0, 21999, true, 1, "", "Windows 10 Professional", 25},
        {10, 0, 22000, true, 1, "", "Windows 11 Professional", 26},
        {10, 0, 20348, false, 3, "", "Windows 10", 25},
    };
    for (const auto& c : cases) {
        OsVersionInfo info = Version(2, c.major, c.minor, c.servicePack);
        info.build = c.build;
        // With this false, product type 3 is ignored: build 20348 is then named Windows 10 with
        // code 25 instead of Server 2022 with 36.
        info.extended = c.extended;
        info.productType = c.productType;
        uint32_t code;
        EXPECT_EQ(Named(info, &code), c.name) << c.major << "." << c.minor << " build " << c.build;
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_TRUE(SupportsLayeredWindows(code)) << c.name;
    }
}

// For a workstation, suite bit 0x200 turns XP Professional into Home Edition, but NT 4.0 keeps its
// Workstation name with the same bit set. The service pack comes last, after a comma, and an empty
// one adds no comma.
TEST(OsIdentify, EditionAndServicePack) {
    struct Case {
        uint32_t major, minor, productType, suiteMask;
        const char* servicePack;
        const char* name;
    } cases[] = {
        {5, 1, 1, 0, "Service Pack 3", "Windows XP Professional, Service Pack 3"},
        {5, 1, 1, 0x200, "", "Windows XP Home Edition"},
        {4, 0, 1, 0x200, "Service Pack 6", "Windows NT 4.0 Workstation 4.0, Service Pack 6"},
        {5, 2, 3, 0, "", "Windows Server 2003 family Server"},
        {5, 0, 2, 0, "Service Pack 4", "Windows 2000, Service Pack 4"},  // domain controller: no edition
        {10, 0, 1, 0, "", "Windows 10 Professional"},
    };
    for (const auto& c : cases) {
        OsVersionInfo info = Version(2, c.major, c.minor, c.servicePack);
        // Product type and suite mask count only with this set, so each row here depends on it.
        info.extended = true;
        info.productType = c.productType;
        info.suiteMask = c.suiteMask;
        uint32_t code;
        EXPECT_EQ(Named(info, &code), c.name);
    }
    // Without the extended record there is no edition, whatever the fields hold.
    OsVersionInfo plain = Version(2, 5, 1, "Service Pack 2");
    plain.productType = 1;
    uint32_t code;
    EXPECT_EQ(Named(plain, &code), "Windows XP, Service Pack 2");
}

// On 9x the service pack text holds a release letter, looked for in its second character, after a
// blank. " C" on minor 0 gives OSR2 and " A " on minor 10 gives SE, each with its own code. Other
// text is joined to the name as it stands, with no comma: " B" gives "Windows 95 B" and keeps code
// 11.
TEST(OsIdentify, NineXSecondEditions) {
    struct Case {
        uint32_t minor;
        const char* servicePack;
        const char* name;
        uint32_t code;
    } cases[] = {
        {0, " C", "Windows 95 OSR2", 12},
        {10, " A ", "Windows 98 SE", 15},
        {0, " B", "Windows 95 B", 11},
        {10, "X", "Windows 98X", 14},  // one character: no second letter to look at
    };
    for (const auto& c : cases) {
        uint32_t code;
        EXPECT_EQ(Named(Version(1, 4, c.minor, c.servicePack), &code), c.name);
        EXPECT_EQ(code, c.code) << c.name;
    }
}

TEST(OsIdentify, NameIsCutToItsBufferAndServicePackNeedNotEnd) {
    OsVersionInfo info = Version(2, 5, 1);
    // With no zero in the array, a reader that looks for the end of the text would run on into
    // whatever follows, so the length has to be limited by the array's size.
    std::memset(info.servicePack, 'S', sizeof info.servicePack);  // no terminator
    char name[12];
    // The code stays 19 however short the name buffer is. Of 12 bytes, 11 hold "Windows XP," and
    // the last is the terminator.
    EXPECT_EQ(IdentifyOs(info, name, sizeof name), 19u);
    EXPECT_STREQ(name, "Windows XP,");
    char big[400];
    IdentifyOs(info, big, sizeof big);
    // Of the unterminated array, all but its last byte reaches the name. The buffer is far larger
    // than the text, so this limit comes from the service pack and not from the cut.
    EXPECT_EQ(std::strlen(big), std::strlen("Windows XP, ") + sizeof info.servicePack - 1);
}

// Support is not a matter of code >= 16: Windows 2000 is 16 and has it, while Windows Me is 17 and
// does not. Code 0, an unknown system, counts as having none.
TEST(OsIdentify, WindowAlphaCodes) {
    const uint32_t with[] = {16, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
    const uint32_t without[] = {0, 8, 11, 12, 13, 14, 15, 17};
    for (uint32_t code : with) EXPECT_TRUE(SupportsLayeredWindows(code)) << code;
    for (uint32_t code : without) EXPECT_FALSE(SupportsLayeredWindows(code)) << code;
}
