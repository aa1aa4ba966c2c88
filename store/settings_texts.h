// The texts of the settings block between the file's encoding and the
// process's code page. The file keeps the system's legacy ANSI code page, as
// older copies read it, unless some text needs more: then every text of the
// file is UTF-8 and the block's textEncoding says so.
#pragma once

#include <cstddef>
#include <cstdint>

// A text field of the block: its block offset and its size, terminator included.
struct TextField {
    size_t offset, size;
};
// Every text field of the block.
const TextField* BlockTextFields(size_t* count);

// A block just read from the file, in place: its texts into the process's
// code page, each cut on a whole character where it grows past its field.
void TextsFromFile(uint8_t* block);
// A block about to be written, in place: its texts into the file's encoding
// and textEncoding set. A text the session has not changed since the load is
// written back as the file had it, byte for byte, when the encoding is the same.
// asRead and asLoaded are the block as read from the file and as converted
// then; null when there was no file.
void TextsToFile(uint8_t* block, const uint8_t* asRead, const uint8_t* asLoaded);
