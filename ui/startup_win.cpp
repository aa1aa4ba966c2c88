// The program's entry: the start-up of the record and the main window, then
// the message loop with its keyboard commands.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "core/platform.h"
#include "core/win_handles_win.h"
#include "dialogs/os_identify.h"
#include "resources/resource.h"
#include "store/data_folder.h"
#include "store/settings_file.h"
#include "ui/command_line.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/main_window_win.h"
#include "ui/window_states.h"

namespace {

const char kClassName[] = "DazUrer";

HICON LoadProgramIcon(HINSTANCE instance, int size) {
    return static_cast<HICON>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDI_JIX), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void RegisterMainClass(HINSTANCE instance) {
    G.smallIcon = AsHandle(LoadProgramIcon(instance, 16));
    G.largeIcon = AsHandle(LoadProgramIcon(instance, 32));
    static WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_BYTEALIGNWINDOW;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = AsWin<HICON>(G.largeIcon);
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = kClassName;
    windowClass.hIconSm = AsWin<HICON>(G.smallIcon);
    RegisterClassExA(&windowClass);
}

HWND CreateMainWindow(HINSTANCE instance) {
    // Created at the small size, centred on the primary screen.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - kSmallWindow.width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - kSmallWindow.height) / 2;
    return CreateWindowExA(0, kClassName, "Jix", WS_OVERLAPPEDWINDOW, x, y, kSmallWindow.width, kSmallWindow.height,
                           nullptr, nullptr, instance, nullptr);
}

void ApplyPlacement(HWND window) {
    if (G.rememberPosition == 1 && PlacementUsable(G.windowPlacement)) {
        WINDOWPLACEMENT wp{};
        static_assert(sizeof wp == sizeof G.windowPlacement);
        std::memcpy(&wp, &G.windowPlacement, sizeof wp);
        SetWindowPlacement(window, &wp);
    } else {
        ShowWindow(window, SW_SHOW);
    }
}

void RunMessageLoop(HWND window) {
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_KEYDOWN) {
            // Keys are looked at before any window sees them, whichever control has the focus.
            KeyAction action = TranslateKeyCommand(static_cast<uint32_t>(message.wParam), CtrlHeld(GetKeyState(VK_CONTROL)));
            if (!ApplyKeyAction(action)) IsDialogMessageA(window, &message);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    G.moduleInstance = AsHandle(instance);
    ChooseDataFolder();
    LoadSettings();
    InitCommonControls();
    char osName[128];
    G.layeredWindowsSupported = SupportsLayeredWindows(IdentifyThisOs(osName, sizeof osName)) ? 1 : 0;

    RegisterMainClass(instance);
    HWND window = CreateMainWindow(instance);
    G.mainWindow = AsHandle(window);
    if (G.transparent == 1 && G.layeredWindowsSupported == 1) SetTransparency(G.transparencyAlpha);
    ApplyPlacement(window);
    SetOnTop(G.onTopTimer);
    ReadCommandLine(GetCommandLineA());
    BuildSystemMenu();

    RunMessageLoop(window);
    PlatDeleteObject(G.viewsBitmap);
    ExitProcess(0);
}
