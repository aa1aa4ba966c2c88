// What the shell was asked to open. For one case, a file type (".htm") or a
// link protocol ("http") of the prefix is tied to the driver itself
// (--opened), which writes down what it was handed, or to a program that is
// not there; the old tie comes back when the object goes.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

class ShellTie {
public:
    ShellTie(const std::string& key, const std::string& command);
    ~ShellTie();
    ShellTie(const ShellTie&) = delete;
    ShellTie& operator=(const ShellTie&) = delete;
    bool ok() const { return ok_; }

private:
    std::string key_;
    std::string commandKey_;
    std::string old_;  // the file type's class, or the protocol's command, before
    bool hadOld_ = false;
    bool hadKey_ = false;  // the protocol's key was there before
    bool ok_ = false;
};

// The command that has the driver write what it is handed into record.
std::string RecorderCommand(const std::string& record);
// A command whose program does not exist.
constexpr const char* kNoProgramCommand = "\"C:\\no such folder\\no program.exe\" \"%1\"";
// Waits for the recorder to have written record; its text in *opened.
bool WaitRecorded(const std::string& record, DWORD timeoutMs, std::string* opened);

}  // namespace e2e
