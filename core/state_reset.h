// Runtime state lives with the module that owns it. Each owner registers
// how to put its state back to the program's start, so that one call
// (ResetGlobalRecord) resets the whole program for a test, whichever floor
// the owner sits on.
#pragma once

// Adds reset to those ResetOwnedState runs; returns true (false only when
// the fixed table is full), so that an owner can register from the
// initialiser of a namespace-scope constant.
bool RegisterStateReset(void (*reset)());

// Runs every registered reset.
void ResetOwnedState();
