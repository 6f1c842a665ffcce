#pragma once

#include <cstdint>

// A cell of the field: x is the column (0 at the left), y the row (0 at the top).
// (-1, -1) stands for a point that is not set.
struct CellCoord {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const CellCoord&, const CellCoord&) = default;
};
