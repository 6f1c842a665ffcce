#include "steptext.h"

#include <QCoreApplication>

#include "companiontexts.h"

namespace {

const NamedRule& ProgramRule() {
    return RuleById(RuleId::Eight);
}

// What a step found at one neighbour it did not number; empty for Queued and Outside, which
// are said together.
QString FoundWords(const NeighbourFact& n, CellBreak breaks) {
    if (n.refused) {
        //: A diagonal neighbour the 8-no-squeeze rule does not let the wave enter. %1 is a
        //: cell.
        return StepText::tr(
                   "%1 is free, but the diagonal step to it passes between two walls, which "
                   "this rule forbids")
            .arg(CellWords(n.cell, breaks));
    }
    switch (n.found) {
        case NeighbourFound::Wall:
            if (n.value == -1) {
                //: %1 is a cell, e.g. "(3, 1)".
                return StepText::tr("%1 is a wall").arg(CellWords(n.cell, breaks));
            }
            //: A value other than -1 below 0, which a field file gave. %1 is a cell, %2 the
            //: value.
            return StepText::tr("%1 holds %2, which the wave never enters")
                .arg(CellWords(n.cell, breaks))
                .arg(n.value);
        case NeighbourFound::Numbered:
            if (n.otherWave) {
                //: Waves from the start and from the end: %1 is a cell the other wave
                //: numbered, %2 its number, counted from that wave's own end.
                return StepText::tr("%1 holds %2 from the other wave: the waves meet here")
                    .arg(CellWords(n.cell, breaks))
                    .arg(n.value);
            }
            //: %1 is a cell, %2 the number it held before the step.
            return StepText::tr("%1 already holds %2").arg(CellWords(n.cell, breaks)).arg(n.value);
        case NeighbourFound::Outside:
        case NeighbourFound::Queued:
            break;
    }
    return {};
}

// A tie on the path, settled by the first in the rule's order of neighbours.
QString TieWords(const NamedRule& rule) {
    switch (rule.id) {
        case RuleId::Four:
            //: %1 is a cell, %2 its number, %3 its side neighbours holding one less, %4 that
            //: number, %5 the first of them in the 4 rule's order.
            return StepText::tr(
                "From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the "
                "first of them in the order left, up, down, right.");
        case RuleId::EightClockwise:
            //: %1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that
            //: number, %5 the first of them clockwise from the cell above.
            return StepText::tr(
                "From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the "
                "first of them clockwise from the cell above.");
        case RuleId::Eight:
        case RuleId::EightNoSqueeze:
        case RuleId::Bidirectional:
        case RuleId::Stack:
            break;
    }
    //: %1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that
    //: number, %5 the first of them in the fixed order.
    return StepText::tr(
        "From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the "
        "first of them in the fixed order: the column to the left first, then the "
        "upper cell.");
}

}  // namespace

QString CellWords(CellCoord cell, CellBreak breaks) {
    //: A cell of the field: %1 its column, %2 its row, both counted from 0 at the top left.
    QString words = StepText::tr("(%1, %2)").arg(cell.x).arg(cell.y);
    if (breaks == CellBreak::Never) {
        words.replace(u' ', u'\u00a0');
    }
    return words;
}

QString ListWords(const QStringList& parts) {
    if (parts.isEmpty()) {
        return {};
    }
    QString text = parts.back();
    if (parts.size() > 1) {
        //: The last two parts of a list, e.g. "(5, 3) and (5, 1)".
        text = StepText::tr("%1 and %2").arg(parts[parts.size() - 2], text);
    }
    for (qsizetype i = parts.size() - 3; i >= 0; --i) {
        //: The earlier parts of a list, e.g. "(4, 1), (5, 3) and (5, 1)".
        text = StepText::tr("%1, %2").arg(parts[i], text);
    }
    return text;
}

QString StepWords(const WaveStepFacts& step, CellBreak breaks) {
    return StepWords(step, ProgramRun, ProgramRule(), breaks);
}

