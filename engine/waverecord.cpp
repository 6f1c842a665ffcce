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
    sideOf.cells.clear();
    sideOf.columns = 0;
    sideOf.rows = 0;
    meeting = WaveMeeting{};
    firstMeetingStep = -1;
}

void WaveRun::startRecord() {
    stepOf.columns = board.width;
    stepOf.rows = board.height;
    stepOf.cells.assign(board.cells.cells.size(), NotNumbered);
    meeting = WaveMeeting{};
    firstMeetingStep = -1;
    if (rule.fromBothEnds) {
        sideOf.columns = board.width;
        sideOf.rows = board.height;
        sideOf.cells.assign(board.cells.cells.size(), NoSide);
    } else {
        sideOf.cells.clear();
        sideOf.columns = 0;
        sideOf.rows = 0;
    }
}

CellCoord WaveRun::stepCell(int32_t step) const {
    if (step < 1 || step > stepsTaken()) {
        return CellCoord{-1, -1};
    }
    if (rule.take == WaveRule::Take::Newest) {
        return queue.taken[step - 1].cell;
    }
    return queue.items[step - 1];
}

bool WaveRun::fromEnd(int32_t x, int32_t y) const {
    return rule.fromBothEnds && sidesFit() && numberingStep(x, y) != NotNumbered &&
           sideOf[x][y] == EndSide;
}

namespace {

// The first cell queued since the queue's reset, the start once seeded; (-1, -1) when none.
CellCoord FirstEntry(const WaveRun& run) {
    if (!run.queue.taken.empty()) {
        return run.queue.taken.front().cell;
    }
    return run.queue.tail > 0 ? run.queue.items[0] : CellCoord{-1, -1};
}

}  // namespace

int32_t WaveRun::numberingStep(int32_t x, int32_t y) const {
    if (!board.inside(x, y) || !recordFits() || board.cells[x][y] <= 0) {
        return NotNumbered;
    }
    const int32_t step = stepOf[x][y];
    // A queue reset without a cleared record (opening a file) leaves steps that no longer
    // happened, and a seeding that no longer stands: the start, and from both ends the end
    // queued after it.
    if (step > stepsTaken()) {
        return NotNumbered;
    }
    if (step == 0 && !(FirstEntry(*this) == CellCoord{x, y}) &&
        !(rule.fromBothEnds && queue.tail > 1 && queue.items[1] == CellCoord{x, y})) {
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

// The waiting cells right after step `step` (0 to the steps taken), and the oldest of them.
struct QueueAt {
    int32_t length = 0;
    CellCoord oldest{-1, -1};
};

QueueAt QueueAfter(const WaveRun& run, int32_t step) {
    QueueAt q;
    const auto& taken = run.queue.taken;
    if (run.rule.take == WaveRule::Take::Newest) {
        // A stack's entries do not stay: each take noted what waited just before it.
        if (step < static_cast<int32_t>(taken.size())) {
            q.length = taken[step].waitingBefore;
            q.oldest = taken[step].oldestBefore;
        } else {
            q.length = run.waiting();
            q.oldest = q.length > 0 ? run.queue.items[run.queue.head] : CellCoord{-1, -1};
        }
        return q;
    }
    // Right after step k, k entries have been taken.
    q.length = TailAfter(run, step) - step;
    q.oldest = q.length > 0 ? run.queue.items[step] : CellCoord{-1, -1};
    return q;
}

void SetQueueAfter(const WaveRun& run, WaveStepFacts& facts, int32_t step) {
    const QueueAt q = QueueAfter(run, step);
    facts.queueLength = q.length;
    facts.oldest = q.oldest;
}

// The cells the run has numbered, the seeding's included: each was queued once.
int32_t QueuedEver(const WaveRun& run) {
    return run.queue.tail + static_cast<int32_t>(run.queue.taken.size());
}

}  // namespace

bool WaveRun::seeded() const {
    return (started || done) && QueuedEver(*this) > 0 && recordFits();
}

int32_t WaveRun::recordedStepCount() const {
    if (!seeded()) {
        return 0;
    }
    const bool completed = done && (queue.isEmpty() || (rule.fromBothEnds && meetingLevelTaken()));
    return 1 + stepsTaken() + (completed ? 1 : 0);
}

WaveStepFacts WaveRun::recordedStep(int32_t step) const {
    WaveStepFacts facts;
    if (step < 0 || step >= recordedStepCount()) {
        return facts;
    }
    facts.step = step;
    if (step == 0) {
        facts.kind = WaveStepFacts::Kind::Seeding;
        facts.cell = FirstEntry(*this);
        facts.number = 1;
        if (rule.fromBothEnds) {
            facts.met = firstMeetingStep == 0;
            if (!facts.met && queue.tail > 1 &&
                numberingStep(queue.items[1].x, queue.items[1].y) == 0) {
                facts.alsoSeeded = queue.items[1];
            }
        }
        SetQueueAfter(*this, facts, 0);
        return facts;
    }
    if (step > stepsTaken()) {
        facts.kind = WaveStepFacts::Kind::Emptied;
        SetQueueAfter(*this, facts, stepsTaken());
        return facts;
    }
    facts.kind = WaveStepFacts::Kind::Took;
    facts.cell = stepCell(step);
    facts.number = board.cells[facts.cell.x][facts.cell.y];
    facts.neighbourCount = rule.count;
    facts.met = rule.fromBothEnds && firstMeetingStep == step;
    const bool sides = rule.fromBothEnds && sidesFit();
    // What this step queued follows what waited after the step before, less the cell taken.
    int32_t nextPlace = QueueAfter(*this, step - 1).length;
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
            // A cell numbered after this step, or still free, was free when it looked: only
            // the rule's refusal kept the step out.
            n.found = NeighbourFound::Numbered;
            n.numberedBy = by;
            n.refused = by > step || (by == NotNumbered && n.value == 0);
            n.otherWave = sides && by != NotNumbered && by < step &&
                          sideOf[n.cell.x][n.cell.y] != sideOf[facts.cell.x][facts.cell.y];
        }
    }
    SetQueueAfter(*this, facts, step);
    return facts;
}

int32_t WaveRun::longestWaiting() const {
    if (!seeded()) {
        return 0;
    }
    const int32_t steps = stepsTaken();
    int32_t longest = 0;
    if (rule.take == WaveRule::Take::Newest) {
        for (const CellQueueState::Take& t : queue.taken) {
            longest = std::max(longest, t.waitingBefore);
        }
        return std::max(longest, waiting());
    }
    // One sweep: the tail after each step only grows.
    int32_t tail = 0;
    for (int32_t k = 0; k <= steps; ++k) {
        while (tail < queue.tail && EntryStep(*this, tail) <= k) {
            ++tail;
        }
        longest = std::max(longest, tail - k);
    }
    return longest;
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
