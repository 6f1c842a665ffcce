#include "wave.h"

#include <cassert>
#include <cstddef>

#include "run.h"
#include "silentview.h"

void WaveRun::seed(WaveView& view) {
    started = true;
    const CellCoord s = board.start;
    queue.push(s.x, s.y);
    board.cells[s.x][s.y] = 1;  // a wall on the start cell is overwritten
    view.pushQueueCell(s.x, s.y);
    startRecord();
    stepOf[s.x][s.y] = 0;
}

template <typename View>
void WaveRun::stepIn(View& view) {
    assert(board.sizesAgree());
    if (queue.isEmpty()) {
        done = true;
    }
    if (done) {
        started = false;
        running = false;
        view.WaveCompleted();
    } else {
        const CellCoord cur = queue.pop();
        view.popQueueCell();
        const int32_t next = board.cells[cur.x][cur.y] + 1;
        // Steps count from 1, one per cell taken, so this step's number is the new head.
        const int32_t taking = queue.head;
        if (!recordFits()) {
            startRecord();  // a queue filled without a seeding: record from here on
        }
        // Read once: the view's calls could change any member, so the compiler would read
        // the rule again for every neighbour.
        const WaveRule::StepTest allows = rule.allows;
        for (const CellCoord& d : rule.neighbours()) {
            const int32_t nx = cur.x + d.x;
            const int32_t ny = cur.y + d.y;
            // Only a free cell is entered, and only by a step the rule allows.
            if (board.inside(nx, ny) && board.cells[nx][ny] == 0 &&
                (allows == nullptr || allows(board, cur, CellCoord{nx, ny}))) {
                queue.push(nx, ny);
                view.pushQueueCell(nx, ny);
                board.cells[nx][ny] = next;
                stepOf[nx][ny] = taking;
            }
        }
    }
    view.RepaintField();
}

void WaveRun::complete(WaveView& view) {
    if (!started && !done) {
        seed(view);
    }
    // Each call is one step; the one that finds the queue empty completes the wave.
    while (!done) {
        step(view);
    }
}

void WaveRun::step(WaveView& view) {
    stepIn(view);
}
void WaveRun::step(SilentView& view) {
    stepIn(view);
}

WaveStepBack WaveRun::stepBack(WaveView& view) {
    WaveStepBack change;
    const int32_t taken = queue.head;
    if (taken == 0 || !(started || done) || !recordFits()) {
        return change;
    }
    if (done) {
        done = false;
        started = true;
        change.completionUndone = true;
    }
    // What the step queued is the newest entries: every later step has been taken back.
    while (queue.tail > taken && change.unnumbered < rule.count) {
        const CellCoord c = queue.items[queue.tail - 1];
        if (!board.inside(c) || stepOf[c.x][c.y] != taken) {
            break;
        }
        board.cells[c.x][c.y] = 0;  // admitted only when free
        stepOf[c.x][c.y] = NotNumbered;
        --queue.tail;
        view.popBackQueueCell();
        change.unnumberedCells[change.unnumbered++] = c;
    }
    // The spare slot as a push leaves it, so the queue is the one the run had at that point.
    queue.items.resize(static_cast<std::size_t>(queue.tail) + 1);
    queue.items[queue.tail] = CellCoord{0, 0};
    --queue.head;
    change.taken = queue.items[queue.head];
    view.pushFrontQueueCell(change.taken.x, change.taken.y);
    if (pathShown) {
        pathShown = false;
        change.pathHidden = true;
    }
    change.steppedBack = true;
    view.RepaintField();
    return change;
}

void SeedWave(WaveView& view) {
    ProgramRun.seed(view);
}

void doTheWave(WaveView& view) {
    ProgramRun.step(view);
}

WaveStepBack StepWaveBack(WaveView& view) {
    return ProgramRun.stepBack(view);
}
