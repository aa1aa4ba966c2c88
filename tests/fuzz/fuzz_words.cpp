// Any bytes as dWords.txt: parsed, then the lists it built are checked.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/global_record.h"
#include "core/text_encoding.h"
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
    // Half the inputs under the manifest's UTF-8 page, where unmarked legacy
    // bytes are converted and every entry must come out as valid UTF-8.
    const bool utf8 = size % 2 == 1;
    fake::SetCodePages(1252, utf8 ? 65001 : 1252);
    ParseWords(data, size);
    for (uint32_t i = 0; utf8 && i < MenuWords().textCount; ++i) {
        const char* text = MenuWords().texts + i * kWordTextSize;
        REQUIRE(IsValidUtf8(reinterpret_cast<const uint8_t*>(text), std::strlen(text)));
    }

    REQUIRE(MenuWords().textCount <= kMostItems && MenuWords().soundCount <= kMostItems);
    REQUIRE(MenuWords().textCount == 0 || MenuWords().texts != nullptr);
    REQUIRE(MenuWords().soundCount == 0 || MenuWords().sounds != nullptr);
    // Without a capacity line the lists hold ten items at most.
    if (!std::memchr(data, '-', size)) REQUIRE(MenuWords().textCount <= 10 && MenuWords().soundCount <= 10);
    for (uint32_t i = 0; i < MenuWords().textCount; ++i)
        REQUIRE(IsEntry(MenuWords().texts + i * kWordTextSize, kWordTextSize));
    for (uint32_t i = 0; i < MenuWords().soundCount; ++i) {
        const char* item = MenuWords().sounds + i * kWordSoundSize;
        REQUIRE(IsEntry(item, kWordSoundNameSize));
        REQUIRE(IsEntry(item + kWordSoundNameSize, kWordSoundSize - kWordSoundNameSize));
    }

    FreeWords();
    return 0;
}
