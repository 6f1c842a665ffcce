#include "worksheettexts.h"

#include <QChar>
#include <QCoreApplication>

#include "rules.h"
#include "steptext.h"
#include "windowtexts.h"

QString WorksheetTitle() {
    return QCoreApplication::translate("Worksheet", "Wave algorithm worksheet");
}

QString WorksheetDifficultyLine(Difficulty difficulty, uint64_t seed) {
    //: Under an exercise's heading: %1 is the difficulty ("Easy", "Medium", "Hard"), %2 the
    //: seed that gives the field again, in the Practice window or with --generate.
    return QCoreApplication::translate("Worksheet", "Difficulty: %1 · Seed: %2")
        .arg(DifficultyWords(difficulty))
        .arg(static_cast<qulonglong>(seed));
}

QString WorksheetDifficultyLine(Difficulty difficulty, uint64_t seed, const NamedRule& rule) {
    if (rule.id == RuleId::Eight) {
        return WorksheetDifficultyLine(difficulty, seed);
    }
    //: Under an exercise's heading of a worksheet made by another rule than 8: %1 is the
    //: difficulty, %2 the seed, %3 the rule's name ("4", "stack", ...), which is not
    //: translated.
    return QCoreApplication::translate("Worksheet", "Difficulty: %1 · Seed: %2 · Rule: %3")
        .arg(DifficultyWords(difficulty))
        .arg(static_cast<qulonglong>(seed))
        .arg(QString::fromLatin1(rule.name.data(), static_cast<qsizetype>(rule.name.size())));
}

QString WorksheetTaskHeading(int32_t exercise) {
    //: The heading of an exercise's task page; %1 is its number.
    return QCoreApplication::translate("Worksheet", "Exercise %1").arg(exercise);
}

QString WorksheetAnswerHeading(int32_t exercise) {
    //: The heading of an exercise's answer page; %1 is the exercise's number.
    return QCoreApplication::translate("Worksheet", "Answers to exercise %1").arg(exercise);
}

QString WorksheetNameLabel() {
    //: Where a learner writes their name, at the top of a task page.
    return QCoreApplication::translate("Worksheet", "Name:");
}

QString WorksheetLineNumber(int number) {
    //: The number of a line to write a cell on, e.g. "3."
    return QCoreApplication::translate("Worksheet", "%1.").arg(number);
}

QString WorksheetStartMark() {
    //: The letter that marks the start cell on a task page's field.
    return QCoreApplication::translate("Worksheet", "S");
}

QString WorksheetEndMark() {
    //: The letter that marks the end cell on a task page's field.
    return QCoreApplication::translate("Worksheet", "E");
}

WorksheetTaskTexts WorksheetTaskWords(const QString& startMark, CellCoord start,
                                      const QString& endMark, CellCoord end) {
    return WorksheetTaskWords(startMark, start, endMark, end, RuleById(RuleId::Eight));
}

WorksheetTaskTexts WorksheetTaskWords(const QString& startMark, CellCoord start,
                                      const QString& endMark, CellCoord end,
                                      const NamedRule& rule) {
    WorksheetTaskTexts t;
    //: Under a task page's field: %1 and %3 are the letters in the start's and the end's
    //: cells, %2 and %4 those cells, e.g. "(2, 3)".
    t.legend = QCoreApplication::translate("Worksheet",
                                           "%1 marks the start %2, %3 the end %4. Grey cells "
                                           "are walls.")
                   .arg(startMark, CellWords(start, CellBreak::Never), endMark,
                        CellWords(end, CellBreak::Never));
    if (rule.id != RuleId::Eight) {
        t.rule = RuleWords(rule);
    }
    t.heading = QCoreApplication::translate("Worksheet", "Tasks");
    t.numbers =
        rule.id == RuleId::Bidirectional
            ? QCoreApplication::translate(
                  "Worksheet",
                  "1. Run the waves from the start and from the end: write in every cell they "
                  "reach its number, counted from 1 at the start or at the end.")
            : QCoreApplication::translate(
                  "Worksheet",
                  "1. Run the wave from the start: write its wave number in every cell the wave "
                  "reaches. The start holds 1.");
    t.queue = QCoreApplication::translate(
        "Worksheet",
        "2. List the first ten cells in the order they leave the queue, each as (column, row).");
    // The stack's numbers are not distances: its path is the trace's, not a shortest one.
    t.path = rule.id == RuleId::Stack
                 ? QCoreApplication::translate("Worksheet",
                                               "3. Draw a path from the end back to the start, "
                                               "each step to a neighbour holding one less.")
                 : QCoreApplication::translate(
                       "Worksheet", "3. Draw a shortest path from the end back to the start.");
    return t;
}

QString WorksheetNumberedCell(int place, CellCoord cell) {
    //: One entry of a numbered list of cells: %1 its place, %2 the cell, e.g. "3. (4, 2)".
    return QCoreApplication::translate("Worksheet", "%1. %2")
        .arg(place)
        .arg(CellWords(cell, CellBreak::Never))
        .replace(QLatin1Char(' '), QChar(0xa0));
}

QString WorksheetTakenHeading() {
    return QCoreApplication::translate("Worksheet", "The first ten cells taken from the queue:");
}

QString WorksheetPathHeading() {
    return QCoreApplication::translate("Worksheet",
                                       "The path the program traces, from the start to the end:");
}

QString WorksheetPathLength(int64_t steps) {
    //: The path's length: %1 is its number of steps, the cells on it less one.
    return QCoreApplication::translate("Worksheet", "Length: %1").arg(steps);
}

QString WorksheetAnswerLegend() {
    //: Under an answer page's field, what its fills and the line mean.
    return QCoreApplication::translate(
        "Worksheet",
        "Walls: solid black. The start: dark blue, dark grey in print, holding 1. The end: "
        "yellow, the palest fill. Cells the wave numbered: light blue, mid grey in print. The "
        "path: cells framed in white and black, joined by a line with black edges and a white "
        "halo.");
}

QString WorksheetNotMade() {
    return QCoreApplication::translate("Worksheet", "the worksheet could not be made.");
}
