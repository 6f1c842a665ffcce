#include "checktracetexts.h"

#include <QStringList>

#include "run.h"
#include "steptext.h"

namespace {

using Kind = TraceDifference::Kind;

QString Cells(const std::vector<CellCoord>& cells) {
    if (cells.empty()) {
        //: What a step queued when it queued no cell.
        return CheckTrace::tr("nothing");
    }
    QStringList parts;
    for (const CellCoord c : cells) {
        parts.append(CellWords(c));
    }
    return ListWords(parts);
}

// ": the mistake's short name", with the cells concerned where the line has not named them.
QString MistakeTail(const std::optional<MistakeMatch>& match) {
    if (!match) {
        return {};
    }
    switch (match->mistake) {
        case Mistake::QueueAsStack:
        case Mistake::SecondCellsNeighbours:
        case Mistake::NewestTakenNext:
        case Mistake::LowestTakenNext:
            //: The end of a report's line: %1 is a known mistake's short name.
            return CheckTrace::tr(": %1").arg(MistakeShortWords(match->mistake));
        default:
            //: The end of a report's line: %1 is a known mistake's short name, %2 the cells
            //: concerned, such as the diagonal neighbours left out.
            return CheckTrace::tr(": %1, %2")
                .arg(MistakeShortWords(match->mistake), Cells(match->cells));
    }
}

QString TakenWords(const WaveRun& fresh, const TraceDifference& d) {
    const bool oldest = fresh.rule.take == WaveRule::Take::Oldest;
    const QString step = QString::number(d.step);
    const QString learner = CellWords(d.learnerTaken);
    const QString wave = CellWords(d.waveTaken);
    if (d.mistake) {
        switch (d.mistake->mistake) {
            case Mistake::QueueAsStack:
                //: %1 is the step, %2 the cell the trace took, %3 the one the wave takes.
                return CheckTrace::tr(
                           "step %1: took %2, the newest cell in the queue; the wave takes the "
                           "oldest, %3")
                    .arg(step, learner, wave);
            case Mistake::SecondCellsNeighbours:
                return oldest ? CheckTrace::tr(
                                    "step %1: took %2, the second cell in the queue; the wave "
                                    "takes the first, %3")
                                    .arg(step, learner, wave)
                              : CheckTrace::tr(
                                    "step %1: took %2, the second newest cell in the queue; the "
                                    "wave takes the newest, %3")
                                    .arg(step, learner, wave);
            case Mistake::LowestTakenNext:
                return oldest ? CheckTrace::tr(
                                    "step %1: took %2, the waiting cell lowest by its column, "
                                    "then its row; the wave takes the oldest, %3")
                                    .arg(step, learner, wave)
                              : CheckTrace::tr(
                                    "step %1: took %2, the waiting cell lowest by its column, "
                                    "then its row; the wave takes the newest, %3")
                                    .arg(step, learner, wave);
            default:
                break;
        }
    }
    return oldest ? CheckTrace::tr(
                        "step %1: took %2; the wave takes %3, the oldest cell in the "
                        "queue")
                        .arg(step, learner, wave)
                  : CheckTrace::tr(
                        "step %1: took %2; the wave takes %3, the newest cell in the "
                        "queue")
                        .arg(step, learner, wave);
}

QString PathWords(const TraceDifference& d) {
    const std::vector<CellCoord>& learner = d.learnerPath;
    if (d.wavePath.empty()) {
        //: %1 lists the cells of the path the trace gave, from the start to the end.
        return CheckTrace::tr("the trace gives the path %1; the wave finds none")
            .arg(Cells(learner));
    }
    if (learner.empty()) {
        //: %1 lists the cells of the wave's path, from the start to the end.
        return CheckTrace::tr("the trace finds no path; the wave traces %1").arg(Cells(d.wavePath));
    }
    //: %1 and %2 list the cells of two paths, from the start to the end.
    return CheckTrace::tr("the path %1 is no shortest path; the wave traces %2")
        .arg(Cells(learner), Cells(d.wavePath));
}

}  // namespace

