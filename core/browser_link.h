// The help page handed to the default web browser: its file: URL, and the
// command line the browser's registration asks for with that URL in it.
#pragma once

#include <cstddef>

// "C:\A b\ReadMe.htm" -> "file:///C:/A%20b/ReadMe.htm"; "\\host\share\x" ->
// "file://host/share/x". Forward slashes, and every byte outside the plain
// URL letters as %XX, so spaces and letters of any script (UTF-8) survive
// the trip. A URL longer than cap comes back empty: a cut one would name
// another file.
void FileUrl(const char* path, char* url, size_t cap);

// The registered command ("\"C:\\B\\b.exe\" -osint -url \"%1\"") with url
// in the place of %1 (or %L), other %-words dropped, or the url added
// quoted when the command has no place for it. False, and out empty, when
// the command is empty or the line does not fit cap.
bool BrowserCommandLine(const char* command, const char* url, char* out, size_t cap);
