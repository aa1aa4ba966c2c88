#include "core/random.h"

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"

uint32_t RandomNumber(uint32_t n) {
    if (n <= 1) return 1;
    uint32_t word = 0;
    if (PlatRandomBytes(&word, sizeof word)) {
        uint32_t result = word % n + 1;
        St(G.randomSeed, result);
        return result;
    }
    // No provider: the old squaring generator on randomSeed, which is stored
    // with the settings so that its sequence goes on from run to run.
    uint32_t now = PlatTickCount();
    uint32_t seed = Ld(G.randomSeed);
    if (seed != 0)
        seed = ((seed * seed) % 65536u) / 2 + now % 256u;
    else
        seed = (now * now) % 65536u;
    St(G.randomSeed, seed);
    uint32_t r = (seed * n) / 4096u;
    if (r > n) r = (r - 1) % n + 1;  // the same as subtracting n while r > n
    if (r < 1) r = seed % n + 1;     // a product below 4096 would give 0
    return r;
}
