/*
 * Holds the one shared state of the program's field: its size, cells, points, path and flags, with
 * the functions that reset parts of it. Resizing or clearing the cells or numbers also empties the
 * wave record, which would otherwise describe numbers that are gone.
 */
#include "field.h"

#include <algorithm>
#include <cassert>

#include "waverecord.h"

int32_t FieldWidth = 0;
int32_t FieldHeight = 0;
CellGrid Field;
CellCoord StartPoint{0, 0};
CellCoord EndPoint{0, 0};
std::vector<CellCoord> Path;
int32_t QueueViewCount = 0;

bool EditMode = false;
bool WallTool = false;
bool StartTool = false;
bool EndTool = false;
bool WaveRunning = false;
bool WaveStarted = false;
bool WaveDone = false;
bool PathShown = false;

void CellGrid::redim(int32_t width, int32_t height) {
    columns = width;
    rows = height;
    // Sized for column-first storage: at 3 x 2 there are 6 cells, and Field[2][1] is index 2 * 2 +
    // 1 = 5.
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

void ClearRunFlags(RunFlags which) {
    WaveStarted = false;
    WaveRunning = false;
    if (which == RunFlags::All) {
        WaveDone = false;
    }
    PathShown = false;
}

void ResizeField(int32_t width, int32_t height) {
    // The size is kept here and in Field; both must change together or FieldSizesAgree fails.
    FieldWidth = width;
    FieldHeight = height;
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
        // Only positive values are wave numbers, so walls (-1) and other negative values survive.
        if (v > 0) {
            v = 0;
        }
    }
    ClearWaveRecord();
}
