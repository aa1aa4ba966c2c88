#include "store/words_file.h"

#include <cstdlib>
#include <cstring>

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_encoding.h"
#include "core/text_ops.h"
#include "store/data_folder.h"
#include "store/file_read.h"

namespace {

constexpr size_t kLineSize = 600;           // 599 characters and the terminator
constexpr size_t kWordsFileCap = 1u << 20;  // a hand-edited list; anything beyond 1 MB is ignored
constexpr uint32_t kDefaultCapacity = 10;
constexpr size_t kPathSize = sizeof Folders().dataFolder + 16;

enum Section { kNoSection, kSounds, kTexts };

struct Line {
    char text[kLineSize];
    size_t length;
    bool section, capacity, comment;
    bool cut;  // longer than the line holds
};

// What the parse has built so far; it lives on ParseWords' frame only.
struct WordsState {
    uint32_t textCapacity = kDefaultCapacity;
    uint32_t soundCapacity = kDefaultCapacity;
    Section section = kNoSection;
    bool itemSeen = false;     // capacity lines count only before the first item line
    bool nameWaiting = false;  // a sound's name was read, its file line comes next
    char* texts = nullptr;
    char* sounds = nullptr;
    uint32_t textCount = 0;
    uint32_t soundCount = 0;
};

void HandleSection(WordsState& s, const Line& line) {
    char head[4];
    TextSub(head, sizeof head, line.text, 0, 3);
    TextLower(head);
    Section chosen = s.section;
    if (std::strcmp(head, "sou") == 0) chosen = kSounds;
    if (std::strcmp(head, "tex") == 0) chosen = kTexts;
    // Entering the sounds section starts with a name line.
    if (chosen != s.section) s.nameWaiting = false;
    s.section = chosen;
}

void HandleCapacity(WordsState& s, const Line& line) {
    if (s.itemSeen) return;
    uint32_t value = TextToNumber(line.text + (line.text[0] ? 1 : 0));
    if (value < 11 || value > 199) return;
    char letter = line.text[0];
    if (letter == 's' || letter == 'S') s.soundCapacity = value;
    if (letter == 't' || letter == 'T') s.textCapacity = value;
}

// Made at the first item line, zero-filled, never resized; a failed attempt
// is repeated at the next item line.
bool HaveBlocks(WordsState& s) {
    if (!s.sounds) s.sounds = static_cast<char*>(std::calloc(s.soundCapacity, kWordSoundSize));
    if (!s.texts) s.texts = static_cast<char*>(std::calloc(s.textCapacity, kWordTextSize));
    return s.sounds && s.texts;
}

void HandleItem(WordsState& s, const Line& line) {
    s.itemSeen = true;
    if (!HaveBlocks(s)) return;
    if (s.section == kTexts) {
        if (s.textCount >= s.textCapacity) return;
        TextCopy(s.texts + s.textCount * kWordTextSize, line.text, kWordTextSize);
        ++s.textCount;
    } else if (s.section == kSounds) {
        if (s.soundCount >= s.soundCapacity) return;
        char* item = s.sounds + s.soundCount * kWordSoundSize;
        if (!s.nameWaiting) {
            TextCopy(item, line.text, kWordSoundNameSize);
            s.nameWaiting = true;
        } else {
            TextCopy(item + kWordSoundNameSize, line.text, kWordSoundSize - kWordSoundNameSize);
            s.nameWaiting = false;
            ++s.soundCount;
        }
    }
}

void HandleLine(WordsState& s, const Line& line) {
    if (line.section)
        HandleSection(s, line);
    else if (line.capacity)
        HandleCapacity(s, line);
    else if (line.comment)
        return;
    else if (line.length >= 3)
        HandleItem(s, line);
}

WordLists words{};

[[maybe_unused]] const bool registered = RegisterStateReset(FreeWords);

}  // namespace

WordLists& MenuWords() { return words; }

void FreeWords() {
    St(words.textCount, 0);
    St(words.soundCount, 0);
    std::free(words.texts);
    std::free(words.sounds);
    words.texts = nullptr;
    words.sounds = nullptr;
}

