#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "cellcoord.h"
#include "commandline.h"
#include "generate.h"
#include "rules.h"
#include "run.h"

// A worksheet for a class: the exercises --generate makes for a count, difficulty and seed,
// as a PDF to print. First a task page for each exercise, then an answer page for each, in the
// same order, so that the task pages can be printed alone.

// One exercise and its answer, as the engine gives them.
struct WorksheetExercise {
    int32_t number = 0;  // from 1
    uint64_t seed = 0;   // the exercise's own seed, which the Practice window takes
    GeneratedField field;
    // The first cells taken from the queue, in the order taken: ten, or all when fewer.
    std::vector<CellCoord> firstTaken;
    // The traced path from the start to the end; empty without one.
    std::vector<CellCoord> path;
    // The program's run with the field just read, and the same run to its end and traced:
    // what the task page and the answer page draw.
    WaveRun loaded;
    WaveRun solved;
};

// How many cells taken from the queue an exercise asks for.
inline constexpr int32_t TakenCellsAsked = 10;

// Exercise `number` of the series from `seed`, the field --generate writes for it by `rule`,
// run by that rule to its end and traced. Leaves that field, run and traced, in the engine.
WorksheetExercise SolveExercise(uint64_t seed, Difficulty difficulty, int32_t number,
                                RuleId rule = RuleId::Eight);

struct WorksheetSetup {
    QString title;
    Difficulty difficulty{};
    RuleId rule = RuleId::Eight;
    CommandLineRequest::Paper paper = CommandLineRequest::Paper::A4;
    uint64_t seed = 0;
    int32_t count = 1;
};

// The title a worksheet has when none is given.
QString DefaultWorksheetTitle();

// The worksheet as a vector PDF with its texts as text: `count` task pages, then as many
// answer pages. Needs the application object; changes the engine's field.
QByteArray DrawWorksheet(const WorksheetSetup& setup);

// `ripplewalk --worksheet`: writes the PDF to OUT through a temporary file, so that a failure
// leaves no file and an existing OUT unchanged, after printing the seed when it came from the
// clock. Needs no display. 0 when written; 2, with the reason on standard error, otherwise.
int WriteWorksheet(const char* program, const CommandLineRequest& request);
