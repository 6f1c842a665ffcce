#include "path.h"

#include <algorithm>
#include <cassert>

#include "run.h"

void WaveRun::trace(WaveView& view) {
    assert(board.sizesAgree());
    const CellCoord e = board.end;
    const int32_t v = board.inside(e) ? board.cells[e.x][e.y] : 0;
    if (v <= 0) {
        view.ShowNotice(Notice::NoValidPath);
        view.RepaintField();
        return;
    }
    pathShown = true;
    const int64_t cells = static_cast<int64_t>(board.width) * board.height;
    const auto length = static_cast<std::size_t>(std::min<int64_t>(v, cells));
    path.resize(length, CellCoord{0, 0});  // entries already there keep their content
    path[0] = e;
    for (std::size_t i = 1; i < length; ++i) {
        const CellCoord p = path[i - 1];
        // An entry left behind by a trace on a larger board may lie outside this one:
        // it has no qualifying neighbour, and its cell is never read.
        if (!board.inside(p)) {
            continue;
        }
        const TraceChoice choice = traceChoiceAt(p);
        if (choice.chosen >= 0) {
            path[i] = choice.next();
        }
    }
    view.RepaintField();
}

TraceChoice WaveRun::traceChoiceAt(CellCoord from) const {
    TraceChoice choice;
    choice.from = from;
    choice.value = board.cells[from.x][from.y];
    // 64 bits: a stale entry may name a cell holding any value a file gave it.
    const int64_t wanted = static_cast<int64_t>(choice.value) - 1;
    for (int32_t i = 0; i < rule.count; ++i) {
        const CellCoord c{from.x + rule.offsets[i].x, from.y + rule.offsets[i].y};
        if (board.inside(c) && board.cells[c.x][c.y] == wanted) {
            choice.candidates = static_cast<uint8_t>(choice.candidates | (1U << i));
            if (choice.chosen < 0) {
                choice.chosen = i;
            }
            choice.lower[choice.lowerCount++] = c;
        }
    }
    return choice;
}

std::vector<TraceChoice> WaveRun::pathChoices() const {
    std::vector<TraceChoice> choices;
    if (!pathShown) {
        return choices;
    }
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (!board.inside(path[i])) {
            break;  // an entry a trace on another board left: nothing to explain from here
        }
        choices.push_back(traceChoiceAt(path[i]));
    }
    return choices;
}

void TracePath(WaveView& view) {
    ProgramRun.trace(view);
}

TraceChoice TraceChoiceAt(CellCoord from) {
    return ProgramRun.traceChoiceAt(from);
}

std::vector<TraceChoice> PathChoices() {
    return ProgramRun.pathChoices();
}
