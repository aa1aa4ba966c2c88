#pragma once

// Makes a settings block read from a file safe to use: every text ends
// inside its field and every index, enumeration and interval is in range.
// Valid values are left exactly as they are.
void MakeBlockSafe();
