// dWords.txt: time-up texts and named sounds for the context menu.
#pragma once

#include <cstddef>
#include <cstdint>

void ReadWords();                                 // data folder, copied from the program folder when missing
// Fills wordTexts, wordSounds and their counts from ANSI text, or from UTF-8
// or UTF-16 LE behind a byte-order mark (turned into the ANSI code page).
void ParseWords(const uint8_t* data, size_t size);
void FreeWords();                                 // for tests and the fuzzer
