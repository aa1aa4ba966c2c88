#pragma once

#include <cstdint>

// 1..n from the cryptographic source, or from the fallback generator on
// randomSeed when no provider can be had; n of 0 or 1 gives 1.
uint32_t RandomNumber(uint32_t n);
