#include "celltext.h"

#include <algorithm>

#include "field.h"
#include "waverecord.h"

namespace {

std::string Coords(CellCoord c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

}  // namespace

std::string DescribeCell(int32_t x, int32_t y) {
    if (!areValidCoords(x, y)) {
        return {};
    }
    const CellCoord cell{x, y};
    std::string text = Coords(cell) + ":";
    const char* separator = " ";
    const auto add = [&](const std::string& part) {
        text += separator + part;
        separator = ", ";
    };
    const bool start = cell == StartPoint;
    if (start) {
        add("the start");
    }
    if (cell == EndPoint) {
        add("the end");
    }
    const int32_t v = Field[x][y];
    if (v == -1) {
        add("a wall");
    } else if (v > 0) {
        add("wave number " + std::to_string(v));
        const CellCoord parent = NumberedFrom(x, y);
        if (areValidCoords(parent.x, parent.y)) {
            add("from " + Coords(parent));
        }
    } else if (v == 0) {
        if (!start) {
            add(WaveDone ? "not reachable" : "not reached yet");
        }
    } else {
        add("value " + std::to_string(v) + ", never entered by the wave");
    }
    if (PathShown && std::find(Path.begin(), Path.end(), cell) != Path.end()) {
        add("on the path");
    }
    return text;
}
