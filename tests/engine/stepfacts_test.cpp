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

using Found = NeighbourFound;
using Kind = WaveStepFacts::Kind;

// What one step did, as the test's own search works it out.
struct Expected {
    Kind kind = Kind::None;
    CellCoord cell{-1, -1};
    int32_t number = 0;
    std::vector<NeighbourFact> neighbours;
    int32_t queueLength = 0;
    CellCoord oldest{-1, -1};
};

// A breadth-first search of its own over the field as it stands before the seeding (numbers
// and other values a file gave included), which writes down every step as it makes it.
std::vector<Expected> SearchSteps() {
    const int32_t w = FieldWidth;
    const int32_t h = FieldHeight;
    const auto at = [h](int32_t x, int32_t y) { return static_cast<std::size_t>(x) * h + y; };
    std::vector<int32_t> value(Field.cells);
    std::vector<int32_t> stepOf(value.size(), NotNumbered);
    std::deque<CellCoord> waiting{StartPoint};
    value[at(StartPoint.x, StartPoint.y)] = 1;
    stepOf[at(StartPoint.x, StartPoint.y)] = 0;

    std::vector<Expected> steps(1);
    steps[0] = Expected{Kind::Seeding, StartPoint, 1, {}, 1, StartPoint};
    for (int32_t k = 1; !waiting.empty(); ++k) {
        Expected e;
        e.kind = Kind::Took;
        e.cell = waiting.front();
        waiting.pop_front();
        e.number = value[at(e.cell.x, e.cell.y)];
        for (int dx = -1; dx <= 1; ++dx) {  // the column to the left first, top to bottom
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) {
                    continue;
                }
                NeighbourFact n;
                n.cell = {e.cell.x + dx, e.cell.y + dy};
                if (n.cell.x < 0 || n.cell.x >= w || n.cell.y < 0 || n.cell.y >= h) {
                    e.neighbours.push_back(n);
                    continue;
                }
                int32_t& v = value[at(n.cell.x, n.cell.y)];
                if (v == 0) {
                    v = e.number + 1;
                    stepOf[at(n.cell.x, n.cell.y)] = k;
                    waiting.push_back(n.cell);
                    n.found = Found::Queued;
                    n.queuePlace = static_cast<int32_t>(waiting.size());
                } else if (v < 0) {
                    n.found = Found::Wall;
                } else {
                    n.found = Found::Numbered;
                    n.numberedBy = stepOf[at(n.cell.x, n.cell.y)];
                }
                n.value = v;
                e.neighbours.push_back(n);
            }
        }
        e.queueLength = static_cast<int32_t>(waiting.size());
        e.oldest = waiting.empty() ? CellCoord{-1, -1} : waiting.front();
        steps.push_back(e);
    }
    steps.push_back(Expected{Kind::Emptied, {-1, -1}, 0, {}, 0, {-1, -1}});
    return steps;
}

void ExpectStep(int32_t k, const Expected& e) {
    SCOPED_TRACE("step " + std::to_string(k));
    const WaveStepFacts f = RecordedStep(k);
    ASSERT_EQ(f.kind, e.kind);
    EXPECT_EQ(f.step, k);
    EXPECT_EQ(f.queueLength, e.queueLength);
    EXPECT_EQ(f.oldest, e.oldest);
    if (e.kind == Kind::Emptied) {
        return;
    }
    EXPECT_EQ(f.cell, e.cell);
    EXPECT_EQ(f.number, e.number);
    if (e.kind != Kind::Took) {
        return;
    }
    int32_t queued = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const NeighbourFact& got = f.neighbours[i];
        const NeighbourFact& want = e.neighbours[i];
        SCOPED_TRACE("neighbour " + std::to_string(i));
        ASSERT_EQ(got.cell, want.cell);
        ASSERT_EQ(got.found, want.found);
        EXPECT_EQ(got.value, want.value);
        EXPECT_EQ(got.numberedBy, want.numberedBy);
        EXPECT_EQ(got.queuePlace, want.queuePlace);
        queued += want.found == Found::Queued ? 1 : 0;
    }
    EXPECT_EQ(f.queued, queued);
}

// Walls, and now and then a value other than -1 and 0 that a field file can give: a number
// (the wave treats it as numbered) or a negative one (as a wall).
void LoadRandomField(std::mt19937& rng) {
    const int32_t w = 1 + static_cast<int32_t>(rng() % 50);
    const int32_t h = 1 + static_cast<int32_t>(rng() % 50);
    const auto walls = static_cast<int>(rng() % 45);
    const bool stray = rng() % 3 == 0;
    ResizeField(w, h);
    for (int32_t& v : Field.cells) {
        const int roll = static_cast<int>(rng() % 100);
        v = roll < walls ? -1 : 0;
        if (stray && roll >= 97) {
            v = roll == 99 ? -7 : static_cast<int32_t>(1 + rng() % 9);
        }
    }
    StartPoint = {static_cast<int32_t>(rng() % w), static_cast<int32_t>(rng() % h)};
    EndPoint = {static_cast<int32_t>(rng() % w), static_cast<int32_t>(rng() % h)};
}

class StepFactsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }
    RecordingView view;
};

