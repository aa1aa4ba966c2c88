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

// A font, deleted when the holder goes or takes another: replace it only
// once no control draws with the old one.
class FontHolder {
public:
    FontHolder() = default;
    explicit FontHolder(HFONT font) : font_(font) {}
    ~FontHolder() { reset(); }
    FontHolder(const FontHolder&) = delete;
    FontHolder& operator=(const FontHolder&) = delete;
    HFONT get() const { return font_; }
    void reset(HFONT font = nullptr) {
        if (font_ && font_ != font) DeleteObject(font_);
        font_ = font;
    }

private:
    HFONT font_ = nullptr;
};

// An icon, destroyed when the holder goes or takes another: replace it only
// once the window shows the new one.
class IconHolder {
public:
    IconHolder() = default;
    explicit IconHolder(HICON icon) : icon_(icon) {}
    ~IconHolder() { reset(); }
    IconHolder(const IconHolder&) = delete;
    IconHolder& operator=(const IconHolder&) = delete;
    HICON get() const { return icon_; }
    void reset(HICON icon = nullptr) {
        if (icon_ && icon_ != icon) DestroyIcon(icon_);
        icon_ = icon;
    }

private:
    HICON icon_ = nullptr;
};
