// Any bytes as dWords.txt.
#include <cstddef>
#include <cstdint>

#include "core/global_record.h"
#include "store/words_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ParseWords(data, size);
    FreeWords();
    return 0;
}