QString StepWords(const WaveStepFacts& step, const WaveRun& run, const NamedRule& rule,
                  CellBreak breaks) {
    const bool bothEnds = rule.rule->fromBothEnds;
    switch (step.kind) {
        case WaveStepFacts::Kind::None:
            return {};
        case WaveStepFacts::Kind::Seeding:
            if (step.alsoSeeded.x >= 0) {
                //: Waves from the start and from the end: %1 is the start cell, %2 the end.
                return StepText::tr(
                           "Seeding: the start %1 and the end %2 get 1 and are put in the queue, "
                           "where they wait, the start first.")
                    .arg(CellWords(step.cell, breaks), CellWords(step.alsoSeeded, breaks));
            }
            if (bothEnds && step.met) {
                //: Waves from the start and from the end, when they are one cell: %1 is it.
                return StepText::tr(
                           "Seeding: the start %1 is the end too; it gets 1 and is put in the "
                           "queue, and the two waves have met at once.")
                    .arg(CellWords(step.cell, breaks));
            }
            //: %1 is the start cell.
            return StepText::tr(
                       "Seeding: the start %1 gets 1 and is put in the queue, where it waits "
                       "alone.")
                .arg(CellWords(step.cell, breaks));
        case WaveStepFacts::Kind::Emptied:
            if (bothEnds && step.queueLength > 0) {
                //: Waves from the start and from the end have met. %1 is the step's number.
                return StepText::tr(
                           "Step %1: the waves have met and every cell of the level they met in "
                           "has been taken: the run is done, with cells still waiting.")
                    .arg(step.step);
            }
            //: %1 is the step's number.
            return StepText::tr("Step %1 found the queue empty: the wave is done.").arg(step.step);
        case WaveStepFacts::Kind::Took:
            break;
    }
    QStringList queued;
    QStringList outside;
    QStringList others;
    for (const NeighbourFact& n : step.looked()) {
        if (n.found == NeighbourFound::Queued) {
            queued += CellWords(n.cell, breaks);
        } else if (n.found == NeighbourFound::Outside) {
            outside += CellWords(n.cell, breaks);
        } else {
            others += FoundWords(n, breaks);
        }
    }
    QStringList clauses;
    if (queued.isEmpty()) {
        clauses += StepText::tr("It numbered no cell");
    } else {
        //: %1 is one cell or a list of cells, %2 the number they all got.
        clauses += (queued.size() == 1 ? StepText::tr("It numbered %1 with %2 and queued it")
                                       : StepText::tr("It numbered %1 with %2 and queued them"))
                       .arg(ListWords(queued))
                       .arg(step.number + 1);
    }
    clauses += others;
    if (!outside.isEmpty()) {
        //: %1 is one cell or a list of cells beyond the field's edge.
        clauses += (outside.size() == 1 ? StepText::tr("%1 lies outside the field")
                                        : StepText::tr("%1 lie outside the field"))
                       .arg(ListWords(outside));
    }
    QString took;
    if (rule.rule->take == WaveRule::Take::Newest) {
        //: The first sentence of a step of the stack rule, which takes the cell queued
        //: last. %1 is the step's number, %2 the cell taken, %3 its number.
        took = StepText::tr("Step %1 took the newest cell %2, which holds %3, from the queue.");
    } else if (bothEnds) {
        took = run.fromEnd(step.cell.x, step.cell.y)
                   //: Waves from the start and from the end: a cell of the end's wave. %1 is
                   //: the step's number, %2 the cell taken, %3 its number.
                   ? StepText::tr(
                         "Step %1 took %2, which holds %3 counted from the end, from the queue.")
                   //: Waves from the start and from the end: a cell of the start's wave. %1
                   //: is the step's number, %2 the cell taken, %3 its number.
                   : StepText::tr(
                         "Step %1 took %2, which holds %3 counted from the start, from the queue.");
    } else {
        //: The first sentence of a step. %1 is the step's number, %2 the cell taken, %3
        //: its number.
        took = StepText::tr("Step %1 took %2, which holds %3, from the queue.");
    }
    QString text = took.arg(step.step).arg(CellWords(step.cell, breaks)).arg(step.number) +
                   QLatin1Char(' ') +
                   //: Clauses of one sentence, e.g. "It numbered (5, 3) with 4 and queued it;
                   //: (3, 1) is a wall".
                   clauses.join(StepText::tr("; ")) + StepText::tr(".");
    if (bothEnds && step.met) {
        //: Waves from the start and from the end met in this step. %1 is the number of the
        //: cell it took.
        text += QLatin1Char(' ') + StepText::tr(
                                       "The waves have met: the run takes the other waiting "
                                       "cells that hold %1, then stops at the shortest meeting.")
                                       .arg(step.number);
    }
    return text;
}

QString TraceWords(const TraceChoice& choice, bool last, CellBreak breaks) {
    return TraceWords(choice, last, ProgramRule(), breaks);
}

