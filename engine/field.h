#pragma once

#include <cstdint>
#include <vector>

#include "cellcoord.h"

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

// The defaults that creating the main window sets: a 10 x 10 free field, no start or
// end, edit mode, no wave and no path. WaveDone and the tool flags are not touched.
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
