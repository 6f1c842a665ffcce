#include "waverecord.h"

#include <algorithm>
#include <vector>

#include "run.h"
#include "silentview.h"

void WaveRun::clearRecord() {
    // Keeps the storage: the next run on a board of the same size reuses it.
    stepOf.cells.clear();
    stepOf.columns = 0;
    stepOf.rows = 0;
}

void WaveRun::startRecord() {
    stepOf.columns = board.width;
    stepOf.rows = board.height;
    stepOf.cells.assign(board.cells.cells.size(), NotNumbered);
}

CellCoord WaveRun::stepCell(int32_t step) const {
    if (step < 1 || step > queue.head) {
        return CellCoord{-1, -1};
    }
    return queue.items[step - 1];
}

int32_t WaveRun::numberingStep(int32_t x, int32_t y) const {
    if (!board.inside(x, y) || !recordFits() || board.cells[x][y] <= 0) {
        return NotNumbered;
    }
    const int32_t step = stepOf[x][y];
    // A queue reset without a cleared record (opening a file) leaves steps that no longer
    // happened, and a seeding that no longer stands.
    if (step > queue.head) {
        return NotNumbered;
    }
    if (step == 0 && (queue.tail == 0 || !(queue.items[0] == CellCoord{x, y}))) {
        return NotNumbered;
    }
    return step;
}

namespace {

// The step that numbered queue entry `index`. Entries are queued in the order of the steps that
// numbered them, so these steps never fall along the queue.
int32_t EntryStep(const WaveRun& run, int32_t index) {
    const CellCoord c = run.queue.items[index];
    return run.stepOf[c.x][c.y];
}

// The first queue entry numbered after step `step`: the tail the queue had right after it.
int32_t TailAfter(const WaveRun& run, int32_t step) {
    int32_t low = 0;
    int32_t high = run.queue.tail;
    while (low < high) {
        const int32_t mid = low + (high - low) / 2;
        if (EntryStep(run, mid) <= step) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return low;
}

void SetQueueAfter(const WaveRun& run, WaveStepFacts& facts, int32_t step) {
    const int32_t tail = TailAfter(run, step);
    // Right after step k, k entries have been taken.
    facts.queueLength = tail - step;
    facts.oldest = facts.queueLength > 0 ? run.queue.items[step] : CellCoord{-1, -1};
}

}  // namespace

bool WaveRun::seeded() const {
    return (started || done) && queue.tail > 0 && recordFits();
}

int32_t WaveRun::recordedStepCount() const {
    if (!seeded()) {
        return 0;
    }
    return 1 + stepsTaken() + (done && queue.isEmpty() ? 1 : 0);
}

WaveStepFacts WaveRun::recordedStep(int32_t step) const {
    WaveStepFacts facts;
    if (step < 0 || step >= recordedStepCount()) {
        return facts;
    }
    facts.step = step;
    if (step == 0) {
        facts.kind = WaveStepFacts::Kind::Seeding;
        facts.cell = queue.items[0];
        facts.number = 1;
        SetQueueAfter(*this, facts, 0);
        return facts;
    }
    if (step > stepsTaken()) {
        facts.kind = WaveStepFacts::Kind::Emptied;
        return facts;
    }
    facts.kind = WaveStepFacts::Kind::Took;
    facts.cell = stepCell(step);
    facts.number = board.cells[facts.cell.x][facts.cell.y];
    facts.neighbourCount = rule.count;
    // What this step queued follows what the steps before it queued.
    int32_t nextPlace = TailAfter(*this, step - 1) - step + 1;
    for (int32_t i = 0; i < rule.count; ++i) {
        NeighbourFact& n = facts.neighbours[i];
        const CellCoord d = rule.offsets[i];
        n.cell = CellCoord{facts.cell.x + d.x, facts.cell.y + d.y};
        if (!board.inside(n.cell)) {
            continue;  // Outside
        }
        n.value = board.cells[n.cell.x][n.cell.y];
        const int32_t by = numberingStep(n.cell.x, n.cell.y);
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
    SetQueueAfter(*this, facts, step);
    return facts;
}

int32_t WaveRun::wholeRunStepCount() const {
    const int32_t recorded = recordedStepCount();
    if (recorded == 0 || done) {
        return recorded;
    }
    // The same run taken to its end aside: the steps it has then are the whole run's.
    WaveRun ahead = *this;
    SilentView view;
    ahead.complete(view);
    return ahead.recordedStepCount();
}

void ClearWaveRecord() {
    ProgramRun.clearRecord();
}

void StartWaveRecord() {
    ProgramRun.startRecord();
}

bool WaveRecordFits() {
    return ProgramRun.recordFits();
}

int32_t WaveStepsTaken() {
    return ProgramRun.stepsTaken();
}

CellCoord WaveStepCell(int32_t step) {
    return ProgramRun.stepCell(step);
}

int32_t NumberingStep(int32_t x, int32_t y) {
    return ProgramRun.numberingStep(x, y);
}

CellCoord NumberedFrom(int32_t x, int32_t y) {
    return ProgramRun.numberedFrom(x, y);
}

int32_t RecordedStepCount() {
    return ProgramRun.recordedStepCount();
}

WaveStepFacts RecordedStep(int32_t step) {
    return ProgramRun.recordedStep(step);
}

int32_t CurrentRecordedStep() {
    return ProgramRun.currentRecordedStep();
}

int32_t WholeRunStepCount() {
    return ProgramRun.wholeRunStepCount();
}
