// The Keys page's logic over its controls (dialog_controls.h): a hot-key
// field, Clear and a message per action, and the box "Start Jix when I sign
// in". What the page holds reaches the record, the registrations and the
// registry only when the sheet's OK applies it: Cancel changes nothing.
#pragma once

#include "core/global_record.h"

void KeysPageCreate(Handle page);  // tooltips, then the stored keys, their messages and the box
// A hot-key field's combination changed: kept, or refused with a word beside it.
void KeysPageFieldChanged(Handle page, int id);
void KeysPageCommand(Handle page, int id);  // Clear 1720..1724, Help 1701; other ids do nothing
void KeysPageApply(Handle page);            // OK: the keys stored and registered anew, the Run value written
