#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
    std::optional<CellCoord> from;
    // For a free cell other than the start: whether the wave can still reach it.
    enum class Reach : uint8_t { None, NotYet, Never };
    Reach reach = Reach::None;
    // The traced path is shown and passes the cell.
    bool onPath = false;
};

// The facts of (x, y); nothing for a cell outside the field.
std::optional<CellFacts> FactsOfCell(int32_t x, int32_t y);

// The facts in English, in one line, for callers without the user interface: its
// coordinates, then whichever of these apply, joined by ", ":
//   "the start", "the end";
//   "a wall"; "wave number N" and, for a cell the current run numbered, "from (x, y)", the
//   cell whose step numbered it; for a free cell the run has not reached, "not reached yet"
//   while the wave can still go on and "not reachable" once it has completed (the start
//   before the seeding says only "the start"); for another value a field file gave,
//   "value N, never entered by the wave";
//   "on the path" while the traced path is shown and passes the cell.
// E.g. "(5, 3): wave number 4, from (4, 2)", "(9, 9): the end, wave number 12, from (8, 8),
// on the path". An empty text for a cell outside the field.
std::string DescribeCell(int32_t x, int32_t y);
