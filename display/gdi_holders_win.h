// Small RAII holders for GDI: each creates or takes one thing and gives it
// back at the end of its scope, so no early return leaks a brush or a DC.
#pragma once

#include <windows.h>

// A solid brush for one fill.
class BrushHolder {
public:
    explicit BrushHolder(COLORREF colour) : brush_(CreateSolidBrush(colour)) {}
    ~BrushHolder() {
        if (brush_) DeleteObject(brush_);
    }
    BrushHolder(const BrushHolder&) = delete;
    BrushHolder& operator=(const BrushHolder&) = delete;
    HBRUSH get() const { return brush_; }

private:
    HBRUSH brush_;
};

// BeginPaint / EndPaint.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window, &ps_); }
    ~PaintScope() { EndPaint(window_, &ps_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// GetDC / ReleaseDC.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};
