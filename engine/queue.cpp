#include "queue.h"

CellQueueState CellQueue{std::vector<CellCoord>(1), 0, 0};

void QueuePush(int32_t x, int32_t y) {
    CellQueue.items[CellQueue.tail] = CellCoord{x, y};
    ++CellQueue.tail;
    if (static_cast<int64_t>(CellQueue.items.size()) <= CellQueue.tail) {
        // One new spare slot; the vector's own capacity growth keeps this amortised O(1).
        CellQueue.items.push_back(CellCoord{0, 0});
    }
}

CellCoord QueuePop() {
    if (QueueIsEmpty()) {
        return CellCoord{-1, -1};
    }
    return CellQueue.items[CellQueue.head++];
}

bool QueueIsEmpty() { return CellQueue.tail == CellQueue.head; }

void QueueReset() {
    CellQueue.tail = 0;
    CellQueue.head = 0;
    CellQueue.items.resize(1);
    CellQueue.items.shrink_to_fit();
}
