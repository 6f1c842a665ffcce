#pragma once

#include <cstdint>
#include <vector>

#include "cellcoord.h"

// A wave's first-in, first-out queue of cells. Taking an entry only moves `head`:
// every entry appended since the last reset stays stored, followed by exactly one
// spare slot, so items.size() == tail + 1 between calls.
struct CellQueueState {
    std::vector<CellCoord> items = std::vector<CellCoord>(1);
    int32_t head = 0;
    int32_t tail = 0;

    // Defined here so that the wave step, which calls them once per cell, inlines them.
    bool isEmpty() const { return tail == head; }

    void push(int32_t x, int32_t y) {
        items[tail] = CellCoord{x, y};
        ++tail;
        if (static_cast<int64_t>(items.size()) <= tail) {
            // One new spare slot; the vector's own capacity growth keeps this amortised O(1).
            items.push_back(CellCoord{0, 0});
        }
    }

    // The oldest waiting entry, or (-1, -1) without any change when the queue is empty.
    CellCoord pop() {
        if (isEmpty()) {
            return CellCoord{-1, -1};
        }
        return items[head++];
    }

    // Empties the queue and gives its storage back, leaving one slot.
    void reset();
};

// The program's own run's queue (run.h), under its established names.
extern CellQueueState& CellQueue;

inline bool QueueIsEmpty() {
    return CellQueue.isEmpty();
}
inline void QueuePush(int32_t x, int32_t y) {
    CellQueue.push(x, y);
}
inline CellCoord QueuePop() {
    return CellQueue.pop();
}
void QueueReset();
