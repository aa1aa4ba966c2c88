#pragma once

void LoadDefaults();
void ApplySimpleMode();  // also applies the on-top state and repaints when there is a window
