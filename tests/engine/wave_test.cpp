/*
 * Runs the wave over small hand-made fields and random ones and checks the numbers it leaves, the
 * calls it makes on the view and the flags it sets. A test loads a field, seeds the start with 1,
 * then calls doTheWave until WaveDone; each call takes one cell from the queue and numbers its
 * free neighbours one higher. Field, queue and flags are shared by all tests, so the engine is
 * reset before every load.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <random>

#include "fieldtext.h"
#include "queue.h"

namespace {

class WaveTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }

    // Seeds, then steps until the wave completes; returns the number of steps taken.
    int RunToCompletion() {
        // Seeding has to come first: it queues the start, and without it the first step would find
        // the queue empty. The count returned includes the last call, which takes no cell.
        SeedWave(view);
        int steps = 0;
        while (!WaveDone) {
            doTheWave(view);
            ++steps;
        }
        return steps;
    }

    RecordingView view;
};

TEST_F(WaveTest, CentreOfThreeByThreeQueuesNeighboursInOrder) {
    LoadField({"...", ".S.", "..E"});
    SeedWave(view);
    EXPECT_TRUE(WaveStarted);
    doTheWave(view);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"push 1 1", "pop", "push 0 0", "push 0 1",
                                                    "push 0 2", "push 1 0", "push 1 2", "push 2 0",
                                                    "push 2 1", "push 2 2", "repaint"}));
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"2 2 2 ", "2 1 2 ", "2 2 2 "}));
    view.calls.clear();
    // The eight neighbours are taken one per call. They have no free cell left around them, so
    // each call gives just a pop and a repaint, 16 entries in all.
    for (int i = 0; i < 8; ++i) {
        doTheWave(view);
    }
    EXPECT_EQ(view.count("pop"), 8);
    EXPECT_EQ(view.count("repaint"), 8);
    EXPECT_EQ(view.calls.size(), 16u);  // nothing more was queued
    // An empty queue does not end the wave by itself; WaveDone is set by the next call, which
    // finds nothing to take.
    EXPECT_FALSE(WaveDone);
    EXPECT_TRUE(QueueIsEmpty());
    doTheWave(view);  // the tenth step only finds the queue empty
    EXPECT_TRUE(WaveDone);
    EXPECT_FALSE(WaveStarted);
    EXPECT_EQ(view.calls.back(), "repaint");
    EXPECT_EQ(view.calls[view.calls.size() - 2], "completed");
}

// A wave that queues N cells completes on call N + 1; the numbers it leaves.
TEST_F(WaveTest, NumbersAndCompletionCounts) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        int steps;
        std::vector<std::string> numbers;
    };
    // In "corner between walls" the wave passes diagonally between two walls: two cells are
    // queued, so it takes 3 steps. A start on a wall is overwritten with 1 and spreads as usual,
    // while an end on a wall keeps its -1.
    const Case cases[] = {
        {"row of three", {"S.E"}, 4, {"1 2 3 "}},
        {"enclosed start",
         {"###.", "#S#.", "###E"},
         2,
         {"-1 -1 -1 0 ", "-1 1 -1 0 ", "-1 -1 -1 0 "}},
        {"corner between walls", {"S#", "#E"}, 3, {"1 -1 ", "-1 2 "}},
        {"one cell", {"B"}, 2, {"1 "}},
        {"start on a wall", {"s.E"}, 4, {"1 2 3 "}},
        {"end is a wall and walled off",
         {"S.#.", "..#.", "###e"},
         5,
         {"1 2 -1 0 ", "2 2 -1 0 ", "-1 -1 -1 -1 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        LoadField(c.field);
        EXPECT_EQ(RunToCompletion(), c.steps);
        EXPECT_EQ(FieldValues(), c.numbers);
    }
}

TEST_F(WaveTest, ValuesFromFilesAreNeverEntered) {
    LoadField({"S....", ".....", "....E"});
    // Only the first two rows are replaced. The negative values and the 7 block the upper rows, so
    // the wave goes down the left column, along the bottom (3, 4) and back up, reaching (2, 0)
    // with 6.
    SetFieldValues({"0 -3 0 0 0", "0 -2147483648 7 0 0"});
    RunToCompletion();
    EXPECT_EQ(FieldValues(),
              (std::vector<std::string>{"1 -3 6 6 6 ", "2 -2147483648 7 5 6 ", "3 3 4 5 6 "}));
    // Clearing zeroes every positive number, the 7 from the file included, and keeps negative
    // values as they were.
    ClearWaveNumbers();
    EXPECT_EQ(FieldValues(),
              (std::vector<std::string>{"0 -3 0 0 0 ", "0 -2147483648 0 0 0 ", "0 0 0 0 0 "}));
}

TEST_F(WaveTest, CallsAfterCompletionOnlyCompleteAgain) {
    LoadField({"S.", ".E"});
    RunToCompletion();
    const auto numbers = FieldValues();
    const int32_t head = CellQueue.head;
    view.calls.clear();
    // Raised by hand so that the checks below can see completion lower them again.
    WaveRunning = WaveStarted = true;
    doTheWave(view);
    doTheWave(view);
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"completed", "repaint", "completed", "repaint"}));
    EXPECT_TRUE(WaveDone);
    EXPECT_FALSE(WaveRunning);
    EXPECT_FALSE(WaveStarted);
    EXPECT_EQ(FieldValues(), numbers);
    EXPECT_EQ(CellQueue.head, head);
}

// Every reachable free cell ends with 1 + its least number of king moves from the start,
// checked against an independent breadth-first search on random fields.
TEST_F(WaveTest, MatchesShortestKingDistancesOnRandomFields) {
    // The fixed seed and plain remainders give the same fields on every run, so a failing round
    // can be repeated.
    std::mt19937 rng(20261215);
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + static_cast<int>(rng() % 50);
        const int h = 1 + static_cast<int>(rng() % 50);
        const int wallPercent = static_cast<int>(rng() % 50);
        std::vector<std::string> rows(h, std::string(w, '.'));
        for (auto& row : rows) {
            for (char& c : row) {
                c = static_cast<int>(rng() % 100) < wallPercent ? '#' : '.';
            }
        }
        const int sx = static_cast<int>(rng() % w), sy = static_cast<int>(rng() % h);
        // Written after the walls, so the start is a free cell even where a wall was rolled.
        rows[sy][sx] = 'B';
        ResetEngine();
        LoadField(rows);

        std::vector<int> expected(static_cast<std::size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // This copy is stored row by row, at y * w + x, while Field is indexed by column
                // first.
                expected[y * w + x] = rows[y][x] == '#' ? -1 : 0;
            }
        }
        std::deque<std::pair<int, int>> open{{sx, sy}};
        expected[sy * w + sx] = 1;
        int queued = 1;
        while (!open.empty()) {
            auto [x, y] = open.front();
            open.pop_front();
            // Neighbours are visited in another order than the wave's. The numbers still agree,
            // because a breadth-first search takes all cells of one distance before the next.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && nx < w && ny >= 0 && ny < h && expected[ny * w + nx] == 0) {
                        // Numbering a cell as it is queued keeps it from being queued twice, so
                        // queued ends as the count of reachable cells.
                        expected[ny * w + nx] = expected[y * w + x] + 1;
                        open.emplace_back(nx, ny);
                        ++queued;
                    }
                }
            }
        }

        // The view keeps its calls from round to round; without this the pop count below would
        // include earlier rounds.
        view.calls.clear();
        ASSERT_EQ(RunToCompletion(), queued + 1) << "round " << round;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(Field[x][y], expected[y * w + x]) << "round " << round;
            }
        }
        EXPECT_EQ(view.count("pop"), queued);
        // Pops leave tail alone, so it still counts every push of this round, the start included.
        EXPECT_EQ(CellQueue.tail, queued);
    }
}

}  // namespace
