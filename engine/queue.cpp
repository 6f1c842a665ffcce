/*
 * Defines the wave's queue and restores the one spare slot QueuePush writes to.
 */
#include "queue.h"

CellQueueState CellQueue{std::vector<CellCoord>(1), 0, 0};

void QueueReset() {
    CellQueue.tail = 0;
    CellQueue.head = 0;
    CellQueue.items.resize(1);
    CellQueue.items.shrink_to_fit();
}
