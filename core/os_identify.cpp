#include "core/os_identify.h"

#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_ops.h"

namespace {

uint32_t layeredWindowsSupported = 0;

[[maybe_unused]] const bool registered = RegisterStateReset([] { St(layeredWindowsSupported, 0); });

// Which systems a row names: the server rows need the extended record's
// product type (a domain controller is a server too).
enum Product { kAnyProduct, kServer };

struct NtRow {
    uint32_t major, minor;  // minor kAnyMinor matches every minor version
    Product product;
    uint32_t firstBuild;  // the row holds from this build on
    const char* name;
    uint32_t code;
};

constexpr uint32_t kAnyMinor = 0xFFFFFFFFu;

// Looked up in order, so a version's servers come before its workstations
// and its later builds before its earlier ones: Windows 11 and the servers
// since 2016 all report NT 10.0 and differ only by build. The 5.1 editions
// are decided by the system metrics. Every code above 18 has window alpha.
constexpr NtRow kNtRows[] = {
    {5, 0, kAnyProduct, 0, "Windows 2000", 16},
    {5, 2, kAnyProduct, 0, "Windows Server 2003 family", 23},
    {5, kAnyMinor, kAnyProduct, 0, "Unknown Window 2000", 0},
    {6, 0, kServer, 0, "Windows Server 2008", 30},
    {6, 0, kAnyProduct, 0, "Windows Vista", 24},
    {6, 1, kServer, 0, "Windows Server 2008 R2", 31},
    {6, 1, kAnyProduct, 0, "Windows 7", 27},
    {6, 2, kServer, 0, "Windows Server 2012", 32},
    {6, 2, kAnyProduct, 0, "Windows 8", 28},
    {6, 3, kServer, 0, "Windows Server 2012 R2", 33},
    {6, 3, kAnyProduct, 0, "Windows 8.1", 29},
    {10, 0, kServer, 26100, "Windows Server 2025", 37},
    {10, 0, kServer, 20348, "Windows Server 2022", 36},
    {10, 0, kServer, 17763, "Windows Server 2019", 35},
    {10, 0, kServer, 0, "Windows Server 2016", 34},
    {10, 0, kAnyProduct, 22000, "Windows 11", 26},
    {10, 0, kAnyProduct, 0, "Windows 10", 25},
    {4, 0, kAnyProduct, 0, "Windows NT 4.0", 13},
    {3, 1, kAnyProduct, 0, "Windows NT 3.1", 8},
    {3, 50, kAnyProduct, 0, "Windows NT 3.5", 9},
    {3, 51, kAnyProduct, 0, "Windows NT 3.51", 10},
};

// Without the extended record nothing tells a server: it is named as a workstation.
bool IsServer(const OsVersionInfo& info) { return info.extended && (info.productType == 2 || info.productType == 3); }

const NtRow* FindNtRow(const OsVersionInfo& info) {
    for (const NtRow& row : kNtRows) {
        if (row.major != info.major || (row.minor != kAnyMinor && row.minor != info.minor)) continue;
        if (row.product == kServer && !IsServer(info)) continue;
        if (info.build < row.firstBuild) continue;
        return &row;
    }
    return nullptr;
}

uint32_t NameNt(const OsVersionInfo& info, char* name, size_t cap) {
    uint32_t code = 0;
    const char* text = "Unknown NT OS";
    bool namesServer = false;  // the name says "Server" already
    if (info.major == 5 && info.minor == 1) {
        // The tablet test comes first: a tablet edition can report media center too.
        if (info.tablet) {
            text = "Windows XP Tablet PC Edition";
            code = 22;
        } else if (info.mediaCenter) {
            text = "Windows XP Media Center Edition";
            code = 21;
        } else {
            text = "Windows XP";
            code = 19;
        }
    } else if (const NtRow* row = FindNtRow(info)) {
        text = row->name;
        code = row->code;
        namesServer = row->product == kServer;
    }
    TextCopy(name, text, cap);

    if (info.extended) {
        if (info.productType == 1) {
            TextAppend(name, " ", cap);
            if (info.major == 4)
                TextAppend(name, "Workstation 4.0", cap);
            else
                TextAppend(name, (info.suiteMask & 0x200) ? "Home Edition" : "Professional", cap);
        } else if (info.productType == 3 && !namesServer) {
            TextAppend(name, " Server", cap);
        }
    }
    if (info.servicePack[0] != '\0') {
        TextAppend(name, ", ", cap);
        TextAppend(name, info.servicePack, cap);
    }
    return code;
}

uint32_t Name9x(const OsVersionInfo& info, char* name, size_t cap) {
    uint32_t code = 0;
    const char* text = "Unknown 9x OS";
    if (info.major == 4 && info.minor == 0) {
        text = "Windows 95";
        code = 11;
    } else if (info.major == 4 && info.minor == 10) {
        text = "Windows 98";
        code = 14;
    } else if (info.major == 4 && info.minor == 90) {
        text = "Windows Me";
        code = 17;
    }
    TextCopy(name, text, cap);
    if (info.servicePack[0] != '\0') {
        // The 9x systems name their second editions by a letter in the service-pack text.
        if (info.servicePack[1] == 'A') {
            TextAppend(name, " SE", cap);
            code = 15;
        } else if (info.servicePack[1] == 'C') {
            TextAppend(name, " OSR2", cap);
            code = 12;
        } else {
            TextAppend(name, info.servicePack, cap);
        }
    }
    return code;
}

}  // namespace

uint32_t IdentifyOs(const OsVersionInfo& info, char* name, size_t cap) {
    if (cap == 0) return 0;
    // The platform fills servicePack; a copy that is cut here keeps every read inside it.
    OsVersionInfo safe = info;
    safe.servicePack[sizeof safe.servicePack - 1] = '\0';
    if (safe.platformId == 2) return NameNt(safe, name, cap);
    if (safe.platformId == 1) return Name9x(safe, name, cap);
    TextCopy(name, "Unknown OS", cap);
    return 0;
}

bool SupportsLayeredWindows(uint32_t code) { return code == 16 || code > 18; }

bool LayeredWindowsSupported() { return Ld(layeredWindowsSupported) != 0; }

void SetLayeredWindowsSupported(bool supported) { St(layeredWindowsSupported, supported ? 1u : 0u); }
