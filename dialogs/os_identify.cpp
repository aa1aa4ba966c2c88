#include "dialogs/os_identify.h"

#include "core/text_ops.h"

namespace {

struct NtRow {
    uint32_t major, minor;  // minor kAnyMinor matches every minor version
    const char* name;
    uint32_t code;
};

constexpr uint32_t kAnyMinor = 0xFFFFFFFFu;

// Looked up in order; the 5.1 editions are decided by the system metrics.
constexpr NtRow kNtRows[] = {
    {5, 0, "Windows 2000", 16},
    {5, 2, "Windows Server 2003 family", 23},
    {5, kAnyMinor, "Unknown Window 2000", 0},
    {6, kAnyMinor, "Windows Vista", 24},
    {4, 0, "Windows NT 4.0", 13},
    {3, 1, "Windows NT 3.1", 8},
    {3, 50, "Windows NT 3.5", 9},
    {3, 51, "Windows NT 3.51", 10},
};

// Windows 11 still reports NT 10.0; its first release is build 22000.
constexpr uint32_t kFirstWindows11Build = 22000;

uint32_t NameNt(const OsVersionInfo& info, char* name, size_t cap) {
    uint32_t code = 0;
    const char* text = "Unknown NT OS";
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
    } else if (info.major == 10 && info.minor == 0) {
        // Both have window alpha: their codes lie above 18 like every system since XP.
        const bool eleven = info.build >= kFirstWindows11Build;
        text = eleven ? "Windows 11" : "Windows 10";
        code = eleven ? 26 : 25;
    } else {
        for (const NtRow& row : kNtRows) {
            if (row.major == info.major && (row.minor == kAnyMinor || row.minor == info.minor)) {
                text = row.name;
                code = row.code;
                break;
            }
        }
    }
    TextCopy(name, text, cap);

    if (info.extended) {
        if (info.productType == 1) {
            TextAppend(name, " ", cap);
            if (info.major == 4)
                TextAppend(name, "Workstation 4.0", cap);
            else
                TextAppend(name, (info.suiteMask & 0x200) ? "Home Edition" : "Professional", cap);
        } else if (info.productType == 3) {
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
