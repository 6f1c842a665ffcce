#include "companiontexts.h"

#include <QStringList>
#include <array>
#include <cstddef>
#include <vector>

#include "checktracetexts.h"
#include "rules.h"
#include "run.h"
#include "steptext.h"

namespace {

constexpr std::array<const char*, StepsCodeLineCount> CodeTexts = {
    QT_TRANSLATE_NOOP("StepsWindow", "number the start 1 and put it in the queue"),
    QT_TRANSLATE_NOOP("StepsWindow", "while the queue is not empty:"),
    QT_TRANSLATE_NOOP("StepsWindow", "  take the oldest cell from the queue"),
    QT_TRANSLATE_NOOP("StepsWindow", "  for each of its 8 neighbours, in order:"),
    QT_TRANSLATE_NOOP("StepsWindow", "    if it lies outside the field: skip it"),
    QT_TRANSLATE_NOOP("StepsWindow", "    if it is a wall: skip it"),
    QT_TRANSLATE_NOOP("StepsWindow", "    if it holds a number: skip it"),
    QT_TRANSLATE_NOOP("StepsWindow", "    number it one more than the cell"),
    QT_TRANSLATE_NOOP("StepsWindow", "    put it at the end of the queue"),
    QT_TRANSLATE_NOOP("StepsWindow", "the queue is empty: the wave is done"),
    QT_TRANSLATE_NOOP("StepsWindow", "trace: begin at the end cell"),
    QT_TRANSLATE_NOOP("StepsWindow", "while the cell holds more than 1:"),
    QT_TRANSLATE_NOOP("StepsWindow", "  go to the first neighbour holding one less"),
};

QString RuleName(const NamedRule& rule) {
    return QString::fromLatin1(rule.name.data(), static_cast<qsizetype>(rule.name.size()));
}

QString CellList(const std::vector<CellCoord>& cells) {
    QStringList parts;
    for (const CellCoord c : cells) {
        parts.append(CellWords(c, CellBreak::Never));
    }
    return ListWords(parts);
}

QString Cell(CellCoord c) {
    return CellWords(c, CellBreak::Never);
}

int32_t NumberOf(const WaveRun& run, CellCoord c) {
    return run.board.inside(c) ? run.board.cells[c.x][c.y] : 0;
}

QString Steps(const char* text) {
    return QCoreApplication::translate("StepsWindow", text);
}

}  // namespace

QString StepsCodeLine(int index) {
    return Steps(CodeTexts.at(static_cast<std::size_t>(index)));
}

QString StepsUnderRule(const NamedRule& rule) {
    //: %1 is the rule in one line, e.g. "Rule 4: the four side neighbours: left, up, down,
    //: right".
    return QCoreApplication::translate("StepsWindow", "%1. Practice asks about this run.")
        .arg(RuleWords(rule));
}

QString StepsInEditMode() {
    return QCoreApplication::translate(
        "StepsWindow", "The steps are told in view mode: press Toggle Edit Mode to go on.");
}

QString StepsNoWave() {
    return QCoreApplication::translate(
        "StepsWindow",
        "No wave yet: Next Step or Process Wave seeds it, and each step is told here.");
}

QString StepsNoValue() {
    return QCoreApplication::translate("StepsWindow", "none");
}

QString StepsTimelineDescription() {
    return QCoreApplication::translate("StepsWindow",
                                       "Every step of the run, from the seeding to the end; "
                                       "moving it steps the run back or forward.");
}

QString StepsTimelineAt(int32_t now, int32_t last) {
    //: %1 is the step the run stands at, %2 the last step of the whole run.
    return QCoreApplication::translate("StepsWindow", "Step %1 of %2; 0 is the seeding.")
        .arg(now)
        .arg(last);
}

QString StepsPauseToMove() {
    return QCoreApplication::translate("StepsWindow", "Pause the wave to move along the timeline.");
}

QString ClassroomEditModeLine() {
    return QCoreApplication::translate("Classroom", "Edit mode: the field as it is being edited");
}

