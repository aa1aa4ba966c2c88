#include "core/text_encoding.h"

#include "core/platform.h"

namespace {

// The length of the sequence starting at data[i], 0 when none starts there.
size_t SequenceLength(const uint8_t* data, size_t size, size_t i) {
    const uint8_t b = data[i];
    const size_t length = b < 0x80                 ? 1
                          : b >= 0xC2 && b <= 0xDF ? 2
                          : b >= 0xE0 && b <= 0xEF ? 3
                          : b >= 0xF0 && b <= 0xF4 ? 4
                                                   : 0;
    if (length == 0 || i + length > size) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((data[i + k] & 0xC0) != 0x80) return 0;
    const uint8_t second = length > 1 ? data[i + 1] : 0;
    if (b == 0xE0 && second < 0xA0) return 0;   // over-long
    if (b == 0xED && second >= 0xA0) return 0;  // a surrogate
    if (b == 0xF0 && second < 0x90) return 0;   // over-long
    if (b == 0xF4 && second >= 0x90) return 0;  // past U+10FFFF
    return length;
}

}  // namespace

bool IsValidUtf8(const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size;) {
        const size_t length = SequenceLength(data, size, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool HasNonAscii(const char* text, size_t size) {
    for (size_t i = 0; i < size; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return true;
    return false;
}

size_t ShownCharacters(const char* text, size_t size) {
    if (PlatProcessCodePage() != kUtf8CodePage) return size;
    size_t count = 0;
    for (size_t i = 0; i < size; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

size_t Utf8WholeLength(const char* text, size_t n) {
    // Back from the cut over the continuation bytes to the start of the last sequence.
    size_t start = n;
    while (start > 0 && n - start < 4 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0 || n - start >= 4) return n;  // no sequence start in reach: nothing to keep whole
    const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    const size_t want = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const size_t have = n - start + 1;
    return have < want ? start - 1 : n;
}
