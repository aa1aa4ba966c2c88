#include "core/help_page.h"

#include "core/browser_link.h"
#include "core/platform.h"
#include "core/program_handles.h"
#include "core/shared_word.h"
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

}  // namespace

void OpenHelpPage(const char* programFolder) {
    char path[kPathCap];
    TextCopy(path, programFolder, sizeof path);
    TextAppend(path, "ReadMe.htm", sizeof path);
    if (PlatShellOpen(path)) return;
    // The shell also fails for a page that is not there; no browser can show it either.
    if (!PlatFileOpens(path, false)) {
        Tell("The help page, ReadMe.htm, is missing from Jix's folder:\n", programFolder);
        return;
    }
    // The browser's own registration, as a link would start it: the page
    // opens even where no program is tied to .htm files.
    char url[kUrlCap], command[kUrlCap], line[2 * kUrlCap];
    FileUrl(path, url, sizeof url);
    if (url[0] && PlatBrowserCommand(command, sizeof command) && BrowserCommandLine(command, url, line, sizeof line) &&
        PlatRunCommand(line))
        return;
    Tell("No program here opens the help page. Open it in a web browser yourself:\n", path);
}
