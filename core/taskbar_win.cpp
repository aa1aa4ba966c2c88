#include "core/taskbar_win.h"

#include <shobjidl.h>

#include <cassert>
#include <vector>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/taskbar_progress.h"
#include "core/thumb_buttons.h"
#include "core/thumb_icons.h"
#include "core/title_and_tip.h"
#include "core/win_handles_win.h"

namespace {

// Lives on the window thread, which made it: COM objects of the shell are
// called from the apartment that created them. The ticking thread's changes
// reach it through the window requests (core/window_requests.h).
ITaskbarList3* taskbar = nullptr;
// 1 once taskbar is made, for the ticking thread to read.
uint32_t ready = 0;
// The state the button was last given: the value changes each second, the
// state seldom, and each call is a round trip into the shell's process.
constexpr uint32_t kStateNotGiven = 0xFFFFFFFF;
uint32_t stateGiven = kStateNotGiven;

// The thumbnail buttons' pictures, window thread; made at the small-icon size
// of the window's DPI at the first showing after that size changed.
HICON thumbIcons[kThumbIconCount] = {};
int thumbIconSize = 0;
// The pictures of the old size, kept until the shell has taken the new ones.
HICON retiredIcons[kThumbIconCount] = {};

static_assert(kThumbClicked == THBN_CLICKED);

// Registered by the window thread at its first message, before the window shows.
UINT buttonCreatedMessage = 0;

void RegisterMessages() {
    if (buttonCreatedMessage) return;
    buttonCreatedMessage = RegisterWindowMessageA("TaskbarButtonCreated");
}

// COM is loaded only once the shell says the button exists, so a start-up
// (and a system without the interface) never pays for it; and only once, as
// the button is made again at every return from the tray.
ITaskbarList3* MakeTaskbarList() {
    using InitFn = HRESULT(WINAPI*)(LPVOID, DWORD);
    using CreateFn = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    static CreateFn create = nullptr;
    if (!create) {
        HMODULE ole = LoadLibraryA("ole32.dll");
        if (!ole) return nullptr;
        auto init = reinterpret_cast<InitFn>(reinterpret_cast<void (*)()>(GetProcAddress(ole, "CoInitializeEx")));
        auto made = reinterpret_cast<CreateFn>(reinterpret_cast<void (*)()>(GetProcAddress(ole, "CoCreateInstance")));
        if (!init || !made || FAILED(init(nullptr, COINIT_APARTMENTTHREADED))) {
            FreeLibrary(ole);
            return nullptr;
        }
        create = made;
    }
    ITaskbarList3* list = nullptr;
    if (FAILED(create(__uuidof(TaskbarList), nullptr, CLSCTX_INPROC_SERVER, __uuidof(ITaskbarList3),
                      reinterpret_cast<void**>(&list))) ||
        !list)
        return nullptr;
    if (FAILED(list->HrInit())) {
        list->Release();
        return nullptr;
    }
    return list;
}

// White ink with the picture's cover as its alpha (not premultiplied, as in
// an icon file); the mask is only for a surface without alpha.
HICON MakeThumbIcon(uint32_t icon, int size) {
    std::vector<uint8_t> alpha(static_cast<size_t>(size) * size);
    DrawThumbIcon(icon, size, alpha.data());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;  // top-down, as the alpha rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!colour || !bits) {
        if (colour) DeleteObject(colour);
        return nullptr;
    }
    auto* pixels = static_cast<uint32_t*>(bits);
    for (size_t i = 0; i < alpha.size(); ++i) pixels[i] = (static_cast<uint32_t>(alpha[i]) << 24) | 0x00FFFFFF;
    // A monochrome bitmap's rows are padded to 16 bits; a set bit is see-through.
    const int rowBytes = ((size + 15) / 16) * 2;
    std::vector<uint8_t> maskBits(static_cast<size_t>(rowBytes) * size, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (alpha[static_cast<size_t>(y) * size + x] < 128)
                maskBits[static_cast<size_t>(y) * rowBytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    HBITMAP mask = CreateBitmap(size, size, 1, 1, maskBits.data());
    ICONINFO iconInfo{};
    iconInfo.fIcon = TRUE;
    iconInfo.hbmMask = mask;
    iconInfo.hbmColor = colour;
    HICON made = mask ? CreateIconIndirect(&iconInfo) : nullptr;
    // The icon holds copies of both.
    if (mask) DeleteObject(mask);
    DeleteObject(colour);
    return made;
}

void DestroyIcons(HICON (&icons)[kThumbIconCount]) {
    for (HICON& icon : icons) {
        if (icon) DestroyIcon(icon);
        icon = nullptr;
    }
}

void EnsureThumbIcons() {
    const int size = MetricAtDpi(SM_CXSMICON, WindowDpi());
    if (size == thumbIconSize && thumbIcons[0]) return;
    DestroyIcons(retiredIcons);
    for (uint32_t i = 0; i < kThumbIconCount; ++i) {
        retiredIcons[i] = thumbIcons[i];
        thumbIcons[i] = MakeThumbIcon(i, size > 0 ? size : 16);
    }
    thumbIconSize = size;
}

void FillThumbButtons(THUMBBUTTON (&buttons)[kThumbButtonCount], uint32_t shown) {
    EnsureThumbIcons();
    for (uint32_t i = 0; i < kThumbButtonCount; ++i) {
        const ThumbButton b = ThumbButtonAt(i, shown);
        THUMBBUTTON& t = buttons[i];
        t = THUMBBUTTON{};
        t.dwMask = static_cast<THUMBBUTTONMASK>(THB_ICON | THB_TOOLTIP | THB_FLAGS);
        t.iId = b.id;
        t.hIcon = b.icon < kThumbIconCount ? thumbIcons[b.icon] : nullptr;
        // The tips are plain ASCII words.
        int k = 0;
        for (; b.tip[k] && k + 1 < static_cast<int>(ARRAYSIZE(t.szTip)); ++k) t.szTip[k] = static_cast<WCHAR>(b.tip[k]);
        t.szTip[k] = 0;
        t.dwFlags = b.enabled ? THBF_ENABLED : THBF_DISABLED;
    }
}

TBPFLAG FlagFor(uint32_t state) {
    switch (state) {
        case kTaskbarNormal: return TBPF_NORMAL;
        case kTaskbarPaused: return TBPF_PAUSED;
        case kTaskbarError: return TBPF_ERROR;
        default: return TBPF_NOPROGRESS;
    }
}

}  // namespace

bool HandleTaskbarMessage(UINT message) {
    RegisterMessages();
    if (message == buttonCreatedMessage) {
        // Again: the shell restarted and made a new button. The toolbar goes
        // on it through a new interface; the old one stays if none is made.
        if (ITaskbarList3* fresh = MakeTaskbarList()) {
            if (taskbar) taskbar->Release();
            taskbar = fresh;
        }
        if (taskbar) St(ready, 1);
        stateGiven = kStateNotGiven;  // a new button knows nothing yet
        TaskbarButtonMadeAnew();
        ThumbButtonsMadeAnew();
        RingTipMadeAnew();
        return true;
    }
    return false;
}

void PlatTaskbarProgress(uint32_t state, uint32_t completed, uint32_t total) {
    assert(PlatOnWindowThread());
    // Until the button exists there is nothing to show on; its making asks
    // for everything again.
    if (!taskbar) return;
    if (state != stateGiven) {
        taskbar->SetProgressState(MainWindow(), FlagFor(state));
        stateGiven = state;
    }
    // A value would switch the bar on again.
    if (state != kTaskbarNone) taskbar->SetProgressValue(MainWindow(), completed, total);
}

bool PlatTaskbarReady() { return Ld(ready) == 1; }

void PlatFlashTaskbar(bool on) {
    assert(PlatOnWindowThread());
    FLASHWINFO flash{};
    flash.cbSize = sizeof flash;
    flash.hwnd = MainWindow();
    // Until stopped: the alarm is answered, not merely seen.
    flash.dwFlags = on ? FLASHW_TRAY | FLASHW_TIMER : FLASHW_STOP;
    FlashWindowEx(&flash);
}

bool PlatIsForeground() { return GetForegroundWindow() == MainWindow(); }

bool PlatThumbBarAdd(uint32_t shown) {
    assert(PlatOnWindowThread());
    if (!taskbar) return false;
    THUMBBUTTON buttons[kThumbButtonCount];
    FillThumbButtons(buttons, shown);
    const bool added = SUCCEEDED(taskbar->ThumbBarAddButtons(MainWindow(), kThumbButtonCount, buttons));
    // Refused, a toolbar already there keeps the old pictures until the
    // update that follows (ShowAskedThumbButtons).
    if (added) DestroyIcons(retiredIcons);
    return added;
}

void PlatThumbBarUpdate(uint32_t shown) {
    assert(PlatOnWindowThread());
    if (!taskbar) return;
    THUMBBUTTON buttons[kThumbButtonCount];
    FillThumbButtons(buttons, shown);
    taskbar->ThumbBarUpdateButtons(MainWindow(), kThumbButtonCount, buttons);
    DestroyIcons(retiredIcons);
}

void PlatThumbnailTooltip(const char* text) {
    assert(PlatOnWindowThread());
    if (!taskbar) return;
    wchar_t wide[128];
    if (!text || MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, 128) == 0) {
        taskbar->SetThumbnailTooltip(MainWindow(), nullptr);
        return;
    }
    taskbar->SetThumbnailTooltip(MainWindow(), wide);
}

void EndTaskbar() {
    St(ready, 0);
    if (taskbar) taskbar->Release();
    taskbar = nullptr;
    DestroyIcons(thumbIcons);
    DestroyIcons(retiredIcons);
    thumbIconSize = 0;
}
