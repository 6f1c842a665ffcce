#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldtext.h"
#include "queue.h"
#include "run.h"
#include "silentview.h"

namespace {

using Cells = std::vector<CellCoord>;

// A diagonal step between two walls is refused, so the wave goes round them.
constexpr const WaveRule& CornerRule = EightNoSqueeze;

// The values of a run's cells, one row a line, as FieldValues gives the program's.
std::vector<std::string> Values(const WaveRun& run) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < run.board.height; ++y) {
        std::string row;
        for (int32_t x = 0; x < run.board.width; ++x) {
            row += std::to_string(run.board.cells[x][y]) + " ";
        }
        rows.push_back(row);
    }
    return rows;
}

class RunTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }

    // A run of its own over the field the rows give, by `rule`.
    static WaveRun RunOver(const std::vector<std::string>& rows, const WaveRule& rule) {
        LoadField(rows);
        WaveRun run(ProgramRun.board, rule);
        ResetEngine();
        return run;
    }

    SilentView view;
};

TEST_F(RunTest, TheRuleDecidesWhatTheWaveNumbersAndWhereTheTraceGoes) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        WaveRule rule;
        std::vector<std::string> numbers;
        Cells path;  // end first
    };
    const Case cases[] = {
        {"the four sides, taken left first",
         {"S....", ".##..", "....E"},
         SideNeighbours,
         {"1 2 3 4 5 ", "2 -1 -1 5 6 ", "3 4 5 6 7 "},
         {{4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        {"the eight, squeezing between two walls",
         {".S#", ".#.", "..E"},
         EightNeighbours,
         {"2 1 -1 ", "2 -1 2 ", "3 3 3 "},
         {{2, 2}, {2, 1}, {1, 0}}},
        {"the eight with the squeeze refused: round by the left",
         {".S#", ".#.", "..E"},
         CornerRule,
         {"2 1 -1 ", "2 -1 4 ", "3 3 4 "},
         {{2, 2}, {1, 2}, {0, 1}, {1, 0}}},
        {"the trace refuses the squeeze too, though (1, 0) holds one less and comes first",
         {"..#", "S#E", "..."},
         CornerRule,
         {"2 2 -1 ", "1 -1 3 ", "2 2 3 "},
         {{2, 1}, {1, 2}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaveRun run = RunOver(c.field, c.rule);
        run.complete(view);
        run.trace(view);
        EXPECT_EQ(Values(run), c.numbers);
        EXPECT_TRUE(run.pathShown);
        EXPECT_EQ(run.path, c.path);
        // Every step of the path is one the rule has.
        for (const TraceChoice& choice : run.pathChoices()) {
            EXPECT_TRUE(c.rule.joins(choice.from, choice.next()));
            EXPECT_TRUE(c.rule.admits(run.board, choice.next(), choice.from));
        }
        // The record holds the whole run, which is then what a whole run counts.
        EXPECT_EQ(run.wholeRunStepCount(), run.recordedStepCount());
    }
}

TEST_F(RunTest, StepFactsAndStepBackFollowTheRulesNeighbours) {
    WaveRun run = RunOver({"...", ".S.", "..E"}, SideNeighbours);
    run.seed(view);
    const WaveRun seeded = run;
    // Counted ahead from the seeding: the seeding, a step for each of the nine cells, and
    // the one that finds the queue empty.
    EXPECT_EQ(run.wholeRunStepCount(), 11);
    run.step(view);
    const WaveStepFacts facts = run.recordedStep(1);
    ASSERT_EQ(facts.kind, WaveStepFacts::Kind::Took);
    EXPECT_EQ(facts.neighbourCount, 4);
    EXPECT_EQ(facts.queued, 4);
    const Cells looked{{0, 1}, {1, 0}, {1, 2}, {2, 1}};
    for (int32_t i = 0; i < facts.neighbourCount; ++i) {
        EXPECT_EQ(facts.neighbours[i].cell, looked[i]);
        EXPECT_EQ(facts.neighbours[i].queuePlace, i + 1);
    }
    const WaveStepBack back = run.stepBack(view);
    ASSERT_TRUE(back.steppedBack);
    EXPECT_EQ(back.unnumbered, 4);
    EXPECT_EQ(Values(run), Values(seeded));
    EXPECT_EQ(run.queue.items, seeded.queue.items);
    EXPECT_EQ(run.stepOf.cells, seeded.stepOf.cells);
}

// A free neighbour that the rule keeps the step out of is told as refused, not as numbered
// before; the eight without the test enter it.
TEST_F(RunTest, AStepRefusedBetweenWallsIsToldAsSuch) {
    for (const WaveRule* rule : {&CornerRule, &EightNeighbours}) {
        WaveRun run = RunOver({".S#", ".#.", "..E"}, *rule);
        run.complete(view);
        // Step 1 takes the start; its last neighbour is (2, 1), across the walls' corner.
        const NeighbourFact n = run.recordedStep(1).neighbours[7];
        ASSERT_EQ(n.cell, (CellCoord{2, 1}));
        if (rule == &CornerRule) {
            EXPECT_EQ(n.found, NeighbourFound::Numbered);
            EXPECT_TRUE(n.refused);
            EXPECT_EQ(n.value, 4);
            EXPECT_GT(n.numberedBy, 1);
        } else {
            EXPECT_EQ(n.found, NeighbourFound::Queued);
            EXPECT_FALSE(n.refused);
        }
    }
}

TEST_F(RunTest, AnotherRunLeavesTheProgramsRunAsItWas) {
    WaveRun other = RunOver({"S..", ".#.", "..E"}, SideNeighbours);
    LoadField({"..S", "#..", "E.."});
    SeedWave(view);
    doTheWave(view);
    const std::vector<std::string> field = FieldValues();
    const std::vector<CellCoord> queued = CellQueue.items;
    const int32_t taken = WaveStepsTaken();

    other.complete(view);
    other.trace(view);
    other.stepBack(view);

    EXPECT_EQ(FieldValues(), field);
    EXPECT_EQ(CellQueue.items, queued);
    EXPECT_EQ(WaveStepsTaken(), taken);
    EXPECT_EQ(RecordedStepCount(), 2);
    EXPECT_TRUE(WaveStarted);
    EXPECT_FALSE(WaveDone);
    EXPECT_FALSE(PathShown);
    EXPECT_EQ(StartPoint, (CellCoord{2, 0}));
    EXPECT_EQ(EndPoint, (CellCoord{0, 2}));
}

}  // namespace
