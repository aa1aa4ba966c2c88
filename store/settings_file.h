// dJixSet.dat: the tag "JIXY1", the version "540" and the 11000-byte block.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kSettingsFileSize = 8 + 11000;

// While /a= gives view 0 a time-up text for the session, a save keeps the
// user's own text in the file.
struct TimeUpTextOverride {
    uint32_t fromCommandLine;  // 1 while /a= is in force (through std::atomic_ref)
    // Set when view 0's stored time-up text was longer than savedTimeUpText
    // can hold; the whole text lives here then.
    char savedTextLong[600];
};
TimeUpTextOverride& TimeUpOverride();

// True when there is no settings file: a first run, whose question the
// caller asks (ui/first_run.h). May show the notice that the file could not be read.
bool LoadSettings();
// At the end of the start-up (the window placed, the command line read):
// what the session's settings are measured against for "changed nothing".
void NoteStartSettings();
// The old file stays whole when any step fails. A read-only file is not
// written (true: the user keeps it so). One that could not be read at start
// is read once more at the first save and written only if it reads then,
// and only once the session has changed something (true until then).
// False when the settings were not saved; the first failed write of a
// session tells the user.
// Quiet: no notice when the write fails, for a session that is ending,
// where a prompt would hold up the sign-out or shutdown.
enum class SaveNotice { kTell, kQuiet };
bool SaveSettings(SaveNotice notice = SaveNotice::kTell);
// True while the file the session started with has not been read (held by
// another program then); false once read, or when there was none.
bool SettingsFileUnread();
// Applies a file's bytes to the record as LoadSettings does; size is what
// PlatReadFile gave (kReadNotFound, kReadRefused or a byte count). Returns
// true when the first-run prompt is due (no file, or an empty one). Used by the fuzzer as well.
bool ApplySettingsImage(const uint8_t* data, int64_t size);
