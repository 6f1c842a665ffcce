#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "cellcoord.h"
#include "field.h"
#include "rule.h"

// Fresh exercise fields from a 64-bit seed and a difficulty. The same seed and difficulty give
// the same field on every platform and with every compiler: the random numbers come from the
// generator's own SplitMix64, and no standard distribution, whose results differ between
// standard libraries, is used.
//
// A difficulty is a profile of what makes a wave hard to follow by hand. A field is made in
// the difficulty's style, measured, and kept only when every measure fits the profile;
// otherwise the next attempt takes the generator's next numbers. The end is always reached
// by the wave, and the start and the end are free cells, never the same one.
//
// The measures (FieldMeasures), and their profiles, where L is the longer side:
//
//   measure                  easy            medium            hard
//   size                     6x5 to 8x6      9x7 to 11x8       12x9 to 14x10
//   style                    single walls,   wall segments     rooms joined by
//                            no two touching and single walls  corridors cut in rock
//                            at a corner only
//   walls, share of cells    5% to 20%       12% to 30%        30% to 60%
//   waves from start to end  L/2 to L        L to 2L           L to 4L
//   longest queue            at most area/4  at most area/3    any
//   ties on the traced path  at most L/2     at least 1        at least 1 and L/5
//   squeezes                 none            at most area/40   at least 1
//
// waves: the steps from the start to the end, the end's wave number less one (the traced
// path's length, by a rule of one's own). Longest queue:
// the most cells waiting at once while the wave runs to its end. Ties: cells of the traced
// path, the start left out, with two or more neighbours holding one less, where the trace
// picks the first in the wave's order. Squeezes: diagonal steps between two numbered cells
// whose two shared neighbours are both walls.
//
// A size of one's own (6 to 50 a side) keeps the difficulty's style and the profile's
// relative measures; only the size row is the caller's. A rule of one's own measures the
// field by that rule's run: its waves, queue and ties (the squeezes are the field's).

enum class Difficulty : uint8_t { Easy, Medium, Hard };

// "easy", "medium", "hard"; the names of the command line and of file names.
std::string_view DifficultyName(Difficulty difficulty);
std::optional<Difficulty> DifficultyNamed(std::string_view name);

struct FieldMeasures {
    int32_t width = 0;
    int32_t height = 0;
    int32_t walls = 0;
    bool reached = false;  // the wave numbers the end
    int32_t waves = 0;     // the traced path's length; 0 when not reached
    int32_t longestQueue = 0;
    int32_t ties = 0;
    int32_t squeezes = 0;
};

// Runs a wave of its own by `rule` over `cells` (0 free, -1 wall, column first) from `start`
// and measures it as the profiles do; leaves the program's field, queue and flags alone.
FieldMeasures MeasureField(const CellGrid& cells, CellCoord start, CellCoord end,
                           const WaveRule& rule = EightNeighbours);

// Whether `m` fits the profile of `difficulty`; the size row is checked only when `ownSize`
// is false.
bool FitsProfile(const FieldMeasures& m, Difficulty difficulty, bool ownSize = false);

struct GeneratedField {
    CellGrid cells;  // 0 free, -1 wall
    CellCoord start{-1, -1};
    CellCoord end{-1, -1};
};

// The field of `seed` at `difficulty`, its size the profile's, measured by `rule`.
GeneratedField GenerateField(uint64_t seed, Difficulty difficulty,
                             const WaveRule& rule = EightNeighbours);

// The same at a size of one's own, each side clamped to 6 to MaxFieldSide.
GeneratedField GenerateField(uint64_t seed, Difficulty difficulty, int32_t width, int32_t height,
                             const WaveRule& rule = EightNeighbours);

// Exercise `number` (from 1) of a series that starts at `seed`: the field of seed + number - 1,
// so that each exercise has a seed of its own and the next one is a seed further.
uint64_t ExerciseSeed(uint64_t seed, int32_t number);
