// The reserved bytes of the settings block that have been taken into use.
//
// The rule: a reserved byte taken into use means "off", or the old
// behaviour, when it holds zero. Every file written before it was taken
// holds zero there, so every older file loads as it did.
//
// Taking one: split the reserved array in SettingsBlock (or ViewRecord) so
// the new field keeps the bytes' offset, add its row to the table below and
// its static_assert after it:
//
//   field          block offset  bytes  default  meaning
//   textEncoding   1520          1      0        the file's texts: 0 the system's legacy ANSI
//                                                code page, 1 UTF-8 (a text needed more)
//
//   static_assert(InReservedBytes(offsetof(SettingsBlock, field), sizeof G.field));
//
// A field of a view is checked against the view's own reserved bytes:
//
//   static_assert(InViewReservedBytes(offsetof(ViewRecord, field), sizeof(ViewRecord::field)));
//
// In use (block offsets; a view's field by its offset in the view's record):
//
//   field               offset  bytes  default  meaning
//   textEncoding        1520    1      0        the file's texts: 0 the system's legacy ANSI
//                                               code page, 1 UTF-8 (a text needed more)
//   notifyWhenHidden    1521    1      1 (*)    1: a Windows notification at time-up while the
//                                               window is out of sight (core/time_up_notice.h)
//   showRingTime        1522    1      0        1: each running count-down view draws the clock
//                                               time it rings at under its digits (core/ring_time.h)
//   reserved1523        1523    5      0        free
//   hotKeys             9640    10     0        five (modifiers, virtual key) pairs, one per hot-key
//                                               action in the order of core/hot_keys.h; modifiers
//                                               as RegisterHotKey takes them; 0, 0: none set
//   reserved9650        9650    10     0        free
//   chessDelayKind      9808    4      0        0: as chessDelayOn says (none, or the simple
//                                               delay of chessDelaySecs); 1 Bronstein of
//                                               chessDelaySecs; 2 Fischer increment
//   chessStageMoves     9812    4      0        the second stage comes after this many moves
//                                               of a player; 0: no second stage
//   chessStageMinutes   9816    4      0        minutes the second stage adds to that player
//   chessByoPeriods     9820    4      0        byo-yomi periods after the main time; 0: none
//   chessByoSeconds     9824    4      0        seconds of each byo-yomi period
//   chessLowTimeBeep    9828    4      0        1: beep at 10 s left and each of the last 5 s
//   reserved9832        9832    24     0        free for the chess clock
//   reserved9856        9856    48     0        free
//   view 0, 1:
//   chessIncrement      84      4      0        the player's Fischer increment in seconds
//   reserved88          88      28     0        free for the chess clock
//   reminderMinutes     116     2      0        remind this many minutes before the end of a
//                                               count-down (core/reminder.h); 0: no reminder
//   reminderKind        118     1      0        0 the system sound, 1 a notification, 2 both
//   reserved119         119     1      0        free
//   reserved120         120     44     0        free
//
// (*) The default a settings file first written now gets (core/defaults.cpp);
// an older file holds 0 there and keeps the old behaviour.
#pragma once

#include <cstddef>

#include "core/global_record.h"

// The reserved ranges of the block as the file has always had them (block
// offsets; the file offset is 8 more). They stay listed here once taken, so
// that a field carved out of one can still be checked against it.
struct ReservedRange {
    size_t offset, size;
};
inline constexpr ReservedRange kBlockReserved[] = {{80, 4}, {1520, 8}, {9640, 20}, {9808, 96}};
inline constexpr ReservedRange kViewReserved[] = {{20, 4}, {84, 80}};

template <size_t N>
constexpr bool InRanges(const ReservedRange (&ranges)[N], size_t offset, size_t size) {
    for (const ReservedRange& r : ranges)
        if (offset >= r.offset && size <= r.size && offset + size <= r.offset + r.size) return true;
    return false;
}

// True when the bytes [offset, offset + size) of the block lie inside one reserved range.
constexpr bool InReservedBytes(size_t offset, size_t size) { return InRanges(kBlockReserved, offset, size); }
// The same within a view's record.
constexpr bool InViewReservedBytes(size_t offset, size_t size) { return InRanges(kViewReserved, offset, size); }

