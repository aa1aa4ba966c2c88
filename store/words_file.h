// dWords.txt: time-up texts and named sounds for the context menu.
#pragma once

#include <cstddef>
#include <cstdint>

// The lists the context menu offers: texts of kWordTextSize bytes each;
// sounds of kWordSoundSize bytes, a name of kWordSoundNameSize then the file.
// Read once at start by the window thread; the counts are published last.
struct WordLists {
    uint32_t textCount;
    uint32_t soundCount;
    char* texts;
    char* sounds;
};
WordLists& MenuWords();

void ReadWords();  // data folder, copied from the program folder when missing
// Fills the word lists from ANSI text, or from UTF-8
// or UTF-16 LE behind a byte-order mark (turned into the ANSI code page).
void ParseWords(const uint8_t* data, size_t size);
void FreeWords();  // for tests and the fuzzer