namespace {

// The trace's words at one cell; `last` for the step to a cell holding 1, the start or, on the
// end's side of a run from both ends, the end (`toEnd`).
QString TraceWordsTo(const TraceChoice& choice, bool last, const NamedRule& rule, bool toEnd,
                     CellBreak breaks) {
    const QString from = CellWords(choice.from, breaks);
    const qint64 wanted = static_cast<qint64>(choice.value) - 1;
    if (choice.chosen < 0) {
        //: %1 is a cell, %2 its number, %3 one less.
        return StepText::tr(
                   "From %1, which holds %2, no neighbour holds %3: the path cannot go on.")
            .arg(from)
            .arg(choice.value)
            .arg(wanted);
    }
    QStringList candidates;
    for (int32_t i = 0; i < choice.lowerCount; ++i) {
        candidates += CellWords(choice.lower[i], breaks);
    }
    QString text =
        candidates.size() == 1
            //: %1 is a cell, %2 its number, %3 the neighbour the path goes to, %4 its number.
            ? StepText::tr(
                  "From %1, which holds %2, the path goes to %3, the only neighbour holding %4.")
                  .arg(from)
                  .arg(choice.value)
                  .arg(candidates.front())
                  .arg(wanted)
            : TieWords(rule)
                  .arg(from)
                  .arg(choice.value)
                  .arg(ListWords(candidates))
                  .arg(wanted)
                  .arg(candidates.front());
    if (last && wanted == 1) {
        text +=
            QLatin1Char(' ') + (toEnd
                                    //: Follows the last step of the end's side of a path from both
                                    //: ends. %1 is the end cell.
                                    ? StepText::tr("%1 holds 1: the path has reached the end.")
                                    //: Follows the last step of the path. %1 is the start cell.
                                    : StepText::tr("%1 holds 1: the path has reached the start."))
                                   .arg(CellWords(choice.next(), breaks));
    }
    return text;
}

// The trace of a run from both ends: from where the waves met, each side down to its own end.
QStringList MeetingParagraphs(const std::vector<TraceChoice>& choices, const WaveRun& run,
                              const NamedRule& rule, CellBreak breaks) {
    const WaveMeeting& m = run.meeting;
    if (!run.pathShown || !m.met()) {
        return {StepText::tr(
            "The path: the waves from the start and from the end never met, so there is no "
            "path.")};
    }
    if (m.startSide == m.endSide) {
        return {StepText::tr("The path: the end %1 is the start, and the path is that one cell.")
                    .arg(CellWords(m.startSide, breaks))};
    }
    if (choices.empty()) {
        //: Waves from the start and from the end, when the start and the end are neighbours.
        //: %1 is the start, %2 the end.
        return {StepText::tr("The waves met between the start %1 and the end %2, which are "
                             "neighbours: the path is these two cells.")
                    .arg(CellWords(m.startSide, breaks), CellWords(m.endSide, breaks))};
    }
    //: Waves from the start and from the end. %1 is the cell of the start's wave where they
    //: met, %2 its neighbour of the end's wave.
    QStringList paragraphs{
        StepText::tr("The waves met between %1 and %2: the path goes from %1 back to the start "
                     "and from %2 back to the end, each time to a neighbour of the same wave "
                     "holding one less.")
            .arg(CellWords(m.startSide, breaks), CellWords(m.endSide, breaks))};
    for (const TraceChoice& choice : choices) {
        paragraphs += TraceWordsTo(choice, choice.value == 2, rule,
                                   run.fromEnd(choice.from.x, choice.from.y), breaks);
    }
    return paragraphs;
}

// `run`, when there is one, tells a trace from both ends.
QStringList TraceChoiceParagraphs(const std::vector<TraceChoice>& choices, const WaveRun* run,
                                  CellCoord end, bool traced, const NamedRule& rule,
                                  CellBreak breaks) {
    if (run != nullptr && rule.rule->fromBothEnds) {
        return MeetingParagraphs(choices, *run, rule, breaks);
    }
    if (choices.empty()) {
        if (traced) {
            //: The path of a start that is the end too. %1 is that cell.
            return {
                StepText::tr("The path: the end %1 is the start, and the path is that one cell.")
                    .arg(CellWords(end, breaks))};
        }
        //: %1 is the end cell.
        return {StepText::tr("The path: the end %1 holds no wave number, so there is no path.")
                    .arg(CellWords(end, breaks))};
    }
    QStringList paragraphs{
        StepText::tr("The path is traced from the end back to the start, each time to a neighbour "
                     "holding one less.")};
    if (rule.id == RuleId::Stack) {
        paragraphs.back() +=
            QLatin1Char(' ') +
            StepText::tr(
                "The stack's numbers are not distances, so this path need not be a "
                "shortest one.");
    }
    for (std::size_t i = 0; i < choices.size(); ++i) {
        paragraphs += TraceWordsTo(choices[i], i + 1 == choices.size(), rule, false, breaks);
    }
    return paragraphs;
}

}  // namespace

