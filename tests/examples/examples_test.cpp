// The example fields: each opens as a field file the program wrote would, and its wave and
// path show what its name promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fieldfile.h"
#include "fieldtext.h"
#include "path.h"
#include "practice.h"
#include "queue.h"

namespace {

const std::filesystem::path Folder = RIPPLEWALK_EXAMPLES_DIR;

class Example : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }

    // Opens the example as File > Open does and runs its wave to the end; traces the path
    // when the end was reached.
    void Run(const std::string& name) {
        ASSERT_NO_THROW(ReadFieldFile((Folder / name).string())) << name;
        SeedWave(view);
        while (!WaveDone) {
            doTheWave(view);
            maxWaiting = std::max(maxWaiting, CellQueue.tail - CellQueue.head);
        }
        if (Number(EndPoint) > 0) {
            TracePath(view);
        }
    }

    static int32_t Number(CellCoord c) { return Field[c.x][c.y]; }

    // How many shortest paths lead from the start to `to`: each step goes to a neighbour
    // numbered one higher.
    static int64_t ShortestPaths(CellCoord to) {
        std::map<int32_t, std::vector<CellCoord>> byNumber;
        for (int32_t x = 0; x < FieldWidth; ++x) {
            for (int32_t y = 0; y < FieldHeight; ++y) {
                if (Field[x][y] > 0) {
                    byNumber[Field[x][y]].push_back({x, y});
                }
            }
        }
        std::vector<int64_t> ways(Field.cells.size(), 0);
        const auto at = [](CellCoord c) {
            return static_cast<std::size_t>(c.x) * FieldHeight + c.y;
        };
        ways[at(StartPoint)] = 1;
        for (const auto& [number, cells] : byNumber) {
            for (const CellCoord c : cells) {
                for (const CellCoord d : NeighbourOffsets) {
                    const CellCoord n{c.x + d.x, c.y + d.y};
                    if (areValidCoords(n.x, n.y) && Field[n.x][n.y] == number - 1) {
                        ways[at(c)] += ways[at(n)];
                    }
                }
            }
        }
        return ways[at(to)];
    }

    static int32_t FreeCells() {
        return static_cast<int32_t>(std::count_if(Field.cells.begin(), Field.cells.end(),
                                                  [](int32_t v) { return v >= 0; }));
    }

    RecordingView view;
    int32_t maxWaiting = 0;  // the longest the queue got
};

// Every file in the folder is one the program could have written: CR LF, its own layout, a
// size the controls allow, the start and the end inside the field. The list is complete.
TEST_F(Example, EachOpensAsTheProgramsOwnFile) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder)) {
        const std::string name = entry.path().filename().string();
        names.insert(name);
        SCOPED_TRACE(name);
        ResetEngine();
        ASSERT_NO_THROW(ReadFieldFile(entry.path().string()));
        EXPECT_TRUE(areValidCoords(StartPoint.x, StartPoint.y));
        EXPECT_TRUE(areValidCoords(EndPoint.x, EndPoint.y));
        EXPECT_NE(StartPoint, EndPoint);
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(bytes, FormatFieldFile(CurrentField()));
    }
    EXPECT_EQ(names,
              (std::set<std::string>{"diagonal-between-walls.field", "largest-open-field.field",
                                     "maze.field", "rooms-and-doors.field", "spiral.field",
                                     "two-equal-paths.field", "unreachable-end.field"}));
}

// The only way across is a diagonal step between two walls that touch at a corner.
TEST_F(Example, DiagonalBetweenWalls) {
    Run("diagonal-between-walls.field");
    ASSERT_TRUE(PathShown);
    int cornerSteps = 0;
    for (std::size_t i = 1; i < Path.size(); ++i) {
        const CellCoord a = Path[i - 1], b = Path[i];
        if (a.x != b.x && a.y != b.y && Field[a.x][b.y] == -1 && Field[b.x][a.y] == -1) {
            ++cornerSteps;
        }
    }
    EXPECT_EQ(cornerSteps, 1);
    // Moving only across sides, as a four-neighbour wave would, the end is out of reach.
    std::vector<CellCoord> open{StartPoint};
    std::set<std::pair<int32_t, int32_t>> seen{{StartPoint.x, StartPoint.y}};
    while (!open.empty()) {
        const CellCoord c = open.back();
        open.pop_back();
        for (const CellCoord d :
             {CellCoord{-1, 0}, CellCoord{1, 0}, CellCoord{0, -1}, CellCoord{0, 1}}) {
            const CellCoord n{c.x + d.x, c.y + d.y};
            if (areValidCoords(n.x, n.y) && Field[n.x][n.y] != -1 &&
                seen.insert({n.x, n.y}).second) {
                open.push_back(n);
            }
        }
    }
    EXPECT_EQ(seen.count({EndPoint.x, EndPoint.y}), 0u);
}

