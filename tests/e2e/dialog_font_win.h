// Dialog templates with another font: a copy of a template whose face and
// size are switched, and Windows' dialog faces or their nearest stand-ins
// among the faces the Wine prefix has.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// A copy of an extended dialog template (DIALOGEX with a FONT) with its font
// switched to face at points; empty for any other template.
std::vector<BYTE> WithFont(const std::vector<BYTE>& dialogTemplate, const char* face, WORD points);

struct Face {
    std::string name;
    WORD points = 0;
};

// A dialog font's base units at 96 DPI, as the dialog manager measures them:
// the mean width of the 52 letters and the cell height.
SIZE BaseUnits(const char* face, int points);
// face at points when the prefix has it; else the installed face and size
// whose base units at 96 DPI come nearest to units.
Face WindowsFace(const char* face, WORD points, SIZE units);

}  // namespace e2e
