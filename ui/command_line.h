// The command line: /h=, /m=, /s=, /t= (a clock time to count to), /a= and
// an argument ending in g or G.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kCommandLineCopySize = 196;  // the working copy, terminator included
constexpr size_t kArgumentSize = 192;

enum ArgumentResult : uint32_t { kArgCopied = 1, kArgMissing = 2, kArgOddQuotes = 3, kArgEmpty = 4 };

// Copies argument n (0 = program path) of commandLine into buffer.
uint32_t ReadCommandLineArgument(const char* commandLine, uint32_t n, char* buffer, size_t cap);
void InterpretArgument(const char* argument);
// Steps 11 to 13 of start-up: clears the box words, reads every argument,
// and puts the boxes on screen when a time was given.
void ReadCommandLine(const char* commandLine);
