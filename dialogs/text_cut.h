// Cutting a text read from a control to its field without splitting a
// character of a double-byte code page.
#pragma once

#include <cstddef>

// The length of the longest run of whole characters among the first n bytes
// of text; isLead tells a lead byte (whose character takes two bytes).
size_t WholeCharacters(const char* text, size_t n, bool (*isLead)(unsigned char));
