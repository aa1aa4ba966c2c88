/*
 * Builds the About sheet's text and answers its controls, working through the dialog and platform
 * helpers so that no window call is made directly. AboutFill sets up the page list and shows the
 * first page; from then on AboutCommand reads the selected page back from the list, so no copy of
 * it is kept here. The folders and the reason for them are read afresh from Folders() each time a
 * page is shown.
 */
#include "dialogs/about_sheet.h"

#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/open_dialogs.h"
#include "resources/resource.h"
#include "store/data_folder.h"

namespace {

// In the order of the page list.
constexpr const char* kPageNames[] = {"Prog Dirs", "Diagnostics"};
// Taken from the name table, so ShownPage's range check follows when a page is added;
// AboutPageText still needs a branch for it.
constexpr int kPageCount = static_cast<int>(sizeof kPageNames / sizeof kPageNames[0]);

constexpr const char* kOpenDirsTip =
    "Opens the directory where the program was installed as well as the directory where the "
    "program data is stored.";

// A folder field is read up to its own size, terminated or not.
void AppendFolder(char* out, size_t cap, const char (&folder)[sizeof Folders().programFolder]) {
    // The extra byte leaves room for a terminator when the folder fills its whole field.
    char copy[sizeof folder + 1];
    TextCopy(copy, folder, sizeof copy);
    TextAppend(out, copy, cap);
}

// Why the data folder is the one it is, and whether the settings file there
// takes this session's changes.
void AppendReason(char* out, size_t cap) {
    switch (Folders().reason) {
        case kDataAskedByMarker:
            TextAppend(out, "\r\n\r\nThe application-data folder, as DefSet.txt beside the program asks.", cap);
            break;
        case kDataProgramFolderShut:
            TextAppend(out,
                       "\r\n\r\nThe application-data folder, because the program's folder cannot be written "
                       "to.",
                       cap);
            break;
        default: TextAppend(out, "\r\n\r\nThe program's own folder.", cap); break;
    }
    char settings[sizeof Folders().dataFolder + 16];
    TextCopy(settings, Folders().dataFolder, sizeof settings);
    // The name is joined straight on, so dataFolder must end in its own separator. Its 11
    // characters and the terminator fit in the 16 spare bytes.
    TextAppend(settings, "dJixSet.dat", sizeof settings);
    if (PlatFileReadOnly(settings))
        TextAppend(out, " The settings file there is read-only: changes are not kept.", cap);
}

// No selection, or a row past the names, counts as the first page.
int ShownPage(Handle sheet) {
    int page = DlgListSelection(sheet, IDC_ABOUT_PAGE_LIST);
    return page >= 0 && page < kPageCount ? page : kAboutProgDirs;
}

}  // namespace

bool AboutClaim() { return Claim(Opened().about, 0, 1); }

// Runs twice for a sheet closed by "Close": in AboutCommand and again once the dialog call
// returns. The second store of 0 changes nothing.
void AboutRelease() { St(Opened().about, 0); }

size_t AboutPageText(int page, const char* systemName, char* out, size_t cap) {
    if (cap == 0) return 0;
    // The appends below continue from a terminator, so the buffer must start as an empty text.
    out[0] = '\0';
    if (page == kAboutProgDirs) {
        TextAppend(out, "Location of program:\r\n", cap);
        AppendFolder(out, cap, Folders().programFolder);
        TextAppend(out, "\r\n\r\nWhere program stores user data:\r\n", cap);
        AppendFolder(out, cap, Folders().dataFolder);
        AppendReason(out, cap);
    } else if (page == kAboutDiagnostics) {
        TextAppend(out, systemName ? systemName : "", cap);
    }
    return TextLength(out, cap);
}

void AboutShowPage(Handle sheet, int page, const char* systemName) {
    char text[kAboutTextSize];
    AboutPageText(page, systemName, text, sizeof text);
    DlgSetText(sheet, IDC_ABOUT_TEXT, text);
    // Button 3 opens the folders; on the other page it has nothing to do.
    if (page == kAboutProgDirs) DlgSetText(sheet, IDC_ABOUT_OPEN_DIRS, "Open Dirs");
    DlgShow(sheet, IDC_ABOUT_OPEN_DIRS, page == kAboutProgDirs);
}

void AboutFill(Handle sheet, const char* systemName) {
    DlgListClear(sheet, IDC_ABOUT_PAGE_LIST);
    for (const char* name : kPageNames) DlgListAdd(sheet, IDC_ABOUT_PAGE_LIST, name);
    DlgListSelect(sheet, IDC_ABOUT_PAGE_LIST, kAboutProgDirs);
    // Once per opening: the tooltip control would keep a second copy.
    DlgAddTooltip(sheet, IDC_ABOUT_OPEN_DIRS, kOpenDirsTip);
    AboutShowPage(sheet, kAboutProgDirs, systemName);
}

bool AboutCommand(Handle sheet, int id, const char* systemName) {
    switch (id) {
        case IDC_ABOUT_PAGE_LIST: AboutShowPage(sheet, ShownPage(sheet), systemName); return false;
        case IDC_ABOUT_OPEN_DIRS:
            if (ShownPage(sheet) != kAboutProgDirs) return false;
            PlatShellOpen(Folders().programFolder);
            PlatShellOpen(Folders().dataFolder);
            // ShownPage also answers kAboutProgDirs when nothing is selected, so the list is set
            // to agree with the page shown.
            DlgListSelect(sheet, IDC_ABOUT_PAGE_LIST, kAboutProgDirs);
            AboutShowPage(sheet, kAboutProgDirs, systemName);
            return false;
        case IDC_ABOUT_CLOSE: AboutRelease(); return true;
        default:
            // Esc arrives as IDCANCEL and is ignored: only "Close" closes the sheet.
            return false;
    }
}
