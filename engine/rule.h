#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "board.h"
#include "cellcoord.h"

// The most neighbours a rule may name: a step's facts and a trace's choices keep one entry
// for each, and a choice's candidates are the bits of one byte.
inline constexpr int32_t MaxNeighbours = 8;

// The eight neighbours in the one order that the wave and the trace share:
// the column to the left top to bottom, then above and below, then the column to the right.
inline constexpr std::array<CellCoord, 8> NeighbourOffsets{{
    {-1, -1},
    {-1, 0},
    {-1, 1},
    {0, -1},
    {0, 1},
    {1, -1},
    {1, 0},
    {1, 1},
}};

// How a wave spreads: the neighbours a cell has, as offsets in the order the wave looks at
// them (and the trace takes the first of a tie), and a test of whether the step from a cell
// to one of its neighbours is allowed at all. Without a test every step is, and the wave
// enters any free neighbour; with one, a free neighbour that the test refuses is left for
// another cell to reach.
struct WaveRule {
    using StepTest = bool (*)(const Board& board, CellCoord from, CellCoord to);

    // Which waiting cell a step takes.
    enum class Take : uint8_t {
        Oldest,  // first in, first out: the wave, whose numbers are distances
        Newest,  // last in, first out: the queue used as a stack
    };

    std::array<CellCoord, MaxNeighbours> offsets{};
    int32_t count = 0;
    StepTest allows = nullptr;
    Take take = Take::Oldest;
    // The wave starts from the end as well as from the start, and stops where the two meet.
    bool fromBothEnds = false;

    std::span<const CellCoord> neighbours() const {
        return std::span<const CellCoord>(offsets.data(), static_cast<std::size_t>(count));
    }
    // Whether `to` is a neighbour of `from` under this rule.
    bool joins(CellCoord from, CellCoord to) const {
        for (const CellCoord d : neighbours()) {
            if (from.x + d.x == to.x && from.y + d.y == to.y) {
                return true;
            }
        }
        return false;
    }
    bool admits(const Board& board, CellCoord from, CellCoord to) const {
        return allows == nullptr || allows(board, from, to);
    }
};

// The program's rule: the eight neighbours in their fixed order, every step allowed.
inline constexpr WaveRule EightNeighbours{NeighbourOffsets, 8, nullptr};

// The four side neighbours, in the eight's order: left, above, below, right.
inline constexpr WaveRule SideNeighbours{{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}}, 4, nullptr};

// A diagonal step is refused between two walls (or other values below 0) that touch at
// a corner; a side step always passes, since one of the two cells it tests is its target.
inline bool NoSqueezeBetweenWalls(const Board& board, CellCoord from, CellCoord to) {
    return !(board.cells[from.x][to.y] < 0 && board.cells[to.x][from.y] < 0);
}

// The eight neighbours, without the diagonal squeeze between two walls.
inline constexpr WaveRule EightNoSqueeze{NeighbourOffsets, 8, NoSqueezeBetweenWalls};

// The eight neighbours taken clockwise from the cell above.
inline constexpr WaveRule EightClockwise{
    {{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}}, 8, nullptr};
