// Any bytes as dWords.txt: parsed, then the lists it built are checked.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/global_record.h"
#include "store/words_file.h"
#include "tests/fake/fake_platform.h"
#include "tests/fuzz/require.h"

namespace {

constexpr uint32_t kMostItems = 199;  // the largest capacity a file may ask for

// An entry ends inside its part and holds no line end or marker: those end
// or mark lines and are never part of an item.
bool IsEntry(const char* text, size_t cap) {
    const char* end = static_cast<const char*>(std::memchr(text, '\0', cap));
    if (!end) return false;
    for (const char* c = text; c < end; ++c)
        if (*c == '\r' || *c == '\n' || *c == '*' || *c == '-' || *c == '#') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetGlobalRecord();
    ParseWords(data, size);

    REQUIRE(G.wordTextCount <= kMostItems && G.wordSoundCount <= kMostItems);
    REQUIRE(G.wordTextCount == 0 || G.wordTexts != nullptr);
    REQUIRE(G.wordSoundCount == 0 || G.wordSounds != nullptr);
    // Without a capacity line the lists hold ten items at most.
    if (!std::memchr(data, '-', size)) REQUIRE(G.wordTextCount <= 10 && G.wordSoundCount <= 10);
    for (uint32_t i = 0; i < G.wordTextCount; ++i) REQUIRE(IsEntry(G.wordTexts + i * kWordTextSize, kWordTextSize));
    for (uint32_t i = 0; i < G.wordSoundCount; ++i) {
        const char* item = G.wordSounds + i * kWordSoundSize;
        REQUIRE(IsEntry(item, kWordSoundNameSize));
        REQUIRE(IsEntry(item + kWordSoundNameSize, kWordSoundSize - kWordSoundNameSize));
    }

    FreeWords();
    return 0;
}
