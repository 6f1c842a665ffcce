#pragma once

#include <cstdint>
#include <vector>

#include "cellcoord.h"

// The wave's first-in, first-out queue of cells. Taking an entry only moves `head`:
// every entry appended since the last QueueReset stays stored, followed by exactly one
// spare slot, so items.size() == tail + 1 between calls.
struct CellQueueState {
    std::vector<CellCoord> items;
    int32_t head = 0;
    int32_t tail = 0;
};

// The one queue of the process, set up as by QueueReset before anything uses it.
extern CellQueueState CellQueue;

void QueuePush(int32_t x, int32_t y);
// The oldest waiting entry, or (-1, -1) without any change when the queue is empty.
CellCoord QueuePop();
bool QueueIsEmpty();
// Empties the queue and gives its storage back, leaving one slot.
void QueueReset();
