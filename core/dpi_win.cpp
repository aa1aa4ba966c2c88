/*
 * Finds the DPI of a window, a monitor or the screen, and the system metrics and program icon that
 * suit a DPI. The newer Windows calls are looked up by name at run time, so a system without them
 * can still run the program; the DPI lookups then fall back to the screen's DPI and the metrics to
 * the plain system call.
 */
#include "core/dpi_win.h"

#include "core/system_library_win.h"
#include "core/win_handles_win.h"
#include "resources/resource.h"

namespace {

SystemEntry dpiForMonitorEntry{"shcore.dll", "GetDpiForMonitor"};

template <class Fn>
Fn User32Entry(const char* name) {
    HMODULE user32 = GetModuleHandleA("USER32.dll");
    if (!user32) return nullptr;
    // The step through void (*)() keeps compilers from warning about a cast between unlike
    // function types.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

}  // namespace

uint32_t ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<uint32_t>(dpi) : 96;
}

uint32_t DpiOfWindow(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up once, on the first call; a null result is kept too, and every later call then goes
    // to ScreenDpi.
    static const auto getDpiForWindow = User32Entry<GetDpiForWindowFn>("GetDpiForWindow");
    if (getDpiForWindow && window) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0) return dpi;
    }
    return ScreenDpi();
}

uint32_t DpiOfMonitor(HMONITOR monitor) {
    // MDT_EFFECTIVE_DPI is 0: the scale the user set for that monitor.
    using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    const auto dpiForMonitor = EntryOf<GetDpiForMonitorFn>(dpiForMonitorEntry);
    UINT x = 0, y = 0;
    if (dpiForMonitor && monitor && SUCCEEDED(dpiForMonitor(monitor, 0, &x, &y)) && x != 0) return x;
    return ScreenDpi();
}

int MetricAtDpi(int index, uint32_t dpi) {
    using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
    static const auto forDpi = User32Entry<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
    // The fallback ignores dpi and gives the metric as the system reports it.
    return forDpi ? forDpi(index, dpi) : GetSystemMetrics(index);
}

HICON LoadProgramIcon(bool small, uint32_t dpi) {
    // The width metric serves for both sides, as the icon is square.
    const int size = MetricAtDpi(small ? SM_CXSMICON : SM_CXICON, dpi);
    // The resource holds frames from 16 to 64 pixels: the system picks the
    // nearest and scales only sizes between them.
    return static_cast<HICON>(
        LoadImageA(ModuleInstance(), MAKEINTRESOURCEA(IDI_JIX), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}
