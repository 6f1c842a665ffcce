/*
 * Compares a learner's recorded wave with the program's own. Field, points and trace are checked
 * in turn, and the first refusal ends the command. The field comes first because both the
 * reference run and the trace's parsing use ProgramRun.board.
 */
#include "checktrace.h"

#include <QFile>
#include <string>
#include <variant>

#include "checktracetexts.h"
#include "field.h"
#include "headless.h"
#include "localetext.h"
#include "rules.h"
#include "run.h"
#include "tracejson.h"
#include "windowtexts.h"

int CheckTraceCommand(const CommandLineRequest& request) {
    SilenceQtMessages();
    // Safe to dereference only because the command line refuses this task without a FILE.
    const std::string& file = *request.file;
    if (const std::optional<QString> refused = ReadFieldFileWords(file)) {
        SayAboutFile(file, *refused);
        return RefusedExit;
    }
    if (!PointsInsideField()) {
        SayAboutFile(file, NoticeWords(Notice::PointsNotSet));
        return RefusedExit;
    }
    QFile traceFile(QFile::decodeName(QByteArray::fromStdString(request.trace)));
    if (!traceFile.open(QIODevice::ReadOnly)) {
        SayAboutFile(request.trace, TraceUnreadWords(traceFile.errorString()));
        return RefusedExit;
    }
    // One byte past the limit tells a file that is too large, whatever its size claims.
    const QByteArray bytes = traceFile.read(MaxTraceBytes + 1);
    // A failed read also returns short or empty bytes, so only error() tells it from a short
    // trace.
    if (traceFile.error() != QFileDevice::NoError) {
        SayAboutFile(request.trace, TraceUnreadWords(traceFile.errorString()));
        return RefusedExit;
    }
    const WaveRun fresh(ProgramRun.board, *RuleById(request.rule).rule);
    const std::variant<LearnerTrace, TraceFault> read = ReadTraceJson(bytes, fresh.board);
    if (const TraceFault* fault = std::get_if<TraceFault>(&read)) {
        SayAboutFile(request.trace, TraceFaultWords(*fault));
        return RefusedExit;
    }
    const LearnerTrace& trace = std::get<LearnerTrace>(read);
    const TraceDifference difference = CheckTrace(fresh, trace);
    const QString report = difference.kind == TraceDifference::Kind::None
                               ? TraceRightWords(trace, difference)
                               : TraceDifferenceWords(fresh, difference);
    // Printed before the verdict becomes an exit code: if the report cannot be written, the result
    // is RefusedExit, not 0 or 1.
    if (!PrintAnswer(ToLocaleBytes(report + QLatin1Char('\n')).toStdString())) {
        return RefusedExit;
    }
    return difference.kind == TraceDifference::Kind::None ? 0 : 1;
}
