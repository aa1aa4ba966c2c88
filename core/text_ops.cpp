/*
 * Bounded operations on NUL-terminated texts in buffers the caller owns; no state is kept between
 * calls. TextAppend, NumberToText and FileExtension pass their text through TextCopy, so its
 * whole-character cut under UTF-8 holds for them too. TextRight only works out a start and leaves
 * the copying to TextSub, which counts plain bytes.
 */
#include "core/text_ops.h"

#include "core/platform.h"
#include "core/text_encoding.h"

size_t TextLength(const char* text, size_t cap) {
    size_t n = 0;
    while (n < cap && text[n]) ++n;
    return n;
}

size_t TextCopy(char* dst, const char* src, size_t cap) {
    if (cap == 0) return 0;
    size_t n = 0;
    while (n + 1 < cap && src[n]) {
        dst[n] = src[n];
        ++n;
    }
    // A text that fills the room ends on a whole character under UTF-8.
    // Whether src goes on is not asked: cap may be one past a field read
    // whole, and a whole text keeps its length.
    if (n + 1 == cap && PlatProcessCodePage() == kUtf8CodePage) n = Utf8WholeLength(dst, n);
    dst[n] = '\0';
    return n;
}

size_t TextAppend(char* dst, const char* src, size_t cap) {
    size_t n = TextLength(dst, cap);
    if (n >= cap) return n;  // no terminator inside: leave the buffer as it is
    // At least one byte is left here, so the terminator fits: with cap 8 and "abcde" in dst, 3
    // remain and at most two more characters go in.
    return n + TextCopy(dst + n, src, cap - n);
}

void TextSub(char* dst, size_t cap, const char* src, size_t pos, size_t n) {
    if (cap == 0) return;
    size_t len = TextLength(src, static_cast<size_t>(-1));
    size_t out = 0;
    for (size_t i = pos; i < len && out < n && out + 1 < cap; ++i) dst[out++] = src[i];
    dst[out] = '\0';
}

void TextRight(char* dst, size_t cap, const char* src, size_t n) {
    size_t len = TextLength(src, static_cast<size_t>(-1));
    // For "abcdef" and n 2 the start is 4, giving "ef"; an n of len or more starts at 0 and takes
    // the whole text.
    TextSub(dst, cap, src, len > n ? len - n : 0, n);
}

void TextLower(char* text) {
    for (; *text; ++text)
        if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text + ('a' - 'A'));
}

int32_t TextFind(const char* text, const char* pattern, int32_t start) {
    int32_t len = static_cast<int32_t>(TextLength(text, 0x7fffffff));
    int32_t plen = static_cast<int32_t>(TextLength(pattern, 0x7fffffff));
    if (plen > len) return -1;
    if (start < 1 || start > len) return -2;
    // "an" in "banana" from start 3 is tried at i = 2, matches at i = 3 and returns 4.
    for (int32_t i = start - 1; i + plen <= len; ++i) {
        int32_t k = 0;
        while (k < plen && text[i + k] == pattern[k]) ++k;
        if (k == plen) return i + 1;
    }
    return 0;
}

size_t NumberToText(int32_t value, char* dst, size_t cap) {
    char digits[12];
    int n = 0;
    // Work on the magnitude as unsigned so that INT32_MIN does not overflow.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // The body runs once even for 0, which gives "0". Digits come lowest first, so -120 is stored
    // as 0, 2, 1 and reversed after the sign.
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    char text[13];
    size_t len = 0;
    if (value < 0) text[len++] = '-';
    while (n) text[len++] = digits[--n];
    text[len] = '\0';
    return TextCopy(dst, text, cap);
}

uint32_t TextToNumber(const char* text) {
    uint32_t value = 0;
    for (; *text; ++text) value = value * 10u + static_cast<uint32_t>(static_cast<unsigned char>(*text)) - 48u;
    return value;
}

void FileExtension(char* dst, size_t cap, const char* name) {
    const char* dot = nullptr;
    for (const char* p = name; *p; ++p)
        if (*p == '.') dot = p;
    if (!dot) {
        TextCopy(dst, name, cap);
        TextLower(dst);
        return;
    }
    size_t n = TextCopy(dst, dot, cap);
    TextLower(dst);
    while (n < 3 && n + 1 < cap) dst[n++] = ' ';
    // The blanks overwrite the terminator TextCopy wrote, so it is set again: ".c" becomes ".c "
    // with n = 3.
    if (cap) dst[n < cap ? n : cap - 1] = '\0';
}
