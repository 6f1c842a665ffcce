/*
 * Describes one cell of the shared field in two steps. FactsOfCell reads the globals and settles
 * every decision about the cell; DescribeCell then only turns those facts into words. A cell
 * outside the field passes through as an empty optional and ends as an empty text.
 */
#include "celltext.h"

#include <algorithm>

#include "field.h"
#include "waverecord.h"

namespace {

std::string Coords(CellCoord c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

}  // namespace

std::optional<CellFacts> FactsOfCell(int32_t x, int32_t y) {
    if (!areValidCoords(x, y)) {
        return std::nullopt;
    }
    CellFacts facts;
    facts.cell = CellCoord{x, y};
    facts.start = facts.cell == StartPoint;
    facts.end = facts.cell == EndPoint;
    facts.value = Field[x][y];
    if (facts.value == -1) {
        facts.holds = CellFacts::Holds::Wall;
    } else if (facts.value > 0) {
        facts.holds = CellFacts::Holds::Number;
        // Asked only for a positive value, since a wall or a free cell has no step that numbered
        // it.
        const CellCoord parent = NumberedFrom(x, y);
        if (areValidCoords(parent.x, parent.y)) {
            facts.from = parent;
        }
    } else if (facts.value == 0) {
        facts.holds = CellFacts::Holds::Free;
        if (!facts.start) {
            // The same 0 means two things: while WaveDone is false the cell may still get a
            // number, afterwards it stays unreached. The start is left at None.
            facts.reach = WaveDone ? CellFacts::Reach::Never : CellFacts::Reach::NotYet;
        }
    } else {
        facts.holds = CellFacts::Holds::OtherValue;
    }
    facts.onPath = PathShown && std::find(Path.begin(), Path.end(), facts.cell) != Path.end();
    return facts;
}

std::string DescribeCell(int32_t x, int32_t y) {
    const std::optional<CellFacts> facts = FactsOfCell(x, y);
    if (!facts) {
        return {};
    }
    std::string text = Coords(facts->cell) + ":";
    // Changes after the first part, so a cell with value 4 and parent (4, 2) reads "(5, 3): wave
    // number 4, from (4, 2)".
    const char* separator = " ";
    const auto add = [&](const std::string& part) {
        text += separator + part;
        separator = ", ";
    };
    if (facts->start) {
        add("the start");
    }
    if (facts->end) {
        add("the end");
    }
    switch (facts->holds) {
        case CellFacts::Holds::Wall:
            add("a wall");
            break;
        case CellFacts::Holds::Number:
            add("wave number " + std::to_string(facts->value));
            if (facts->from) {
                add("from " + Coords(*facts->from));
            }
            break;
        case CellFacts::Holds::Free:
            // None occurs here only for the start, which has already added its own part, so the
            // text never ends at the colon.
            if (facts->reach != CellFacts::Reach::None) {
                add(facts->reach == CellFacts::Reach::Never ? "not reachable" : "not reached yet");
            }
            break;
        case CellFacts::Holds::OtherValue:
            add("value " + std::to_string(facts->value) + ", never entered by the wave");
            break;
    }
    if (facts->onPath) {
        add("on the path");
    }
    return text;
}
