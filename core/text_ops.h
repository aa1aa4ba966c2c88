// Text operations on single-byte, NUL-terminated texts in fixed-size buffers.
// Every writer takes the buffer's capacity (terminator included) and cuts the
// text to fit, so no field can overflow whatever a file put into it.
#pragma once

#include <cstddef>
#include <cstdint>

size_t TextLength(const char* text, size_t cap);                             // stops at cap when there is no terminator
size_t TextCopy(char* dst, const char* src, size_t cap);                     // returns the length copied
size_t TextAppend(char* dst, const char* src, size_t cap);                   // returns the new length
void TextSub(char* dst, size_t cap, const char* src, size_t pos, size_t n);  // n chars from pos
void TextRight(char* dst, size_t cap, const char* src, size_t n);            // the last n chars
void TextLower(char* text);                                                  // A-Z only
// 1-based position of pattern at or after start (1-based); 0 absent,
// -1 pattern longer than text, -2 start out of range.
int32_t TextFind(const char* text, const char* pattern, int32_t start);
size_t NumberToText(int32_t value, char* dst, size_t cap);
uint32_t TextToNumber(const char* text);  // digits only expected; wraps, no validation
// From the last "." to the end, lower case, padded with blanks to 3 chars;
// a name without "." is only lowered.
void FileExtension(char* dst, size_t cap, const char* name);

template <size_t N>
inline size_t TextCopy(char (&dst)[N], const char* src) {
    return TextCopy(dst, src, N);
}
template <size_t N>
inline size_t TextAppend(char (&dst)[N], const char* src) {
    return TextAppend(dst, src, N);
}