QString TraceWords(const TraceChoice& choice, bool last, const NamedRule& rule, CellBreak breaks) {
    return TraceWordsTo(choice, last, rule, false, breaks);
}

QStringList TraceParagraphs(const std::vector<TraceChoice>& choices, CellCoord end, bool traced,
                            CellBreak breaks) {
    return TraceChoiceParagraphs(choices, nullptr, end, traced, ProgramRule(), breaks);
}

QStringList TraceParagraphs(const WaveRun& run, const NamedRule& rule, CellBreak breaks) {
    return TraceChoiceParagraphs(run.pathChoices(), &run, run.board.end, run.pathShown, rule,
                                 breaks);
}

std::string StepsText(const SolveOutcome& outcome, const WaveRun& run, const NamedRule& rule) {
    if (outcome.code == RefusedExit) {
        return {};
    }
    QStringList paragraphs;
    for (const WaveStepFacts& step : outcome.steps) {
        paragraphs += StepWords(step, run, rule);
    }
    paragraphs += TraceChoiceParagraphs(outcome.trace, &run, run.board.end, !outcome.path.empty(),
                                        rule, CellBreak::Anywhere);
    QString text;
    for (const QString& paragraph : paragraphs) {
        text += QLatin1Char('\n') + paragraph + QLatin1Char('\n');
    }
    return text.toStdString();
}

QString RuleWords(const NamedRule& rule) {
    QString name = QString::fromLatin1(rule.name.data(), static_cast<qsizetype>(rule.name.size()));
    switch (rule.id) {
        case RuleId::Eight:
            //: A rule in one line; %1 is its name, "8", which is not translated.
            return StepText::tr("Rule %1: the eight neighbours, the column to the left first")
                .arg(name);
        case RuleId::Four:
            //: A rule in one line; %1 is its name, "4", which is not translated.
            return StepText::tr("Rule %1: the four side neighbours: left, up, down, right")
                .arg(name);
        case RuleId::EightNoSqueeze:
            //: A rule in one line; %1 is its name, "8-no-squeeze", which is not translated.
            return StepText::tr("Rule %1: eight neighbours, but no diagonal step between two walls")
                .arg(name);
        case RuleId::EightClockwise:
            //: A rule in one line; %1 is its name, "8-clockwise", which is not translated.
            return StepText::tr("Rule %1: the eight neighbours, clockwise from the cell above")
                .arg(name);
        case RuleId::Bidirectional:
            //: A rule in one line; %1 is its name, "bidirectional", which is not translated.
            return StepText::tr("Rule %1: waves from the start and from the end until they meet")
                .arg(name);
        case RuleId::Stack:
            //: A rule in one line; %1 is its name, "stack", which is not translated.
            return StepText::tr("Rule %1: the queue used as a stack; its numbers are not distances")
                .arg(name);
    }
    return name;
}

QString NeighboursCodeLine(const NamedRule& rule) {
    switch (rule.id) {
        case RuleId::Four:
            return QCoreApplication::translate("StepsWindow",
                                               "  for each of its 4 neighbours, in order:");
        case RuleId::EightNoSqueeze:
            //: The squeeze: a diagonal step between two walls that touch at a corner.
            return QCoreApplication::translate("StepsWindow",
                                               "  for each neighbour not between two walls:");
        case RuleId::EightClockwise:
            return QCoreApplication::translate("StepsWindow",
                                               "  for each of its 8 neighbours, clockwise:");
        case RuleId::Eight:
        case RuleId::Bidirectional:
        case RuleId::Stack:
            break;
    }
    return StepsCodeLine(CodeNeighboursLine);
}

QString RuleCodeLine(int index, const NamedRule& rule) {
    if (index == CodeNeighboursLine) {
        return NeighboursCodeLine(rule);
    }
    if (index == CodeTakeLine && rule.rule->take == WaveRule::Take::Newest) {
        return QCoreApplication::translate("StepsWindow", "  take the newest cell from the queue");
    }
    if (rule.rule->fromBothEnds) {
        switch (index) {
            case CodeSeedLine:
                return QCoreApplication::translate("StepsWindow",
                                                   "number the start and the end 1, queue both");
            case CodeDoneLine:
                return QCoreApplication::translate("StepsWindow",
                                                   "the waves met, or the queue is empty: done");
            case CodeTraceStartLine:
                return QCoreApplication::translate("StepsWindow",
                                                   "trace: begin where the two waves met");
            default:
                break;
        }
    }
    return StepsCodeLine(index);
}
