/*
 * Ties a file type or a link protocol under HKEY_CLASSES_ROOT to a chosen command for the life of
 * one object. The constructor notes what was there before it writes, and the destructor picks
 * between restoring and deleting from those notes. RecorderCommand builds the command that starts
 * this same executable again with --opened, and WaitRecorded polls for the text that run leaves in
 * the record file.
 */
#include "tests/e2e/shell_recorder_win.h"

#include <vector>

#include "tests/e2e/harness_win.h"

namespace e2e {
namespace {

constexpr const char* kType = "JixE2E.page";

bool ReadDefault(const std::string& key, std::string* value) {
    char text[1024] = {};
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return false;
    *value = text;
    return true;
}

bool SetDefault(const std::string& key, const std::string& value) {
    HKEY k = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size counts the terminating null, which REG_SZ data has to include.
    const bool set = RegSetValueExA(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                    static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
    RegCloseKey(k);
    return set;
}

bool KeyExists(const std::string& key) {
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
    RegCloseKey(k);
    return true;
}

}  // namespace

ShellTie::ShellTie(const std::string& key, const std::string& command) : key_(key) {
    if (key_[0] == '.') {
        // A file type names a class, whose command opens it.
        commandKey_ = std::string(kType) + "\\shell\\open\\command";
        // Read before SetDefault replaces it, since old_ is what the destructor writes back.
        hadOld_ = ReadDefault(key_, &old_);
        ok_ = SetDefault(key_, kType) && SetDefault(commandKey_, command);
    } else {
        commandKey_ = key_ + "\\shell\\open\\command";
        // Must come before SetDefault, which creates the whole key path. Asked afterwards, the key
        // would look as if it had been there before, and the destructor would leave it behind.
        hadKey_ = KeyExists(key_);
        hadOld_ = ReadDefault(commandKey_, &old_);
        ok_ = SetDefault(commandKey_, command);
    }
}

ShellTie::~ShellTie() {
    if (key_[0] == '.') {
        if (hadOld_) {
            SetDefault(key_, old_);
        } else {
            RegDeleteTreeA(HKEY_CLASSES_ROOT, key_.c_str());
        }
        RegDeleteTreeA(HKEY_CLASSES_ROOT, kType);
    } else if (!hadKey_) {
        RegDeleteTreeA(HKEY_CLASSES_ROOT, key_.c_str());
    } else if (hadOld_) {
        SetDefault(commandKey_, old_);
    } else {
        // The protocol had its key but no readable open command, so just the command key goes and
        // the rest of the protocol's key stays.
        RegDeleteTreeA(HKEY_CLASSES_ROOT, commandKey_.c_str());
    }
}

std::string RecorderCommand(const std::string& record) {
    char driver[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, driver, sizeof driver);
    // Appended piece by piece: GCC 12 warns, wrongly, of overlap in the chain of + on strings.
    std::string command = "\"";
    command.append(driver).append("\" --opened \"").append(record).append("\" \"%1\"");
    return command;
}

bool WaitRecorded(const std::string& record, DWORD timeoutMs, std::string* opened) {
    return WaitUntil(
        [&] {
            std::vector<unsigned char> bytes;
            // An empty file counts as not written yet, so the wait goes on until there is some
            // text to hand back.
            if (!ReadFileBytes(record, &bytes) || bytes.empty()) return false;
            opened->assign(bytes.begin(), bytes.end());
            return true;
        },
        timeoutMs);
}

}  // namespace e2e