// Practice takes every shortest path between the walls as right, not only the traced one,
// and says when the learner's differs from the one Hilight Path draws.
TEST_F(Example, DiagonalBetweenWallsEveryShortestPathIsRight) {
    Run("diagonal-between-walls.field");
    ASSERT_TRUE(PathShown);
    const std::vector<CellCoord> traced(Path.begin() + 1, Path.end() - 1);
    // Every route from the end down to the start, its cells between the two end first.
    std::vector<std::vector<CellCoord>> routes;
    std::vector<CellCoord> route;
    const std::function<void(CellCoord)> down = [&](CellCoord c) {
        if (Number(c) == 1) {
            routes.emplace_back(route.begin() + 1, route.end());
            return;
        }
        route.push_back(c);
        for (const CellCoord d : NeighbourOffsets) {
            const CellCoord n{c.x + d.x, c.y + d.y};
            if (areValidCoords(n.x, n.y) && Number(n) == Number(c) - 1) {
                down(n);
            }
        }
        route.pop_back();
    };
    down(EndPoint);
    ASSERT_EQ(static_cast<int64_t>(routes.size()), ShortestPaths(EndPoint));
    ASSERT_GE(routes.size(), 2u);
    int others = 0;
    for (const std::vector<CellCoord>& r : routes) {
        PracticeMarks marks;
        for (const CellCoord c : r) {
            marks.setGuess(c.x, c.y, true, Question::Path);
        }
        const Answer answer = PathAnswer(marks.guesses());
        const Grade g = marks.grade(answer.cells, answer.alsoRight);
        EXPECT_EQ(g.asked, 7);
        EXPECT_TRUE(g.perfect());
        EXPECT_EQ(answer.cells, r);
        EXPECT_EQ(answer.otherThanTraced, r != traced);
        others += answer.otherThanTraced ? 1 : 0;
    }
    EXPECT_EQ(others, static_cast<int>(routes.size()) - 1);

    // A numbered cell on no shortest path stays wrong, and the traced route's cells missed.
    PracticeMarks marks;
    marks.setGuess(0, 0, true, Question::Path);
    const Answer answer = PathAnswer(marks.guesses());
    const Grade g = marks.grade(answer.cells, answer.alsoRight);
    EXPECT_EQ(answer.cells, traced);
    EXPECT_FALSE(answer.otherThanTraced);
    EXPECT_EQ(g.wrong, 1);
    EXPECT_EQ(g.missed(), 7);
    EXPECT_EQ(marks.at(0, 0), CellMark::Wrong);
}

// Two ways round the block are equally short; the neighbour order takes the upper one.
TEST_F(Example, TwoEqualPaths) {
    Run("two-equal-paths.field");
    ASSERT_TRUE(PathShown);
    EXPECT_EQ(ShortestPaths(EndPoint), 2);
    for (const CellCoord c : Path) {
        EXPECT_LE(c.y, StartPoint.y) << c.x << ", " << c.y;
    }
    EXPECT_TRUE(
        std::any_of(Path.begin(), Path.end(), [](CellCoord c) { return c.y < StartPoint.y; }));
}

TEST_F(Example, UnreachableEnd) {
    Run("unreachable-end.field");
    EXPECT_EQ(Number(EndPoint), 0);  // free, never reached
    EXPECT_FALSE(PathShown);
    TracePath(view);
    EXPECT_EQ(view.count("notice no path"), 1);
}

