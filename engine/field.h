#pragma once

#include <cstdint>
#include <vector>

#include "board.h"
#include "cellcoord.h"
#include "run.h"

// The range of a field's width and of its height, and both sides of the field that the
// program starts with. The size controls and the field-file reader keep to the range.
inline constexpr int32_t MinFieldSide = 1;
inline constexpr int32_t MaxFieldSide = 50;
inline constexpr int32_t DefaultFieldSide = 10;

// The program's own run's board and flags (ProgramRun, run.h) under their established names:
// each is that run's member of the same purpose. The cells are addressed Field[x][y].
extern int32_t& FieldWidth;
extern int32_t& FieldHeight;
extern CellGrid& Field;
extern CellCoord& StartPoint;
extern CellCoord& EndPoint;
// The last traced path, end cell first. Only TracePath resizes it; no reset empties it.
extern std::vector<CellCoord>& Path;
extern bool& WaveRunning;
extern bool& WaveStarted;
extern bool& WaveDone;
extern bool& PathShown;

// Number of entries shown in the queue view; kept by the user interface.
extern int32_t QueueViewCount;
// The main window's mode and its editing tool.
extern bool EditMode;
extern bool WallTool;
extern bool StartTool;
extern bool EndTool;

// The one place that ends the run's flags (RunFlags: run.h).
void ClearRunFlags(RunFlags which = RunFlags::All);

// The defaults that creating the main window sets: a free field of DefaultFieldSide x
// DefaultFieldSide cells, no start or end, edit mode, no wave and no path. WaveDone and the
// tool flags are not touched.
void SetFieldDefaults();

// Sets the size and makes every cell 0. The points, Path, the queue and every flag stay,
// so the points may afterwards lie outside the field. The run's record goes with the numbers.
void ResizeField(int32_t width, int32_t height);
// Every cell 0 (walls too); start and end unset; the run's record emptied. Flags, Path and
// the queue stay.
void ClearField();
// Every wave number (value above 0) back to 0, and the run's record (waverecord.h) emptied;
// walls, other values and the points stay.
void ClearWaveNumbers();
// Field holds exactly FieldWidth x FieldHeight cells; checked in debug builds wherever the
// field is walked as a whole.
inline bool FieldSizesAgree() {
    return ProgramRun.board.sizesAgree();
}
// 0 <= x < FieldWidth and 0 <= y < FieldHeight.
inline bool areValidCoords(int32_t x, int32_t y) {
    return ProgramRun.board.inside(x, y);
}
// Both the start and the end lie inside the field: what a wave needs before it can start.
inline bool PointsInsideField() {
    return ProgramRun.board.pointsInside();
}
