// The help page, ReadMe.htm in the program's folder, opened for F1, the
// menu's Help and the Misc page's Help. Window thread: its last resort is a notice.
#pragma once

// Tries the program tied to .htm files, then the default web browser with
// the page's file: URL; when neither opens it, a notice says where the page
// is (or that it is missing), so the key never does nothing.
void OpenHelpPage(const char* programFolder);  // the folder ends with a backslash
