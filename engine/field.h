#pragma once

#include <cstdint>
#include <vector>

#include "cellcoord.h"

// The range of a field's width and of its height, and both sides of the field that the
// program starts with. The size controls and the field-file reader keep to the range.
inline constexpr int32_t MinFieldSide = 1;
inline constexpr int32_t MaxFieldSide = 50;
inline constexpr int32_t DefaultFieldSide = 10;

// The cells of the field, stored in one block column by column and addressed
// Field[x][y] (column first). Cell values: 0 free, -1 wall, 1 or more a wave number;
// other negative values come only from field files and are never entered by the wave.
struct CellGrid {
    std::vector<int32_t> cells;
    int32_t columns = 0;
    int32_t rows = 0;

    int32_t* operator[](int32_t x) { return cells.data() + static_cast<std::size_t>(x) * rows; }
    const int32_t* operator[](int32_t x) const {
        return cells.data() + static_cast<std::size_t>(x) * rows;
    }
    // Re-dimensions to width x height with every cell 0.
    void redim(int32_t width, int32_t height);
};

extern int32_t FieldWidth;
extern int32_t FieldHeight;
extern CellGrid Field;
extern CellCoord StartPoint;
extern CellCoord EndPoint;
// The last traced path, end cell first. Only TracePath resizes it; no reset empties it.
extern std::vector<CellCoord> Path;
// Number of entries shown in the queue view; kept by the user interface.
extern int32_t QueueViewCount;

extern bool EditMode;
extern bool WallTool;
extern bool StartTool;
extern bool EndTool;
extern bool WaveRunning;
extern bool WaveStarted;
extern bool WaveDone;
extern bool PathShown;

// Which run flags ClearRunFlags clears.
enum class RunFlags : uint8_t {
    All,             // WaveStarted, WaveRunning, WaveDone and PathShown
    AllButWaveDone,  // a finished wave stays finished: view mode and start-up keep WaveDone
};
// The one place that ends a run's flags.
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
    return Field.columns == FieldWidth && Field.rows == FieldHeight;
}
// 0 <= x < FieldWidth and 0 <= y < FieldHeight. Inline: the wave asks it eight times a cell.
inline bool areValidCoords(int32_t x, int32_t y) {
    return x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight;
}
// Both the start and the end lie inside the field: what a wave needs before it can start.
inline bool PointsInsideField() {
    return areValidCoords(StartPoint.x, StartPoint.y) && areValidCoords(EndPoint.x, EndPoint.y);
}
