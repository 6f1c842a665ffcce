#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "wave.h"

// Traces Path from EndPoint back through ever smaller wave numbers and sets PathShown,
// or reports Notice::NoValidPath when the end cell holds no wave number. Repaints either way.
// Path never gets more than FieldWidth x FieldHeight entries, the longest path a wave can
// make; a larger number put on the end cell by a field file is cut to that length.
void TracePath(WaveView& view);

// Why the trace goes from one cell to the next: which of its neighbours, in the rule's order
// (the fixed order for the program's run), hold one less than it and could have numbered it
// by a step the rule allows (from both ends: and belong to its wave), and the first of
// them, which the trace takes.
struct TraceChoice {
    CellCoord from{-1, -1};
    int32_t value = 0;  // what `from` holds
    // Bit i set: the rule's neighbour i lies in the field and holds value - 1.
    uint8_t candidates = 0;
    // The first of those, or -1 when no neighbour holds one less.
    int32_t chosen = -1;
    // The cells of the candidates, in the rule's order: the first `lowerCount` entries.
    std::array<CellCoord, MaxNeighbours> lower{};
    int32_t lowerCount = 0;
    // The cell the trace takes, or (-1, -1).
    CellCoord next() const { return lowerCount > 0 ? lower[0] : CellCoord{-1, -1}; }
};

// The program's own run (run.h) under its established names.

// The choice the trace makes at `from`, a cell inside the field.
TraceChoice TraceChoiceAt(CellCoord from);

// The choices of the path now traced, end cell first: one per entry of Path that has one
// after it. Empty when no path is shown. (A run from both ends has its own member:
// WaveRun::pathChoices.)
std::vector<TraceChoice> PathChoices();
