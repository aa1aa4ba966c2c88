// Starting Jix at sign-in: a value named "Jix" in the user's own Run key
// holding the quoted path of this Jix.exe. The registry is the truth; these
// rules read and change it through the platform seam.
#pragma once

#include <cstddef>

enum SignInStart : int {
    kSignInOff,        // no value
    kSignInThisCopy,   // the value names this program
    kSignInOtherCopy,  // it names another path (the folder was moved, or another copy)
};

// What a Run value names, for a program at programPath: the path inside its
// quotes (or the whole value, unquoted), compared without regard to case,
// as Windows compares paths.
SignInStart JudgeRunValue(const char* value, const char* programPath);
// The value that starts the program at programPath: the path in quotes.
void RunValueFor(const char* programPath, char* out, size_t cap);

SignInStart ReadSignInStart();  // the value as the registry holds it now, for this program
// Makes the registry say `wanted`: ticked writes this program's value (over
// another copy's); unticked removes the value only when it names this
// program, since another copy's value is that copy's setting. False when the
// registry refused, after telling the user so.
bool ApplySignInStart(bool wanted);
