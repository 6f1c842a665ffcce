#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "fieldtext.h"
#include "path.h"
#include "queue.h"
#include "waverecord.h"

namespace {

// A RecordingView that also keeps the queue strip as a window would from the calls it gets.
class StripView : public RecordingView {
  public:
    std::deque<CellCoord> strip;

    void pushQueueCell(int32_t x, int32_t y) override {
        RecordingView::pushQueueCell(x, y);
        strip.push_back({x, y});
    }
    void popQueueCell() override {
        RecordingView::popQueueCell();
        strip.pop_front();
    }
    void popBackQueueCell() override {
        RecordingView::popBackQueueCell();
        strip.pop_back();
    }
    void pushFrontQueueCell(int32_t x, int32_t y) override {
        RecordingView::pushFrontQueueCell(x, y);
        strip.push_front({x, y});
    }
};

// Rows of text for LoadField: walls at random, start and end at random free cells.
std::vector<std::string> RandomRows(std::mt19937& rng, int w, int h, int wallPercent) {
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (auto& row : rows) {
        for (char& c : row) {
            c = static_cast<int>(rng() % 100) < wallPercent ? '#' : '.';
        }
    }
    rows[rng() % h][rng() % w] = 'S';
    const int ex = static_cast<int>(rng() % w), ey = static_cast<int>(rng() % h);
    rows[ey][ex] = rows[ey][ex] == 'S' ? 'B' : 'E';
    return rows;
}

// A 50 x 50 field with long walls that leave gaps, so the wave winds and its queue stays long.
std::vector<std::string> WalledFifty() {
    std::vector<std::string> rows(50, std::string(50, '.'));
    for (int x = 5; x < 50; x += 6) {
        for (int y = 0; y < 50; ++y) {
            rows[y][x] = (y == (x * 7) % 50 || y == (x * 7 + 1) % 50) ? '.' : '#';
        }
    }
    for (int x = 0; x < 50; ++x) {
        rows[25][x] = x % 12 == 3 ? '.' : '#';
    }
    rows[10][1] = 'S';
    rows[45][48] = 'E';
    return rows;
}

class WaveRecordTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }

    // Everything a step back must restore, in one comparable value: the numbers, the queue
    // with its spare slot, the record, the flags and the strip the view keeps.
    struct State {
        std::vector<int32_t> cells, record;
        std::vector<CellCoord> items, strip;
        int32_t head, tail;
        bool started, done, path;
        friend bool operator==(const State&, const State&) = default;
    };
    State Take() const {
        return State{Field.cells,     WaveStepOf.cells,
                     CellQueue.items, {view.strip.begin(), view.strip.end()},
                     CellQueue.head,  CellQueue.tail,
                     WaveStarted,     WaveDone,
                     PathShown};
    }

    // A run's state after every step is too much to keep whole for a 50 x 50 field.
    uint64_t Fingerprint() const {
        const State s = Take();
        uint64_t h = 14695981039346656037u;
        const auto mix = [&h](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211u; };
        for (const auto* ints : {&s.cells, &s.record}) {
            mix(static_cast<int64_t>(ints->size()));
            for (const int32_t v : *ints) {
                mix(v);
            }
        }
        for (const auto* coords : {&s.items, &s.strip}) {
            mix(static_cast<int64_t>(coords->size()));
            for (const CellCoord c : *coords) {
                mix(c.x);
                mix(c.y);
            }
        }
        for (const int64_t v : {int64_t{s.head}, int64_t{s.tail}, int64_t{s.started},
                                int64_t{s.done}, int64_t{s.path}}) {
            mix(v);
        }
        return h;
    }

    StripView view;
};

