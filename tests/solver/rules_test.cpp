#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field.h"
#include "fieldtext.h"
#include "rules.h"
#include "solve.h"

namespace {

// The field of `rows` in a run of its own by the rule named `name`; the program's run keeps
// the field and its own rule.
WaveRun RunOf(const std::vector<std::string>& rows, const char* name) {
    ResetEngine();
    LoadField(rows);
    const NamedRule* rule = FindRule(name);
    EXPECT_NE(rule, nullptr) << name;
    return WaveRun(ProgramRun.board, rule != nullptr ? *rule->rule : EightNeighbours);
}

// Each rule's numbers and path on fields small enough to number by hand. The open corner
// field shows the four neighbours' longer way and the clockwise order's other tie; the
// squeeze field the diagonal that 8-no-squeeze refuses.
TEST(SolveByRule, EachRuleNumbersTheFieldAndTracesItsPath) {
    struct Case {
        const char* rule;
        std::vector<std::string> rows;
        int code;
        std::string field;
        std::vector<CellCoord> path;
    };
    const std::vector<std::string> corner = {"S..", ".#.", "..E"};
    const std::vector<std::string> squeeze = {"S#.", "#.E"};
    const Case cases[] = {
        // The ties at (2, 2) and (1, 2) go to the column on the left first.
        {"8", corner, SolvedExit, "1 2 3\n2 # 3\n3 3 4\n", {{0, 0}, {0, 1}, {1, 2}, {2, 2}}},
        // Round the wall by the sides only: one step more; left comes before up.
        {"4",
         corner,
         SolvedExit,
         "1 2 3\n2 # 4\n3 4 5\n",
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        // No two walls touch at a corner: as 8.
        {"8-no-squeeze",
         corner,
         SolvedExit,
         "1 2 3\n2 # 3\n3 3 4\n",
         {{0, 0}, {0, 1}, {1, 2}, {2, 2}}},
        // The same numbers; from the end, the cell above comes first, then the one to the
        // right of each, so the path goes by the top row.
        {"8-clockwise",
         corner,
         SolvedExit,
         "1 2 3\n2 # 3\n3 3 4\n",
         {{0, 0}, {1, 0}, {2, 1}, {2, 2}}},
        {"8", squeeze, SolvedExit, "1 # 3\n# 2 3\n", {{0, 0}, {1, 1}, {2, 1}}},
        // The only way out of the start passes between the two walls.
        {"8-no-squeeze", squeeze, NoPathExit, "1 # .\n# . .\n", {}},
        {"4", squeeze, NoPathExit, "1 # .\n# . .\n", {}},
        // Newest first: (2, 1) before (2, 0), so (0, 2) is reached the long way round and
        // holds 5, two moves from the start.
        {"stack", corner, SolvedExit, "1 2 3\n2 # 3\n5 4 4\n", {{0, 0}, {1, 0}, {2, 1}, {2, 2}}},
        {"stack", squeeze, SolvedExit, "1 # 3\n# 2 3\n", {{0, 0}, {1, 1}, {2, 1}}},
        // Both ends count from 1; the waves meet at (0, 1) and (1, 2), and at (1, 0) and
        // (2, 1), after which the cells holding 3 still wait. The first of the two equal
        // meetings gives the path, as long as the one-way wave's.
        {"bidirectional",
         corner,
         SolvedExit,
         "1 2 3\n2 # 2\n3 2 1\n",
         {{0, 0}, {0, 1}, {1, 2}, {2, 2}}},
        // The start's wave reaches (1, 1) first; the end meets it in the next step, and
        // (2, 0) waits unnumbered by either.
        {"bidirectional", squeeze, SolvedExit, "1 # 2\n# 2 1\n", {{0, 0}, {1, 1}, {2, 1}}},
        {"bidirectional", {"S#E"}, NoPathExit, "1 # 1\n", {}},
        // An end on a wall is no end to start a wave from.
        {"bidirectional", {"S.e"}, NoPathExit, "1 2 #\n", {}},
        {"bidirectional", {"B."}, SolvedExit, "1 .\n", {{0, 0}}},
        // Start and end on one cell: one cell, by every rule.
        {"4", {"B."}, SolvedExit, "1 2\n", {{0, 0}}},
        {"8-no-squeeze", {"B"}, SolvedExit, "1\n", {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + c.rows.front());
        WaveRun run = RunOf(c.rows, c.rule);
        const SolveOutcome outcome = SolveLoaded(run, false);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(NumberedFieldText(run), c.field);
        EXPECT_EQ(outcome.path, c.path);
        // The program's own run is left as it was: not run, by 8.
        EXPECT_FALSE(ProgramRun.started || ProgramRun.done);
        EXPECT_EQ(ProgramRun.rule.count, 8);
    }
}

// The JSON has the same shape by every rule: as many neighbours as the rule has, in its
// order, and a free one the rule did not let the step enter is "refused", never "numbered".
TEST(SolveByRule, StepsJsonListsTheRulesNeighboursAndWhatItRefused) {
    WaveRun four = RunOf({"S.", "#E"}, "4");
    SolveLoaded(four, false);
    EXPECT_EQ(StepsJson(RecordedSteps(four)),
              "[\n"
              R"(    {"taken": null, "number": 1, "queued": [0, 0], "neighbours": []},)"
              "\n"
              R"(    {"taken": [0, 0], "number": 1, "neighbours": [)"
              R"({"cell": [-1, 0], "found": "outside"}, {"cell": [0, -1], "found": "outside"}, )"
              R"({"cell": [0, 1], "found": "wall"}, )"
              R"({"cell": [1, 0], "found": "queued", "number": 2}]},)"
              "\n"
              R"(    {"taken": [1, 0], "number": 2, "neighbours": [)"
              R"({"cell": [0, 0], "found": "numbered"}, {"cell": [1, -1], "found": "outside"}, )"
              R"({"cell": [1, 1], "found": "queued", "number": 3}, )"
              R"({"cell": [2, 0], "found": "outside"}]},)"
              "\n"
              R"(    {"taken": [1, 1], "number": 3, "neighbours": [)"
              R"({"cell": [0, 1], "found": "wall"}, {"cell": [1, 0], "found": "numbered"}, )"
              R"({"cell": [1, 2], "found": "outside"}, {"cell": [2, 1], "found": "outside"}]},)"
              "\n"
              R"(    {"taken": null, "number": null, "neighbours": []})"
              "\n  ]");

    // (1, 1) stays free: the start's diagonal step to it passes between two walls.
    WaveRun closed = RunOf({"S#.", "#.E"}, "8-no-squeeze");
    SolveLoaded(closed, false);
    const std::string json = StepsJson(RecordedSteps(closed));
    EXPECT_NE(json.find(R"({"cell": [0, 1], "found": "wall"}, {"cell": [1, -1], "found": )"
                        R"("outside"}, {"cell": [1, 0], "found": "wall"}, {"cell": [1, 1], )"
                        R"("found": "refused"}]})"),
              std::string::npos)
        << json;

    // Refused, and numbered later from another side: (1, 2) from (2, 1), a step after the
    // start's refused it.
    WaveRun around = RunOf({"....", "S#..", "#..E"}, "8-no-squeeze");
    SolveLoaded(around, false);
    EXPECT_EQ(NumberedFieldText(around), "2 2 3 4\n1 # 3 4\n# 4 4 4\n");
    const std::vector<WaveStepFacts> steps = RecordedSteps(around);
    ASSERT_GE(steps.size(), 2U);
    ASSERT_EQ(steps[1].cell, (CellCoord{0, 1}));
    const NeighbourFact& diagonal = steps[1].neighbours[7];
    ASSERT_EQ(diagonal.cell, (CellCoord{1, 2}));
    EXPECT_TRUE(diagonal.refused);
    EXPECT_NE(StepsJson(steps).find(R"({"cell": [1, 2], "found": "refused"}]})"),
              std::string::npos);
    // The step that entered it later tells it as queued, and the 8 rule never refuses.
    WaveRun eight = RunOf({"....", "S#..", "#..E"}, "8");
    SolveLoaded(eight, false);
    EXPECT_EQ(StepsJson(RecordedSteps(eight)).find("refused"), std::string::npos);
}

}  // namespace
