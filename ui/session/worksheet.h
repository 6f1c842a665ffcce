#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "cellcoord.h"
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

// The paper a worksheet is laid out for.
enum class WorksheetPaper : uint8_t { A4, Letter };

struct WorksheetSetup {
    QString title;
    Difficulty difficulty{};
    RuleId rule = RuleId::Eight;
    WorksheetPaper paper = WorksheetPaper::A4;
    uint64_t seed = 0;
    int32_t count = 1;
};

// The title a worksheet has when none is given.
QString DefaultWorksheetTitle();

// How far a worksheet has got: `done` of `total` steps, a step being an exercise solved or a
// page drawn. Returns false to stop the worksheet there. The engine's field is the
// worksheet's during the call, and may be changed: the next step sets its own.
using WorksheetProgress = std::function<bool(int64_t done, int64_t total)>;

// The worksheet as a vector PDF with its texts as text: `count` task pages, then as many
// answer pages. The same setup gives the same bytes but for the creation date. Empty when
// `progress` stopped it. Needs the application object; changes the engine's field.
QByteArray DrawWorksheet(const WorksheetSetup& setup, const WorksheetProgress& progress = {});

// The first exercise's task page and answer page, drawn as DrawWorksheet draws them into
// images `width` device pixels wide at `ratio` device pixels to a pixel, on white. Needs the
// application object; changes the engine's field.
struct WorksheetPreview {
    QImage task;
    QImage answer;
};
WorksheetPreview DrawWorksheetPreview(const WorksheetSetup& setup, int width, qreal ratio = 1);
