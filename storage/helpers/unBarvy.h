#pragma once
// The colour type of the document's colour settings and of the item grids.

#include <cstdint>

// A colour as $00BBGGRR; system colours have the top bit set.
using TColor = std::uint32_t;