// The record against a breadth-first search of its own, which takes cells in the same
// neighbour order and notes each cell's parent and the step that numbered it.
TEST_F(WaveRecordTest, MatchesBreadthFirstSearchWithParentsOnRandomFields) {
    std::mt19937 rng(4401);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int w = 1 + static_cast<int>(rng() % 50);
        const int h = 1 + static_cast<int>(rng() % 50);
        ResetEngine();
        LoadField(RandomRows(rng, w, h, static_cast<int>(rng() % 45)));

        const auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
        std::vector<int> number(static_cast<std::size_t>(w) * h, 0);
        std::vector<int> stepOf(number.size(), NotNumbered);
        std::vector<CellCoord> parent(number.size(), CellCoord{-1, -1});
        std::vector<CellCoord> taken;  // taken[k - 1]: the cell step k took
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                number[at(x, y)] = Field[x][y];
            }
        }
        std::deque<CellCoord> open{StartPoint};
        number[at(StartPoint.x, StartPoint.y)] = 1;
        stepOf[at(StartPoint.x, StartPoint.y)] = 0;
        while (!open.empty()) {
            const CellCoord c = open.front();
            open.pop_front();
            taken.push_back(c);
            for (int dx = -1; dx <= 1; ++dx) {  // the column to the left first, top to bottom
                for (int dy = -1; dy <= 1; ++dy) {
                    const int nx = c.x + dx, ny = c.y + dy;
                    if ((dx != 0 || dy != 0) && nx >= 0 && nx < w && ny >= 0 && ny < h &&
                        number[at(nx, ny)] == 0) {
                        number[at(nx, ny)] = number[at(c.x, c.y)] + 1;
                        stepOf[at(nx, ny)] = static_cast<int>(taken.size());
                        parent[at(nx, ny)] = c;
                        open.push_back({nx, ny});
                    }
                }
            }
        }

        SeedWave(view);
        while (!WaveDone) {
            doTheWave(view);
        }
        ASSERT_EQ(WaveStepsTaken(), static_cast<int32_t>(taken.size()));
        for (int32_t k = 1; k <= WaveStepsTaken(); ++k) {
            ASSERT_EQ(WaveStepCell(k), taken[k - 1]) << "step " << k;
        }
        EXPECT_EQ(WaveStepCell(0), (CellCoord{-1, -1}));
        EXPECT_EQ(WaveStepCell(WaveStepsTaken() + 1), (CellCoord{-1, -1}));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(NumberingStep(x, y), stepOf[at(x, y)]) << x << ", " << y;
                ASSERT_EQ(NumberedFrom(x, y), parent[at(x, y)]) << x << ", " << y;
            }
        }
        EXPECT_EQ(WaveStepOf.cells.size(), Field.cells.size());  // one number a cell
    }
}

// The tree and the traced path differ: the trace takes the first neighbour one lower in the
// neighbour order, the tree the cell whose step came first.
TEST_F(WaveRecordTest, ParentIsTheCellThatNumberedNotThePathsChoice) {
    LoadField({"S...", "#...", "..#.", "...E"});
    SeedWave(view);
    while (!WaveDone) {
        doTheWave(view);
    }
    TracePath(view);
    EXPECT_EQ(NumberedFrom(3, 3), (CellCoord{3, 2}));
    EXPECT_EQ(Path[1], (CellCoord{2, 3}));
    EXPECT_EQ(Field[3][2], Field[2][3]);
    EXPECT_EQ(NumberedFrom(0, 0), (CellCoord{-1, -1}));  // the start has none
    EXPECT_EQ(NumberingStep(0, 0), 0);
    EXPECT_EQ(NumberingStep(0, 1), NotNumbered);  // a wall
    EXPECT_EQ(NumberingStep(4, 0), NotNumbered);  // outside
}

TEST_F(WaveRecordTest, DiscardingTheWaveForgetsTheRecord) {
    const auto run = [&] {
        ResetEngine();
        LoadField({"S..", "...", "..E"});
        SeedWave(view);
        while (!WaveDone) {
            doTheWave(view);
        }
        ASSERT_EQ(NumberedFrom(2, 2), (CellCoord{1, 1}));
    };
    const auto forgotten = [] {
        for (int32_t x = 0; x < FieldWidth; ++x) {
            for (int32_t y = 0; y < FieldHeight; ++y) {
                EXPECT_EQ(NumberingStep(x, y), NotNumbered) << x << ", " << y;
            }
        }
    };
    run();
    ClearWaveNumbers();  // leaving view mode and Reset
    forgotten();
    EXPECT_TRUE(WaveStepOf.cells.empty());

    run();
    ClearField();  // Clear
    forgotten();

    run();
    ResizeField(3, 3);
    forgotten();

    // Opening a file replaces the cells and resets the queue; the record is not told. A
    // number the file gives is not one the run made.
    run();
    QueueReset();
    SetFieldValues({"1 2 3", "4 5 6", "7 8 9"});
    forgotten();
    EXPECT_EQ(StepWaveBack(view).steppedBack, false);
}

TEST_F(WaveRecordTest, StepBackTellsTheViewWhatChanged) {
    LoadField({"S.E"});
    SeedWave(view);
    for (int i = 0; i < 4; ++i) {
        doTheWave(view);
    }
    ASSERT_TRUE(WaveDone);
    TracePath(view);
    ASSERT_TRUE(PathShown);
    view.calls.clear();

    // From done: the completion and the step that took (2, 0), which numbered nothing.
    WaveStepBack back = StepWaveBack(view);
    EXPECT_TRUE(back.steppedBack);
    EXPECT_TRUE(back.completionUndone);
    EXPECT_TRUE(back.pathHidden);
    EXPECT_EQ(back.taken, (CellCoord{2, 0}));
    EXPECT_EQ(back.unnumbered, 0);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"push front 2 0", "repaint"}));
    EXPECT_TRUE(WaveStarted);
    EXPECT_FALSE(WaveDone);
    EXPECT_FALSE(PathShown);
    EXPECT_FALSE(WaveRunning);
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"1 2 3 "}));

    view.calls.clear();
    back = StepWaveBack(view);
    EXPECT_TRUE(back.steppedBack);
    EXPECT_FALSE(back.completionUndone);
    EXPECT_FALSE(back.pathHidden);
    EXPECT_EQ(back.taken, (CellCoord{1, 0}));
    ASSERT_EQ(back.unnumbered, 1);
    EXPECT_EQ(back.unnumberedCells[0], (CellCoord{2, 0}));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"pop back", "push front 1 0", "repaint"}));
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"1 2 0 "}));
    EXPECT_EQ(NumberingStep(2, 0), NotNumbered);

    // The cells a step numbered go newest first.
    ResetEngine();
    LoadField({"...", ".S.", "..E"});
    SeedWave(view);
    doTheWave(view);
    view.calls.clear();
    back = StepWaveBack(view);
    ASSERT_EQ(back.unnumbered, 8);
    EXPECT_EQ(back.unnumberedCells[0], (CellCoord{2, 2}));
    EXPECT_EQ(back.unnumberedCells[7], (CellCoord{0, 0}));
    EXPECT_EQ(view.count("pop back"), 8);
    EXPECT_EQ(view.calls[8], "push front 1 1");
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 0 ", "0 1 0 ", "0 0 0 "}));
}