// The table of ranges is the block's own: each starts at a reserved array of its size.
static_assert(offsetof(SettingsBlock, reserved80) == 80 && sizeof SettingsBlock::reserved80 == 4);
static_assert(offsetof(SettingsBlock, textEncoding) == 1520 &&
              offsetof(SettingsBlock, reserved1523) + sizeof SettingsBlock::reserved1523 == 1528);
static_assert(offsetof(SettingsBlock, hotKeys) == 9640 &&
              offsetof(SettingsBlock, reserved9650) + sizeof SettingsBlock::reserved9650 == 9660);
static_assert(offsetof(SettingsBlock, chessDelayKind) == 9808 &&
              offsetof(SettingsBlock, reserved9856) + sizeof SettingsBlock::reserved9856 == 9904);
static_assert(offsetof(ViewRecord, reserved20) == 20 && sizeof ViewRecord::reserved20 == 4);
static_assert(offsetof(ViewRecord, chessIncrement) == 84 &&
              offsetof(ViewRecord, reserved120) + sizeof ViewRecord::reserved120 == 164);
// And the check itself tells inside from astride.
static_assert(InReservedBytes(1520, 1) && InReservedBytes(1527, 1) && !InReservedBytes(1527, 2));
static_assert(!InReservedBytes(84, 4) && !InViewReservedBytes(164, 1));

// In use.
enum : uint8_t { kTextsLegacy = 0, kTextsUtf8 = 1 };
static_assert(InReservedBytes(offsetof(SettingsBlock, textEncoding), sizeof G.textEncoding));
static_assert(InReservedBytes(offsetof(SettingsBlock, hotKeys), sizeof G.hotKeys));
static_assert(InReservedBytes(offsetof(SettingsBlock, reserved9650), sizeof G.reserved9650));
static_assert(InReservedBytes(offsetof(SettingsBlock, notifyWhenHidden), sizeof G.notifyWhenHidden));
static_assert(InReservedBytes(offsetof(SettingsBlock, showRingTime), sizeof G.showRingTime));
static_assert(InReservedBytes(offsetof(SettingsBlock, reserved1523), sizeof G.reserved1523));
enum : uint32_t { kChessDelayAsOnOff = 0, kChessDelayBronstein = 1, kChessDelayFischer = 2 };
static_assert(InReservedBytes(offsetof(SettingsBlock, chessDelayKind), sizeof G.chessDelayKind));
static_assert(InReservedBytes(offsetof(SettingsBlock, chessStageMoves), sizeof G.chessStageMoves));
static_assert(InReservedBytes(offsetof(SettingsBlock, chessStageMinutes), sizeof G.chessStageMinutes));
static_assert(InReservedBytes(offsetof(SettingsBlock, chessByoPeriods), sizeof G.chessByoPeriods));
static_assert(InReservedBytes(offsetof(SettingsBlock, chessByoSeconds), sizeof G.chessByoSeconds));
static_assert(InReservedBytes(offsetof(SettingsBlock, chessLowTimeBeep), sizeof G.chessLowTimeBeep));
static_assert(InReservedBytes(offsetof(SettingsBlock, reserved9832), sizeof G.reserved9832));
static_assert(InReservedBytes(offsetof(SettingsBlock, reserved9856), sizeof G.reserved9856));
static_assert(InViewReservedBytes(offsetof(ViewRecord, chessIncrement), sizeof(ViewRecord::chessIncrement)));
static_assert(InViewReservedBytes(offsetof(ViewRecord, reserved88), sizeof(ViewRecord::reserved88)));
enum : uint8_t { kReminderSound = 0, kReminderNotice = 1, kReminderBoth = 2 };
static_assert(InViewReservedBytes(offsetof(ViewRecord, reminderMinutes), sizeof(ViewRecord::reminderMinutes)));
static_assert(InViewReservedBytes(offsetof(ViewRecord, reminderKind), sizeof(ViewRecord::reminderKind)));
static_assert(InViewReservedBytes(offsetof(ViewRecord, reserved119), sizeof(ViewRecord::reserved119)));
static_assert(InViewReservedBytes(offsetof(ViewRecord, reserved120), sizeof(ViewRecord::reserved120)));