QString ClassroomNoWaveLine() {
    return QCoreApplication::translate(
        "Classroom", "No wave yet: Space takes the first step, Enter runs the wave");
}

QString ClassroomDoneLine(int32_t now, int32_t last) {
    //: %1 the step the run stands at, %2 the last step of the whole run.
    return QCoreApplication::translate("Classroom",
                                       "Step %1 of %2 · the queue is empty: the wave is done")
        .arg(now)
        .arg(last);
}

QString ClassroomStepLine(int32_t now, int32_t last, int32_t number, int32_t waiting) {
    const QString cells =
        waiting == 0   ? QCoreApplication::translate("Classroom", "no cell waiting")
        : waiting == 1 ? QCoreApplication::translate("Classroom", "1 cell waiting")
                       : QCoreApplication::translate("Classroom", "%1 cells waiting").arg(waiting);
    //: %1 the step the run stands at, %2 the last step of the whole run, %3 the number of the
    //: cell the step took, %4 how many cells wait, e.g. "7 cells waiting".
    return QCoreApplication::translate("Classroom", "Step %1 of %2 · wave number %3 · %4")
        .arg(now)
        .arg(last)
        .arg(number)
        .arg(cells);
}

QString ClassroomCursor(const QString& cell) {
    //: %1 is what the keyboard's cell is, e.g. "(5, 3): wave number 4, from (4, 2)".
    return QCoreApplication::translate("Classroom", "Cursor on %1.").arg(cell);
}

QString ClassroomTaken(const QString& cell) {
    //: The cell the last step took from the queue, e.g. "taken (3, 2)".
    return QCoreApplication::translate("Classroom", "taken %1").arg(cell);
}

QString ClassroomMore(int32_t count) {
    //: The waiting cells beyond those listed.
    return QCoreApplication::translate("Classroom", "… and %1 more").arg(count);
}

QString ClassroomQueueEmpty() {
    return QCoreApplication::translate("Classroom", "empty");
}

QString ClassroomKeys() {
    return QCoreApplication::translate(
        "Classroom",
        "Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · "
        "+ − or wheel: zoom · drag: move · F: fit · F11: full screen · P: pseudo-code · F5: "
        "close");
}

QString ClassroomUnderRule(const NamedRule& rule, const QString& line) {
    //: %1 is a rule's short name, e.g. "4", %2 the line of what the run stands at.
    return QCoreApplication::translate("Classroom", "Rule %1 · %2").arg(RuleName(rule), line);
}

QString PracticeRuleWords(const NamedRule& rule) {
    if (rule.id == RuleId::Eight) {
        //: %1 is the rule in one line, e.g. "Rule 8: the eight neighbours, the column to the
        //: left first".
        return QCoreApplication::translate("PracticeText", "%1: the main window's rule.")
            .arg(RuleWords(rule));
    }
    //: %1 is the rule in one line, e.g. "Rule 4: the four side neighbours: left, up, down,
    //: right".
    return QCoreApplication::translate("PracticeText",
                                       "%1. The field beside shows its run, step for step with "
                                       "the main window's; mark your guesses there.")
        .arg(RuleWords(rule));
}

QString PracticeOtherShortestPath(const NamedRule& rule) {
    //: %1 is a rule's short name, e.g. "4".
    return QCoreApplication::translate("PracticeText",
                                       "Yours is another shortest path; the field beside draws "
                                       "the one that the %1 rule's neighbour order picks first.")
        .arg(RuleName(rule));
}

