#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <span>
#include <utility>

#include "cellcoord.h"
#include "mistakes.h"

struct NamedRule;
class WaveRun;

// The Steps and Classroom windows' sentences, formed from the run's facts through Qt's
// translation under the windows' own contexts "StepsWindow" and "Classroom", and the Practice
// window's words for the rule it asks about, under "PracticeText". The captions of their
// controls stay with the windows.

// The Steps window's pseudo-code, a line per step of the algorithm, indented as it nests.
inline constexpr int StepsCodeLineCount = 13;
// Line `index` (0 to StepsCodeLineCount - 1), translated.
QString StepsCodeLine(int index);
// Above the pseudo-code while it tells the run of another rule than the main window's.
QString StepsUnderRule(const NamedRule& rule);
// What the Steps window says in edit mode, and before the wave.
QString StepsInEditMode();
QString StepsNoWave();
// A value the Steps window has none of.
QString StepsNoValue();
// What a screen reader hears of the timeline.
QString StepsTimelineDescription();
// Where the timeline stands: step `now` of the run's steps up to `last`.
QString StepsTimelineAt(int32_t now, int32_t last);
// Added while the wave runs on a timer.
QString StepsPauseToMove();

// The Classroom window's line of what the run stands at: in edit mode, before the wave,
// after the step that emptied the queue, or after step `now` of those up to `last`, which took
// a cell of wave number `number` and left `waiting` cells in the queue.
QString ClassroomEditModeLine();
QString ClassroomNoWaveLine();
QString ClassroomDoneLine(int32_t now, int32_t last);
QString ClassroomStepLine(int32_t now, int32_t last, int32_t number, int32_t waiting);
// What a screen reader hears of the keyboard's cell, `cell` saying what it is.
QString ClassroomCursor(const QString& cell);
// The queue list: the cell just taken (its words given), the cells beyond those listed, and
// an empty queue.
QString ClassroomTaken(const QString& cell);
QString ClassroomMore(int32_t count);
QString ClassroomQueueEmpty();
// The keys the window answers to.
QString ClassroomKeys();
// The step line while the window shows the run of another rule than the main window's.
QString ClassroomUnderRule(const NamedRule& rule, const QString& line);

// The Practice window's words for the rule its questions are about, and where to mark.
QString PracticeRuleWords(const NamedRule& rule);
// Said after a right path under another rule that is not the one its field draws.
QString PracticeOtherShortestPath(const NamedRule& rule);

// The known mistake that a wrong answer matches, in one sentence with the cells concerned.
// `before` is the run the answer was about as it stood before the step (for the path, the
// finished run): the numbers its cells hold are said from it.
QString PracticeMistakeWords(const MistakeMatch& match, const WaveRun& before);
// The score's line of the mistakes named, each with how often and the short name that
// `--check-trace` gives it: "Mistakes named: twice: the diagonals forgotten; once: a wall
// numbered."; empty when none was.
QString PracticeMistakeScore(std::span<const std::pair<Mistake, int32_t>> counts);

// A "Why?" question after a right step: why `cell` gets `number`.
QString PracticeWhyQuestion(CellCoord cell, int32_t number);
// Its three choices: the neighbour the wave took, holding one less (the right one); the
// number as a distance from the start in a straight line; the number as the place in the
// order the cells were queued.
QString PracticeWhyTaken(CellCoord taken, int32_t number);
QString PracticeWhyStraightLine(int32_t number);
QString PracticeWhyQueued(int32_t order);
// How the choice went, followed by `model`, the Steps window's words for the step.
QString PracticeWhyGraded(bool right, const QString& model);

// A trace file that "Check my program's trace…" refused: its name and why.
QString PracticeTraceRefused(const QString& name, const QString& why);
