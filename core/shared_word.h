// Words that several threads touch, in the record or in their owners' state,
// are read and written whole through std::atomic_ref, so they keep their
// plain layout. Acquire and
// release cost nothing on x86 and order the texts a word publishes
// (alarmFileNow before repeatView, timeText before redrawRequest).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

template <class T>
inline T Ld(const T& word) {
    return std::atomic_ref<T>(const_cast<T&>(word)).load(std::memory_order_acquire);
}

template <class T, class V>
inline void St(T& word, V value) {
    std::atomic_ref<T>(word).store(static_cast<T>(value), std::memory_order_release);
}

template <class T, class V>
inline T AddTo(T& word, V delta) {
    return std::atomic_ref<T>(word).fetch_add(static_cast<T>(delta), std::memory_order_acq_rel) + static_cast<T>(delta);
}

// Stores value and gives back what the word held, in one indivisible step.
template <class T, class V>
inline T Swap(T& word, V value) {
    return std::atomic_ref<T>(word).exchange(static_cast<T>(value), std::memory_order_acq_rel);
}

// One indivisible test-and-set: true when word held expected and now holds desired.
template <class T, class V, class W>
inline bool Claim(T& word, V expected, W desired) {
    T want = static_cast<T>(expected);
    return std::atomic_ref<T>(word).compare_exchange_strong(want, static_cast<T>(desired), std::memory_order_acq_rel);
}

// A text that one thread writes while another reads it (a view's timeText):
// byte by byte through atomics, so a reader sees some mix of old and new
// characters at worst, never undefined behaviour.
inline void StoreSharedText(char* dst, const char* src, size_t cap) {
    size_t i = 0;
    for (; i + 1 < cap && src[i]; ++i) std::atomic_ref<char>(dst[i]).store(src[i], std::memory_order_relaxed);
    std::atomic_ref<char>(dst[i]).store('\0', std::memory_order_release);
}

inline void LoadSharedText(char* dst, const char* src, size_t cap) {
    size_t i = 0;
    for (; i + 1 < cap; ++i) {
        char c = std::atomic_ref<char>(const_cast<char&>(src[i])).load(std::memory_order_acquire);
        if (!c) break;
        dst[i] = c;
    }
    dst[i] = '\0';
}
