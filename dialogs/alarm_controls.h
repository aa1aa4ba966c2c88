// The alarm controls that the Timer page and the chess clock options share: a
// list of alarm kinds, a box with the file or folder, its "Change" button and
// a "Test" button. Both work on what the controls show, not on the stored
// settings, so an unsaved change can be tried.
#pragma once

#include <cstdint>

#include "core/global_record.h"

// The file chooser for "Audio File" and "Run File", the folder chooser for the
// random kinds; the choice goes into the box. FileChooserOpen() is true meanwhile
// (the ticking thread holds repetitions back). True when something was chosen.
bool ChangeAlarmPath(Handle dialog, int kindId, int fileId);
// Plays the alarm the controls describe, as it would sound at time up.
void TryAlarm(Handle dialog, int kindId, int fileId);
// The kind the list shows; "System Sound" when nothing is selected.
uint32_t SelectedAlarmKind(Handle dialog, int kindId);
// The file box and its "Change" button serve every kind but "System Sound".
void EnableAlarmPath(Handle dialog, uint32_t kind, int fileId, int changeId);
// A number box and the up-down that writes into it go grey together.
void EnableNumberBox(Handle dialog, bool enable, int boxId, int spinId);
// The file chooser serves these kinds; the folder chooser the others.
bool AlarmKindTakesFile(uint32_t kind);
