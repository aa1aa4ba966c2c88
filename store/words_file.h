// dWords.txt: time-up texts and named sounds for the context menu.
#pragma once

#include <cstddef>
#include <cstdint>

void ReadWords();                                 // data folder, copied from the program folder when missing
void ParseWords(const uint8_t* data, size_t size);  // fills wordTexts, wordSounds and their counts
void FreeWords();                                 // for tests and the fuzzer
