/*
 * Checks what FactsOfCell reports for one cell at four points of a run: before the seeding, after
 * one step, when the wave is done and when the path is traced. A case loads a field from text,
 * RunTo drives the engine's shared state to the stage, and the facts are compared as a whole. The
 * engine is global, so each case resets it before loading. PrintTo stands outside the unnamed
 * namespace because GoogleTest finds it by the argument's type; without it a failure would not
 * name the fields.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cellfacts.h"
#include "fieldtext.h"
#include "path.h"

// Lets failures show the facts field by field.
void PrintTo(const CellFacts& f, std::ostream* os) {
    *os << "{(" << f.cell.x << ", " << f.cell.y << ") start " << f.start << " end " << f.end
        << " holds " << static_cast<int>(f.holds) << " value " << f.value << " from ";
    // An origin is optional, so it is read only when set; the start, for one, has a number and no
    // origin.
    if (f.from) {
        *os << "(" << f.from->x << ", " << f.from->y << ")";
    } else {
        *os << "none";
    }
    *os << " reach " << static_cast<int>(f.reach) << " onPath " << f.onPath << "}";
}

namespace {

// Stages in the order of a run: PathShown does the work of Done and then traces.
enum class Stage { BeforeSeeding, OneStep, Done, PathShown };

// Brings the field to a stage of its run.
void RunTo(Stage stage) {
    // Nothing is cleared here, so the caller resets the engine and loads the field first.
    RecordingView view;
    if (stage == Stage::BeforeSeeding) {
        return;
    }
    SeedWave(view);
    doTheWave(view);
    // One step is already made, so OneStep skips the loop, while the later stages go on until a
    // step sets WaveDone.
    while (stage != Stage::OneStep && !WaveDone) {
        doTheWave(view);
    }
    if (stage == Stage::PathShown) {
        TracePath(view);
    }
}

using Holds = CellFacts::Holds;
using Reach = CellFacts::Reach;

TEST(CellFacts, SayWhatACellIsAndWhy) {
    // Fields of CellFacts that a case does not name keep their defaults and are compared too: a
    // case without onPath also states that the cell is off the path.
    struct Case {
        std::vector<std::string> field;
        Stage stage;
        CellCoord cell;
        std::optional<CellFacts> facts;  // without its cell, which the case gives
    };
    // Column 2 shuts the two right-hand columns off; (4, 2) holds -5, as a file may give.
    const std::vector<std::string> walled{"S.#..", "..#..", "#E#.."};
    // Here the wave gives (2, 1) the number 3, (3, 2) the number 4 and the end (3, 3) the number
    // 5. The end has two neighbours holding 4, (3, 2) and (2, 3): the first numbered it, yet the
    // path goes through the second.
    const std::vector<std::string> tree{"S...", "#...", "..#.", "...E"};
    const CellFacts wall{.holds = Holds::Wall, .value = -1};
    // In the walled field the first step takes (0, 0) and gives 2 to its free neighbours, the
    // diagonal (1, 1) among them. The end (1, 2) then gets 3 from (0, 1). A free cell without a
    // number is NotYet while the wave can still go on and Never once it is done.
    const Case cases[] = {
        {walled, Stage::BeforeSeeding, {0, 0}, CellFacts{.start = true}},
        {walled, Stage::BeforeSeeding, {1, 2}, CellFacts{.end = true, .reach = Reach::NotYet}},
        {walled, Stage::BeforeSeeding, {3, 0}, CellFacts{.reach = Reach::NotYet}},
        {walled,
         Stage::OneStep,
         {0, 0},
         CellFacts{.start = true, .holds = Holds::Number, .value = 1}},
        {walled,
         Stage::OneStep,
         {1, 1},
         CellFacts{.holds = Holds::Number, .value = 2, .from = CellCoord{0, 0}}},
        {walled, Stage::OneStep, {1, 2}, CellFacts{.end = true, .reach = Reach::NotYet}},
        {walled, Stage::OneStep, {3, 0}, CellFacts{.reach = Reach::NotYet}},
        {walled, Stage::Done, {2, 2}, wall},
        {walled, Stage::Done, {3, 0}, CellFacts{.reach = Reach::Never}},
        {walled,
         Stage::Done,
         {1, 2},
         CellFacts{.end = true, .holds = Holds::Number, .value = 3, .from = CellCoord{0, 1}}},
        {walled, Stage::Done, {4, 2}, CellFacts{.holds = Holds::OtherValue, .value = -5}},
        {walled,
         Stage::PathShown,
         {1, 2},
         CellFacts{.end = true,
                   .holds = Holds::Number,
                   .value = 3,
                   .from = CellCoord{0, 1},
                   .onPath = true}},
        {walled,
         Stage::PathShown,
         {0, 1},
         CellFacts{.holds = Holds::Number, .value = 2, .from = CellCoord{0, 0}, .onPath = true}},
        {walled,
         Stage::PathShown,
         {0, 0},
         CellFacts{.start = true, .holds = Holds::Number, .value = 1, .onPath = true}},
        {walled,
         Stage::PathShown,
         {1, 1},
         CellFacts{.holds = Holds::Number, .value = 2, .from = CellCoord{0, 0}}},
        {walled, Stage::PathShown, {5, 0}, std::nullopt},
        {walled, Stage::PathShown, {-1, 0}, std::nullopt},
        // The cell that numbered the end is not the one the path goes through.
        {tree,
         Stage::PathShown,
         {3, 3},
         CellFacts{.end = true,
                   .holds = Holds::Number,
                   .value = 5,
                   .from = CellCoord{3, 2},
                   .onPath = true}},
        {tree,
         Stage::PathShown,
         {3, 2},
         CellFacts{.holds = Holds::Number, .value = 4, .from = CellCoord{2, 1}}},
        {{"#E", ".s"},
         Stage::BeforeSeeding,
         {1, 1},
         CellFacts{.start = true, .holds = Holds::Wall, .value = -1}},
        {{"#E", ".s"}, Stage::Done, {0, 0}, wall},
        {{"...", ".B.", "..."},
         Stage::PathShown,
         {1, 1},
         CellFacts{.start = true, .end = true, .holds = Holds::Number, .value = 1, .onPath = true}},
        {{"S#.", "##E"}, Stage::PathShown, {2, 1}, CellFacts{.end = true, .reach = Reach::Never}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field.front() << " at (" << c.cell.x << ", "
                                        << c.cell.y << "), stage " << static_cast<int>(c.stage));
        ResetEngine();
        LoadField(c.field);
        // The value is written after the load and before the run, so the wave meets it as part of
        // the field.
        if (c.field == walled) {
            Field[4][2] = -5;
        }
        RunTo(c.stage);
        // A copy is completed with the cell's coordinates; for a cell outside the field it stays
        // empty, as FactsOfCell must return nothing there.
        std::optional<CellFacts> expected = c.facts;
        if (expected) {
            expected->cell = c.cell;
        }
        EXPECT_EQ(FactsOfCell(c.cell.x, c.cell.y), expected);
    }
}

// A number the run did not make has no cell it came from.
TEST(CellFacts, ANumberFromAFileHasNoOrigin) {
    ResetEngine();
    LoadField({"S..", "..E"});
    // Puts 7 into (2, 0), next to the end, before any wave has run.
    SetFieldValues({"0 0 7"});
    const CellFacts seven{.cell = {2, 0}, .holds = Holds::Number, .value = 7};
    EXPECT_EQ(FactsOfCell(2, 0), seven);
    RunTo(Stage::Done);
    // The wave neither overwrites the 7 nor gives it an origin, though it passes beside it.
    EXPECT_EQ(FactsOfCell(2, 0), seven);
    // The end is numbered from (1, 0), which holds 2, so it gets 3; the 7 at (2, 0) plays no part.
    EXPECT_EQ(FactsOfCell(2, 1), (CellFacts{.cell = {2, 1},
                                            .end = true,
                                            .holds = Holds::Number,
                                            .value = 3,
                                            .from = CellCoord{1, 0}}));
}

}  // namespace
