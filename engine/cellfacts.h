#pragma once

#include <cstdint>
#include <optional>

#include "cellcoord.h"

// What cell (x, y) is and why, as facts; the words are the user interface's.
struct CellFacts {
    CellCoord cell{-1, -1};
    bool start = false;
    bool end = false;
    // What the cell holds: a wall, a wave number, free, or another value a field file gave.
    enum class Holds : uint8_t { Wall, Number, Free, OtherValue };
    Holds holds = Holds::Free;
    int32_t value = 0;
    // For a cell the current run numbered: the cell whose step numbered it.
    std::optional<CellCoord> from{};
    // For a free cell other than the start: whether the wave can still reach it.
    enum class Reach : uint8_t { None, NotYet, Never };
    Reach reach = Reach::None;
    // The traced path is shown and passes the cell.
    bool onPath = false;

    bool operator==(const CellFacts&) const = default;
};

// The facts of (x, y); nothing for a cell outside the field.
std::optional<CellFacts> FactsOfCell(int32_t x, int32_t y);
