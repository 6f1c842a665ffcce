#include "waverecord.h"

#include <algorithm>
#include <vector>

#include "wave.h"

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

namespace {

// The step that numbered queue entry `index`. Entries are queued in the order of the steps that
// numbered them, so these steps never fall along the queue.
int32_t EntryStep(int32_t index) {
    const CellCoord c = CellQueue.items[index];
    return WaveStepOf[c.x][c.y];
}

// The first queue entry numbered after step `step`: the tail the queue had right after it.
int32_t TailAfter(int32_t step) {
    int32_t low = 0;
    int32_t high = CellQueue.tail;
    while (low < high) {
        const int32_t mid = low + (high - low) / 2;
        if (EntryStep(mid) <= step) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return low;
}

bool Seeded() {
    return (WaveStarted || WaveDone) && CellQueue.tail > 0 && WaveRecordFits();
}

void SetQueueAfter(WaveStepFacts& facts, int32_t step) {
    const int32_t tail = TailAfter(step);
    // Right after step k, k entries have been taken.
    facts.queueLength = tail - step;
    facts.oldest = facts.queueLength > 0 ? CellQueue.items[step] : CellCoord{-1, -1};
}

}  // namespace

int32_t RecordedStepCount() {
    if (!Seeded()) {
        return 0;
    }
    return 1 + WaveStepsTaken() + (WaveDone && QueueIsEmpty() ? 1 : 0);
}

int32_t CurrentRecordedStep() {
    return RecordedStepCount() - 1;
}

WaveStepFacts RecordedStep(int32_t step) {
    WaveStepFacts facts;
    if (step < 0 || step >= RecordedStepCount()) {
        return facts;
    }
    facts.step = step;
    if (step == 0) {
        facts.kind = WaveStepFacts::Kind::Seeding;
        facts.cell = CellQueue.items[0];
        facts.number = 1;
        SetQueueAfter(facts, 0);
        return facts;
    }
    if (step > WaveStepsTaken()) {
        facts.kind = WaveStepFacts::Kind::Emptied;
        return facts;
    }
    facts.kind = WaveStepFacts::Kind::Took;
    facts.cell = WaveStepCell(step);
    facts.number = Field[facts.cell.x][facts.cell.y];
    // What this step queued follows what the steps before it queued.
    int32_t nextPlace = TailAfter(step - 1) - step + 1;
    for (std::size_t i = 0; i < std::size(NeighbourOffsets); ++i) {
        NeighbourFact& n = facts.neighbours[i];
        n.cell =
            CellCoord{facts.cell.x + NeighbourOffsets[i].x, facts.cell.y + NeighbourOffsets[i].y};
        if (!areValidCoords(n.cell.x, n.cell.y)) {
            continue;  // Outside
        }
        n.value = Field[n.cell.x][n.cell.y];
        const int32_t by = NumberingStep(n.cell.x, n.cell.y);
        if (by == step) {
            n.found = NeighbourFound::Queued;
            n.queuePlace = nextPlace++;
            ++facts.queued;
        } else if (n.value < 0) {
            n.found = NeighbourFound::Wall;
        } else {
            // A cell numbered after this step was free when it looked, and so would have
            // been numbered here: every numbered neighbour was numbered before.
            n.found = NeighbourFound::Numbered;
            n.numberedBy = by;
        }
    }
    SetQueueAfter(facts, step);
    return facts;
}

int32_t WholeRunStepCount() {
    const int32_t recorded = RecordedStepCount();
    if (recorded == 0 || WaveDone) {
        return recorded;
    }
    // The free cells the waiting ones still reach, each a step to come once it is queued.
    std::vector<bool> seen(Field.cells.size(), false);
    std::vector<CellCoord> open(CellQueue.items.begin() + CellQueue.head,
                                CellQueue.items.begin() + CellQueue.tail);
    int32_t toCome = 0;
    while (!open.empty()) {
        const CellCoord c = open.back();
        open.pop_back();
        for (const CellCoord& d : NeighbourOffsets) {
            const int32_t nx = c.x + d.x;
            const int32_t ny = c.y + d.y;
            if (!areValidCoords(nx, ny) || Field[nx][ny] != 0) {
                continue;
            }
            const auto index = static_cast<std::size_t>(nx) * FieldHeight + ny;
            if (!seen[index]) {
                seen[index] = true;
                ++toCome;
                open.push_back(CellCoord{nx, ny});
            }
        }
    }
    // The seeding, a step per queue entry (taken or waiting or to come), and the last one.
    return 1 + CellQueue.tail + toCome + 1;
}