QString MistakeShortWords(Mistake mistake) {
    switch (mistake) {
        case Mistake::DiagonalsForgotten:
            return CheckTrace::tr("the diagonals forgotten");
        case Mistake::QueueAsStack:
            return CheckTrace::tr("the queue used as a stack");
        case Mistake::MarkedAgain:
            return CheckTrace::tr("a cell numbered again");
        case Mistake::WallNumbered:
            return CheckTrace::tr("a wall numbered");
        case Mistake::TakenCellMarked:
            return CheckTrace::tr("the cell taken numbered instead of its neighbours");
        case Mistake::SecondCellsNeighbours:
            return CheckTrace::tr("the second cell taken instead of the first");
        case Mistake::NewestTakenNext:
            return CheckTrace::tr("the newest cell taken");
        case Mistake::LowestTakenNext:
            return CheckTrace::tr("the lowest cell taken");
        case Mistake::PathNotNeighbour:
            return CheckTrace::tr("a step to a cell that is no neighbour");
        case Mistake::PathAnySmaller:
            return CheckTrace::tr("a step to any smaller number rather than one less");
        case Mistake::PathFromStartRising:
            return CheckTrace::tr("the path from the start by rising numbers");
    }
    return {};
}

QString TraceUnreadWords(const QString& why) {
    //: %1 is the system's reason, such as "No such file or directory".
    return CheckTrace::tr("cannot be read: %1").arg(why);
}

QString TraceFaultWords(const TraceFault& f) {
    const QString where = f.where.isEmpty() ? CheckTrace::tr("the whole file") : f.where;
    QString why;
    switch (f.kind) {
        case TraceFault::Kind::TooLarge:
            //: %1 is the largest size read, in megabytes.
            return CheckTrace::tr("not a trace: larger than %1 MB.").arg(f.high / (1024 * 1024));
        case TraceFault::Kind::NotJson:
            //: %1 is why the JSON parser stopped, %2 the byte where it did.
            return CheckTrace::tr("not a trace: not JSON: %1 at byte %2.").arg(f.detail).arg(f.low);
        case TraceFault::Kind::NotObject:
            //: %1 is a place in the file, such as steps[3], or "the whole file".
            why = CheckTrace::tr("%1 is not a JSON object.").arg(where);
            break;
        case TraceFault::Kind::Missing:
            why = CheckTrace::tr("%1 is missing.").arg(where);
            break;
        case TraceFault::Kind::NotList:
            why = CheckTrace::tr("%1 is not a list.").arg(where);
            break;
        case TraceFault::Kind::NotCell:
            why = CheckTrace::tr("%1 is not a cell [x, y] of two whole numbers.").arg(where);
            break;
        case TraceFault::Kind::Outside:
            why = CheckTrace::tr("%1 lies outside the field.").arg(where);
            break;
        case TraceFault::Kind::NotNumber:
            //: %1 is a place in the file, %2 and %3 the lowest and highest number allowed.
            why = CheckTrace::tr("%1 is not a whole number from %2 to %3.")
                      .arg(where)
                      .arg(f.low)
                      .arg(f.high);
            break;
        case TraceFault::Kind::NotFound:
            why = CheckTrace::tr(
                      "%1 is not \"outside\", \"wall\", \"numbered\", \"queued\" or \"refused\".")
                      .arg(where);
            break;
        case TraceFault::Kind::Mismatch:
            if (f.fieldCell.x >= 0) {
                //: %1 is "start" or "end", %2 the field's cell.
                why = CheckTrace::tr("%1 is not the field's, %2: the trace is of another field.")
                          .arg(where, CellWords(f.fieldCell));
            } else {
                //: %1 is a place in the file, %2 the size it gives, %3 the field's.
                why = CheckTrace::tr(
                          "%1 gives %2, but the field's is %3: the trace is of "
                          "another field.")
                          .arg(where)
                          .arg(f.low)
                          .arg(f.high);
            }
            break;
    }
    //: %1 says what is wrong where in the file.
    return CheckTrace::tr("not a trace: %1").arg(why);
}

