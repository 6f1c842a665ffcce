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

struct Case {
    std::vector<std::string> rows;
    std::string text;  // the numbered field, an empty line and the answer
};

TEST(Solve, PrintsTheNumberedFieldThenThePathOrTheMessage) {
    const Case cases[] = {
        // Walls stay '#'; the path goes through the diagonal.
        {{"S.#", "...", "#.E"}, "1 2 #\n2 2 3\n# 3 3\n\npath: (0, 0) (1, 1) (2, 2)\nlength: 2\n"},
        // Of two equally short paths the trace takes the left-hand column first.
        {{".S.", "...", ".E."}, "2 1 2\n2 2 2\n3 3 3\n\npath: (1, 0) (0, 1) (1, 2)\nlength: 2\n"},
        // The end walled off: it stays '.', as every cell the wave did not reach.
        {{"S#.", "##E"}, "1 # .\n# # .\n\nNo valid path exists!\n"},
        // A start on a wall is numbered 1; an end on a wall is never reached.
        {{"s.", ".e"}, "1 2\n2 #\n\nNo valid path exists!\n"},
        // Start and end on one cell: a path of one cell and no move.
        {{"B"}, "1\n\npath: (0, 0)\nlength: 0\n"},
        // Every token is as wide as the widest of the whole field.
        {{"S.........E#", "############"},
         " 1  2  3  4  5  6  7  8  9 10 11  #\n"
         " #  #  #  #  #  #  #  #  #  #  #  #\n\n"
         "path: (0, 0) (1, 0) (2, 0) (3, 0) (4, 0) (5, 0) (6, 0) (7, 0) (8, 0) (9, 0) (10, 0)\n"
         "length: 10\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        ResetEngine();
        LoadField(c.rows);
        EXPECT_EQ(SolutionText(Solve()), c.text);
    }
}

TEST(Solve, JsonHoldsTheSameAnswerWithNullWithoutAPath) {
    ResetEngine();
    LoadField({"S.#", "...", "#.E"});
    EXPECT_EQ(SolutionJson(Solve()),
              "{\n"
              "  \"width\": 3,\n"
              "  \"height\": 3,\n"
              "  \"start\": [0, 0],\n"
              "  \"end\": [2, 2],\n"
              "  \"numbers\": [\n"
              "    [1, 2, -1],\n"
              "    [2, 2, 3],\n"
              "    [-1, 3, 3]\n"
              "  ],\n"
              "  \"path\": [[0, 0], [1, 1], [2, 2]],\n"
              "  \"length\": 2\n"
              "}\n");

    ResetEngine();
    LoadField({"S#E"});
    EXPECT_EQ(SolutionJson(Solve()),
              "{\n"
              "  \"width\": 3,\n"
              "  \"height\": 1,\n"
              "  \"start\": [0, 0],\n"
              "  \"end\": [2, 0],\n"
              "  \"numbers\": [\n"
              "    [1, -1, 0]\n"
              "  ],\n"
              "  \"path\": null,\n"
              "  \"length\": null\n"
              "}\n");
}

TEST(Solve, StepsLeaveWhatNextStepLeaves) {
    struct StepCase {
        int64_t steps;
        std::string field;
    };
    // The first press only seeds; a step takes one cell; steps past the end change nothing.
    const StepCase cases[] = {
        {0, "1 . . .\n"}, {1, "1 2 . .\n"}, {2, "1 2 3 .\n"},
        {3, "1 2 3 4\n"}, {4, "1 2 3 4\n"}, {INT64_MAX, "1 2 3 4\n"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.steps);
        ResetEngine();
        LoadField({"S..E"});
        ResetWave();
        SilentView view;
        StepWave(view, c.steps);
        EXPECT_EQ(NumberedFieldText(), c.field);
        EXPECT_FALSE(PathShown);
    }
}

class SolveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEngine();
        std::string pattern = (std::filesystem::temp_directory_path() / "solveXXXXXX").string();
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

TEST_F(SolveFileTest, ExitCodesAndMessagesFollowOpen) {
    struct FileCase {
        const char* name;
        std::string bytes;  // none: the file does not exist
        bool json;
        int code;
        std::string out;
        std::string err;
    };
    const std::string solvable = Lines({"2 1", "0 0 ", "0 0", "1 0"});
    const FileCase cases[] = {
        {"a.txt", solvable, false, 0, "1 2\n\npath: (0, 0) (1, 0)\nlength: 1\n", ""},
        {"walled.txt", Lines({"3 1", "0 -1 0 ", "0 0", "2 0"}), false, 1,
         "1 # .\n\nNo valid path exists!\n", ""},
        {"walled.txt", Lines({"3 1", "0 -1 0 ", "0 0", "2 0"}), true, 1,
         "{\n  \"width\": 3,\n  \"height\": 1,\n  \"start\": [0, 0],\n  \"end\": [2, 0],\n"
         "  \"numbers\": [\n    [1, -1, 0]\n  ],\n  \"path\": null,\n  \"length\": null\n}\n",
         ""},
        // Refused as Open refuses it, with the error box's words and nothing on the output.
        {"missing.txt", "", true, 2, "", "File not found.\n"},
        {"letters.txt", Lines({"2 1", "0 x "}), false, 2, "", "Invalid numeric input.\n"},
        {"wide.txt", Lines({"51 1"}), false, 2, "", "Invalid numeric input.\n"},
        {"unset.txt", Lines({"2 1", "0 0 ", "-1 -1", "1 0"}), false, 2, "",
         "Start and/or End points not set\n"},
        {"outside.txt", Lines({"2 1", "0 0 ", "0 0", "2 0"}), true, 2, "",
         "Start and/or End points not set\n"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            c.bytes.empty() ? (folder / c.name).string() : Write(c.name, c.bytes);
        const SolveOutcome outcome = SolveFile(path, c.json);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
}

}  // namespace
