#include "path.h"

#include <algorithm>
#include <cassert>

#include "field.h"

void TracePath(WaveView& view) {
    assert(FieldSizesAgree());
    const int32_t v = areValidCoords(EndPoint.x, EndPoint.y) ? Field[EndPoint.x][EndPoint.y] : 0;
    if (v <= 0) {
        view.ShowModalMessage(NoValidPathMessage);
        view.RepaintField();
        return;
    }
    PathShown = true;
    const int64_t cells = static_cast<int64_t>(FieldWidth) * FieldHeight;
    const auto length = static_cast<std::size_t>(std::min<int64_t>(v, cells));
    Path.resize(length, CellCoord{0, 0});  // entries already there keep their content
    Path[0] = EndPoint;
    for (std::size_t i = 1; i < length; ++i) {
        const CellCoord p = Path[i - 1];
        // An entry left behind by a trace on a larger field may lie outside this one:
        // it has no qualifying neighbour, and its cell is never read.
        if (!areValidCoords(p.x, p.y)) {
            continue;
        }
        const TraceChoice choice = TraceChoiceAt(p);
        if (choice.chosen >= 0) {
            Path[i] = choice.next();
        }
    }
    view.RepaintField();
}

CellCoord TraceChoice::next() const {
    if (chosen < 0) {
        return CellCoord{-1, -1};
    }
    const CellCoord d = NeighbourOffsets[chosen];
    return CellCoord{from.x + d.x, from.y + d.y};
}

TraceChoice TraceChoiceAt(CellCoord from) {
    TraceChoice choice;
    choice.from = from;
    choice.value = Field[from.x][from.y];
    // 64 bits: a stale entry may name a cell holding any value a file gave it.
    const int64_t wanted = static_cast<int64_t>(choice.value) - 1;
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t cx = from.x + NeighbourOffsets[i].x;
        const int32_t cy = from.y + NeighbourOffsets[i].y;
        if (areValidCoords(cx, cy) && Field[cx][cy] == wanted) {
            choice.candidates = static_cast<uint8_t>(choice.candidates | (1U << i));
            if (choice.chosen < 0) {
                choice.chosen = i;
            }
        }
    }
    return choice;
}

std::vector<TraceChoice> PathChoices() {
    std::vector<TraceChoice> choices;
    if (!PathShown) {
        return choices;
    }
    for (std::size_t i = 0; i + 1 < Path.size(); ++i) {
        if (!areValidCoords(Path[i].x, Path[i].y)) {
            break;  // an entry a trace on another field left: nothing to explain from here
        }
        choices.push_back(TraceChoiceAt(Path[i]));
    }
    return choices;
}
