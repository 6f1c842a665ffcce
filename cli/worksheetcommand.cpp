/*
 * Turns a parsed command line into a worksheet setup, draws the whole PDF in memory and only then
 * hands the bytes over for writing, so a failed drawing is known before output.
 */
#include "worksheetcommand.h"

#include <QByteArray>
#include <new>

#include "exercise.h"
#include "export.h"
#include "headless.h"
#include "localetext.h"
#include "worksheet.h"
#include "worksheettexts.h"

int WriteWorksheet(const char* program, const CommandLineRequest& request) {
    SilenceQtMessages();
    // Fixed once, so the pages and the printed seed line agree. value_or evaluates its argument,
    // so the clock is read even when a seed was given.
    const uint64_t seed = request.seed.value_or(SeedFromClock());
    const TPictureApplication application(program, request);
    WorksheetSetup setup;
    setup.title = request.title ? FromLocaleBytes(QByteArray::fromStdString(*request.title))
                                : DefaultWorksheetTitle();
    setup.difficulty = request.difficulty;
    setup.paper = request.paper == CommandLineRequest::Paper::Letter ? WorksheetPaper::Letter
                                                                     : WorksheetPaper::A4;
    setup.seed = seed;
    setup.count = request.count;
    setup.rule = request.rule;
    QByteArray pdf;
    try {
        // If this throws, the assignment never happens and pdf stays empty.
        pdf = DrawWorksheet(setup);
    } catch (const std::bad_alloc&) {
        // Without the memory for the pages there is nothing to write.
    }
    if (!WriteMadeFile(request.out, pdf, WorksheetNotMade())) {
        return RefusedExit;
    }
    if (!request.seed && !PrintAnswer(SeedLine(seed))) {
        return RefusedExit;
    }
    return 0;
}