// The corridors form a tree, so there is one way through: joined across sides the free
// cells have one pair fewer than cells, the wave reaches them all, and no diagonal step
// passes between two walls, so the eight neighbours open no other way. The path may still cut
// a corner either way at a bend.
TEST_F(Example, MazeHasOneWayThrough) {
    Run("maze.field");
    ASSERT_TRUE(PathShown);
    const auto open = [](int32_t x, int32_t y) {
        return areValidCoords(x, y) && Field[x][y] != -1;
    };
    int32_t cells = 0, joined = 0, throughCorners = 0;
    for (int32_t x = 0; x < FieldWidth; ++x) {
        for (int32_t y = 0; y < FieldHeight; ++y) {
            if (!open(x, y)) {
                continue;
            }
            ++cells;
            joined += (open(x + 1, y) ? 1 : 0) + (open(x, y + 1) ? 1 : 0);
            for (const int32_t dy : {-1, 1}) {
                if (open(x + 1, y + dy) && !open(x + 1, y) && !open(x, y + dy)) {
                    ++throughCorners;
                }
            }
        }
    }
    EXPECT_EQ(joined, cells - 1);
    EXPECT_EQ(throughCorners, 0);
    EXPECT_EQ(std::count(Field.cells.begin(), Field.cells.end(), 0), 0);
    const int32_t direct =
        std::max(std::abs(EndPoint.x - StartPoint.x), std::abs(EndPoint.y - StartPoint.y));
    EXPECT_GT(static_cast<int32_t>(Path.size()), 3 * direct);
}

// One corridor: the path runs through nearly every free cell, and the wave is never more
// than a cell or two wide.
TEST_F(Example, SpiralMakesALongPath) {
    Run("spiral.field");
    ASSERT_TRUE(PathShown);
    EXPECT_EQ(ShortestPaths(EndPoint), 1);
    EXPECT_GT(static_cast<int32_t>(Path.size()) * 10, FreeCells() * 9);
    EXPECT_LE(maxWaiting, 2);
}

// From the middle of the largest open field the wave spreads in squares: every cell holds
// one more than its distance in king moves, and the path to the corner is one diagonal.
TEST_F(Example, LargestOpenFieldGrowsInSquares) {
    Run("largest-open-field.field");
    EXPECT_EQ(FieldWidth, 50);
    EXPECT_EQ(FieldHeight, 50);
    EXPECT_LE(std::abs(2 * StartPoint.x - (FieldWidth - 1)), 1);
    EXPECT_LE(std::abs(2 * StartPoint.y - (FieldHeight - 1)), 1);
    for (int32_t x = 0; x < FieldWidth; ++x) {
        for (int32_t y = 0; y < FieldHeight; ++y) {
            ASSERT_EQ(Field[x][y],
                      1 + std::max(std::abs(x - StartPoint.x), std::abs(y - StartPoint.y)))
                << x << ", " << y;
        }
    }
    ASSERT_TRUE(PathShown);
    for (std::size_t i = 1; i < Path.size(); ++i) {
        EXPECT_EQ(Path[i - 1].x - Path[i].x, Path[i - 1].y - Path[i].y);
        EXPECT_EQ(std::abs(Path[i - 1].x - Path[i].x), 1);
    }
}

// A door is a gap in a wall: walls on both sides of it along the wall. Every room is joined
// to the others, the path goes through doors, and with the doors shut the end is cut off.
TEST_F(Example, RoomsJoinedByDoors) {
    Run("rooms-and-doors.field");
    ASSERT_TRUE(PathShown);
    const auto wall = [](int32_t x, int32_t y) {
        return areValidCoords(x, y) && Field[x][y] == -1;
    };
    std::vector<CellCoord> doors;
    for (int32_t x = 0; x < FieldWidth; ++x) {
        for (int32_t y = 0; y < FieldHeight; ++y) {
            if (Field[x][y] >= 0 &&
                ((wall(x - 1, y) && wall(x + 1, y)) || (wall(x, y - 1) && wall(x, y + 1)))) {
                doors.push_back({x, y});
            }
        }
    }
    EXPECT_GE(doors.size(), 4u);
    EXPECT_EQ(std::count(Field.cells.begin(), Field.cells.end(), 0), 0);  // every room reached
    const auto throughDoors = std::count_if(Path.begin(), Path.end(), [&](CellCoord c) {
        return std::find(doors.begin(), doors.end(), c) != doors.end();
    });
    EXPECT_GE(throughDoors, 2);

    ClearWaveNumbers();
    QueueReset();
    WaveDone = false;
    for (const CellCoord d : doors) {
        Field[d.x][d.y] = -1;
    }
    SeedWave(view);
    while (!WaveDone) {
        doTheWave(view);
    }
    EXPECT_EQ(Number(EndPoint), 0);
}

}  // namespace