namespace {

// The file as single-byte text: CR LF, a lone LF and a lone CR each end a line.
void ParseBytes(const uint8_t* data, size_t size) {
    FreeWords();
    WordsState s;
    Line line{};
    bool afterCr = false;
    for (size_t i = 0; i < size; ++i) {
        char c = static_cast<char>(data[i]);
        bool crBefore = afterCr;
        afterCr = c == '\r';
        switch (c) {
            case '\n':
                if (crBefore) break;  // the second half of CR LF
                [[fallthrough]];
            case '\r':
                // A long line under UTF-8 ends on a whole character.
                if (line.cut && PlatProcessCodePage() == kUtf8CodePage) {
                    line.length = Utf8WholeLength(line.text, line.length);
                    line.text[line.length] = '\0';
                }
                HandleLine(s, line);
                line = Line{};
                break;
            case '*': line.section = true; break;
            case '-': line.capacity = true; break;
            case '#': line.comment = true; break;
            default:
                if (line.length + 1 < kLineSize)
                    line.text[line.length++] = c;
                else
                    line.cut = true;
                break;
        }
    }
    // A last line without its line end is not taken.
    words.texts = s.texts;
    words.sounds = s.sounds;
    St(words.textCount, s.textCount);
    St(words.soundCount, s.soundCount);
}

// UTF-8 to UTF-16; a byte that starts no valid sequence becomes U+FFFD, so
// the ANSI conversion shows it as its default character.
size_t DecodeUtf8(const uint8_t* data, size_t size, uint16_t* out) {
    size_t n = 0;
    for (size_t i = 0; i < size;) {
        uint8_t b = data[i];
        size_t length = b < 0x80                 ? 1
                        : b >= 0xC2 && b <= 0xDF ? 2
                        : b >= 0xE0 && b <= 0xEF ? 3
                        : b >= 0xF0 && b <= 0xF4 ? 4
                                                 : 0;
        uint32_t code = length == 1 ? b : length == 2 ? b & 0x1Fu : length == 3 ? b & 0x0Fu : b & 0x07u;
        bool valid = length != 0 && i + length <= size;
        for (size_t k = 1; valid && k < length; ++k) {
            valid = (data[i + k] & 0xC0) == 0x80;
            code = code << 6 | (data[i + k] & 0x3Fu);
        }
        // Over-long forms, surrogates and values past U+10FFFF are no characters.
        if (valid && ((length == 3 && (code < 0x800 || (code >= 0xD800 && code < 0xE000))) ||
                      (length == 4 && (code < 0x10000 || code > 0x10FFFF))))
            valid = false;
        if (!valid) {
            out[n++] = 0xFFFD;
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            out[n++] = static_cast<uint16_t>(0xD800 + ((code - 0x10000) >> 10));
            out[n++] = static_cast<uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out[n++] = static_cast<uint16_t>(code);
        }
        i += length;
    }
    return n;
}

// UTF-16 text to the ANSI code page, then parsed as any other file. Three
// bytes a unit cover every code page, UTF-8 as the ANSI page included.
void ParseWide(const uint16_t* text, size_t count) {
    FreeWords();
    if (count == 0) return;
    char* ansi = static_cast<char*>(std::malloc(count * 3));
    if (!ansi) return;
    size_t length = PlatWideToAnsi(text, count, ansi, count * 3);
    ParseBytes(reinterpret_cast<const uint8_t*>(ansi), length);
    std::free(ansi);
}

// Without a mark: valid UTF-8 is taken as UTF-8 (an ASCII file is both),
// anything else as the system's legacy ANSI page, as older copies wrote it.
void ParseUnmarked(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    const uint32_t process = PlatProcessCodePage();
    const uint32_t from = IsValidUtf8(data, size) ? kUtf8CodePage : PlatLegacyCodePage();
    if (from == process || !HasNonAscii(text, size)) {
        ParseBytes(data, size);
        return;
    }
    // Four bytes at most for each byte of either form.
    char* converted = static_cast<char*>(std::malloc(size * 4));
    if (!converted) {
        FreeWords();
        return;
    }
    const size_t length = PlatConvertText(from, process, text, size, converted, size * 4, nullptr);
    ParseBytes(reinterpret_cast<const uint8_t*>(converted), length);
    std::free(converted);
}

}  // namespace

// Editors save the file as plain ANSI text, as UTF-8 with or without a
// byte-order mark or as UTF-16 LE with its mark (Notepad's "Unicode"); all
// are turned into the process's code page first, which the menus show.
void ParseWords(const uint8_t* data, size_t size) {
    const bool utf16 = size >= 2 && data[0] == 0xFF && data[1] == 0xFE;
    const bool utf8 = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
    if (!utf16 && !utf8) {
        ParseUnmarked(data, size);
        return;
    }
    // Each byte of UTF-8 gives at most one unit; UTF-16 gives one per byte pair.
    const size_t units = utf16 ? (size - 2) / 2 : size - 3;
    uint16_t* wide = static_cast<uint16_t*>(std::malloc((units ? units : 1) * sizeof(uint16_t)));
    if (!wide) {
        FreeWords();
        return;
    }
    size_t count = units;
    if (utf16) {
        for (size_t i = 0; i < units; ++i) wide[i] = static_cast<uint16_t>(data[2 + 2 * i] | data[3 + 2 * i] << 8);
    } else {
        count = DecodeUtf8(data + 3, size - 3, wide);
    }
    ParseWide(wide, count);
    std::free(wide);
}

void ReadWords() {
    char path[kPathSize], original[kPathSize];
    TextCopy(path, Folders().dataFolder, sizeof path);
    TextAppend(path, "dWords.txt", sizeof path);
    uint8_t* buffer = static_cast<uint8_t*>(std::malloc(kWordsFileCap));
    if (!buffer) return;
    int64_t size = ReadFileWhenFree(path, buffer, kWordsFileCap, true);
    // Only a file that is not there is replaced: one held open elsewhere is
    // the user's own list and must not be overwritten by the delivered one.
    if (size == kReadNotFound) {
        // First use: the list delivered beside the program becomes the user's own.
        TextCopy(original, Folders().programFolder, sizeof original);
        TextAppend(original, "dWords.txt", sizeof original);
        PlatFileCopy(original, path);
        size = ReadFileWhenFree(path, buffer, kWordsFileCap, true);
    }
    if (size >= 0) ParseWords(buffer, static_cast<size_t>(size));
    std::free(buffer);
}
