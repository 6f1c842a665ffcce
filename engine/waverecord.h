#pragma once

#include <cstdint>

#include "cellcoord.h"
#include "field.h"
#include "queue.h"

// The run as the wave made it, for explaining and stepping back: which step numbered each
// cell, and so from which cell. Only the step is stored per cell. The cell queue keeps every
// entry since its last reset and wave step k always takes entry k - 1, so the cell a step
// took, and with it every numbered cell's parent, is read from the queue at no cost.

// A cell the current run has not numbered.
inline constexpr int32_t NotNumbered = -1;

// For each cell, addressed as Field (column first): the wave step that numbered it, 0 for
// the seeding, NotNumbered otherwise. SeedWave sizes it to the field; ClearWaveNumbers,
// ClearField and ResizeField empty it. Read it through the functions below, which also
// refuse what a discarded wave left behind.
extern CellGrid WaveStepOf;

// Empties the record: no cell is numbered by a run.
void ClearWaveRecord();

// Sizes the record to the field with no cell numbered; SeedWave calls it.
void StartWaveRecord();

// The record matches the field's size; the wave step checks this before writing to it.
inline bool WaveRecordFits() {
    return WaveStepOf.cells.size() == Field.cells.size() && WaveStepOf.rows == FieldHeight;
}

// How many wave steps have taken a cell since the seeding: the steps that StepWaveBack can
// take back. The step that completes the wave takes nothing and is not counted.
inline int32_t WaveStepsTaken() {
    return CellQueue.head;
}

// The cell that wave step `step` took from the queue (1 to WaveStepsTaken()), or (-1, -1).
CellCoord WaveStepCell(int32_t step);

// The step that numbered (x, y) in the current run: 0 for the start at the seeding, 1 to
// WaveStepsTaken() for a wave step, NotNumbered for a cell the run has not numbered (also
// one outside the field, and one whose number came from a field file).
int32_t NumberingStep(int32_t x, int32_t y);

// The cell whose wave step numbered (x, y): its parent in the wave's tree, one of its eight
// neighbours holding one less. (-1, -1) for the start and for a cell the run has not numbered.
CellCoord NumberedFrom(int32_t x, int32_t y);
