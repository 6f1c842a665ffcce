#include "runfigures.h"

#include <algorithm>

#include "run.h"

RunFigures FiguresOf(const WaveRun& run) {
    RunFigures f;
    if (run.recordedStepCount() == 0) {
        return f;  // not seeded: nothing of the run yet
    }
    f.steps = run.stepsTaken();
    // Each cell the run numbered was queued once, and waits or was taken.
    f.numbered = run.queue.tail + static_cast<int32_t>(run.queue.taken.size());
    f.longestQueue = run.longestWaiting();
    const Board& b = run.board;
    if (run.rule.fromBothEnds) {
        const WaveMeeting& m = run.meeting;
        if (m.met() && run.numberingStep(m.startSide.x, m.startSide.y) != NotNumbered &&
            run.numberingStep(m.endSide.x, m.endSide.y) != NotNumbered) {
            // The path counts the meeting's two cells once each, and the one cell of a start
            // that is the end once.
            const int32_t length =
                m.startSide == m.endSide
                    ? 1
                    : b.cells[m.startSide.x][m.startSide.y] + b.cells[m.endSide.x][m.endSide.y];
            f.endNumber = length;
            f.pathLength = length;
        }
        return f;
    }
    const CellCoord e = b.end;
    if (run.numberingStep(e.x, e.y) != NotNumbered) {
        const int32_t v = b.cells[e.x][e.y];
        f.endNumber = v;
        f.pathLength =
            static_cast<int32_t>(std::min<int64_t>(v, static_cast<int64_t>(b.width) * b.height));
    }
    return f;
}
