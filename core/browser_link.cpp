/*
 * Turns a file path into a file: URL and fits a URL into a browser's command template. Both
 * functions scan their input once and append through one bounded writer, which remembers an
 * overflow and at the end leaves either the whole text or an empty one.
 */
#include "core/browser_link.h"

namespace {

bool Plain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/' || c == ':';
}

// Appends to a fixed buffer; remembers when something did not fit.
struct Writer {
    char* out;
    size_t cap;
    size_t n = 0;
    bool fits = true;
    void Put(char c) {
        // One byte is kept for the terminator, so a cap of 4 takes three characters. Once full, n
        // stays put and every later Put fails too.
        if (n + 1 < cap) {
            out[n++] = c;
        } else {
            fits = false;
        }
    }
    void Put(const char* text) {
        while (*text) Put(*text++);
    }
    bool End() {
        out[fits ? n : 0] = '\0';
        return fits;
    }
};

}  // namespace

void FileUrl(const char* path, char* url, size_t cap) {
    if (cap == 0) return;
    static const char kHex[] = "0123456789ABCDEF";
    Writer w{url, cap};
    // A network path keeps its host after the two slashes; a drive path has an empty host.
    const bool network = path[0] == '\\' && path[1] == '\\';
    w.Put("file://");
    if (network) {
        path += 2;
    } else {
        w.Put('/');
    }
    for (; *path; ++path) {
        const unsigned char c = static_cast<unsigned char>(*path);
        if (c == '\\') {
            w.Put('/');
        } else if (Plain(c)) {
            w.Put(static_cast<char>(c));
        } else {
            // Two hex digits, high half first: a space, 0x20, gives %20.
            w.Put('%');
            w.Put(kHex[c >> 4]);
            w.Put(kHex[c & 15]);
        }
    }
    w.End();
}

bool BrowserCommandLine(const char* command, const char* url, char* out, size_t cap) {
    if (cap == 0) return false;
    Writer w{out, cap};
    bool placed = false;
    for (const char* p = command; *p; ++p) {
        if (*p != '%') {
            w.Put(*p);
        } else if (p[1] == '1' || p[1] == 'l' || p[1] == 'L') {
            w.Put(url);
            placed = true;
            ++p;
        } else if (p[1] == '%') {
            w.Put('%');
            ++p;
        } else if (p[1]) {
            ++p;  // %*, %2, %I...: nothing of ours to give them
        }
    }
    // Tested before the URL is added, so a blank result, as from a command of just "%*", never
    // becomes a line holding the URL alone.
    if (w.n == 0) {
        out[0] = '\0';
        return false;
    }
    if (!placed) {
        w.Put(" \"");
        w.Put(url);
        w.Put('"');
    }
    return w.End();
}
