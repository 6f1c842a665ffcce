#pragma once

#include <cstdint>
#include <string>

// What cell (x, y) is and why, in one line for a tooltip or a screen reader: its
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
