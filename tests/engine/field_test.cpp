/*
 * Checks the field's global state: its defaults, addressing, resizing, clearing and bounds. The
 * tests set flags, points, path and queue by hand and then look at what an operation changed and
 * what it left alone. The fixture resets the engine before each test, as these globals outlive a
 * test.
 */
#include <gtest/gtest.h>

#include "fieldtext.h"
#include "queue.h"

namespace {

class FieldTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }
};

TEST_F(FieldTest, DefaultsSetOnlyWhatWindowCreationSets) {
    // The flags start out opposite to their defaults, so a default that is not written shows up.
    WaveDone = true;
    WallTool = true;
    WaveRunning = WaveStarted = PathShown = true;
    EditMode = false;
    SetFieldDefaults();
    EXPECT_EQ(FieldWidth, 10);
    EXPECT_EQ(FieldHeight, 10);
    EXPECT_EQ(StartPoint, (CellCoord{-1, -1}));
    EXPECT_EQ(EndPoint, (CellCoord{-1, -1}));
    EXPECT_EQ(Field.cells, std::vector<int32_t>(100, 0));
    EXPECT_TRUE(EditMode);
    EXPECT_FALSE(WaveRunning);
    EXPECT_FALSE(WaveStarted);
    EXPECT_FALSE(PathShown);
    // Left as they were: creation does not touch them.
    EXPECT_TRUE(WaveDone);
    EXPECT_TRUE(WallTool);
}

TEST_F(FieldTest, FieldIsAddressedColumnFirst) {
    ResizeField(3, 2);
    Field[2][1] = 7;
    Field[0][1] = -1;
    // Field takes the column first, while FieldValues gives one text per row: Field[2][1] is the
    // third number of the second row.
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 0 ", "-1 0 7 "}));
}

TEST_F(FieldTest, ResizeZeroesEveryCellAndKeepsEverythingElse) {
    // Puts the start at (0, 1) and the end at (3, 1).
    LoadField({"#.##", "S..E", "...."});
    Field[1][2] = 5;
    Path = {{3, 1}, {2, 1}};
    QueuePush(1, 1);
    QueueViewCount = 4;
    WaveDone = PathShown = true;

    ResizeField(4, 3);  // the same size still clears
    EXPECT_EQ(Field.cells, std::vector<int32_t>(12, 0));

    ResizeField(2, 5);
    EXPECT_EQ(FieldWidth, 2);
    EXPECT_EQ(FieldHeight, 5);
    EXPECT_EQ(Field.cells, std::vector<int32_t>(10, 0));
    EXPECT_EQ(StartPoint, (CellCoord{0, 1}));
    EXPECT_EQ(EndPoint, (CellCoord{3, 1}));
    // With two columns left, the end at x = 3 lies outside. Resizing does not move the points, so
    // code that uses them afterwards must check them first.
    EXPECT_FALSE(areValidCoords(EndPoint.x, EndPoint.y));
    EXPECT_EQ(Path.size(), 2u);
    EXPECT_FALSE(QueueIsEmpty());
    EXPECT_EQ(QueueViewCount, 4);
    EXPECT_TRUE(WaveDone);
    EXPECT_TRUE(PathShown);
}

TEST_F(FieldTest, ClearWaveNumbersKeepsWallsOtherValuesAndPoints) {
    LoadField({"S#.", "..E"});
    // Positive values count as wave numbers and become 0; the wall's -1 and the -5 stay.
    SetFieldValues({"1 -1 3", "2 -5 0"});
    PathShown = true;
    ClearWaveNumbers();
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 -1 0 ", "0 -5 0 "}));
    EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
    EXPECT_EQ(EndPoint, (CellCoord{2, 1}));
    EXPECT_TRUE(PathShown);

    // Clearing the field, unlike clearing the numbers, also removes walls, negative values and
    // both points.
    ClearField();
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 0 ", "0 0 0 "}));
    EXPECT_EQ(StartPoint, (CellCoord{-1, -1}));
    EXPECT_EQ(EndPoint, (CellCoord{-1, -1}));
    EXPECT_TRUE(PathShown);
}

TEST_F(FieldTest, ValidCoordsAreTheFieldsCellsOnly) {
    ResizeField(7, 4);
    struct Case {
        int32_t x, y;
        bool valid;
    };
    // The last valid cell of a 7 by 4 field is (6, 3); the extreme values show that the check
    // holds at the ends of the integer range.
    const Case cases[] = {
        {0, 0, true},   {6, 3, true},    {7, 0, false},         {0, 4, false},
        {0, -1, false}, {-1, -1, false}, {INT32_MIN, 0, false}, {0, INT32_MAX, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(areValidCoords(c.x, c.y), c.valid) << c.x << "," << c.y;
    }
}

}  // namespace
