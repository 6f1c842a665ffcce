#pragma once

#include <cstdint>
#include <vector>

#include "wave.h"

inline constexpr const char* NoValidPathMessage = "No valid path exists!";

// Traces Path from EndPoint back through ever smaller wave numbers and sets PathShown,
// or reports NoValidPathMessage when the end cell holds no wave number. Repaints either way.
// Path never gets more than FieldWidth x FieldHeight entries, the longest path a wave can
// make; a larger number put on the end cell by a field file is cut to that length.
void TracePath(WaveView& view);

// Why the trace goes from one cell to the next: which of its neighbours, in the fixed order,
// hold one less than it, and the first of them, which the trace takes.
struct TraceChoice {
    CellCoord from{-1, -1};
    int32_t value = 0;  // what `from` holds
    // Bit i set: NeighbourOffsets[i] lies in the field and holds value - 1.
    uint8_t candidates = 0;
    // The first of those, or -1 when no neighbour holds one less.
    int32_t chosen = -1;
    // The cell the trace takes, or (-1, -1).
    CellCoord next() const;
};

// The choice the trace makes at `from`, a cell inside the field.
TraceChoice TraceChoiceAt(CellCoord from);

// The choices of the path now traced, end cell first: one per entry of Path that has one
// after it. Empty when no path is shown.
std::vector<TraceChoice> PathChoices();
