#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

class SolveStepsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEngine();
        std::string pattern = (std::filesystem::temp_directory_path() / "stepsXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path folder;
};

// The steps come with the answer, not instead of it: the JSON gains one member after
// "length", the text is the caller's to word, and a refused file has none.
TEST_F(SolveStepsFileTest, StepsFollowTheAnswerAndOnlyWhenAsked) {
    const std::string file = Write("a.txt", Lines({"3 1", "0 0 0 ", "0 0", "2 0"}));
    const SolveOutcome plain = SolveFile(file, true);
    EXPECT_TRUE(plain.steps.empty());
    EXPECT_TRUE(plain.trace.empty());

    const SolveOutcome json = SolveFile(file, true, true);
    EXPECT_EQ(json.code, SolvedExit);
    const std::string head = plain.out.substr(0, plain.out.size() - 3);
    ASSERT_EQ(json.out.substr(0, head.size()), head);
    EXPECT_EQ(json.out.substr(head.size(), 14), ",\n  \"steps\": [");
    EXPECT_EQ(json.out.substr(json.out.size() - 7), "\n  ]\n}\n");
    // Seeding, three cells taken, the empty queue.
    ASSERT_EQ(json.steps.size(), 5U);
    EXPECT_EQ(json.steps[2].kind, WaveStepFacts::Kind::Took);
    EXPECT_EQ(json.steps[2].cell, (CellCoord{1, 0}));
    EXPECT_EQ(json.steps[4].kind, WaveStepFacts::Kind::Emptied);
    // The trace from (2, 0) to (1, 0), then to the start.
    ASSERT_EQ(json.trace.size(), 2U);
    EXPECT_EQ(json.trace[0].next(), (CellCoord{1, 0}));
    EXPECT_EQ(json.path, (std::vector<CellCoord>{{0, 0}, {1, 0}, {2, 0}}));

    const SolveOutcome text = SolveFile(file, false, true);
    EXPECT_EQ(text.out, SolveFile(file, false).out);
    EXPECT_EQ(text.steps.size(), 5U);

    // No path: every step still, no trace.
    const SolveOutcome walled =
        SolveFile(Write("walled.txt", Lines({"3 1", "0 -1 0 ", "0 0", "2 0"})), true, true);
    EXPECT_EQ(walled.code, NoPathExit);
    EXPECT_EQ(walled.steps.size(), 3U);
    EXPECT_TRUE(walled.trace.empty());
    EXPECT_NE(walled.out.find("\"length\": null,\n  \"steps\": ["), std::string::npos);

    const SolveOutcome refused = SolveFile(Write("bad.txt", Lines({"2 1", "0 x "})), true, true);
    EXPECT_EQ(refused.code, RefusedExit);
    EXPECT_TRUE(refused.out.empty());
    EXPECT_TRUE(refused.steps.empty());
}

}  // namespace
