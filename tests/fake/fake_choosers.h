// The tests' file and folder choosers: each call is recorded with what the
// logic started it from and what FileChooserOpen() read meanwhile, and answers
// as scripted (by default as a cancelled chooser).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/global_record.h"

namespace fake {

struct ChooserShown {
    bool folder;  // the folder chooser, not the file chooser
    Handle owner;
    bool fromDocuments;    // file chooser started in the documents folder (no start file)
    std::string start;     // the start file or folder
    uint32_t chooserOpen;  // FileChooserOpen() while it was shown
};

void ResetChoosers();
// The next chooser answers with path (chosen) or as cancelled (!chosen).
void ScriptChooser(bool chosen, const std::string& path = "");
std::vector<ChooserShown> ChoosersShown();

}  // namespace fake
