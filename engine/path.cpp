#include "path.h"

#include <algorithm>
#include <cassert>

#include "run.h"

namespace {

// A run from both ends has a path once the waves have met, through cells it numbered.
bool MeetingStands(const WaveRun& run) {
    const WaveMeeting& m = run.meeting;
    return run.rule.fromBothEnds && m.met() &&
           run.numberingStep(m.startSide.x, m.startSide.y) != NotNumbered &&
           run.numberingStep(m.endSide.x, m.endSide.y) != NotNumbered;
}

}  // namespace

void WaveRun::trace(WaveView& view) {
    assert(board.sizesAgree());
    if (rule.fromBothEnds) {
        if (!MeetingStands(*this)) {
            view.ShowNotice(Notice::NoValidPath);
            view.RepaintField();
            return;
        }
        pathShown = true;
        const CellCoord s = meeting.startSide;
        const CellCoord e = meeting.endSide;
        if (s == e) {
            path.assign(1, s);  // the start is the end
            view.RepaintField();
            return;
        }
        // Each side's numbers count from 1 at its own end, so the end's side fills the path's
        // first entries backwards and the start's side the rest.
        const auto endPart = static_cast<std::size_t>(board.cells[e.x][e.y]);
        const auto startPart = static_cast<std::size_t>(board.cells[s.x][s.y]);
        path.assign(endPart + startPart, CellCoord{0, 0});
        path[endPart - 1] = e;
        for (std::size_t i = endPart - 1; i > 0; --i) {
            const TraceChoice choice = traceChoiceAt(path[i]);
            path[i - 1] = choice.chosen >= 0 ? choice.next() : path[i];
        }
        path[endPart] = s;
        for (std::size_t i = endPart + 1; i < path.size(); ++i) {
            const TraceChoice choice = traceChoiceAt(path[i - 1]);
            path[i] = choice.chosen >= 0 ? choice.next() : path[i - 1];
        }
        view.RepaintField();
        return;
    }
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
    // From both ends, the trace keeps to the wave that numbered `from`.
    const bool sides = rule.fromBothEnds && sidesFit();
    for (int32_t i = 0; i < rule.count; ++i) {
        const CellCoord c{from.x + rule.offsets[i].x, from.y + rule.offsets[i].y};
        // The wave could have come to `from` from c only by a step the rule allows.
        if (board.inside(c) && board.cells[c.x][c.y] == wanted && rule.admits(board, c, from) &&
            (!sides || sideOf[c.x][c.y] == sideOf[from.x][from.y])) {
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
    if (rule.fromBothEnds) {
        // The choices in the order the trace makes them: from the meeting's start side down
        // to the start, then from its end side down to the end. The meeting itself is none.
        if (!MeetingStands(*this) || path.size() < 2) {
            return choices;
        }
        const auto endPart =
            static_cast<std::size_t>(board.cells[meeting.endSide.x][meeting.endSide.y]);
        for (std::size_t i = endPart; i + 1 < path.size(); ++i) {
            choices.push_back(traceChoiceAt(path[i]));
        }
        for (std::size_t i = endPart; i-- > 1;) {
            choices.push_back(traceChoiceAt(path[i]));
        }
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
