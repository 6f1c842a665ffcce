#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "field.h"
#include "fieldfile.h"
#include "fieldtext.h"
#include "solve.h"

namespace {

TEST(Solve, NumbersTheFieldAndTracesThePath) {
    struct Case {
        std::vector<std::string> rows;
        std::string field;  // the numbered field's rows
        std::vector<CellCoord> path;
    };
    const Case cases[] = {
        // Walls stay '#'; the path goes through the diagonal.
        {{"S.#", "...", "#.E"}, "1 2 #\n2 2 3\n# 3 3\n", {{0, 0}, {1, 1}, {2, 2}}},
        // Of two equally short paths the trace takes the left-hand column first.
        {{".S.", "...", ".E."}, "2 1 2\n2 2 2\n3 3 3\n", {{1, 0}, {0, 1}, {1, 2}}},
        // The end walled off: it stays '.', as every cell the wave did not reach.
        {{"S#.", "##E"}, "1 # .\n# # .\n", {}},
        // A start on a wall is numbered 1; an end on a wall is never reached.
        {{"s.", ".e"}, "1 2\n2 #\n", {}},
        // Start and end on one cell: a path of one cell and no move.
        {{"B"}, "1\n", {{0, 0}}},
        // Every token is as wide as the widest of the whole field.
        {{"S.........E#", "############"},
         " 1  2  3  4  5  6  7  8  9 10 11  #\n"
         " #  #  #  #  #  #  #  #  #  #  #  #\n",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        ResetEngine();
        LoadField(c.rows);
        EXPECT_EQ(Solve(), c.path);
        EXPECT_EQ(NumberedFieldText(), c.field);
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

// Where a cell lies in values stored row by row.
std::size_t CellIndex(CellCoord c, int32_t width) {
    return static_cast<std::size_t>(c.y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(c.x);
}

// The shortest number of moves from the start to the end by breadth-first search over the
// cells the file left free (0), eight neighbours each; the start counts as free whatever it
// holds. -1 when the end cannot be reached.
int64_t MovesByBreadthFirstSearch(const std::vector<int32_t>& values, int32_t width, int32_t height,
                                  CellCoord start, CellCoord end) {
    std::vector<int64_t> moves(values.size(), -1);
    const auto at = [width](CellCoord c) { return CellIndex(c, width); };
    std::deque<CellCoord> waiting{start};
    moves[at(start)] = 0;
    while (!waiting.empty()) {
        const CellCoord c = waiting.front();
        waiting.pop_front();
        for (int32_t dy = -1; dy <= 1; ++dy) {
            for (int32_t dx = -1; dx <= 1; ++dx) {
                const CellCoord n{c.x + dx, c.y + dy};
                if (n.x < 0 || n.x >= width || n.y < 0 || n.y >= height || values[at(n)] != 0 ||
                    moves[at(n)] >= 0) {
                    continue;
                }
                moves[at(n)] = moves[at(c)] + 1;
                waiting.push_back(n);
            }
        }
    }
    return moves[at(end)];
}

TEST(Solve, APathGivenAnswersOrTheFilesOwnNumberIsNamed) {
    // Values a file may hold besides walls and free cells; the wave treats them as taken.
    const int32_t strays[] = {-7, -2, 1, 2, 3, 4, 5, 9, 40};
    std::mt19937 random(20240525);
    int paths = 0;
    int refused = 0;
    for (int round = 0; round < 600; ++round) {
        ResetEngine();
        const int32_t width = std::uniform_int_distribution<int32_t>(1, 7)(random);
        const int32_t height = std::uniform_int_distribution<int32_t>(1, 7)(random);
        ResizeField(width, height);
        std::vector<int32_t> values(static_cast<std::size_t>(width) * height);
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const int kind = std::uniform_int_distribution<int>(0, 9)(random);
                const int32_t v = kind < 5   ? 0
                                  : kind < 7 ? -1
                                             : strays[std::uniform_int_distribution<std::size_t>(
                                                   0, std::size(strays) - 1)(random)];
                Field[x][y] = v;
                values[CellIndex({x, y}, width)] = v;
            }
        }
        std::uniform_int_distribution<int32_t> column(0, width - 1);
        std::uniform_int_distribution<int32_t> row(0, height - 1);
        StartPoint = {column(random), row(random)};
        EndPoint = {column(random), row(random)};
        const CellCoord end = EndPoint;
        SCOPED_TRACE(round);

        const std::vector<CellCoord> path = Solve();
        if (const std::optional<FileNumber> misled = FileNumberOnPath()) {
            // Refused: the cell named holds a number of the file's own, which the trace read.
            ++refused;
            const CellCoord c = misled->cell;
            ASSERT_TRUE(areValidCoords(c.x, c.y));
            const int32_t was = values[CellIndex(c, width)];
            EXPECT_TRUE(was != 0 && was != -1 && !(c == StartPoint));
            EXPECT_EQ(misled->value, was);
            continue;
        }
        const int64_t shortest = MovesByBreadthFirstSearch(values, width, height, StartPoint, end);
        if (path.empty()) {
            EXPECT_LT(shortest, 0);
            continue;
        }
        ++paths;
        ASSERT_EQ(path.front(), StartPoint);
        ASSERT_EQ(path.back(), end);
        for (std::size_t i = 1; i < path.size(); ++i) {
            const CellCoord a = path[i - 1];
            const CellCoord b = path[i];
            EXPECT_TRUE(!(a == b) && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1)
                << "step " << i;
            EXPECT_EQ(values[CellIndex(b, width)], 0) << "step " << i;
        }
        EXPECT_EQ(static_cast<int64_t>(path.size()) - 1, shortest);
    }
    // The fields give both answers often enough to mean something.
    EXPECT_GT(paths, 100);
    EXPECT_GT(refused, 20);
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

// Reads the field file as Open reads it, then solves it.
SolveOutcome ReadAndSolve(const std::string& path, bool json) {
    ReadFieldFile(path);
    return SolveLoaded(json);
}

TEST_F(SolveFileTest, ExitCodesFollowTheAnswer) {
    struct FileCase {
        const char* name;
        std::string bytes;
        bool json;
        int code;
        std::string answer;  // the JSON, when asked for
        bool pointsNotSet;
        std::vector<CellCoord> path;
    };
    const std::string walled = Lines({"3 1", "0 -1 0 ", "0 0", "2 0"});
    const FileCase cases[] = {
        {"a.txt", Lines({"2 1", "0 0 ", "0 0", "1 0"}), false, 0, "", false, {{0, 0}, {1, 0}}},
        {"walled.txt", walled, false, 1, "", false, {}},
        {"walled.txt",
         walled,
         true,
         1,
         "{\n  \"width\": 3,\n  \"height\": 1,\n  \"start\": [0, 0],\n  \"end\": [2, 0],\n"
         "  \"numbers\": [\n    [1, -1, 0]\n  ],\n  \"path\": null,\n  \"length\": null\n}\n",
         false,
         {}},
        // A start or an end outside the field: refused before any wave, with no answer.
        {"unset.txt", Lines({"2 1", "0 0 ", "-1 -1", "1 0"}), false, 2, "", true, {}},
        {"outside.txt", Lines({"2 1", "0 0 ", "0 0", "2 0"}), true, 2, "", true, {}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SolveOutcome outcome = ReadAndSolve(Write(c.name, c.bytes), c.json);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.json, c.answer);
        EXPECT_EQ(outcome.pointsNotSet, c.pointsNotSet);
        EXPECT_EQ(outcome.path, c.path);
        EXPECT_FALSE(outcome.fileNumber);
    }
}

TEST_F(SolveFileTest, ATraceThatFollowsTheFilesOwnNumbersIsRefusedAtTheFirstOne) {
    struct FileCase {
        const char* name;
        std::string bytes;
        CellCoord cell;
        int32_t value;
    };
    const FileCase cases[] = {
        // The end itself holds 5, which no wave gave: the trace would jump and repeat cells.
        {"end5.txt", Lines({"3 1", "0 0 5 ", "0 0", "2 0"}), {2, 0}, 5},
        // The wave numbers the lower row from the start; the trace steps up into the file's
        // 4 3 2 1 first, and would end at (0, 0) instead of the start.
        {"row.txt", Lines({"5 2", "1 2 3 4 -1 ", "0 0 0 0 0 ", "0 1", "4 1"}), {3, 0}, 4},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool json : {false, true}) {
            const SolveOutcome outcome = ReadAndSolve(Write(c.name, c.bytes), json);
            EXPECT_EQ(outcome.code, RefusedExit);
            EXPECT_EQ(outcome.json, "");
            EXPECT_TRUE(outcome.path.empty());
            ASSERT_TRUE(outcome.fileNumber);
            EXPECT_EQ(outcome.fileNumber->cell, c.cell);
            EXPECT_EQ(outcome.fileNumber->value, c.value);
        }
    }
    // Numbers of the file's own that the trace does not meet change nothing.
    const SolveOutcome aside =
        ReadAndSolve(Write("aside.txt", Lines({"3 2", "0 0 0 ", "7 -3 0 ", "0 0", "2 0"})), false);
    EXPECT_EQ(aside.code, SolvedExit);
    EXPECT_EQ(aside.path, (std::vector<CellCoord>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(NumberedFieldText(), " 1  2  3\n 7 -3  3\n");
}

}  // namespace
