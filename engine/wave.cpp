#include "wave.h"

#include <cassert>

#include "field.h"
#include "queue.h"

void SeedWave(WaveView& view) {
    WaveStarted = true;
    QueuePush(StartPoint.x, StartPoint.y);
    Field[StartPoint.x][StartPoint.y] = 1;  // a wall on the start cell is overwritten
    view.pushQueueCell(StartPoint.x, StartPoint.y);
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
        for (const CellCoord& d : NeighbourOffsets) {
            const int32_t nx = cur.x + d.x;
            const int32_t ny = cur.y + d.y;
            // Only a free cell is entered; there is no corner rule between diagonal walls.
            if (areValidCoords(nx, ny) && Field[nx][ny] == 0) {
                QueuePush(nx, ny);
                view.pushQueueCell(nx, ny);
                Field[nx][ny] = next;
            }
        }
    }
    view.RepaintField();
}