QString PracticeMistakeWords(const MistakeMatch& m, const WaveRun& before) {
    const std::vector<CellCoord>& cells = m.cells;
    const CellCoord first = cells.empty() ? CellCoord{-1, -1} : cells.front();
    const CellCoord second = cells.size() < 2 ? CellCoord{-1, -1} : cells[1];
    switch (m.mistake) {
        case Mistake::DiagonalsForgotten:
            if (cells.empty()) {
                return QCoreApplication::translate(
                    "PracticeText",
                    "You marked the four side neighbours only: the wave numbers the diagonal "
                    "ones too.");
            }
            //: %1 lists the diagonal neighbours left out, e.g. "(1, 1) and (3, 3)".
            return QCoreApplication::translate(
                       "PracticeText",
                       "You marked the four side neighbours only: the wave numbers the diagonal "
                       "ones too, %1.")
                .arg(CellList(cells));
        case Mistake::QueueAsStack:
            //: %1 is the newest waiting cell, %2 the oldest, which the wave takes.
            return QCoreApplication::translate(
                       "PracticeText",
                       "You marked the neighbours of %1, the newest cell in the queue: the wave "
                       "takes the oldest, %2, and numbers its neighbours.")
                .arg(Cell(m.wrongCell), Cell(m.rightCell));
        case Mistake::SecondCellsNeighbours:
            //: %1 is the second waiting cell, %2 the first, which the wave takes.
            return QCoreApplication::translate(
                       "PracticeText",
                       "You marked the neighbours of %1, the second cell in the queue: the wave "
                       "takes the first, %2, and numbers its neighbours.")
                .arg(Cell(m.wrongCell), Cell(m.rightCell));
        case Mistake::MarkedAgain:
            if (cells.size() == 1) {
                //: %1 is a marked cell, %2 the number it holds already.
                return QCoreApplication::translate("PracticeText",
                                                   "%1 already holds %2: the wave skips it.")
                    .arg(Cell(first))
                    .arg(NumberOf(before, first));
            }
            //: %1 lists marked cells that hold numbers already, e.g. "(2, 3) and (4, 1)".
            return QCoreApplication::translate("PracticeText",
                                               "%1 already hold numbers: the wave skips them.")
                .arg(CellList(cells));
        case Mistake::WallNumbered:
            if (cells.size() == 1) {
                //: %1 is a marked wall.
                return QCoreApplication::translate("PracticeText",
                                                   "%1 is a wall: the wave never numbers it.")
                    .arg(Cell(first));
            }
            //: %1 lists marked walls, e.g. "(2, 3) and (4, 1)".
            return QCoreApplication::translate("PracticeText",
                                               "%1 are walls: the wave never numbers them.")
                .arg(CellList(cells));
        case Mistake::TakenCellMarked:
            //: %1 is the cell the step takes from the queue, %2 the number it holds.
            return QCoreApplication::translate(
                       "PracticeText",
                       "You marked %1, the cell the step takes from the queue: it holds %2 "
                       "already, and the wave numbers its free neighbours, not the cell itself.")
                .arg(Cell(first))
                .arg(NumberOf(before, first));
        case Mistake::NewestTakenNext:
            //: %1 is the marked cell, the newest in the queue; %2 the oldest, which the wave
            //: takes.
            return QCoreApplication::translate(
                       "PracticeText",
                       "You marked %1, the newest cell in the queue: the wave takes the oldest, "
                       "%2.")
                .arg(Cell(m.wrongCell), Cell(m.rightCell));
        case Mistake::LowestTakenNext:
            //: %1 is the marked cell, the waiting one with the smallest column and row; %2 the
            //: oldest in the queue, which the wave takes.
            return QCoreApplication::translate(
                       "PracticeText",
                       "You marked %1, the waiting cell with the smallest coordinates: the wave "
                       "takes the oldest in the queue, %2.")
                .arg(Cell(m.wrongCell), Cell(m.rightCell));
        case Mistake::PathNotNeighbour:
            //: %1 and %2 are two cells of the marked path, holding numbers one apart.
            return QCoreApplication::translate(
                       "PracticeText",
                       "%1 and %2 are not neighbours: each step of a path goes to a neighbour.")
                .arg(Cell(first), Cell(second));
        case Mistake::PathAnySmaller:
            //: %1 is a cell of the path and %2 its number, %3 the cell the marks go to next
            //: and %4 its number.
            return QCoreApplication::translate(
                       "PracticeText",
                       "From %1, holding %2, your path goes to %3, holding %4: each step goes to "
                       "a neighbour holding one less.")
                .arg(Cell(first))
                .arg(NumberOf(before, first))
                .arg(Cell(second))
                .arg(NumberOf(before, second));
        case Mistake::PathFromStartRising:
            if (cells.size() == 1) {
                //: %1 is a marked cell that lies on no shortest path.
                return QCoreApplication::translate(
                           "PracticeText",
                           "You followed rising numbers from the start: %1 lies on no shortest "
                           "path. Trace from the end, each step to a neighbour holding one less.")
                    .arg(Cell(first));
            }
            //: %1 lists marked cells that lie on no shortest path, e.g. "(2, 3) and (4, 1)".
            return QCoreApplication::translate(
                       "PracticeText",
                       "You followed rising numbers from the start: %1 lie on no shortest path. "
                       "Trace from the end, each step to a neighbour holding one less.")
                .arg(CellList(cells));
    }
    return {};
}

