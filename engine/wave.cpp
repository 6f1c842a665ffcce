#include "wave.h"

#include <cassert>
#include <cstddef>

#include "field.h"
#include "queue.h"
#include "waverecord.h"

void SeedWave(WaveView& view) {
    WaveStarted = true;
    QueuePush(StartPoint.x, StartPoint.y);
    Field[StartPoint.x][StartPoint.y] = 1;  // a wall on the start cell is overwritten
    view.pushQueueCell(StartPoint.x, StartPoint.y);
    StartWaveRecord();
    WaveStepOf[StartPoint.x][StartPoint.y] = 0;
}

void doTheWave(WaveView& view) {
    assert(FieldSizesAgree());
    if (QueueIsEmpty()) {
        WaveDone = true;
    }
    if (WaveDone) {
        WaveStarted = false;
        WaveRunning = false;
        view.WaveCompleted();
    } else {
        const CellCoord cur = QueuePop();
        view.popQueueCell();
        const int32_t next = Field[cur.x][cur.y] + 1;
        // Steps count from 1, one per cell taken, so this step's number is the new head.
        const int32_t step = CellQueue.head;
        if (!WaveRecordFits()) {
            StartWaveRecord();  // a queue filled without SeedWave: record from here on
        }
        for (const CellCoord& d : NeighbourOffsets) {
            const int32_t nx = cur.x + d.x;
            const int32_t ny = cur.y + d.y;
            // Only a free cell is entered; there is no corner rule between diagonal walls.
            if (areValidCoords(nx, ny) && Field[nx][ny] == 0) {
                QueuePush(nx, ny);
                view.pushQueueCell(nx, ny);
                Field[nx][ny] = next;
                WaveStepOf[nx][ny] = step;
            }
        }
    }
    view.RepaintField();
}

WaveStepBack StepWaveBack(WaveView& view) {
    WaveStepBack change;
    const int32_t step = CellQueue.head;
    if (step == 0 || !(WaveStarted || WaveDone) || !WaveRecordFits()) {
        return change;
    }
    if (WaveDone) {
        WaveDone = false;
        WaveStarted = true;
        change.completionUndone = true;
    }
    // What the step queued is the newest entries: every later step has been taken back.
    while (CellQueue.tail > step && change.unnumbered < 8) {
        const CellCoord c = CellQueue.items[CellQueue.tail - 1];
        if (!areValidCoords(c.x, c.y) || WaveStepOf[c.x][c.y] != step) {
            break;
        }
        Field[c.x][c.y] = 0;  // admitted only when free
        WaveStepOf[c.x][c.y] = NotNumbered;
        --CellQueue.tail;
        view.popBackQueueCell();
        change.unnumberedCells[change.unnumbered++] = c;
    }
    // The spare slot as a push leaves it, so the queue is the one the run had at that point.
    CellQueue.items.resize(static_cast<std::size_t>(CellQueue.tail) + 1);
    CellQueue.items[CellQueue.tail] = CellCoord{0, 0};
    --CellQueue.head;
    change.taken = CellQueue.items[CellQueue.head];
    view.pushFrontQueueCell(change.taken.x, change.taken.y);
    if (PathShown) {
        PathShown = false;
        change.pathHidden = true;
    }
    change.steppedBack = true;
    view.RepaintField();
    return change;
}
