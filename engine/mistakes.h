#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "board.h"
#include "cellcoord.h"
#include "practice.h"
#include "rules.h"

// The known wrong rules a learner's answer may follow, and the matching of an answer to them.
// Each wrong rule is what the step (or the path) would have been had the learner's idea of
// the wave been that rule, worked out from the state the run stood in before the step: the
// wrong rules that are rules of their own (the four side neighbours, the queue used as a
// stack, the second cell taken) by a step of the one wave from a copy of that state, the
// others plainly from the cells. Nothing here changes the run it is given. The engine hands
// over the facts; the words are the user interface's.

class WaveRun;

enum class Mistake : uint8_t {
    // The cells numbered next: only the four side neighbours of the cell taken.
    DiagonalsForgotten,
    // The cells numbered next: the neighbours of the newest waiting cell, the queue used as a
    // stack. In a trace: the newest cell taken instead of the oldest.
    QueueAsStack,
    // A cell marked that already holds a number, which the wave skips.
    MarkedAgain,
    // A wall marked, which the wave never enters.
    WallNumbered,
    // The cell taken from the queue marked instead of (or beside) its neighbours.
    TakenCellMarked,
    // The cells numbered next: the neighbours of the second waiting cell instead of the first.
    // In a trace: the second cell taken.
    SecondCellsNeighbours,
    // The cell taken next: the newest waiting cell instead of the oldest.
    NewestTakenNext,
    // The cell taken next: the waiting cell lowest by its coordinates (the smallest column,
    // then the smallest row) instead of the oldest.
    LowestTakenNext,
    // The path: a step between two cells that are no neighbours.
    PathNotNeighbour,
    // The path, from the end: a step to a neighbour with any smaller number rather than one
    // less.
    PathAnySmaller,
    // The path from the start by rising numbers instead of from the end by falling ones: it
    // strays from every shortest route and misses the end.
    PathFromStartRising,
};

// Every mistake, in the order of the enum.
inline constexpr Mistake AllMistakes[] = {
    Mistake::DiagonalsForgotten, Mistake::QueueAsStack,        Mistake::MarkedAgain,
    Mistake::WallNumbered,       Mistake::TakenCellMarked,     Mistake::SecondCellsNeighbours,
    Mistake::NewestTakenNext,    Mistake::LowestTakenNext,     Mistake::PathNotNeighbour,
    Mistake::PathAnySmaller,     Mistake::PathFromStartRising,
};

// A stable short key for each mistake, for files, tests and tools ("diagonals-forgotten",
// "queue-as-stack", "marked-again", "wall-numbered", "taken-cell-marked",
// "second-cells-neighbours", "newest-taken-next", "lowest-taken-next", "path-not-neighbour",
// "path-any-smaller", "path-from-start-rising"). Never translated.
std::string_view MistakeKey(Mistake mistake);

// The mistake of that key, or none.
std::optional<Mistake> MistakeNamed(std::string_view key);

// The rule of the program's list that makes the mistake's step, where the mistake is one:
// the four side neighbours for DiagonalsForgotten, the stack for QueueAsStack and
// NewestTakenNext. None for the others.
std::optional<RuleId> MistakeRule(Mistake mistake);

// A mistake the learner's marks match, with what it is made of.
struct MistakeMatch {
    Mistake mistake{};
    // The cells concerned, column by column unless told:
    //  DiagonalsForgotten: the diagonal neighbours the wave numbers and the marks leave out;
    //  QueueAsStack, SecondCellsNeighbours: the marks that the wrong cell's step numbers and
    //    the wave's does not;
    //  MarkedAgain: the marked cells that already hold a number (the cell taken aside);
    //  WallNumbered: the marked walls (and other cells below 0);
    //  TakenCellMarked: the cell taken;
    //  NewestTakenNext, LowestTakenNext: the cell marked;
    //  PathNotNeighbour, PathAnySmaller: the two cells of the step, the higher number first;
    //  PathFromStartRising: the marks that lie on no shortest route.
    std::vector<CellCoord> cells;
    // The cell the wrong rule's step takes (the newest, the second, the lowest by its
    // coordinates; the learner's in a trace), and the one the wave takes; (-1, -1) where the
    // mistake takes none.
    CellCoord wrongCell{-1, -1};
    CellCoord rightCell{-1, -1};
    // Every cell the wrong rule's step marks (for the path: its cells between the ends, from
    // the end), column by column for a step: what a window shows as that rule's step.
    std::vector<CellCoord> wrongStep;
    // How far the marks lie from the wrong rule's step and from the right answer: the cells
    // marked by one and not the other (the symmetric difference of the two sets). A mistake is
    // named only when the first is smaller; for the path the right answer is the shortest
    // route nearest to the marks, so that every shortest route stays right.
    int32_t distance = 0;
    int32_t rightDistance = 0;
};