QString PracticeMistakeScore(std::span<const std::pair<Mistake, int32_t>> counts) {
    QStringList parts;
    for (const auto& [mistake, count] : counts) {
        if (count <= 0) {
            continue;
        }
        const QString often =
            count == 1   ? QCoreApplication::translate("PracticeText", "once")
            : count == 2 ? QCoreApplication::translate("PracticeText", "twice")
                         //: How often a mistake was named, 3 or more.
                         : QCoreApplication::translate("PracticeText", "%1 times").arg(count);
        //: One mistake in the score: %1 how often, %2 its short name, e.g. "twice: the
        //: diagonals forgotten".
        parts.append(QCoreApplication::translate("PracticeText", "%1: %2")
                         .arg(often, MistakeShortWords(mistake)));
    }
    if (parts.isEmpty()) {
        return {};
    }
    //: The mistakes named in the session, e.g. "twice: the diagonals forgotten; once: a wall
    //: numbered".
    return QCoreApplication::translate("PracticeText", "Mistakes named: %1.")
        .arg(parts.join(QCoreApplication::translate("PracticeText", "; ")));
}

QString PracticeWhyQuestion(CellCoord cell, int32_t number) {
    //: %1 is a cell the last step numbered, %2 its number.
    return QCoreApplication::translate("PracticeText", "Why does %1 get %2?")
        .arg(Cell(cell))
        .arg(number);
}

QString PracticeWhyTaken(CellCoord taken, int32_t number) {
    //: A choice of the "Why?" question: %1 is the cell the step took, %2 its number.
    return QCoreApplication::translate("PracticeText",
                                       "its neighbour %1, which the wave took, holds %2")
        .arg(Cell(taken))
        .arg(number);
}

QString PracticeWhyStraightLine(int32_t number) {
    //: A choice of the "Why?" question: %1 is the number asked about.
    return QCoreApplication::translate("PracticeText",
                                       "it is %1 cells from the start in a straight line")
        .arg(number);
}

QString PracticeWhyQueued(int32_t order) {
    //: A choice of the "Why?" question: %1 is the cell's place in the order of queuing.
    return QCoreApplication::translate("PracticeText", "it was number %1 of the cells queued")
        .arg(order);
}

QString PracticeWhyGraded(bool right, const QString& model) {
    //: %1 is the Steps window's words for the step.
    return right ? QCoreApplication::translate("PracticeText", "Right. %1").arg(model)
                 //: %1 is the Steps window's words for the step.
                 : QCoreApplication::translate("PracticeText", "Not that one. %1").arg(model);
}

QString PracticeTraceRefused(const QString& name, const QString& why) {
    //: %1 is the trace file's name, %2 why it was refused, e.g. "mine.json: not a trace: …".
    return QCoreApplication::translate("PracticeText", "%1: %2", "a trace file refused")
        .arg(name, why);
}
