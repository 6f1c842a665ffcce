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
    if (rule.fromBothEnds) {
        sideOf[s.x][s.y] = StartSide;
        const CellCoord e = board.end;
        if (e == s) {
            // One cell is both ends: the waves meet at once, and the path is that cell.
            meeting = WaveMeeting{s, s};
            firstMeetingStep = 0;
        } else if (board.cells[e.x][e.y] == 0) {
            // Only a free end starts a wave, as only a free end is entered by the start's.
            queue.push(e.x, e.y);
            board.cells[e.x][e.y] = 1;
            view.pushQueueCell(e.x, e.y);
            stepOf[e.x][e.y] = 0;
            sideOf[e.x][e.y] = EndSide;
        }
    }
}

bool WaveRun::meetingLevelTaken() const {
    if (firstMeetingStep < 0) {
        return false;
    }
    if (queue.isEmpty()) {
        return true;
    }
    // The seeding's meeting needs no level taken: its path is the one cell.
    int32_t level = 0;
    if (firstMeetingStep > 0) {
        const CellCoord c = stepCell(firstMeetingStep);
        level = board.cells[c.x][c.y];
    }
    const CellCoord next = nextTaken();
    return board.cells[next.x][next.y] > level;
}

template <bool BothEnds, typename View>
void WaveRun::stepIn(View& view) {
    assert(board.sizesAgree());
    if (queue.isEmpty()) {
        done = true;
    }
    if constexpr (BothEnds) {
        if (!done && meetingLevelTaken()) {
            done = true;
        }
    }
    if (done) {
        started = false;
        running = false;
        view.WaveCompleted();
    } else {
        CellCoord cur;
        // Steps count from 1, one per cell taken: this step's number.
        int32_t taking = 0;
        if (rule.take == WaveRule::Take::Newest) {
            cur = queue.popNewest();
            view.popBackQueueCell();
            taking = static_cast<int32_t>(queue.taken.size());
        } else {
            cur = queue.pop();
            view.popQueueCell();
            taking = queue.head;
        }
        const int32_t next = board.cells[cur.x][cur.y] + 1;
        if (!recordFits()) {
            startRecord();  // a queue filled without a seeding: record from here on
        }
        [[maybe_unused]] int32_t side = NoSide;
        if constexpr (BothEnds) {
            if (!sidesFit()) {
                sideOf.columns = board.width;
                sideOf.rows = board.height;
                sideOf.cells.assign(board.cells.cells.size(), NoSide);
            }
            side = sideOf[cur.x][cur.y];
        }
        // Read once: the view's calls could change any member, so the compiler would read
        // the rule again for every neighbour.
        const WaveRule::StepTest allows = rule.allows;
        for (const CellCoord& d : rule.neighbours()) {
            const int32_t nx = cur.x + d.x;
            const int32_t ny = cur.y + d.y;
            if (!board.inside(nx, ny)) {
                continue;
            }
            // Only a free cell is entered, and only by a step the rule allows.
            const int32_t v = board.cells[nx][ny];
            if (v == 0 && (allows == nullptr || allows(board, cur, CellCoord{nx, ny}))) {
                queue.push(nx, ny);
                view.pushQueueCell(nx, ny);
                board.cells[nx][ny] = next;
                stepOf[nx][ny] = taking;
                if constexpr (BothEnds) {
                    sideOf[nx][ny] = side;
                }
            } else if constexpr (BothEnds) {
                // A cell without a side (a wall, a file's number) never meets.
                if (side != NoSide && sideOf[nx][ny] == StartSide + EndSide - side) {
                    const CellCoord there{nx, ny};
                    const WaveMeeting found =
                        side == StartSide ? WaveMeeting{cur, there} : WaveMeeting{there, cur};
                    // The start's wave is queued first, so each level holds its cells before
                    // the end's and the first meeting is already a shortest; the run still
                    // keeps the shortest of its level, which does not lean on that order.
                    if (firstMeetingStep < 0) {
                        firstMeetingStep = taking;
                        meeting = found;
                    } else {
                        const auto length = [this](const WaveMeeting& m) {
                            return board.cells[m.startSide.x][m.startSide.y] +
                                   board.cells[m.endSide.x][m.endSide.y];
                        };
                        if (next - 1 + v < length(meeting)) {
                            meeting = found;
                        }
                    }
                }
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
    if (rule.fromBothEnds) {
        stepIn<true>(view);
    } else {
        stepIn<false>(view);
    }
}
void WaveRun::step(SilentView& view) {
    if (rule.fromBothEnds) {
        stepIn<true>(view);
    } else {
        stepIn<false>(view);
    }
}

WaveStepBack WaveRun::stepBack(WaveView& view) {
    WaveStepBack change;
    const int32_t taken = stepsTaken();
    if (taken == 0 || !(started || done) || !recordFits()) {
        return change;
    }
    if (done) {
        done = false;
        started = true;
        change.completionUndone = true;
    }
    const bool sides = rule.fromBothEnds && sidesFit();
    // What the step queued is the newest entries: every later step has been taken back.
    while (queue.tail > queue.head && change.unnumbered < rule.count) {
        const CellCoord c = queue.items[queue.tail - 1];
        if (!board.inside(c) || stepOf[c.x][c.y] != taken) {
            break;
        }
        board.cells[c.x][c.y] = 0;  // admitted only when free
        stepOf[c.x][c.y] = NotNumbered;
        if (sides) {
            sideOf[c.x][c.y] = NoSide;
        }
        --queue.tail;
        view.popBackQueueCell();
        change.unnumberedCells[change.unnumbered++] = c;
    }
    // The spare slot as a push leaves it, so the queue is the one the run had at that point.
    queue.items.resize(static_cast<std::size_t>(queue.tail) + 1);
    queue.items[queue.tail] = CellCoord{0, 0};
    if (rule.take == WaveRule::Take::Newest) {
        change.taken = queue.unpopNewest();
        view.pushQueueCell(change.taken.x, change.taken.y);
    } else {
        --queue.head;
        change.taken = queue.items[queue.head];
        view.pushFrontQueueCell(change.taken.x, change.taken.y);
    }
    if (firstMeetingStep >= taken) {
        firstMeetingStep = -1;
        meeting = WaveMeeting{};
    } else if (firstMeetingStep > 0) {
        findMeetingAgain();  // the step may have found the shortest
    }
    if (pathShown) {
        pathShown = false;
        change.pathHidden = true;
    }
    change.steppedBack = true;
    view.RepaintField();
    return change;
}

void WaveRun::findMeetingAgain() {
    meeting = WaveMeeting{};
    if (!sidesFit()) {
        return;
    }
    int32_t shortest = 0;
    for (int32_t k = firstMeetingStep; k <= stepsTaken(); ++k) {
        const CellCoord c = stepCell(k);
        const int32_t side = sideOf[c.x][c.y];
        for (const CellCoord d : rule.neighbours()) {
            const CellCoord n{c.x + d.x, c.y + d.y};
            if (!board.inside(n) || side == NoSide ||
                sideOf[n.x][n.y] != StartSide + EndSide - side) {
                continue;
            }
            // Only a cell numbered before the step looked was a meeting then.
            const int32_t by = numberingStep(n.x, n.y);
            const int32_t length = board.cells[c.x][c.y] + board.cells[n.x][n.y];
            if (by == NotNumbered || by >= k || (meeting.met() && length >= shortest)) {
                continue;
            }
            meeting = side == StartSide ? WaveMeeting{c, n} : WaveMeeting{n, c};
            shortest = length;
        }
    }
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
