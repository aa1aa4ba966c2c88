#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/global_record.h"

// The settings' defaults, one row a field: its name, its value after
// LoadDefaults, and what ApplySimpleMode makes of it. Both functions and
// their test read these rows; a field in no row is left alone by both.

// Simple mode's value of a field; kKeeps: Simple mode leaves it as it is.
using SimpleValue = std::optional<uint32_t>;
inline constexpr std::nullopt_t kKeeps = std::nullopt;

// A word of the record.
struct WordDefault {
    const char* name;
    uint32_t* word;
    uint32_t value;
    SimpleValue simple;
};

// Which views Simple mode sets: the first only (the one view it shows), or all.
enum class SimpleViews : uint8_t { kFirst, kAll };

// A word of every view.
struct ViewWordDefault {
    const char* name;
    uint32_t ViewRecord::*word;
    std::array<uint32_t, kViewCount> value;  // per view
    SimpleValue simple;
    SimpleViews simpleViews;
};

// A byte taken from the block's reserved ones (core/reserved_bytes.h) whose
// default is not 0: a file first written now gets the default, an older
// file keeps its 0. Simple mode keeps it.
struct ByteDefault {
    const char* name;
    uint8_t* byte;
    uint8_t value;
};

// A text of the record; Simple mode keeps it.
struct TextDefault {
    const char* name;
    char* text;
    size_t size;
    const char* value;
};

// A text of every view; when simpleFirstView, Simple mode gives view 0 the default again.
struct ViewTextDefault {
    const char* name;
    char (ViewRecord::*text)[600];
    const char* value;
    bool simpleFirstView;
};

// One of the twelve quick-set entries: its value, its unit, an empty caption. Simple mode keeps them.
struct QuickSetDefault {
    uint32_t value;
    uint32_t unit;
};

std::span<const WordDefault> WordDefaults();
std::span<const ViewWordDefault> ViewWordDefaults();
std::span<const ByteDefault> ByteDefaults();
std::span<const TextDefault> TextDefaults();
std::span<const ViewTextDefault> ViewTextDefaults();
std::span<const QuickSetDefault, 12> QuickSetDefaults();

void LoadDefaults();
void ApplySimpleMode();  // also applies the window's states and repaints when there is a window
// After settings were rewritten: the window's on-top state follows onTopTimer,
// layering ends when transparency was switched off, and the tray icon goes
// when the tray option became "No Icon" (unless the window is in the tray).
void WindowFollowsSettings(uint32_t wasTransparent, uint32_t oldTrayMode);
