#include "store/settings_texts.h"

#include <cstddef>
#include <cstring>

#include "core/global_record.h"
#include "core/platform.h"
#include "core/reserved_bytes.h"
#include "core/text_encoding.h"

namespace {

constexpr size_t kViewTextCount = 4;
constexpr size_t kFieldCount = kViewCount * kViewTextCount + 17;

constexpr auto MakeFields() {
    struct Table {
        TextField f[kFieldCount];
    } t{};
    size_t n = 0;
    for (size_t v = 0; v < kViewCount; ++v) {
        const size_t at = offsetof(SettingsBlock, views) + v * sizeof(ViewRecord);
        t.f[n++] = {at + offsetof(ViewRecord, alarmFile), sizeof ViewRecord::alarmFile};
        t.f[n++] = {at + offsetof(ViewRecord, timeUpText), sizeof ViewRecord::timeUpText};
        t.f[n++] = {at + offsetof(ViewRecord, fontFace), sizeof ViewRecord::fontFace};
        t.f[n++] = {at + offsetof(ViewRecord, timeText), sizeof ViewRecord::timeText};
    }
    t.f[n++] = {offsetof(SettingsBlock, chessLeftName), sizeof SettingsBlock::chessLeftName};
    t.f[n++] = {offsetof(SettingsBlock, chessRightName), sizeof SettingsBlock::chessRightName};
    t.f[n++] = {offsetof(SettingsBlock, chessAlarmFile), sizeof SettingsBlock::chessAlarmFile};
    for (size_t q = 0; q < 12; ++q)
        t.f[n++] = {offsetof(SettingsBlock, quickSetText) + q * sizeof SettingsBlock::quickSetText[0],
                    sizeof SettingsBlock::quickSetText[0]};
    t.f[n++] = {offsetof(SettingsBlock, alarmFileNow), sizeof SettingsBlock::alarmFileNow};
    t.f[n++] = {offsetof(SettingsBlock, savedTimeUpText), sizeof SettingsBlock::savedTimeUpText};
    return t;
}
constexpr auto kTable = MakeFields();
static_assert(kTable.f[kFieldCount - 1].size == sizeof SettingsBlock::savedTimeUpText, "every field listed");

constexpr size_t kLongestField = 600;
// Four bytes of UTF-8 at most for a byte of any legacy page.
constexpr size_t kConvertedCap = 4 * kLongestField;

size_t TextLength(const uint8_t* field, size_t size) {
    size_t n = 0;
    while (n < size && field[n]) ++n;
    return n;
}

// Converts one field in place. False when some character has no form in
// `to` or the text no longer fits: the field is then left as it was.
bool ConvertField(uint8_t* field, size_t size, uint32_t from, uint32_t to, bool cutWhole) {
    const size_t length = TextLength(field, size);
    const char* text = reinterpret_cast<const char*>(field);
    if (!HasNonAscii(text, length)) return true;  // the same bytes in every page we meet
    char out[kConvertedCap];
    bool lost = false;
    size_t written = PlatConvertText(from, to, text, length, out, sizeof out, &lost);
    if (written == 0) return false;
    if (written > size - 1) {
        if (!cutWhole) return false;
        written = to == kUtf8CodePage ? Utf8WholeLength(out, size - 1) : size - 1;
    }
    std::memset(field, 0, size);
    std::memcpy(field, out, written);
    return !lost;
}

// True when a text the session left alone holds, in the marked file, a
// character the legacy page lacks: a process that cannot spell it (the
// manifest ignored) read it as default characters, and a legacy save would
// lose it.
bool UnchangedTextNeedsUtf8(const uint8_t* session, const uint8_t* asRead, const uint8_t* asLoaded, uint32_t legacy) {
    uint8_t field[kLongestField];
    for (const TextField& f : kTable.f) {
        if (std::memcmp(session + f.offset, asLoaded + f.offset, f.size) != 0) continue;
        std::memcpy(field, asRead + f.offset, f.size);
        if (!ConvertField(field, f.size, kUtf8CodePage, legacy, false)) return true;
    }
    return false;
}

}  // namespace

const TextField* BlockTextFields(size_t* count) {
    *count = kFieldCount;
    return kTable.f;
}

void TextsFromFile(uint8_t* block) {
    const bool utf8 = block[offsetof(SettingsBlock, textEncoding)] == kTextsUtf8;
    const uint32_t from = utf8 ? kUtf8CodePage : PlatLegacyCodePage();
    const uint32_t to = PlatProcessCodePage();
    if (from == to) return;
    for (const TextField& f : kTable.f) ConvertField(block + f.offset, f.size, from, to, true);
}

void TextsToFile(uint8_t* block, const uint8_t* asRead, const uint8_t* asLoaded) {
    const uint32_t process = PlatProcessCodePage();
    const uint32_t legacy = PlatLegacyCodePage();
    uint8_t session[kBlockSize];
    std::memcpy(session, block, kBlockSize);
    uint8_t encoding = kTextsLegacy;
    if (process != legacy) {
        bool fits = true;
        for (const TextField& f : kTable.f)
            fits = ConvertField(block + f.offset, f.size, process, legacy, false) && fits;
        if (!fits) {
            // Some text needs more than the legacy page: all of them go as UTF-8.
            encoding = kTextsUtf8;
            std::memcpy(block, session, kBlockSize);
            if (process != kUtf8CodePage)
                for (const TextField& f : kTable.f)
                    ConvertField(block + f.offset, f.size, process, kUtf8CodePage, true);
        }
    }
    if (!asRead || !asLoaded) {
        block[offsetof(SettingsBlock, textEncoding)] = encoding;
        return;
    }
    const uint8_t readEncoding =
        asRead[offsetof(SettingsBlock, textEncoding)] == kTextsUtf8 ? kTextsUtf8 : kTextsLegacy;
    if (readEncoding == kTextsUtf8 && encoding == kTextsLegacy &&
        UnchangedTextNeedsUtf8(session, asRead, asLoaded, legacy)) {
        encoding = kTextsUtf8;
        std::memcpy(block, session, kBlockSize);
        if (process != kUtf8CodePage)
            for (const TextField& f : kTable.f) ConvertField(block + f.offset, f.size, process, kUtf8CodePage, true);
    }
    block[offsetof(SettingsBlock, textEncoding)] = encoding;
    if (readEncoding != encoding) return;
    // Unchanged since the load: the file's own bytes, whatever followed the text in the field.
    for (const TextField& f : kTable.f)
        if (std::memcmp(session + f.offset, asLoaded + f.offset, f.size) == 0)
            std::memcpy(block + f.offset, asRead + f.offset, f.size);
}
