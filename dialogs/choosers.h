// The file and folder choosers of the alarm controls, each modal and owned by
// the given dialog. The Windows build shows the common dialogs
// (choosers_win.cpp); the tests script the answers (tests/fake/fake_choosers.h).
// Each returns true only when the user chose something, and only then writes
// out (cut to cap at a character boundary); a chooser that cannot be shown
// answers as a cancelled one.
#pragma once

#include <cstddef>

#include "core/global_record.h"

// Open a file: startFile preselected, or the documents folder when null.
bool ShowFileChooser(Handle owner, const char* startFile, char* out, size_t cap);
// Choose a folder: startFolder (may be empty) selected when it exists.
bool ShowFolderChooser(Handle owner, const char* startFolder, char* out, size_t cap);
