#include "core/global_record.h"

#include <gtest/gtest.h>

#include "core/current_view.h"
#include "core/defaults.h"
#include "core/os_identify.h"
#include "core/reserved_bytes.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "store/data_folder.h"
#include "tests/fake/fake_platform.h"

TEST(GlobalRecord, StartsWithItsInitialValues) {
    ResetGlobalRecord();
    EXPECT_EQ(Engine().repeatView, 99);
    EXPECT_EQ(Engine().redrawRequest, 1u);
    EXPECT_EQ(G.views[0].runState, 0u);
}

TEST(GlobalRecord, FileOffsetsOfViewFields) {
    // A field's file offset is its block offset plus 8 (the 8-byte tag comes first).
    auto fileOffset = [](const void* p) {
        return static_cast<size_t>(static_cast<const uint8_t*>(p) - BlockBytes()) + 8;
    };
    EXPECT_EQ(fileOffset(&G.views[2].timeUpText), 6356u);
    EXPECT_EQ(fileOffset(&G.views[0]), 1536u);
    EXPECT_EQ(fileOffset(BlockBytes() + kBlockSize), 11008u);
}

// A file first written now holds zero in every reserved byte, so a byte
// taken into use later reads "off" from it, as from every older file. The
// one exception is a byte the defaults name (a new install's choice, which
// an older file's 0 does not take away); it lies in the reserved bytes.
TEST(GlobalRecord, DefaultsLeaveReservedBytesZero) {
    ResetGlobalRecord();
    fake::Reset();
    LoadDefaults();
    auto named = [](size_t offset) {
        for (const ByteDefault& row : ByteDefaults())
            if (row.byte == BlockBytes() + offset) return true;
        return false;
    };
    for (const ByteDefault& row : ByteDefaults())
        EXPECT_TRUE(InReservedBytes(static_cast<size_t>(row.byte - BlockBytes()), 1)) << row.name;
    for (const ReservedRange& r : kBlockReserved)
        for (size_t i = 0; i < r.size; ++i)
            if (!named(r.offset + i)) {
                EXPECT_EQ(BlockBytes()[r.offset + i], 0) << r.offset + i;
            }
    for (const ViewRecord& v : G.views)
        for (const ReservedRange& r : kViewReserved)
            for (size_t i = 0; i < r.size; ++i)
                EXPECT_EQ(reinterpret_cast<const uint8_t*>(&v)[r.offset + i], 0) << r.offset + i;
}

// The one reset reaches the state its owners keep outside the record.
TEST(GlobalRecord, ResetPutsOwnedStateBack) {
    SelectView(2);
    Alarms().lastTurn = 1;
    Alarms().pending[3] = 4;
    Folders().dataFolder[0] = 'C';
    SetLayeredWindowsSupported(true);
    ResetGlobalRecord();
    EXPECT_EQ(CurrentView(), 0u);
    EXPECT_EQ(Alarms().lastTurn, kNoView);
    EXPECT_EQ(Alarms().pending[3], 0u);
    EXPECT_EQ(Folders().dataFolder[0], '\0');
    EXPECT_FALSE(LayeredWindowsSupported());
}
