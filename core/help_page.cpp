#include "core/help_page.h"

#include "core/browser_link.h"
#include "core/platform.h"
#include "core/program_handles.h"
#include "core/shared_word.h"
#include "core/text_encoding.h"
#include "core/text_ops.h"
#include "core/window_calls.h"

namespace {

constexpr size_t kPathCap = 1024;
// Every byte may become three in the URL.
constexpr size_t kUrlCap = 3 * kPathCap + 16;

void Tell(const char* first, const char* where) {
    char text[kPathCap + 200];
    TextCopy(text, first);
    TextAppend(text, where);
    AskPrompt(PromptKind::kLongText, text, "OK", "", Ld(Handles().mainWindow) != 0);
}

// A browser reads the %XX of a file: URL as UTF-8; where the system does not
// give this process the UTF-8 code page its manifest asks for, the path is
// in the ANSI one and must be turned into UTF-8 first.
const char* Utf8Path(const char* path, char* utf8, size_t cap) {
    const uint32_t page = PlatProcessCodePage();
    if (page == kUtf8CodePage) return path;
    bool lost = false;
    const size_t n = PlatConvertText(page, kUtf8CodePage, path, TextLength(path, kPathCap), utf8, cap - 1, &lost);
    if (n == 0 || lost) return path;
    utf8[n] = '\0';
    return utf8;
}

}  // namespace

void OpenHelpPage(const char* programFolder) {
    char path[kPathCap];
    TextCopy(path, programFolder, sizeof path);
    TextAppend(path, "ReadMe.htm", sizeof path);
    if (PlatShellOpen(path)) return;
    // The shell also fails for a page that is not there; no browser can show it either.
    if (!PlatFileOpens(path, false)) {
        Tell("The help page, ReadMe.htm, is missing from Jix's folder:\r\n", programFolder);
        return;
    }
    // The browser's own registration, as a link would start it: the page
    // opens even where no program is tied to .htm files.
    char utf8[3 * kPathCap];
    char url[kUrlCap], command[kUrlCap], line[2 * kUrlCap];
    FileUrl(Utf8Path(path, utf8, sizeof utf8), url, sizeof url);
    if (url[0] && PlatBrowserCommand(command, sizeof command) && BrowserCommandLine(command, url, line, sizeof line) &&
        PlatRunCommand(line))
        return;
    Tell("No program here opens the help page. Open it in a web browser yourself:\r\n", path);
}
