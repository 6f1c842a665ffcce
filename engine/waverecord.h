#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "board.h"
#include "cellcoord.h"
#include "rule.h"

// The run as the wave made it, for explaining and stepping back: which step numbered each
// cell, and so from which cell. Only the step is stored per cell. The cell queue keeps every
// entry since its last reset and wave step k always takes entry k - 1, so the cell a step
// took, and with it every numbered cell's parent, is read from the queue at no cost. A queue
// used as a stack keeps its takes instead (CellQueueState::taken).

// A cell the current run has not numbered.
inline constexpr int32_t NotNumbered = -1;

// The program's own run's record (run.h), under its established names: each function is
// that run's member of the same purpose.

// For each cell, addressed as Field (column first): the wave step that numbered it, 0 for
// the seeding, NotNumbered otherwise. SeedWave sizes it to the field; ClearWaveNumbers,
// ClearField and ResizeField empty it. Read it through the functions below, which also
// refuse what a discarded wave left behind.
extern CellGrid& WaveStepOf;

// Empties the record: no cell is numbered by a run.
void ClearWaveRecord();

// Sizes the record to the field with no cell numbered; SeedWave calls it.
void StartWaveRecord();

// The record matches the field's size; the wave step checks this before writing to it.
bool WaveRecordFits();

// How many wave steps have taken a cell since the seeding: the steps that StepWaveBack can
// take back. The step that completes the wave takes nothing and is not counted.
int32_t WaveStepsTaken();

// The cell that wave step `step` took from the queue (1 to WaveStepsTaken()), or (-1, -1).
CellCoord WaveStepCell(int32_t step);

// The step that numbered (x, y) in the current run: 0 for the start at the seeding, 1 to
// WaveStepsTaken() for a wave step, NotNumbered for a cell the run has not numbered (also
// one outside the field, and one whose number came from a field file).
int32_t NumberingStep(int32_t x, int32_t y);

// The cell whose wave step numbered (x, y): its parent in the wave's tree, one of its
// neighbours holding one less. (-1, -1) for the start and for a cell the run has not numbered.
CellCoord NumberedFrom(int32_t x, int32_t y);

// What a wave step found at one of the taken cell's neighbours.
enum class NeighbourFound : uint8_t {
    Outside,   // beyond the field's edge
    Wall,      // a wall, or any other value below 0 that a field file gave: never entered
    Numbered,  // already held a number, from an earlier step or from a field file
    Queued,    // free: the step numbered it and put it at the end of the queue
};

struct NeighbourFact {
    CellCoord cell{-1, -1};
    NeighbourFound found = NeighbourFound::Outside;
    // The cell's value: its number (Numbered, Queued), the wall's value (Wall); 0 outside.
    int32_t value = 0;
    // Numbered: the step that numbered it, or NotNumbered for a number a field file gave.
    int32_t numberedBy = NotNumbered;
    // Queued: its place among the waiting cells right after the step, 1 for the oldest.
    int32_t queuePlace = 0;
    // Numbered, from both ends: by the other end's wave. The waves meet here.
    bool otherWave = false;
    // The cell was free when the step looked, but the rule refused the step to it (a squeeze
    // between two walls), so the step left it. `found` is then Numbered, with the number and
    // the step of the later step that numbered it, or value 0 and NotNumbered if none did.
    bool refused = false;
};

// One step of the recorded run, read back from the record: nothing is stored per step.
struct WaveStepFacts {
    enum class Kind : uint8_t {
        None,     // no such step in the record
        Seeding,  // the start numbered 1 and queued
        Took,     // a cell taken from the queue and its neighbours looked at
        Emptied,  // the queue was found empty: the wave is done
    };
    Kind kind = Kind::None;
    // 0 for the seeding, 1 to WaveStepsTaken() for a step that took a cell, one more for the
    // step that found the queue empty.
    int32_t step = 0;
    // Took: the cell taken; Seeding: the start, queued.
    CellCoord cell{-1, -1};
    // The number `cell` holds: 1 for the seeding.
    int32_t number = 0;
    // Took: the first `neighbourCount` entries, the rule's neighbours in its order: all eight
    // in the fixed order for the program's run.
    std::array<NeighbourFact, MaxNeighbours> neighbours{};
    int32_t neighbourCount = MaxNeighbours;
    // The neighbours the step looked at.
    std::span<const NeighbourFact> looked() const {
        return {neighbours.data(), static_cast<std::size_t>(neighbourCount)};
    }
    // Took: how many of them the step queued.
    int32_t queued = 0;
    // The waiting cells right after the step, and the oldest of them ((-1, -1) when none).
    // From both ends, the step that completes the run after the meeting leaves cells waiting.
    int32_t queueLength = 0;
    CellCoord oldest{-1, -1};
    // Seeding from both ends: the end, numbered 1 and queued after the start; (-1, -1) for
    // any other step, and when the start is the end or the end is not free.
    CellCoord alsoSeeded{-1, -1};
    // From both ends: the waves first met in this step (a step that took a cell with a
    // neighbour of the other wave; the seeding, when the start is the end). Later meetings
    // show only in their neighbours' otherWave.
    bool met = false;
};

// The steps of the current run the record can tell, from the seeding (0) on: none before a
// seeding, then the seeding and every step that took a cell, and once the wave is done the
// step that found the queue empty (from both ends: or that found the meeting's level taken,
// Kind::Emptied as well).
int32_t RecordedStepCount();

// What step `step` (0 to RecordedStepCount() - 1) did; Kind::None for any other.
WaveStepFacts RecordedStep(int32_t step);

// The step the run stands at: the last one it made, or -1 before a seeding. Stepping back and
// forward moves it by one, except that a step back from a done wave takes the step that found
// the queue empty and the one before it together.
int32_t CurrentRecordedStep();

// The steps a whole run from the current state has: the recorded ones, the steps that would
// take each waiting cell and each free cell the wave can still reach, and the one that finds
// the queue empty. 0 before a seeding.
int32_t WholeRunStepCount();
