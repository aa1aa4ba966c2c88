/*
 * Tests RandomNumber(n) on both of its sources, a scripted cryptographic word and the fallback
 * generator used when that source fails. Both paths write randomSeed, so the tests check it along
 * with the range 1..n.
 */
#include "core/random.h"

#include "tests/unit/engine_fixture.h"

namespace {

TEST_F(EngineTest, RandomOfZeroOrOneIsOne) {
    EXPECT_EQ(RandomNumber(0), 1u);
    EXPECT_EQ(RandomNumber(1), 1u);
    fake::SetRandomFails(true);
    EXPECT_EQ(RandomNumber(0), 1u);
}

// 17 % 5 + 1 = 3, which is also kept as the seed; 0xFFFFFFFF % 10 + 1 = 6.
TEST_F(EngineTest, CryptographicDrawIsWordModNPlusOne) {
    fake::ScriptRandom(17);
    EXPECT_EQ(RandomNumber(5), 3u);
    EXPECT_EQ(G.randomSeed, 3u);
    fake::ScriptRandom(0xFFFFFFFFu);
    EXPECT_EQ(RandomNumber(10), 6u);
}

// Without a provider the squaring generator runs on randomSeed; its result
// stays within 1..n for every seed and clock, including tiny products.
TEST_F(EngineTest, FallbackStaysInRange) {
    fake::SetRandomFails(true);
    for (uint32_t n : {2u, 3u, 7u, 60u, 1000u, 65536u, 4000000u}) {
        for (uint32_t seed : {0u, 1u, 2u, 3u, 255u, 65535u, 0xFFFFFFFFu}) {
            for (uint32_t now : {0u, 1u, 77u, 4096u, 0xFFFFFFFFu}) {
                // Set again for every draw, because each draw overwrites the seed.
                G.randomSeed = seed;
                fake::SetNow(now);
                uint32_t r = RandomNumber(n);
                EXPECT_GE(r, 1u);
                EXPECT_LE(r, n) << "n " << n << " seed " << seed << " now " << now;
            }
        }
    }
}

TEST_F(EngineTest, FallbackSequenceCarriesInTheSeed) {
    fake::SetRandomFails(true);
    G.randomSeed = 1234;
    fake::SetNow(300);
    RandomNumber(50);
    // 1234 squared is 1522756, which leaves 15428 modulo 65536; half of it is 7714, plus 300 % 256
    // = 44 gives 7758.
    EXPECT_EQ(G.randomSeed, (1234u * 1234u % 65536u) / 2 + 300 % 256);
}

}  // namespace
