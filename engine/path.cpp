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
        // 64 bits: a stale entry may name a cell holding any value a file gave it.
        const int64_t wanted = static_cast<int64_t>(Field[p.x][p.y]) - 1;
        for (const CellCoord& d : NeighbourOffsets) {
            const int32_t cx = p.x + d.x;
            const int32_t cy = p.y + d.y;
            if (areValidCoords(cx, cy) && Field[cx][cy] == wanted) {
                Path[i] = CellCoord{cx, cy};
                break;
            }
        }
    }
    view.RepaintField();
}
