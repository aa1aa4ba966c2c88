/*
 * Lets the user edit one key combination per action, and the sign-in start, on a working copy.
 * Creating the page loads the stored keys into the shared array pending, and field changes and
 * Clear alter only that array. A typed combination is judged by itself first, then compared with
 * the other actions' pending keys, and is either kept or replaced in the field by the last
 * accepted one. Applying the page stores the whole array, registers the keys and passes on the
 * sign-in box.
 */
#include "dialogs/keys_page.h"

#include "core/help_page.h"
#include "core/hot_keys.h"
#include "core/platform.h"
#include "core/sign_in_start.h"
#include "core/text_ops.h"
#include "dialogs/dialog_controls.h"
#include "resources/resource.h"
#include "store/data_folder.h"

namespace {

// The row number is the action's number, and the label also completes the "Already the key of"
// message. A missing row would still compile but leave null texts.
constexpr struct {
    const char* label;
    const char* tooltip;
} kRows[kHotKeyActions] = {
    {"Start / Stop", "Starts and stops the current view from any program, as the Start button does"},
    {"Reset", "Resets the current view from any program, as the Reset button does"},
    {"Show / Hide Jix", "Brings Jix to the front, or hides it to the tray (or the taskbar) when it is in front"},
    {"Quick Set", "Opens the quick-set popup at the pointer, for the current view"},
    {"Stop the Alarm", "Answers the time-up of every view whose time is up and ends the sound"},
};

constexpr const char* kSignInTooltip =
    "Starts this Jix.exe when you sign in to Windows (the Run value \"Jix\" of your own registry)";
constexpr const char* kOtherCopyNote = "set for another copy of Jix";

// What the page holds until OK; one sheet at a time, on the window thread.
HotKey pending[kHotKeyActions];

// The controls of each kind must have consecutive ids in the order of the actions: action 2 has
// its field at IDC_KEYS_FIELD_FIRST + 2.
int Field(uint32_t action) { return IDC_KEYS_FIELD_FIRST + static_cast<int>(action); }
int Message(uint32_t action) { return IDC_KEYS_MESSAGE_FIRST + static_cast<int>(action); }

void ShowInField(Handle page, uint32_t action) {
    DlgSetHotKey(page, Field(action), pending[action].modifiers, pending[action].key);
}

// The word beside a kept combination: whether another program holds it.
void TellHeld(Handle page, uint32_t action) {
    // The text starts empty so that a combination nobody else holds also clears the word left by
    // an earlier refusal.
    char text[160] = "";
    if (HotKeyHeldElsewhere(pending[action])) HeldElsewhereText(pending[action], text, sizeof text);
    DlgSetText(page, Message(action), text);
}

// Leaves pending alone, so the field goes back to the last accepted combination.
void Refuse(Handle page, uint32_t action, const char* word) {
    DlgSetText(page, Message(action), word);
    // The field shows what OK will keep.
    ShowInField(page, action);
}

void OpenHelp() { OpenHelpPage(Folders().programFolder); }

}  // namespace

void KeysPageCreate(Handle page) {
    for (uint32_t a = 0; a < kHotKeyActions; ++a) {
        DlgAddTooltip(page, Field(a), kRows[a].tooltip);
        DlgAddTooltip(page, IDC_KEYS_CLEAR_FIRST + static_cast<int>(a), "No key for this action");
        pending[a] = StoredHotKey(a);
        ShowInField(page, a);
        char text[160] = "";
        // On opening, the action's recorded status decides; TellHeld instead asks about the
        // combination just typed.
        if (HotKeyStatusOf(a) == kHotKeyTaken) HeldElsewhereText(pending[a], text, sizeof text);
        DlgSetText(page, Message(a), text);
    }
    DlgAddTooltip(page, IDC_KEYS_SIGN_IN, kSignInTooltip);
    DlgAddTooltip(page, IDC_KEYS_HELP, "Shows help file");
    const SignInStart signIn = ReadSignInStart();
    // Another copy's entry leaves the box unticked and shows the note instead.
    DlgSetCheck(page, IDC_KEYS_SIGN_IN, signIn == kSignInThisCopy);
    DlgSetText(page, IDC_KEYS_SIGN_IN_NOTE, signIn == kSignInOtherCopy ? kOtherCopyNote : "");
}

void KeysPageFieldChanged(Handle page, int id) {
    const int index = id - IDC_KEYS_FIELD_FIRST;
    // The dialog procedure passes on the id of whichever control sent the change, so ids outside
    // the hot-key fields end here.
    if (index < 0 || index >= static_cast<int>(kHotKeyActions)) return;
    const uint32_t action = static_cast<uint32_t>(index);
    HotKey typed;
    DlgGetHotKey(page, id, &typed.modifiers, &typed.key);
    // Modifiers held with no key yet: the combination is still being typed.
    if (typed.key == 0 && typed.modifiers != 0) return;
    const HotKeyVerdict verdict = JudgeHotKey(typed);
    if (const char* word = RefusalText(verdict)) return Refuse(page, action, word);
    // The comparison uses pending, not the stored keys: a combination just cleared from one action
    // can go to another before OK. A result of kHotKeyActions or more means that no other action
    // has it.
    const uint32_t other = HotKeyTakenBy(pending, action, typed);
    if (other < kHotKeyActions) {
        // The longest label has 15 characters, which makes 34 with the prefix, well within the 80
        // bytes.
        char word[80] = "Already the key of ";
        TextAppend(word, kRows[other].label);
        return Refuse(page, action, word);
    }
    pending[action] = typed;
    TellHeld(page, action);
}

void KeysPageCommand(Handle page, int id) {
    // Help has to be tested first: its id lies outside the Clear range, so the index check below
    // would drop it.
    if (id == IDC_KEYS_HELP) return OpenHelp();
    const int index = id - IDC_KEYS_CLEAR_FIRST;
    if (index < 0 || index >= static_cast<int>(kHotKeyActions)) return;
    const uint32_t action = static_cast<uint32_t>(index);
    // A default HotKey stands for no key; like a typed one, it is stored only by KeysPageApply.
    pending[action] = HotKey{};
    ShowInField(page, action);
    DlgSetText(page, Message(action), "");
}

void KeysPageApply(Handle page) {
    // Every key is stored before the one registration. RegisterHotKeys takes no keys as arguments,
    // so calling it inside the loop would have it run with old and new keys mixed.
    for (uint32_t a = 0; a < kHotKeyActions; ++a) StoreHotKey(a, pending[a]);
    RegisterHotKeys();
    ApplySignInStart(DlgGetCheck(page, IDC_KEYS_SIGN_IN));
}
