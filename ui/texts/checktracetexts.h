#pragma once

#include <QCoreApplication>
#include <QString>

#include "tracejson.h"
#include "mistakes.h"

// Every word that `--check-trace` prints, under the translation context "CheckTrace".

class CheckTrace {
    Q_DECLARE_TR_FUNCTIONS(CheckTrace)
};

// A known mistake's short name, as the report ends with it: "the queue used as a stack".
QString MistakeShortWords(Mistake mistake);

// Why the trace file could not be read: `why` is the system's reason.
QString TraceUnreadWords(const QString& why);

// Why a file is not a trace, as the one line on standard error says it after the file's name.
QString TraceFaultWords(const TraceFault& fault);

// The report of a right trace: that every step is the wave's, and what else was checked.
QString TraceRightWords(const LearnerTrace& trace, const TraceDifference& difference);

// The report of a trace that differs, one line: the step, what the trace did, what the wave
// does there and the known mistake it matches, where it matches one. `fresh` is the run the
// trace was checked against, before its seeding.
QString TraceDifferenceWords(const WaveRun& fresh, const TraceDifference& difference);
