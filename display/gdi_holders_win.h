// Small RAII holders for GDI: each creates or selects one thing and gives it
// back at the end of its scope, so no early return leaks a font or a DC.
#pragma once

#include <windows.h>

// A font made for one paint or one dialog.
class FontHolder {
public:
    FontHolder(int height, int weight, const char* face)
        : font_(CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face)) {}
    ~FontHolder() {
        if (font_) DeleteObject(font_);
    }
    FontHolder(const FontHolder&) = delete;
    FontHolder& operator=(const FontHolder&) = delete;
    HFONT get() const { return font_; }

private:
    HFONT font_;
};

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

// Selects an object into a DC and restores the previous one.
class SelectHolder {
public:
    SelectHolder(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? SelectObject(dc, object) : nullptr) {}
    ~SelectHolder() {
        if (old_) SelectObject(dc_, old_);
    }
    SelectHolder(const SelectHolder&) = delete;
    SelectHolder& operator=(const SelectHolder&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A memory DC compatible with another one.
class MemoryDc {
public:
    explicit MemoryDc(HDC like) : dc_(CreateCompatibleDC(like)) {}
    ~MemoryDc() {
        if (dc_) DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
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
