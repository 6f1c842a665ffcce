#pragma once

#include <cstdint>
#include <vector>

#include "cellcoord.h"

// A wave's first-in, first-out queue of cells. Taking an entry only moves `head`:
// every entry appended since the last reset stays stored, followed by exactly one
// spare slot, so items.size() == tail + 1 between calls.
//
// Used as a stack instead, it takes the newest entry (popNewest): `head` stays 0, the waiting
// entries are still items[head] to items[tail - 1], and what each take found is kept in
// `taken`, since the entries taken are no longer stored in `items`.
struct CellQueueState {
    // A take from the back: the cell, and the waiting entries and the oldest of them just
    // before it.
    struct Take {
        CellCoord cell{-1, -1};
        int32_t waitingBefore = 0;
        CellCoord oldestBefore{-1, -1};
        friend bool operator==(const Take&, const Take&) = default;
    };

    std::vector<CellCoord> items = std::vector<CellCoord>(1);
    int32_t head = 0;
    int32_t tail = 0;
    // Every take popNewest made since the last reset, oldest first; empty for a queue.
    std::vector<Take> taken;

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

    // The newest waiting entry, taken from the back and noted in `taken`; (-1, -1) without
    // any change when the queue is empty.
    CellCoord popNewest() {
        if (isEmpty()) {
            return CellCoord{-1, -1};
        }
        taken.push_back(Take{items[tail - 1], tail - head, items[head]});
        --tail;
        items.pop_back();
        items[tail] = CellCoord{0, 0};  // the spare slot, as a push leaves it
        return taken.back().cell;
    }

    // Undoes the last popNewest: its cell waits at the back again. Returns it; (-1, -1) when
    // there was none.
    CellCoord unpopNewest() {
        if (taken.empty()) {
            return CellCoord{-1, -1};
        }
        const CellCoord c = taken.back().cell;
        taken.pop_back();
        push(c.x, c.y);
        return c;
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
