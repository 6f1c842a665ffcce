#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fieldtext.h"
#include "mistakes.h"
#include "practice.h"
#include "run.h"
#include "silentview.h"

namespace {

using Cells = std::vector<CellCoord>;

Cells Sorted(Cells cells) {
    std::sort(cells.begin(), cells.end(),
              [](CellCoord a, CellCoord b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

// A run of its own over the field the rows give, by `rule`, after `presses` presses of Next
// Step (the first seeds it).
WaveRun RunAfter(const std::vector<std::string>& rows, int32_t presses,
                 const WaveRule& rule = EightNeighbours) {
    ResetEngine();
    LoadField(rows);
    WaveRun run(ProgramRun.board, rule);
    ResetEngine();
    SilentView view;
    for (int32_t k = 0; k < presses; ++k) {
        if (k == 0) {
            run.seed(view);
        } else {
            run.step(view);
        }
    }
    return run;
}

// The right answer to `question` at the next press, as Practice grades it.
Cells RightAnswer(const WaveRun& before, Question question) {
    WaveRun after = before;
    SilentView view;
    const WaveMoment moment = WaveMoment::Of(before);
    if (before.started || before.done) {
        after.step(view);
    } else {
        after.seed(view);
    }
    const std::optional<Answer> answer = StepAnswer(after, question, moment);
    return answer ? Sorted(answer->cells) : Cells{};
}

// The cells a press numbers in a copy of `before` changed by `change`: a wrong rule's step,
// made by the one wave.
template <typename Change>
Cells WrongStep(const WaveRun& before, Change change) {
    WaveRun copy = before;
    change(copy);
    const std::vector<int32_t> old = copy.board.cells.cells;
    SilentView view;
    copy.step(view);
    Cells cells;
    for (int32_t x = 0; x < copy.board.width; ++x) {
        for (int32_t y = 0; y < copy.board.height; ++y) {
            const std::size_t i = static_cast<std::size_t>(x) * copy.board.height + y;
            if (copy.board.cells.cells[i] != old[i]) {
                cells.push_back(CellCoord{x, y});
            }
        }
    }
    return cells;
}

int32_t Distance(const Cells& a, const Cells& b) {
    Cells ab;
    std::set_symmetric_difference(
        a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ab),
        [](CellCoord p, CellCoord q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
    return static_cast<int32_t>(ab.size());
}

// Start (1, 1) beside a wall on its right; the end far off.
const std::vector<std::string> Room{".....", ".S#..", ".....", "....E"};

// The cells numbered next: marks made of each wrong rule's step are named as that mistake,
// with the cells concerned; the right step's marks name nothing.
TEST(Mistakes, TheCellsNumberedNextNameTheWrongRuleTheyFollow) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        int32_t presses;
        Cells marks;
        Mistake mistake;
        Cells cells;
        CellCoord wrongCell;
    };
    const CellCoord none{-1, -1};
    const Case cases[] = {
        {"four sides: the diagonals left out",
         Room,
         1,
         {{0, 1}, {1, 0}, {1, 2}},
         Mistake::DiagonalsForgotten,
         {{0, 0}, {0, 2}, {2, 0}, {2, 2}},
         none},
        {"four sides, one diagonal guessed: still nearer",
         Room,
         1,
         {{0, 1}, {1, 0}, {1, 2}, {2, 2}},
         Mistake::DiagonalsForgotten,
         {{0, 0}, {0, 2}, {2, 0}},
         none},
        {"the wall beside the start numbered",
         Room,
         1,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
         Mistake::WallNumbered,
         {{2, 1}},
         none},
        {"the start marked instead of its neighbours",
         Room,
         1,
         {{1, 1}},
         Mistake::TakenCellMarked,
         {{1, 1}},
         none},
        // Step 2 takes (0, 0), which numbers nothing; the newest waiting is (2, 2).
        {"the newest cell's neighbours",
         Room,
         2,
         {{1, 3}, {2, 3}, {3, 1}, {3, 2}, {3, 3}},
         Mistake::QueueAsStack,
         {{1, 3}, {2, 3}, {3, 1}, {3, 2}, {3, 3}},
         {2, 2}},
        {"most of the newest cell's neighbours",
         Room,
         2,
         {{1, 3}, {3, 1}, {3, 2}},
         Mistake::QueueAsStack,
         {{1, 3}, {3, 1}, {3, 2}},
         {2, 2}},
        {"a numbered neighbour marked again",
         Room,
         2,
         {{0, 1}},
         Mistake::MarkedAgain,
         {{0, 1}},
         none},
        {"the start marked beside its neighbours",
         Room,
         1,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 2}},
         Mistake::TakenCellMarked,
         {{1, 1}},
         none},
        // Step 3 takes (0, 1), which numbers nothing; the second waiting is (0, 2).
        {"the second cell's neighbours",
         Room,
         3,
         {{0, 3}, {1, 3}},
         Mistake::SecondCellsNeighbours,
         {{0, 3}, {1, 3}},
         {0, 2}},
        {"a wall marked at the seeding",
         Room,
         0,
         {{1, 1}, {2, 1}},
         Mistake::WallNumbered,
         {{2, 1}},
         none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WaveRun before = RunAfter(c.field, c.presses);
        const WaveRun kept = before;
        const std::optional<MistakeMatch> m = MatchMistake(before, Question::NumberedNext, c.marks);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(MistakeKey(m->mistake), MistakeKey(c.mistake));
        EXPECT_EQ(m->cells, c.cells);
        EXPECT_EQ(m->wrongCell, c.wrongCell);
        EXPECT_LT(m->distance, m->rightDistance);
        EXPECT_EQ(before.board.cells.cells, kept.board.cells.cells);  // the run is left as it was
        EXPECT_EQ(before.queue.head, kept.queue.head);

        const Cells right = RightAnswer(before, Question::NumberedNext);
        EXPECT_FALSE(MatchMistake(before, Question::NumberedNext, right).has_value());
    }
}

}  // namespace