// The mistake that `marks`, the learner's answer to `question`, match, asked of `before`: the
// run as it stood before the step (for the path, the finished run). None when the marks are
// the right answer (for the path: any shortest route), when no wrong rule's step differs from
// the right one there, and when the marks come no closer to any wrong rule's step than to the
// right answer.
//
// Closer means a smaller symmetric difference. The wrong steps compared:
//  - the cells numbered next: the step of the four side neighbours, of the newest waiting
//    cell and of the second (each by the one wave from a copy of `before`), the cell taken
//    alone (marked instead of its neighbours), and, for the marks on a wall, on a numbered
//    cell or on the cell taken, which the right answer never holds, the right step with
//    those marks added, so that any such mark is that mistake;
//  - the cell taken next: the newest waiting cell and the lowest by its coordinates;
//  - the path: the route from the start by rising numbers, through the marks where they lead
//    on, when it misses the end and some mark on it lies on no shortest route; the route
//    from the end to any smaller number, through the marks where they lead on, when it falls
//    by more than one somewhere (which the numbers of a wave by distance never allow); of
//    equal distance the second is named, since it explains every mark it passes. Where
//    neither is nearer, two marks (or a mark and an end) holding consecutive numbers, each
//    the only one of its number, that are no neighbours are PathNotNeighbour.
// Of several mistakes of a step the nearest is named, and of equals the first in the enum's
// order; a mark on the cell taken is TakenCellMarked, never MarkedAgain.
std::optional<MistakeMatch> MatchMistake(const WaveRun& before, Question question,
                                         std::span<const CellCoord> marks);

// Why a single mark is wrong whatever else is marked: a wall (WallNumbered), the cell the
// next step takes (TakenCellMarked) or another cell that already holds a number (MarkedAgain),
// asked for the cells numbered next of `before`. None for any other cell and question.
std::optional<Mistake> MarkMistake(const WaveRun& before, Question question, CellCoord cell);

// What the wrong rule's step would mark in `before`, for `question`, without any marks to
// lead it: column by column for a step, for the path its cells between the ends from the end.
// For the cells numbered next: the step of the four sides, of the newest or the second cell;
// for MarkedAgain and WallNumbered the right step with the numbered cells or the walls among
// the neighbours of the cell taken, for TakenCellMarked with the cell taken. For the cell
// taken next: the newest or the lowest waiting cell. For the path: the rising route from the
// start. Empty where the mistake does not apply to the question, and for the mistakes of the
// path made only of the marks (PathNotNeighbour, PathAnySmaller).
std::vector<CellCoord> MistakenStep(const WaveRun& before, Question question, Mistake mistake);

// A wave as a learner's own program told it: its steps from the seeding on, and optionally
// the numbers it left and the path it found.
struct TraceStep {
    // The cell the step took; none for the seeding, and for the step that found the queue
    // empty.
    std::optional<CellCoord> taken;
    // The cells the step numbered and queued, in the order it queued them.
    std::vector<CellCoord> queued;
    // For each queued cell, the number the learner's program gave it, where told; either
    // empty or as long as `queued`, -1 for a number not told.
    std::vector<int32_t> numbers;
};

struct LearnerTrace {
    std::vector<TraceStep> steps;
    // The numbers the wave left, addressed as the board (column first), where told.
    std::optional<CellGrid> numbers;
    // The path, from the start to the end, where told; told empty: the program found none.
    std::optional<std::vector<CellCoord>> path;
};

// Where a learner's trace first differs from the wave, and what the wave does there.
struct TraceDifference {
    enum class Kind : uint8_t {
        None,        // the trace is the wave's
        Seeding,     // the seeding queued other cells than the start (and from both ends
                     // the end)
        Taken,       // the step took another cell than the wave takes
        Queued,      // the step queued other cells than the wave's step
        Order,       // the same cells, queued in another order
        Number,      // a queued cell was given another number than the wave gives it
        NotWaiting,  // the step took a cell that is not waiting in the queue
        TooLong,     // the trace takes a cell after the wave is done
        TooShort,    // the trace ends while the wave still has cells to take
        Numbers,     // the numbers told differ from the wave's at `cell`
        Path,        // the path told is no shortest path of the wave (or there is none)
    };
    Kind kind = Kind::None;
    // The step of the trace, counted as the wave counts them: 0 the seeding, then one for each
    // cell taken. For TooShort, the step the wave makes next; for Numbers and Path, the steps
    // the trace holds.
    int32_t step = 0;
    // What the trace did and what the wave does at that step (Seeding, Taken, Queued, Order,
    // Number, NotWaiting, TooLong, TooShort). `learnerTaken` is (-1, -1) for the seeding.
    CellCoord learnerTaken{-1, -1};
    CellCoord waveTaken{-1, -1};
    std::vector<CellCoord> learnerQueued;
    std::vector<CellCoord> waveQueued;
    // Number, Numbers: the cell, the number the trace gave it (-1: none) and the wave's
    // (0: free, -1: a wall).
    CellCoord cell{-1, -1};
    int32_t learnerNumber = 0;
    int32_t waveNumber = 0;
    // Path: the path the trace told and the one the wave traced, from the start to the end;
    // empty when there is none.
    std::vector<CellCoord> learnerPath;
    std::vector<CellCoord> wavePath;
    // The known mistake the difference matches, where it matches one.
    std::optional<MistakeMatch> mistake;
};

// Checks `trace` against the wave of `fresh`, a run that has not been seeded over the field
// the trace was made for (its start and end inside the board), by that run's rule. The steps
// are compared one by one; a trace may leave out the seeding (then its first step takes a
// cell) and the last step that finds the queue empty. The numbers and the path, where told,
// are checked once every step agrees. A path is right when it is any shortest path: from the
// start to the end, each step to a neighbour the rule allows, the numbers rising by one.
TraceDifference CheckTrace(const WaveRun& fresh, const LearnerTrace& trace);
