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

// Defined here so that the wave step, which calls them once per cell, inlines them.
inline bool QueueIsEmpty() {
    return CellQueue.tail == CellQueue.head;
}

inline void QueuePush(int32_t x, int32_t y) {
    CellQueue.items[CellQueue.tail] = CellCoord{x, y};
    ++CellQueue.tail;
    if (static_cast<int64_t>(CellQueue.items.size()) <= CellQueue.tail) {
        // One new spare slot; the vector's own capacity growth keeps this amortised O(1).
        CellQueue.items.push_back(CellCoord{0, 0});
    }
}

// The oldest waiting entry, or (-1, -1) without any change when the queue is empty.
inline CellCoord QueuePop() {
    if (QueueIsEmpty()) {
        return CellCoord{-1, -1};
    }
    return CellQueue.items[CellQueue.head++];
}

// Empties the queue and gives its storage back, leaving one slot.
void QueueReset();
