#include "waverecord.h"

CellGrid WaveStepOf;

void ClearWaveRecord() {
    // Keeps the storage: the next run on a field of the same size reuses it.
    WaveStepOf.cells.clear();
    WaveStepOf.columns = 0;
    WaveStepOf.rows = 0;
}

void StartWaveRecord() {
    WaveStepOf.columns = FieldWidth;
    WaveStepOf.rows = FieldHeight;
    WaveStepOf.cells.assign(Field.cells.size(), NotNumbered);
}

CellCoord WaveStepCell(int32_t step) {
    if (step < 1 || step > CellQueue.head) {
        return CellCoord{-1, -1};
    }
    return CellQueue.items[step - 1];
}

int32_t NumberingStep(int32_t x, int32_t y) {
    if (!areValidCoords(x, y) || !WaveRecordFits() || Field[x][y] <= 0) {
        return NotNumbered;
    }
    const int32_t step = WaveStepOf[x][y];
    // A queue reset without a cleared record (opening a file) leaves steps that no longer
    // happened, and a seeding that no longer stands.
    if (step > CellQueue.head) {
        return NotNumbered;
    }
    if (step == 0 && (CellQueue.tail == 0 || !(CellQueue.items[0] == CellCoord{x, y}))) {
        return NotNumbered;
    }
    return step;
}

CellCoord NumberedFrom(int32_t x, int32_t y) {
    return WaveStepCell(NumberingStep(x, y));
}
