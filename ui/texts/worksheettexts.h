#pragma once

#include <QString>
#include <cstdint>

#include "cellcoord.h"

// The worksheet's words, formed through Qt's translation under the context "Worksheet".

// generate.h's and rules.h's.
enum class Difficulty : uint8_t;
enum class RuleId : uint8_t;
struct NamedRule;

// The worksheet's title when none is given.
QString WorksheetTitle();
// Under an exercise's heading: the difficulty and the seed that give the field again, and the
// rule when it is not 8.
QString WorksheetDifficultyLine(Difficulty difficulty, uint64_t seed);
QString WorksheetDifficultyLine(Difficulty difficulty, uint64_t seed, const NamedRule& rule);
// The headings of an exercise's task page and answer page.
QString WorksheetTaskHeading(int32_t exercise);
QString WorksheetAnswerHeading(int32_t exercise);
// Where a learner writes their name.
QString WorksheetNameLabel();
// The number of line `number` to write a cell on.
QString WorksheetLineNumber(int number);
// The letters in the start's and the end's cells on a task page.
QString WorksheetStartMark();
QString WorksheetEndMark();

// The texts under a task page's field, in the order they are drawn. `rule` is empty for 8.
struct WorksheetTaskTexts {
    QString legend;
    QString rule;
    QString heading;
    QString numbers;
    QString queue;
    QString path;
};
// `startMark` marks the cell `start`, `endMark` the cell `end`; the tasks are set by `rule`
// (8 without one).
WorksheetTaskTexts WorksheetTaskWords(const QString& startMark, CellCoord start,
                                      const QString& endMark, CellCoord end);
WorksheetTaskTexts WorksheetTaskWords(const QString& startMark, CellCoord start,
                                      const QString& endMark, CellCoord end, const NamedRule& rule);

// The answer page: entry `place` (from 1) of the numbered list of cells, kept on one line, the
// headings of the cells taken and of the path, the path's length in steps and the legend.
QString WorksheetNumberedCell(int place, CellCoord cell);
QString WorksheetTakenHeading();
QString WorksheetPathHeading();
QString WorksheetPathLength(int64_t steps);
QString WorksheetAnswerLegend();

// What is said when the worksheet could not be drawn.
QString WorksheetNotMade();
