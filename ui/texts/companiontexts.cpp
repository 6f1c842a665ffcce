#include "companiontexts.h"

#include <array>
#include <cstddef>

#include "rules.h"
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
        "F11: full screen · P: pseudo-code · F5: close");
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
