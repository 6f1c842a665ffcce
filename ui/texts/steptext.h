#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "path.h"
#include "rules.h"
#include "run.h"
#include "solve.h"
#include "waverecord.h"

// The run's steps and the path's trace in words: the one place where the engine's facts
// become sentences, for the Steps window and for `--solve --steps` alike. Every sentence goes
// through Qt's translation under the context "StepText".

// The translation context of the words below.
class StepText {
    Q_DECLARE_TR_FUNCTIONS(StepText)
};

// How a cell's words break across lines: as any text does, or never (a window that wraps its
// sentences keeps "(4, 2)" on one line).
enum class CellBreak : uint8_t { Anywhere, Never };

// A cell as the words name it: "(4, 2)". The one place that forms a cell's coordinates.
QString CellWords(CellCoord cell, CellBreak breaks = CellBreak::Anywhere);

// A list of parts joined as a sentence joins them: "a", "a and b", "a, b and c".
QString ListWords(const QStringList& parts);

// The rule in one line, its name first, for a window that names the rule a run is made by:
// "Rule 4: the four side neighbours: left, up, down, right". There is one for 8 too; the
// windows that show the program's own run name a rule only when it is not 8.
QString RuleWords(const NamedRule& rule);

// The pseudo-code lines (companiontexts' StepsCodeLine) that some rule words differently.
inline constexpr int CodeSeedLine = 0;
inline constexpr int CodeTakeLine = 2;
inline constexpr int CodeNeighboursLine = 3;
inline constexpr int CodeDoneLine = 9;
inline constexpr int CodeTraceStartLine = 10;

// Line `index` (0 to StepsCodeLineCount - 1) of the pseudo-code under `rule`, translated:
// StepsCodeLine(index) itself for 8, and for every line that the rule does not change.
QString RuleCodeLine(int index, const NamedRule& rule);

// The pseudo-code's line for the neighbours under `rule`: "  for each of its 4 neighbours,
// in order:"; for 8 the program's own.
QString NeighboursCodeLine(const NamedRule& rule);

// What one recorded step did, as one paragraph; empty for Kind::None. Without a rule, a step
// of the program's own run (8).
QString StepWords(const WaveStepFacts& step, CellBreak breaks = CellBreak::Anywhere);
// The same for a step of `run`, made by `rule`: a neighbour the rule refused, the newest cell
// taken by the stack, and what only the run can tell (for the waves from both ends, which of
// them numbered a cell) are said too. For 8 exactly the words above.
QString StepWords(const WaveStepFacts& step, const WaveRun& run, const NamedRule& rule,
                  CellBreak breaks = CellBreak::Anywhere);

// Why the path goes where it does from the cell of `choice`; `last` for the choice that
// reaches the start, which is said too. With a rule, a tie is settled in that rule's order.
QString TraceWords(const TraceChoice& choice, bool last, CellBreak breaks = CellBreak::Anywhere);
QString TraceWords(const TraceChoice& choice, bool last, const NamedRule& rule,
                   CellBreak breaks = CellBreak::Anywhere);

// The whole trace, one paragraph a cell, from the end to the start. `traced`: a path was
// found, so no choices means the end is the start; otherwise a paragraph says there is none.
QStringList TraceParagraphs(const std::vector<TraceChoice>& choices, CellCoord end, bool traced,
                            CellBreak breaks = CellBreak::Anywhere);
// The same for the trace of `run`, made by `rule`: its choices, its end, whether it found a
// path.
QStringList TraceParagraphs(const WaveRun& run, const NamedRule& rule,
                            CellBreak breaks = CellBreak::Anywhere);

// What `--solve --steps` adds to the solution's text: an empty line, then every step's
// paragraph and the trace's, each followed by an empty line. Nothing for a refused file.
// `run` is the run solved, made by `rule`.
std::string StepsText(const SolveOutcome& outcome, const WaveRun& run, const NamedRule& rule);
