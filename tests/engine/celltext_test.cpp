/*
 * Checks the sentence DescribeCell gives for a cell at different stages of a run. Each case resets
 * the global engine, loads a field, lets RunTo bring it to the stage and compares the text
 * exactly, so wording, order and punctuation are all fixed here. The parts come in one order:
 * coordinates, start or end, value or reach, origin, path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "celltext.h"
#include "fieldtext.h"
#include "path.h"

namespace {

// The later the stage, the more of the run is done; BeforeSeeding leaves the loaded field as it
// is.
enum class Stage { BeforeSeeding, OneStep, Done, PathShown };

// Brings the field to a stage of its run.
void RunTo(Stage stage) {
    RecordingView view;
    if (stage == Stage::BeforeSeeding) {
        return;
    }
    // The seeding must precede the first step, which takes its cell from the queue.
    SeedWave(view);
    doTheWave(view);
    // Skipped for OneStep; otherwise steps are made until one finds the wave complete.
    while (stage != Stage::OneStep && !WaveDone) {
        doTheWave(view);
    }
    // Traced only after the wave is done, since the trace follows the finished numbers.
    if (stage == Stage::PathShown) {
        TracePath(view);
    }
}

TEST(CellText, SaysWhatACellIsAndWhy) {
    struct Case {
        std::vector<std::string> field;
        Stage stage;
        int32_t x, y;
        std::string text;
    };
    // Column 2 shuts the two right-hand columns off; (4, 2) holds -5, as a file may give.
    const std::vector<std::string> walled{"S.#..", "..#..", "#E#.."};
    // The end has two neighbours with number 4, so the cell it was numbered from, (3, 2), can
    // differ from the cell the path takes.
    const std::vector<std::string> tree{"S...", "#...", "..#.", "...E"};
    // Coordinates outside the field, such as (5, 0) in a field five cells wide, give an empty
    // text. A cell that is start and end at once names both, the start first.
    const Case cases[] = {
        {walled, Stage::BeforeSeeding, 0, 0, "(0, 0): the start"},
        {walled, Stage::BeforeSeeding, 1, 2, "(1, 2): the end, not reached yet"},
        {walled, Stage::BeforeSeeding, 3, 0, "(3, 0): not reached yet"},
        {walled, Stage::OneStep, 0, 0, "(0, 0): the start, wave number 1"},
        {walled, Stage::OneStep, 1, 1, "(1, 1): wave number 2, from (0, 0)"},
        {walled, Stage::OneStep, 1, 2, "(1, 2): the end, not reached yet"},
        {walled, Stage::OneStep, 3, 0, "(3, 0): not reached yet"},
        {walled, Stage::Done, 2, 2, "(2, 2): a wall"},
        {walled, Stage::Done, 3, 0, "(3, 0): not reachable"},
        {walled, Stage::Done, 1, 2, "(1, 2): the end, wave number 3, from (0, 1)"},
        {walled, Stage::Done, 4, 2, "(4, 2): value -5, never entered by the wave"},
        {walled, Stage::PathShown, 1, 2,
         "(1, 2): the end, wave number 3, from (0, 1), on the path"},
        {walled, Stage::PathShown, 0, 1, "(0, 1): wave number 2, from (0, 0), on the path"},
        {walled, Stage::PathShown, 0, 0, "(0, 0): the start, wave number 1, on the path"},
        {walled, Stage::PathShown, 1, 1, "(1, 1): wave number 2, from (0, 0)"},
        {walled, Stage::PathShown, 5, 0, ""},
        {walled, Stage::PathShown, -1, 0, ""},
        // The cell that numbered the end is not the one the path goes through.
        {tree, Stage::PathShown, 3, 3, "(3, 3): the end, wave number 5, from (3, 2), on the path"},
        {tree, Stage::PathShown, 3, 2, "(3, 2): wave number 4, from (2, 1)"},
        {{"#E", ".s"}, Stage::BeforeSeeding, 1, 1, "(1, 1): the start, a wall"},
        {{"#E", ".s"}, Stage::Done, 0, 0, "(0, 0): a wall"},
        {{"...", ".B.", "..."},
         Stage::PathShown,
         1,
         1,
         "(1, 1): the start, the end, wave number 1, on the path"},
        {{"S#.", "##E"}, Stage::PathShown, 2, 1, "(2, 1): the end, not reachable"},
    };
    for (const Case& c : cases) {
        ResetEngine();
        LoadField(c.field);
        // Only the walled field gets the -5, and before the run, so that the wave has to pass it
        // by.
        if (c.field == walled) {
            Field[4][2] = -5;
        }
        RunTo(c.stage);
        EXPECT_EQ(DescribeCell(c.x, c.y), c.text);
    }
}

// A number the run did not make has no cell it came from.
TEST(CellText, NumberFromAFileHasNoOrigin) {
    ResetEngine();
    LoadField({"S..", "..E"});
    SetFieldValues({"0 0 7"});
    // Before any run a positive value already reads as a wave number, but without a "from".
    EXPECT_EQ(DescribeCell(2, 0), "(2, 0): wave number 7");
    RunTo(Stage::Done);
    EXPECT_EQ(DescribeCell(2, 0), "(2, 0): wave number 7");
    // The number 3 comes from the 2 at (1, 0), not from the 7 beside the end.
    EXPECT_EQ(DescribeCell(2, 1), "(2, 1): the end, wave number 3, from (1, 0)");
}

}  // namespace
