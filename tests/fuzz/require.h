// A fuzz target's check: a broken invariant ends the run with its text, so
// libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define REQUIRE(condition)                                              \
    do {                                                                \
        if (!(condition)) {                                             \
            std::fprintf(stderr, "broken invariant: %s\n", #condition); \
            std::abort();                                               \
        }                                                               \
    } while (0)
