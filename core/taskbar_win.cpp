#include "core/taskbar_win.h"

#include <shobjidl.h>

#include <cassert>

#include "core/platform.h"
#include "core/shared_word.h"
#include "core/taskbar_progress.h"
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

// Registered by the window thread at its first message, before the window shows.
UINT buttonCreatedMessage = 0;

void RegisterMessages() {
    if (buttonCreatedMessage) return;
    buttonCreatedMessage = RegisterWindowMessageA("TaskbarButtonCreated");
}

// COM is loaded only once the shell says the button exists, so a start-up
// (and a system without the interface) never pays for it.
ITaskbarList3* MakeTaskbarList() {
    HMODULE ole = LoadLibraryA("ole32.dll");
    if (!ole) return nullptr;
    using InitFn = HRESULT(WINAPI*)(LPVOID, DWORD);
    using CreateFn = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    auto init = reinterpret_cast<InitFn>(reinterpret_cast<void (*)()>(GetProcAddress(ole, "CoInitializeEx")));
    auto create = reinterpret_cast<CreateFn>(reinterpret_cast<void (*)()>(GetProcAddress(ole, "CoCreateInstance")));
    if (!init || !create || FAILED(init(nullptr, COINIT_APARTMENTTHREADED))) return nullptr;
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
        if (!taskbar) taskbar = MakeTaskbarList();
        if (taskbar) St(ready, 1);
        stateGiven = kStateNotGiven;  // a new button knows nothing yet
        TaskbarButtonMadeAnew();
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
