/*
 * Empties a queue to one slot, which push writes before growing.
 */
#include "queue.h"

void CellQueueState::reset() {
    tail = 0;
    head = 0;
    items.resize(1);
    items.shrink_to_fit();
    taken.clear();
    taken.shrink_to_fit();
}

void QueueReset() {
    CellQueue.reset();
}
