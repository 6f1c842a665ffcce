/*
 * Owns the program's single run and gives its members global names. The names are references, so
 * writing Field or WaveDone changes ProgramRun itself, and code using either sees the same state.
 * The functions reset different parts of it: size, cells, points or flags.
 */
#include "field.h"

#include <algorithm>
#include <cassert>

#include "waverecord.h"

// Defined before the names bound to its members; each name is bound at compile time.
WaveRun ProgramRun;

int32_t& FieldWidth = ProgramRun.board.width;
int32_t& FieldHeight = ProgramRun.board.height;
CellGrid& Field = ProgramRun.board.cells;
CellCoord& StartPoint = ProgramRun.board.start;
CellCoord& EndPoint = ProgramRun.board.end;
std::vector<CellCoord>& Path = ProgramRun.path;
CellQueueState& CellQueue = ProgramRun.queue;
CellGrid& WaveStepOf = ProgramRun.stepOf;
bool& WaveRunning = ProgramRun.running;
bool& WaveStarted = ProgramRun.started;
bool& WaveDone = ProgramRun.done;
bool& PathShown = ProgramRun.pathShown;

int32_t QueueViewCount = 0;
bool EditMode = false;
bool WallTool = false;
bool StartTool = false;
bool EndTool = false;

void CellGrid::redim(int32_t width, int32_t height) {
    columns = width;
    rows = height;
    // Widened before multiplying, so the product is not formed in 32 bits. Assigning may
    // reallocate, so column pointers taken earlier from operator[] must not be used afterwards.
    cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

void SetFieldDefaults() {
    FieldWidth = DefaultFieldSide;
    FieldHeight = DefaultFieldSide;
    StartPoint = CellCoord{-1, -1};
    EndPoint = CellCoord{-1, -1};
    Field.redim(DefaultFieldSide, DefaultFieldSide);
    EditMode = true;
    ClearRunFlags(RunFlags::AllButWaveDone);
}

void WaveRun::clearFlags(RunFlags which) {
    started = false;
    running = false;
    // The other choice keeps done, so a completed wave still counts as completed.
    if (which == RunFlags::All) {
        done = false;
    }
    pathShown = false;
}

void ClearRunFlags(RunFlags which) {
    ProgramRun.clearFlags(which);
}

void ResizeField(int32_t width, int32_t height) {
    FieldWidth = width;
    FieldHeight = height;
    // Must follow the new width and height, or FieldSizesAgree fails.
    Field.redim(width, height);
    ClearWaveRecord();
}

void ClearField() {
    assert(FieldSizesAgree());
    std::fill(Field.cells.begin(), Field.cells.end(), 0);
    StartPoint = CellCoord{-1, -1};
    EndPoint = CellCoord{-1, -1};
    ClearWaveRecord();
}

void ClearWaveNumbers() {
    for (int32_t& v : Field.cells) {
        // Cells 0, -1, 3, -5 become 0, -1, 0, -5.
        if (v > 0) {
            v = 0;
        }
    }
    ClearWaveRecord();
}
