// Any bytes as dJixSet.dat: loaded, then one ticking pass and one time text
// per view on whatever the load made of them.
#include <cstddef>
#include <cstdint>

#include "core/global_record.h"
#include "core/ticker.h"
#include "display/time_format.h"
#include "store/settings_file.h"
#include "tests/fake/fake_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetGlobalRecord();
    fake::Reset();
    ResetTickerState();
    fake::SetNow(0x7FFFF000u);

    ApplySettingsImage(data, static_cast<int64_t>(size));
    TickerPass();
    for (ViewRecord& v : G.views) FormatTime(v.presetMs, v.timeText);
    return 0;
}
