#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field.h"
#include "fieldtext.h"
#include "solve.h"

namespace {

// The schema on a field small enough to write out whole: every kind of neighbour, the
// seeding's queued start and the last step's nulls.
TEST(SolveSteps, JsonListsEveryStepFromTheSeedingToTheEmptyQueue) {
    ResetEngine();
    LoadField({"S#E"});
    Solve();
    EXPECT_EQ(StepsJson(RecordedSteps()),
              "[\n"
              R"(    {"taken": null, "number": 1, "queued": [0, 0], "neighbours": []},)"
              "\n"
              R"(    {"taken": [0, 0], "number": 1, "neighbours": [)"
              R"({"cell": [-1, -1], "found": "outside"}, {"cell": [-1, 0], "found": "outside"}, )"
              R"({"cell": [-1, 1], "found": "outside"}, {"cell": [0, -1], "found": "outside"}, )"
              R"({"cell": [0, 1], "found": "outside"}, {"cell": [1, -1], "found": "outside"}, )"
              R"({"cell": [1, 0], "found": "wall"}, {"cell": [1, 1], "found": "outside"}]},)"
              "\n"
              R"(    {"taken": null, "number": null, "neighbours": []})"
              "\n  ]");

    ResetEngine();
    LoadField({"S.", ".E"});
    Solve();
    const std::string json = StepsJson(RecordedSteps());
    // The second step takes (1, 0): the start already holds 1, and (1, 1), queued by the
    // first step, holds 2.
    EXPECT_NE(json.find(R"({"taken": [1, 0], "number": 2, "neighbours": [)"
                        R"({"cell": [0, -1], "found": "outside"}, )"
                        R"({"cell": [0, 0], "found": "numbered"}, )"
                        R"({"cell": [0, 1], "found": "numbered"}, )"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"({"cell": [1, 1], "found": "queued", "number": 2})"), std::string::npos);
}

// The field of `rows` solved afresh.
SolveOutcome SolveRows(const std::vector<std::string>& rows, bool json, bool steps) {
    ResetEngine();
    LoadField(rows);
    return SolveLoaded(json, steps);
}

// The steps come with the answer, not instead of it: the JSON gains one member after
// "length", and the facts are there for the caller to word.
TEST(SolveSteps, StepsFollowTheAnswerAndOnlyWhenAsked) {
    const SolveOutcome plain = SolveRows({"S.E"}, true, false);
    EXPECT_TRUE(plain.steps.empty());
    EXPECT_TRUE(plain.trace.empty());

    const SolveOutcome json = SolveRows({"S.E"}, true, true);
    EXPECT_EQ(json.code, SolvedExit);
    const std::string head = plain.json.substr(0, plain.json.size() - 3);
    ASSERT_EQ(json.json.substr(0, head.size()), head);
    EXPECT_EQ(json.json.substr(head.size(), 14), ",\n  \"steps\": [");
    EXPECT_EQ(json.json.substr(json.json.size() - 7), "\n  ]\n}\n");
    // Seeding, three cells taken, the empty queue.
    ASSERT_EQ(json.steps.size(), 5U);
    EXPECT_EQ(json.steps[2].kind, WaveStepFacts::Kind::Took);
    EXPECT_EQ(json.steps[2].cell, (CellCoord{1, 0}));
    EXPECT_EQ(json.steps[4].kind, WaveStepFacts::Kind::Emptied);
    // The trace from (2, 0) to (1, 0), then to the start.
    ASSERT_EQ(json.trace.size(), 2U);
    EXPECT_EQ(json.trace[0].next(), (CellCoord{1, 0}));
    EXPECT_EQ(json.path, (std::vector<CellCoord>{{0, 0}, {1, 0}, {2, 0}}));

    // Without JSON the same facts, and no JSON.
    const SolveOutcome text = SolveRows({"S.E"}, false, true);
    EXPECT_TRUE(text.json.empty());
    EXPECT_EQ(text.steps.size(), 5U);
    EXPECT_EQ(text.trace.size(), 2U);
    EXPECT_EQ(text.path, json.path);

    // No path: every step still, no trace.
    const SolveOutcome walled = SolveRows({"S#E"}, true, true);
    EXPECT_EQ(walled.code, NoPathExit);
    EXPECT_EQ(walled.steps.size(), 3U);
    EXPECT_TRUE(walled.trace.empty());
    EXPECT_NE(walled.json.find("\"length\": null,\n  \"steps\": ["), std::string::npos);

    // A start outside the field: refused before any step.
    ResetEngine();
    LoadField({"..E"});
    const SolveOutcome refused = SolveLoaded(true, true);
    EXPECT_EQ(refused.code, RefusedExit);
    EXPECT_TRUE(refused.pointsNotSet);
    EXPECT_TRUE(refused.json.empty());
    EXPECT_TRUE(refused.steps.empty());
}

}  // namespace
