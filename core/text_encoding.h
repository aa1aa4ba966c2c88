// UTF-8 as the settings and the words file meet it: telling valid UTF-8 from
// legacy bytes, and cutting a text to a field on a whole character.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kUtf8CodePage = 65001;

// True when the size bytes are valid UTF-8: no stray continuation byte, no
// sequence cut short, no over-long form, surrogate or value past U+10FFFF.
bool IsValidUtf8(const uint8_t* data, size_t size);
// True when some byte is not ASCII.
bool HasNonAscii(const char* text, size_t size);
// The characters a text of size bytes holds as the process's code page
// spells it: a UTF-8 sequence counts once; a legacy page counts its bytes.
size_t ShownCharacters(const char* text, size_t size);
// The length of the longest run of whole UTF-8 sequences among the first n
// bytes of text: a sequence the cut would split is dropped whole.
size_t Utf8WholeLength(const char* text, size_t n);
