#include "store/words_file.h"

#include <cstdlib>
#include <cstring>

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"

namespace {

constexpr size_t kLineSize = 600;            // 599 characters and the terminator
constexpr size_t kWordsFileCap = 1u << 20;   // a hand-edited list; anything beyond 1 MB is ignored
constexpr uint32_t kDefaultCapacity = 10;
constexpr size_t kPathSize = sizeof G.dataFolder + 16;

enum Section { kNoSection, kSounds, kTexts };

struct Line {
    char text[kLineSize];
    size_t length;
    bool section, capacity, comment;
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

}  // namespace

void FreeWords() {
    St(G.wordTextCount, 0);
    St(G.wordSoundCount, 0);
    std::free(G.wordTexts);
    std::free(G.wordSounds);
    G.wordTexts = nullptr;
    G.wordSounds = nullptr;
}

void ParseWords(const uint8_t* data, size_t size) {
    FreeWords();
    WordsState s;
    Line line{};
    for (size_t i = 0; i < size; ++i) {
        char c = static_cast<char>(data[i]);
        switch (c) {
        case '\r':
            HandleLine(s, line);
            line = Line{};
            break;
        case '\n':
            break;  // a lone LF ends no line
        case '*':
            line.section = true;
            break;
        case '-':
            line.capacity = true;
            break;
        case '#':
            line.comment = true;
            break;
        default:
            if (line.length + 1 < kLineSize) line.text[line.length++] = c;
            break;
        }
    }
    // A last line without its carriage return is not taken.
    G.wordTexts = s.texts;
    G.wordSounds = s.sounds;
    St(G.wordTextCount, s.textCount);
    St(G.wordSoundCount, s.soundCount);
}

void ReadWords() {
    char path[kPathSize], original[kPathSize];
    TextCopy(path, G.dataFolder, sizeof path);
    TextAppend(path, "dWords.txt", sizeof path);
    uint8_t* buffer = static_cast<uint8_t*>(std::malloc(kWordsFileCap));
    if (!buffer) return;
    int64_t size = PlatReadFile(path, buffer, kWordsFileCap, false);
    if (size < 0) {
        // First use: the list delivered beside the program becomes the user's own.
        TextCopy(original, G.programFolder, sizeof original);
        TextAppend(original, "dWords.txt", sizeof original);
        PlatFileCopy(original, path);
        size = PlatReadFile(path, buffer, kWordsFileCap, false);
    }
    if (size >= 0) ParseWords(buffer, static_cast<size_t>(size));
    std::free(buffer);
}
