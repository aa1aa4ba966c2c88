#include "core/global_record.h"

#include <gtest/gtest.h>

TEST(GlobalRecord, StartsWithItsInitialValues) {
    ResetGlobalRecord();
    EXPECT_EQ(G.repeatView, 99);
    EXPECT_EQ(G.redrawRequest, 1u);
    EXPECT_EQ(G.views[0].runState, 0u);
}

TEST(GlobalRecord, FileOffsetsOfViewFields) {
    // A field's file offset is its record offset minus 136 (the 8-byte tag comes first).
    auto fileOffset = [](const void* p) {
        return static_cast<size_t>(static_cast<const uint8_t*>(p) - reinterpret_cast<const uint8_t*>(&G)) - 136;
    };
    EXPECT_EQ(fileOffset(&G.views[2].timeUpText), 6356u);
    EXPECT_EQ(fileOffset(&G.views[0]), 1536u);
    EXPECT_EQ(fileOffset(BlockBytes() + kBlockSize), 11008u);
}