// Every neighbour of every step against the test's own search, as the run goes, at its end,
// and after steps taken back and taken again; the step the run stands at moves with it.
TEST_F(StepFactsTest, EveryNeighbourOfEveryStepMatchesAnIndependentSearch) {
    std::mt19937 rng(2718);
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ResetEngine();
        LoadRandomField(rng);
        const std::vector<Expected> steps = SearchSteps();
        const auto whole = static_cast<int32_t>(steps.size());

        EXPECT_EQ(RecordedStepCount(), 0);
        EXPECT_EQ(CurrentRecordedStep(), -1);
        EXPECT_EQ(RecordedStep(0).kind, Kind::None);
        SeedWave(view);
        ASSERT_EQ(CurrentRecordedStep(), 0);
        ExpectStep(0, steps[0]);
        EXPECT_EQ(WholeRunStepCount(), whole);
        while (!WaveDone) {
            doTheWave(view);
            const int32_t now = CurrentRecordedStep();
            ASSERT_LT(now, whole);
            ExpectStep(now, steps[now]);
            if (now % 7 == 0) {  // a search of its own each time: now and then is enough
                ASSERT_EQ(WholeRunStepCount(), whole) << "at step " << now;
            }
        }
        ASSERT_EQ(RecordedStepCount(), whole);
        for (int32_t k = 0; k < whole; ++k) {
            ExpectStep(k, steps[k]);
        }
        EXPECT_EQ(RecordedStep(whole).kind, Kind::None);
        EXPECT_EQ(RecordedStep(-1).kind, Kind::None);

        // Back from done takes the emptying step and the last taking one together.
        for (int i = 0; i < 1 + static_cast<int>(rng() % 30); ++i) {
            const int32_t before = CurrentRecordedStep();
            if (!StepWaveBack(view).steppedBack) {
                EXPECT_EQ(before, 0);
                break;
            }
            const int32_t now = CurrentRecordedStep();
            ASSERT_EQ(now, before == whole - 1 ? before - 2 : before - 1);
            ASSERT_EQ(RecordedStepCount(), now + 1);
            for (int32_t k = 0; k <= now; ++k) {
                ExpectStep(k, steps[k]);
            }
            EXPECT_EQ(RecordedStep(now + 1).kind, Kind::None);
            ASSERT_EQ(WholeRunStepCount(), whole);
        }
        while (!WaveDone) {
            doTheWave(view);
            ExpectStep(CurrentRecordedStep(), steps[CurrentRecordedStep()]);
        }
        EXPECT_EQ(CurrentRecordedStep(), whole - 1);
    }
}

TEST_F(StepFactsTest, ResetsLeaveNothingToTell) {
    LoadField({"S..", "..E"});
    SeedWave(view);
    doTheWave(view);
    ASSERT_EQ(RecordedStepCount(), 2);
    ClearWaveNumbers();
    QueueReset();
    ClearRunFlags();
    EXPECT_EQ(RecordedStepCount(), 0);
    EXPECT_EQ(WholeRunStepCount(), 0);
    EXPECT_EQ(RecordedStep(0).kind, Kind::None);
}

// The trace's choice at each cell: every neighbour one lower, and the first of them in the
// fixed order, which is the cell the trace took.
TEST_F(StepFactsTest, PathChoicesNameEveryNeighbourOneLowerAndTheOneTaken) {
    std::mt19937 rng(1414);
    for (int round = 0; round < 80; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ResetEngine();
        LoadRandomField(rng);
        SeedWave(view);
        while (!WaveDone) {
            doTheWave(view);
        }
        EXPECT_TRUE(PathChoices().empty());  // nothing traced yet
        TracePath(view);
        if (!PathShown) {
            continue;
        }
        const std::vector<TraceChoice> choices = PathChoices();
        ASSERT_EQ(choices.size() + 1, Path.size());
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const TraceChoice& c = choices[i];
            ASSERT_EQ(c.from, Path[i]);
            ASSERT_EQ(c.value, Field[c.from.x][c.from.y]);
            int32_t first = -1;
            for (int32_t n = 0; n < 8; ++n) {
                const CellCoord cell{c.from.x + NeighbourOffsets[n].x,
                                     c.from.y + NeighbourOffsets[n].y};
                const bool lower = cell.x >= 0 && cell.x < FieldWidth && cell.y >= 0 &&
                                   cell.y < FieldHeight &&
                                   static_cast<int64_t>(Field[cell.x][cell.y]) == c.value - 1LL;
                EXPECT_EQ(((c.candidates >> n) & 1U) != 0, lower) << "neighbour " << n;
                if (lower && first < 0) {
                    first = n;
                }
            }
            ASSERT_EQ(c.chosen, first);
            if (first >= 0) {
                EXPECT_EQ(c.next(), Path[i + 1]);
            }
        }
    }
}

TEST_F(StepFactsTest, PathChoiceBetweenTwoEqualNeighbours) {
    LoadField({"S.E", "..."});
    SeedWave(view);
    while (!WaveDone) {
        doTheWave(view);
    }
    TracePath(view);
    const std::vector<TraceChoice> choices = PathChoices();
    ASSERT_EQ(choices.size(), 2U);
    // (2, 0) holds 3; (1, 0) and (1, 1) hold 2, and the column to the left, upper cell first,
    // gives (1, 0).
    EXPECT_EQ(choices[0].value, 3);
    EXPECT_EQ(choices[0].candidates, (1U << 1) | (1U << 2));
    EXPECT_EQ(choices[0].chosen, 1);
    EXPECT_EQ(choices[0].next(), (CellCoord{1, 0}));
    EXPECT_EQ(choices[1].next(), (CellCoord{0, 0}));
}

}  // namespace
