#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "path.h"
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

// What one recorded step did, as one paragraph; empty for Kind::None.
QString StepWords(const WaveStepFacts& step, CellBreak breaks = CellBreak::Anywhere);

// Why the path goes where it does from the cell of `choice`; `last` for the choice that
// reaches the start, which is said too.
QString TraceWords(const TraceChoice& choice, bool last, CellBreak breaks = CellBreak::Anywhere);

// The whole trace, one paragraph a cell, from the end to the start. `traced`: a path was
// found, so no choices means the end is the start; otherwise a paragraph says there is none.
QStringList TraceParagraphs(const std::vector<TraceChoice>& choices, CellCoord end, bool traced,
                            CellBreak breaks = CellBreak::Anywhere);

// What `--solve --steps` adds to the solution's text: an empty line, then every step's
// paragraph and the trace's, each followed by an empty line. Nothing for a refused file.
std::string StepsText(const SolveOutcome& outcome, CellCoord end);