QString TraceRightWords(const LearnerTrace& trace, const TraceDifference& d) {
    //: %1 is the number of steps the trace holds.
    QString text = CheckTrace::tr("The trace is right: each of its %1 steps is the wave's.")
                       .arg(static_cast<qsizetype>(trace.steps.size()));
    if (trace.numbers) {
        text += QLatin1Char(' ') + CheckTrace::tr("Its numbers are the wave's.");
    }
    if (trace.path) {
        text += QLatin1Char(' ') + (d.wavePath.empty()
                                        ? CheckTrace::tr("It finds no path, and there is none.")
                                        : CheckTrace::tr("Its path is a shortest one."));
    }
    return text;
}

QString TraceDifferenceWords(const WaveRun& fresh, const TraceDifference& d) {
    const QString step = QString::number(d.step);
    QString line;
    switch (d.kind) {
        case Kind::None:
            return {};
        case Kind::Seeding:
            //: %1 lists the cells the trace queued first, %2 those the wave queues.
            line = CheckTrace::tr("step 0: queued %1; the wave starts by queuing %2")
                       .arg(Cells(d.learnerQueued), Cells(d.waveQueued));
            break;
        case Kind::Taken:
            line = TakenWords(fresh, d);
            break;
        case Kind::NotWaiting:
            //: %1 is the step, %2 the cell the trace took, %3 the one the wave takes.
            line = CheckTrace::tr(
                       "step %1: took %2, which is not waiting in the queue; the wave takes %3")
                       .arg(step, CellWords(d.learnerTaken), CellWords(d.waveTaken));
            break;
        case Kind::Queued:
            //: %1 is the step, %2 the cell taken, %3 the cells the trace queued, %4 the
            //: wave's.
            line = CheckTrace::tr("step %1: took %2 and queued %3; the wave queues %4")
                       .arg(step, CellWords(d.learnerTaken), Cells(d.learnerQueued),
                            Cells(d.waveQueued));
            break;
        case Kind::Order:
            line = CheckTrace::tr(
                       "step %1: queued %2; the wave queues the same cells in its neighbour "
                       "order, %3")
                       .arg(step, Cells(d.learnerQueued), Cells(d.waveQueued));
            break;
        case Kind::Number:
            //: %1 is the step, %2 a cell, %3 the number the trace gave it, %4 the wave's.
            line = CheckTrace::tr("step %1: gave %2 the number %3; the wave gives it %4")
                       .arg(step, CellWords(d.cell))
                       .arg(d.learnerNumber)
                       .arg(d.waveNumber);
            break;
        case Kind::TooLong:
            line = CheckTrace::tr("step %1: took %2; the wave is already done there")
                       .arg(step, CellWords(d.learnerTaken));
            break;
        case Kind::TooShort:
            //: %1 is the last step the trace holds, %2 the cell the wave takes next.
            line = CheckTrace::tr("the trace ends after step %1; the wave goes on and takes %2")
                       .arg(d.step - 1)
                       .arg(CellWords(d.waveTaken));
            break;
        case Kind::Numbers:
            //: %1 is a cell, %2 the number the trace gives it, %3 the wave's (-1 a wall,
            //: 0 a free cell).
            line = CheckTrace::tr("the numbers differ at %1: the trace has %2, the wave %3")
                       .arg(CellWords(d.cell))
                       .arg(d.learnerNumber)
                       .arg(d.waveNumber);
            break;
        case Kind::Path:
            line = PathWords(d);
            break;
    }
    return line + MistakeTail(d.mistake);
}