// At the seeding, and with no wave at all, there is nothing to take back.
TEST_F(WaveRecordTest, StepBackNeverPassesTheSeeding) {
    LoadField({"#..", ".S.", "..E"});
    EXPECT_FALSE(StepWaveBack(view).steppedBack);  // not seeded
    EXPECT_TRUE(view.calls.empty());

    SeedWave(view);
    doTheWave(view);
    ASSERT_TRUE(StepWaveBack(view).steppedBack);
    const State seeded = Take();
    view.calls.clear();
    const WaveStepBack back = StepWaveBack(view);
    EXPECT_FALSE(back.steppedBack);
    EXPECT_EQ(back.unnumbered, 0);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(Take(), seeded);
    EXPECT_EQ(CellQueue.head, 0);
    EXPECT_EQ(CellQueue.tail, 1);
    EXPECT_EQ(Field[1][1], 1);

    // A start whose neighbours are all walls: done after one take; back from done reaches
    // the seeding, and no further.
    ResetEngine();
    LoadField({"###", "#B#", "###"});
    SeedWave(view);
    doTheWave(view);
    doTheWave(view);
    ASSERT_TRUE(WaveDone);
    EXPECT_TRUE(StepWaveBack(view).completionUndone);
    EXPECT_FALSE(StepWaveBack(view).steppedBack);
    EXPECT_TRUE(WaveStarted);
    EXPECT_FALSE(WaveDone);
}

// Stepping back K and forward K again, from any point of a run, leaves what a run that never
// stepped back has at that point; running on to the end gives its numbers, queue and path.
TEST_F(WaveRecordTest, BackAndForwardAgainEqualsARunNeverSteppedBack) {
    std::mt19937 rng(977);
    std::vector<std::vector<std::string>> fields{WalledFifty()};
    for (int i = 0; i < 12; ++i) {
        fields.push_back(RandomRows(rng, 1 + static_cast<int>(rng() % 50),
                                    1 + static_cast<int>(rng() % 50),
                                    static_cast<int>(rng() % 40)));
    }
    for (std::size_t f = 0; f < fields.size(); ++f) {
        SCOPED_TRACE("field " + std::to_string(f));
        // The run never stepped back: its state after each step, and at the end.
        ResetEngine();
        view.strip.clear();
        view.calls.clear();
        LoadField(fields[f]);
        SeedWave(view);
        std::vector<uint64_t> after{Fingerprint()};
        while (true) {
            doTheWave(view);
            if (WaveDone) {
                break;
            }
            after.push_back(Fingerprint());
        }
        const uint64_t done = Fingerprint();
        TracePath(view);
        const std::vector<CellCoord> path = Path;
        const auto steps = static_cast<int32_t>(after.size()) - 1;

        // The whole run back to the seeding from done, each step as the run had it.
        PathShown = false;
        for (int32_t k = steps - 1; k >= 0; --k) {
            ASSERT_TRUE(StepWaveBack(view).steppedBack) << "to step " << k;
            ASSERT_EQ(Fingerprint(), after[k]) << "to step " << k;
        }
        ASSERT_FALSE(StepWaveBack(view).steppedBack);
        ASSERT_EQ(Fingerprint(), after[0]);

        // Random walks: forward N, back K, forward K, ..., then on to the end.
        for (int walk = 0; walk < 30; ++walk) {
            const int32_t back = static_cast<int32_t>(rng() % 40);
            const int32_t forward = back + static_cast<int32_t>(rng() % 60);
            for (int32_t i = 0; i < back; ++i) {
                StepWaveBack(view);
            }
            for (int32_t i = 0; i < forward && !WaveDone; ++i) {
                doTheWave(view);
            }
            if (!WaveDone) {
                ASSERT_EQ(Fingerprint(), after[CellQueue.head]) << "walk " << walk;
            }
        }
        while (!WaveDone) {
            doTheWave(view);
        }
        EXPECT_EQ(Fingerprint(), done);
        Path.clear();
        TracePath(view);
        EXPECT_EQ(Path, path);
    }
}

}  // namespace
