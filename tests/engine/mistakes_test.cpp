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

const WaveRule& StackRuleOf() {
    return *RuleById(RuleId::Stack).rule;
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

// The cell taken next: the newest and the lowest waiting cell, named only where they are not
// the oldest.
// Marks that share no cell with a wrong rule's step are never that rule's, however near a
// smaller step lies to them: no marks at all name nothing, and a wall alone is a wall.
TEST(Mistakes, MarksSharingNothingWithAWrongStepNameItNot) {
    const WaveRun before = RunAfter(Room, 1);
    EXPECT_FALSE(MatchMistake(before, Question::NumberedNext, {}).has_value());
    const std::optional<MistakeMatch> wall =
        MatchMistake(before, Question::NumberedNext, Cells{{2, 1}});
    ASSERT_TRUE(wall.has_value());
    EXPECT_EQ(MistakeKey(wall->mistake), MistakeKey(Mistake::WallNumbered));
}

TEST(Mistakes, TheCellTakenNextNamesTheNewestOrTheLowest) {
    struct Case {
        const char* name;
        int32_t presses;
        CellCoord mark;
        std::optional<Mistake> mistake;
    };
    // Before step 2 the oldest waiting is (0, 0), also the lowest; the newest (2, 2). Before
    // step 5, (1, 0), then (1, 2), (2, 0), (2, 2), (0, 3) and (1, 3) wait.
    const Case cases[] = {
        {"the newest", 2, {2, 2}, Mistake::NewestTakenNext},
        {"the oldest, also the lowest", 2, {0, 0}, std::nullopt},
        {"another waiting cell", 2, {1, 0}, std::nullopt},
        {"the newest, later on", 5, {1, 3}, Mistake::NewestTakenNext},
        {"the lowest by column, then row", 5, {0, 3}, Mistake::LowestTakenNext},
        {"the oldest", 5, {1, 0}, std::nullopt},
        {"the start at the seeding", 0, {1, 1}, std::nullopt},
        {"the start, alone in the queue: newest and oldest", 1, {1, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WaveRun before = RunAfter(Room, c.presses);
        const Cells marks{c.mark};
        const std::optional<MistakeMatch> m = MatchMistake(before, Question::TakenNext, marks);
        ASSERT_EQ(m.has_value(), c.mistake.has_value());
        if (m) {
            EXPECT_EQ(MistakeKey(m->mistake), MistakeKey(*c.mistake));
            EXPECT_EQ(m->cells, marks);
            EXPECT_EQ(m->wrongCell, c.mark);
            EXPECT_EQ(m->rightCell, before.nextTaken());
        }
    }
}

// The path: a rising route from the start, a step to a cell that is no neighbour and, where
// the numbers allow it, a fall by more than one, each named with its cells; every shortest
// route is right.
TEST(Mistakes, ThePathNamesTheWrongWayItWasFound) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        const WaveRule& rule;
        Cells marks;
        std::optional<Mistake> mistake;
        Cells cells;
    };
    // Open: each cell holds the larger of its column and row, plus one; the end holds 5.
    const std::vector<std::string> open{"S....", ".....", "....E"};
    // Taken as a stack, the wave leaves 6 on the end (0, 0) beside a 2 on (1, 0):
    //   6 2 1 2 3 / 5 2 2 2 3 / 5 4 3 3 3
    const std::vector<std::string> stacked{"E.S..", ".....", "....."};
    const Case cases[] = {
        {"up from the start, first neighbour first",
         open,
         EightNeighbours,
         {{0, 1}, {0, 2}},
         Mistake::PathFromStartRising,
         {{0, 1}, {0, 2}}},
        {"a 3 that is no neighbour of the 4",
         open,
         EightNeighbours,
         {{3, 1}, {1, 2}, {1, 0}},
         Mistake::PathNotNeighbour,
         {{3, 1}, {1, 2}}},
        {"the traced route", open, EightNeighbours, {{3, 1}, {2, 0}, {1, 0}}, std::nullopt, {}},
        {"another shortest route",
         open,
         EightNeighbours,
         {{3, 2}, {2, 2}, {1, 1}},
         std::nullopt,
         {}},
        {"half a route: missing, but no known way",
         open,
         EightNeighbours,
         {{3, 1}},
         std::nullopt,
         {}},
        {"from 6 straight to 2",
         stacked,
         StackRuleOf(),
         {{1, 0}},
         Mistake::PathAnySmaller,
         {{0, 0}, {1, 0}}},
        {"the stack's traced route",
         stacked,
         StackRuleOf(),
         {{0, 1}, {1, 2}, {2, 2}, {1, 1}},
         std::nullopt,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaveRun run = RunAfter(c.field, 0, c.rule);
        SilentView view;
        run.complete(view);
        const std::optional<MistakeMatch> m = MatchMistake(run, Question::Path, c.marks);
        ASSERT_EQ(m.has_value(), c.mistake.has_value());
        if (m) {
            EXPECT_EQ(MistakeKey(m->mistake), MistakeKey(*c.mistake));
            EXPECT_EQ(m->cells, c.cells);
        }
    }
}

bool Has(const Cells& cells, CellCoord c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// Fields with walls in the way, for the mixtures.
const std::vector<std::vector<std::string>> MixtureFields{
    Room,
    {"..#...", ".S#.#.", "...#..", "#....E"},
    {"S.#.", "..#.", "....", ".#.E"},
};

// Random marks over the cells a step concerns: a mistake is named only where the marks lie
// nearer its wrong step, made here by the one wave from a copy of the state, than to the
// right one; a random cell taken next only where it is the newest or the lowest.
TEST(Mistakes, MixedMarksNameOnlyAMistakeTheyLieNearer) {
    std::mt19937 random(36);
    int32_t named = 0;
    for (const auto& field : MixtureFields) {
        WaveRun before = RunAfter(field, 0);
        SilentView view;
        while (!before.done) {
            const Cells right = RightAnswer(before, Question::NumberedNext);
            const bool waits = (before.started || before.done) && !before.queue.isEmpty();
            const CellCoord taken = waits ? before.nextTaken() : CellCoord{-1, -1};
            std::vector<std::pair<Mistake, Cells>> steps;
            if (waits) {
                steps.emplace_back(
                    Mistake::DiagonalsForgotten,
                    Sorted(WrongStep(before, [](WaveRun& r) { r.rule = SideNeighbours; })));
                steps.emplace_back(Mistake::QueueAsStack, Sorted(WrongStep(before, [](WaveRun& r) {
                                       r.rule.take = WaveRule::Take::Newest;
                                   })));
                if (before.waiting() >= 2) {
                    steps.emplace_back(
                        Mistake::SecondCellsNeighbours, Sorted(WrongStep(before, [](WaveRun& r) {
                            std::swap(r.queue.items[r.queue.head], r.queue.items[r.queue.head + 1]);
                        })));
                }
                steps.emplace_back(Mistake::TakenCellMarked, Cells{taken});
            }
            Cells pool = right;
            for (const auto& [mistake, cells] : steps) {
                pool.insert(pool.end(), cells.begin(), cells.end());
            }
            for (int32_t x = taken.x - 1; waits && x <= taken.x + 1; ++x) {
                for (int32_t y = taken.y - 1; y <= taken.y + 1; ++y) {
                    if (before.board.inside(x, y)) {
                        pool.push_back(CellCoord{x, y});
                    }
                }
            }
            pool = Sorted(pool);
            for (int32_t round = 0; round < 12; ++round) {
                Cells marks;
                for (const CellCoord c : pool) {
                    if (random() % 2 == 0) {
                        marks.push_back(c);
                    }
                }
                const std::optional<MistakeMatch> m =
                    MatchMistake(before, Question::NumberedNext, marks);
                if (!m) {
                    continue;
                }
                ++named;
                SCOPED_TRACE(MistakeKey(m->mistake));
                EXPECT_NE(marks, right);
                const int32_t toRight = Distance(marks, right);
                // The wrong steps of the marks on walls, numbered cells and the cell taken: the
                // right one with those marks added.
                Cells kind;
                for (const CellCoord c : marks) {
                    const int32_t v = before.board.cells[c.x][c.y];
                    const bool fits = m->mistake == Mistake::WallNumbered  ? v < 0
                                      : m->mistake == Mistake::MarkedAgain ? v > 0 && !(c == taken)
                                      : m->mistake == Mistake::TakenCellMarked ? c == taken
                                                                               : false;
                    if (fits && !Has(right, c)) {
                        kind.push_back(c);
                    }
                }
                Cells beside = right;
                beside.insert(beside.end(), kind.begin(), kind.end());
                bool nearer = !kind.empty() && Distance(marks, Sorted(beside)) < toRight;
                for (const auto& [mistake, cells] : steps) {
                    nearer = nearer || (mistake == m->mistake && cells != right &&
                                        Distance(marks, cells) < toRight);
                }
                EXPECT_TRUE(nearer);
                for (const CellCoord c : m->cells) {
                    // Each cell concerned is one the marks hold or, for the diagonals, lack.
                    EXPECT_EQ(Has(marks, c), m->mistake != Mistake::DiagonalsForgotten);
                }
            }
            // The cell taken next: one random numbered cell, named only as the newest or the
            // lowest waiting one where that is not the oldest.
            for (int32_t round = 0; waits && round < 4; ++round) {
                const CellCoord mark{static_cast<int32_t>(random() % before.board.width),
                                     static_cast<int32_t>(random() % before.board.height)};
                const std::optional<MistakeMatch> m =
                    MatchMistake(before, Question::TakenNext, Cells{mark});
                if (!m) {
                    continue;
                }
                ++named;
                const Cells waiting(before.queue.items.begin() + before.queue.head,
                                    before.queue.items.begin() + before.queue.tail);
                EXPECT_FALSE(mark == taken);
                if (m->mistake == Mistake::NewestTakenNext) {
                    EXPECT_EQ(mark, waiting.back());
                } else {
                    ASSERT_EQ(MistakeKey(m->mistake), MistakeKey(Mistake::LowestTakenNext));
                    EXPECT_EQ(mark, Sorted(waiting).front());
                }
            }
            if (waits || before.started) {
                before.step(view);
            } else {
                before.seed(view);
            }
        }
    }
    EXPECT_GT(named, 20);  // the mixtures did reach the matching
}

// Every shortest route is right, and any other random marks on the path name a mistake only
// with cells that show it.
TEST(Mistakes, EveryShortestRouteStaysRightAndMixedPathsShowTheirMistake) {
    std::mt19937 random(7);
    int32_t named = 0;
    for (const auto& field : MixtureFields) {
        WaveRun run = RunAfter(field, 0);
        SilentView view;
        run.complete(view);
        const Board& b = run.board;
        const auto value = [&](CellCoord c) { return b.cells[c.x][c.y]; };
        Cells numbered;
        for (int32_t x = 0; x < b.width; ++x) {
            for (int32_t y = 0; y < b.height; ++y) {
                if (b.cells[x][y] > 0 && !(CellCoord{x, y} == b.start) &&
                    !(CellCoord{x, y} == b.end)) {
                    numbered.push_back(CellCoord{x, y});
                }
            }
        }
        const Cells onRoute = Sorted(PathAnswer(run, numbered).alsoRight);
        for (int32_t round = 0; round < 40; ++round) {
            // A random shortest route: from the end, each step to a random neighbour holding
            // one less that lies on a shortest route.
            Cells route;
            for (CellCoord c = b.end; value(c) > 2;) {
                Cells down;
                for (const CellCoord d : run.rule.neighbours()) {
                    const CellCoord n{c.x + d.x, c.y + d.y};
                    if (b.inside(n) && value(n) == value(c) - 1 && Has(onRoute, n)) {
                        down.push_back(n);
                    }
                }
                ASSERT_FALSE(down.empty());
                c = down[random() % down.size()];
                route.push_back(c);
            }
            EXPECT_FALSE(MatchMistake(run, Question::Path, route).has_value());

            Cells marks;
            for (const CellCoord c : numbered) {
                if (random() % 3 == 0 || (Has(route, c) && random() % 2 == 0)) {
                    marks.push_back(c);
                }
            }
            const std::optional<MistakeMatch> m = MatchMistake(run, Question::Path, marks);
            if (!m) {
                continue;
            }
            ++named;
            SCOPED_TRACE(MistakeKey(m->mistake));
            const auto marked = [&](CellCoord c) {
                return Has(marks, c) || c == b.start || c == b.end;
            };
            switch (m->mistake) {
                case Mistake::PathFromStartRising:
                    ASSERT_FALSE(m->cells.empty());
                    for (const CellCoord c : m->cells) {
                        EXPECT_TRUE(Has(marks, c));
                        EXPECT_FALSE(Has(onRoute, c));
                    }
                    break;
                case Mistake::PathNotNeighbour:
                    ASSERT_EQ(m->cells.size(), 2U);
                    EXPECT_TRUE(marked(m->cells[0]) && marked(m->cells[1]));
                    EXPECT_EQ(value(m->cells[0]), value(m->cells[1]) + 1);
                    EXPECT_FALSE(run.rule.joins(m->cells[0], m->cells[1]));
                    break;
                default:
                    ADD_FAILURE() << "not a mistake of the path";
            }
        }
    }
    EXPECT_GT(named, 10);
}

// What a program that runs the wave by `rule` would print over the field: each step's cell
// taken and cells queued with their numbers, the numbers left and the path from the start.
LearnerTrace TraceOf(const std::vector<std::string>& field, const WaveRule& rule) {
    WaveRun run = RunAfter(field, 0, rule);
    SilentView view;
    run.complete(view);
    run.trace(view);
    LearnerTrace trace;
    for (int32_t k = 0; k < run.recordedStepCount(); ++k) {
        const WaveStepFacts f = run.recordedStep(k);
        TraceStep step;
        if (f.kind == WaveStepFacts::Kind::Seeding) {
            step.queued.push_back(f.cell);
            step.numbers.push_back(1);
        } else if (f.kind == WaveStepFacts::Kind::Took) {
            step.taken = f.cell;
            for (const NeighbourFact& n : f.looked()) {
                if (n.found == NeighbourFound::Queued) {
                    step.queued.push_back(n.cell);
                    step.numbers.push_back(n.value);
                }
            }
        }
        trace.steps.push_back(step);
    }
    trace.numbers = run.board.cells;
    trace.path = run.pathShown ? Cells(run.path.rbegin(), run.path.rend()) : Cells{};
    return trace;
}

// A learner's trace is checked against the wave: the program's own is right, with or without
// its seeding and its last empty look; each wrong rule's trace differs first where that rule
// does, and names it.
TEST(Mistakes, ATraceDiffersFirstWhereItsRuleDoes) {
    using Kind = TraceDifference::Kind;
    const std::vector<std::string> field = Room;
    const WaveRun fresh = RunAfter(field, 0);
    const LearnerTrace right = TraceOf(field, EightNeighbours);
    EXPECT_EQ(CheckTrace(fresh, right).kind, Kind::None);
    LearnerTrace bare = right;
    bare.steps.erase(bare.steps.begin());
    bare.steps.pop_back();
    bare.numbers.reset();
    bare.path.reset();
    EXPECT_EQ(CheckTrace(fresh, bare).kind, Kind::None);

    struct Case {
        const char* name;
        LearnerTrace trace;
        Kind kind;
        int32_t step;
        std::optional<Mistake> mistake;
        Cells cells;  // the mistake's
    };
    std::vector<Case> cases{
        {"the four sides",
         TraceOf(field, SideNeighbours),
         Kind::Queued,
         1,
         Mistake::DiagonalsForgotten,
         {{0, 0}, {0, 2}, {2, 0}, {2, 2}}},
        {"a stack", TraceOf(field, StackRuleOf()), Kind::Taken, 2, Mistake::QueueAsStack, {{2, 2}}},
        {"clockwise: the same cells in another order",
         TraceOf(field, EightClockwise),
         Kind::Order,
         1,
         std::nullopt,
         {}},
    };
    // Edited from the right trace: the second cell taken at step 2, a numbered cell queued
    // again and a wall queued at step 1, a number off by one, too few steps and too many,
    // other numbers, a path with a cell that is no neighbour.
    {
        LearnerTrace t = right;
        t.steps[2].taken = CellCoord{0, 1};
        cases.push_back(
            {"the second cell taken", t, Kind::Taken, 2, Mistake::SecondCellsNeighbours, {{0, 1}}});
        t = right;
        t.steps[2].queued = {{0, 1}};
        t.steps[2].numbers.clear();
        cases.push_back(
            {"a numbered cell queued again", t, Kind::Queued, 2, Mistake::MarkedAgain, {{0, 1}}});
        t = right;
        t.steps[1].queued.push_back({2, 1});
        t.steps[1].numbers.clear();
        cases.push_back({"the wall queued", t, Kind::Queued, 1, Mistake::WallNumbered, {{2, 1}}});
        t = right;
        t.steps[1].numbers[3] = 3;
        cases.push_back({"a number off", t, Kind::Number, 1, std::nullopt, {}});
        t = right;
        t.steps.resize(5);
        cases.push_back({"stopped early", t, Kind::TooShort, 5, std::nullopt, {}});
        t = right;
        t.steps.insert(t.steps.end() - 1, TraceStep{CellCoord{4, 3}, {}, {}});
        cases.push_back({"a step past the end",
                         t,
                         Kind::TooLong,
                         static_cast<int32_t>(right.steps.size()) - 1,
                         std::nullopt,
                         {}});
        t = right;
        (*t.numbers)[4][0] += 1;
        cases.push_back({"another number",
                         t,
                         Kind::Numbers,
                         static_cast<int32_t>(right.steps.size()) - 2,
                         std::nullopt,
                         {}});
        t = right;
        (*t.path)[2] = CellCoord{0, 3};  // a 3, but not beside the 2 and the 4 around it
        cases.push_back({"a jump in the path",
                         t,
                         Kind::Path,
                         static_cast<int32_t>(right.steps.size()) - 2,
                         Mistake::PathNotNeighbour,
                         {{(*right.path)[3].x, (*right.path)[3].y}, {0, 3}}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TraceDifference d = CheckTrace(fresh, c.trace);
        EXPECT_EQ(static_cast<int>(d.kind), static_cast<int>(c.kind));
        EXPECT_EQ(d.step, c.step);
        ASSERT_EQ(d.mistake.has_value(), c.mistake.has_value());
        if (d.mistake) {
            EXPECT_EQ(MistakeKey(d.mistake->mistake), MistakeKey(*c.mistake));
            EXPECT_EQ(d.mistake->cells, c.cells);
        }
    }
}

// A single mark's reason, whatever else is marked, and each wrong rule's step as a window
// shows it; the keys name each mistake once.
TEST(Mistakes, AMarksReasonAndAWrongRulesStepAreToldAlone) {
    // Before step 2: (0, 0) is taken next, (0, 1) holds 2, (2, 1) is the wall, (1, 3) free.
    const WaveRun before = RunAfter(Room, 2);
    const struct {
        CellCoord cell;
        std::optional<Mistake> reason;
    } marks[] = {
        {{0, 0}, Mistake::TakenCellMarked},
        {{0, 1}, Mistake::MarkedAgain},
        {{2, 1}, Mistake::WallNumbered},
        {{1, 3}, std::nullopt},
    };
    for (const auto& m : marks) {
        EXPECT_EQ(MarkMistake(before, Question::NumberedNext, m.cell), m.reason);
        EXPECT_EQ(MarkMistake(before, Question::TakenNext, m.cell), std::nullopt);
    }
    // The seeding numbers the start even on a wall.
    const WaveRun unseeded = RunAfter({"s.", ".E"}, 0);
    EXPECT_EQ(MarkMistake(unseeded, Question::NumberedNext, {0, 0}), std::nullopt);

    EXPECT_EQ(MistakenStep(RunAfter(Room, 1), Question::NumberedNext, Mistake::DiagonalsForgotten),
              (Cells{{0, 1}, {1, 0}, {1, 2}}));
    EXPECT_EQ(MistakenStep(before, Question::NumberedNext, Mistake::QueueAsStack),
              (Cells{{1, 3}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(MistakenStep(before, Question::NumberedNext, Mistake::MarkedAgain),
              (Cells{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(MistakenStep(before, Question::TakenNext, Mistake::NewestTakenNext), (Cells{{2, 2}}));
    EXPECT_EQ(MistakenStep(before, Question::TakenNext, Mistake::DiagonalsForgotten), Cells{});
    WaveRun open = RunAfter({"S....", ".....", "....E"}, 0);
    SilentView view;
    open.complete(view);
    EXPECT_EQ(MistakenStep(open, Question::Path, Mistake::PathFromStartRising),
              (Cells{{0, 2}, {0, 1}}));

    for (const Mistake m : AllMistakes) {
        EXPECT_EQ(MistakeNamed(MistakeKey(m)), m);
    }
    EXPECT_EQ(MistakeNamed("no-such-mistake"), std::nullopt);
    EXPECT_EQ(MistakeRule(Mistake::DiagonalsForgotten), RuleId::Four);
    EXPECT_EQ(MistakeRule(Mistake::QueueAsStack), RuleId::Stack);
    EXPECT_EQ(MistakeRule(Mistake::WallNumbered), std::nullopt);
}

// A mistake is named only where its rule's step differs from the run's own: under the 4 rule
// no diagonal is forgotten, and under the stack the newest cell is the right one.
TEST(Mistakes, AMistakeIsNamedOnlyWhereItsStepDiffersFromTheRunsOwn) {
    const struct {
        const char* name;
        const WaveRule& rule;
        Mistake never;
    } cases[] = {
        {"the four sides", SideNeighbours, Mistake::DiagonalsForgotten},
        {"the stack", StackRuleOf(), Mistake::QueueAsStack},
        {"the stack, the cell taken next", StackRuleOf(), Mistake::NewestTakenNext},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WaveRun before = RunAfter(Room, 1, c.rule);
        SilentView view;
        int32_t steps = 0;
        for (; !before.done; ++steps) {
            for (const Question q : {Question::NumberedNext, Question::TakenNext}) {
                const Cells right = RightAnswer(before, q);
                EXPECT_FALSE(MatchMistake(before, q, right).has_value());
                // The marks that rule's step would make are the right ones, or no nearer.
                const Cells wrong = MistakenStep(before, q, c.never);
                EXPECT_TRUE(wrong.empty() || wrong == right);
                const std::optional<MistakeMatch> m = MatchMistake(before, q, wrong);
                EXPECT_FALSE(m && m->mistake == c.never);
            }
            before.step(view);
        }
        EXPECT_GT(steps, 10);
    }
}

}  // namespace
