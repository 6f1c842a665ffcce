#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cellcoord.h"

// The cells of a field, stored in one block column by column and addressed
// cells[x][y] (column first). Cell values: 0 free, -1 wall, 1 or more a wave number;
// other negative values come only from field files and are never entered by the wave.
struct CellGrid {
    std::vector<int32_t> cells;
    int32_t columns = 0;
    int32_t rows = 0;

    int32_t* operator[](int32_t x) { return cells.data() + static_cast<std::size_t>(x) * rows; }
    const int32_t* operator[](int32_t x) const {
        return cells.data() + static_cast<std::size_t>(x) * rows;
    }
    // Re-dimensions to width x height with every cell 0.
    void redim(int32_t width, int32_t height);
};

// What a wave runs over, and what a field file holds: the cells, their size, and the start
// and the end, either of which may lie outside the cells (a point not set is (-1, -1)).
struct Board {
    int32_t width = 0;
    int32_t height = 0;
    CellGrid cells;
    CellCoord start{0, 0};
    CellCoord end{0, 0};

    // 0 <= x < width and 0 <= y < height. Inline: the wave asks it for every neighbour, and
    // as unsigned numbers, where a negative one is past any size, it takes one test a side.
    bool inside(int32_t x, int32_t y) const {
        return static_cast<uint32_t>(x) < static_cast<uint32_t>(width) &&
               static_cast<uint32_t>(y) < static_cast<uint32_t>(height);
    }
    bool inside(CellCoord c) const { return inside(c.x, c.y); }
    // The cells hold exactly width x height values.
    bool sizesAgree() const { return cells.columns == width && cells.rows == height; }
    // Both the start and the end lie inside: what a wave needs before it can start.
    bool pointsInside() const { return inside(start) && inside(end); }
};
