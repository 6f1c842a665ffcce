/*
 * Gathers the shared field, points, path and run flags into one cell's facts, returned by value.
 */
#include "cellfacts.h"

#include <algorithm>

#include "field.h"
#include "waverecord.h"

std::optional<CellFacts> FactsOfCell(int32_t x, int32_t y) {
    // Must come first: Field[x][y] checks no bounds.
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
        const CellCoord parent = NumberedFrom(x, y);
        // A parent outside the field leaves from empty, so callers need only test the optional.
        if (areValidCoords(parent.x, parent.y)) {
            facts.from = parent;
        }
    } else if (facts.value == 0) {
        facts.holds = CellFacts::Holds::Free;
        if (!facts.start) {
            facts.reach = WaveDone ? CellFacts::Reach::Never : CellFacts::Reach::NotYet;
        }
    } else {
        facts.holds = CellFacts::Holds::OtherValue;
    }
    // Path outlives the run that traced it, so PathShown decides whether its cells count.
    facts.onPath = PathShown && std::find(Path.begin(), Path.end(), facts.cell) != Path.end();
    return facts;
}
