#include <gtest/gtest.h>

#include "fieldtext.h"
#include "path.h"
#include "queue.h"

namespace {

using Cells = std::vector<CellCoord>;

class PathTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }

    void Wave() {
        SeedWave(view);
        while (!WaveDone) {
            doTheWave(view);
        }
        view.calls.clear();
    }

    RecordingView view;
};

TEST_F(PathTest, TracesFirstNeighbourInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        Cells path;
    };
    const Case cases[] = {
        {"diagonal", {"S..", "...", "..E"}, {{2, 2}, {1, 1}, {0, 0}}},
        {"left column before straight", {"S.E", "..."}, {{2, 0}, {1, 0}, {0, 0}}},
        {"zigzag through the left column", {".S.", "...", ".E."}, {{1, 2}, {0, 1}, {1, 0}}},
        {"start is end", {"...", ".B.", "..."}, {{1, 1}}},
        {"around a wall", {"S#E", ".#.", "..."}, {{2, 0}, {2, 1}, {1, 2}, {0, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        LoadField(c.field);
        Wave();
        TracePath(view);
        EXPECT_EQ(Path, c.path);
        EXPECT_TRUE(PathShown);
        EXPECT_EQ(view.calls, (std::vector<std::string>{"repaint"}));
        TracePath(view);  // tracing again gives the same path
        EXPECT_EQ(Path, c.path);
    }
}

TEST_F(PathTest, NoWaveNumberOnEndReportsAndKeepsPath) {
    for (const auto& field : {std::vector<std::string>{"S#.", "##E"},     // walled off
                              std::vector<std::string>{"S.e", "..."}}) {  // end is a wall
        ResetEngine();
        LoadField(field);
        Wave();
        Path = {{5, 5}};
        TracePath(view);
        EXPECT_EQ(view.calls, (std::vector<std::string>{"notice no path", "repaint"}));
        EXPECT_EQ(Path, (Cells{{5, 5}}));
        EXPECT_FALSE(PathShown);
    }
}

TEST_F(PathTest, ShrinksAndGrowsKeepingOldEntries) {
    LoadField({"S....", ".....", "....E"});
    Wave();
    TracePath(view);
    EXPECT_EQ(Path, (Cells{{4, 2}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}));

    ResetEngine();
    LoadField({"S.E"});
    Wave();
    TracePath(view);
    EXPECT_EQ(Path, (Cells{{2, 0}, {1, 0}, {0, 0}}));

    // Growing: new entries start as (0, 0); an unwritten index keeps what it held.
    ResetEngine();
    ResizeField(5, 1);
    Path = {{0, 0}, {2, 0}};
    EndPoint = {4, 0};
    SetFieldValues({"0 0 0 0 3"});  // a hand-made number with nothing below it
    TracePath(view);
    EXPECT_EQ(Path, (Cells{{4, 0}, {2, 0}, {0, 0}}));
}

TEST_F(PathTest, ValueIsReadAgainAtEachIndex) {
    // Made by hand, not by a wave: 5 finds 4; 4 finds no 3, so index 2 keeps (0, 0);
    // index 3 then wants 8 - 1 = 7 around (0, 0), not 5 - 3 = 2.
    ResizeField(4, 2);
    EndPoint = {3, 0};
    SetFieldValues({"8 7 4 5", "0 0 0 0"});
    TracePath(view);
    EXPECT_EQ(Path, (Cells{{3, 0}, {2, 0}, {0, 0}, {1, 0}, {0, 0}}));
}

TEST_F(PathTest, StaleEntryOutsideTheFieldIsNeverRead) {
    ResizeField(2, 2);
    Path = {{0, 0}, {40, 40}, {41, 41}};
    EndPoint = {1, 1};
    // No neighbour of the end holds 3, so index 1 keeps (40, 40), outside the field;
    // index 2 then searches around nothing and keeps (41, 41).
    SetFieldValues({"0 0", "0 4"});
    TracePath(view);
    EXPECT_EQ(Path, (Cells{{1, 1}, {40, 40}, {41, 41}, {0, 0}}));
    EXPECT_TRUE(PathShown);
}

TEST_F(PathTest, HugeEndNumberIsCutToTheFieldsCellCount) {
    ResizeField(3, 2);
    EndPoint = {2, 1};
    Field[2][1] = INT32_MAX;
    TracePath(view);
    EXPECT_EQ(Path.size(), 6u);
    EXPECT_EQ(Path[0], (CellCoord{2, 1}));
    EXPECT_TRUE(PathShown);
}

}  // namespace
