#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fieldtext.h"
#include "path.h"
#include "practice.h"
#include "run.h"

namespace {

class Practice : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEngine();
        EditMode = false;
    }
    // One press of Next Step, graded as the practice window grades it.
    Grade Step(Question question) {
        const WaveMoment before = WaveMoment::Now();
        if (WaveStarted) {
            doTheWave(view);
        } else {
            SeedWave(view);
        }
        const std::optional<Answer> answer = StepAnswer(question, before);
        EXPECT_TRUE(answer.has_value());
        if (!answer) {
            return {};
        }
        last = *answer;
        return marks.grade(answer->cells);
    }
    void Guess(std::initializer_list<CellCoord> cells, Question question) {
        for (const CellCoord c : cells) {
            ASSERT_TRUE(Markable(question, c.x, c.y)) << c.x << ", " << c.y;
            marks.setGuess(c.x, c.y, true, question);
        }
    }
    // The marks as MarkRows writes them.
    std::vector<std::string> Marks() const {
        return MarkRows([this](int32_t x, int32_t y) { return marks.at(x, y); });
    }

    RecordingView view;
    PracticeMarks marks;
    Answer last;
};

// Each kind of press of Next Step, with guesses that are right, wrong and missing.
TEST_F(Practice, AStepIsGradedAgainstTheCellsItNumbered) {
    LoadField({"....", ".S..", "...E"});
    Guess({{0, 0}}, Question::NumberedNext);  // not the start: wrong at the seeding
    Grade g = Step(Question::NumberedNext);
    EXPECT_EQ((std::vector<std::string>{"W...", ".m..", "...."}), Marks());
    EXPECT_EQ(last.kind, Answer::Kind::Seeding);
    EXPECT_EQ(g.asked, 1);
    EXPECT_EQ(g.wrong, 1);

    // Step 1 takes the start and numbers its eight neighbours.
    Guess({{0, 0}, {2, 2}, {3, 1}}, Question::NumberedNext);
    EXPECT_EQ((std::vector<std::string>{"g...", "...g", "..g."}), Marks());
    g = Step(Question::NumberedNext);
    EXPECT_EQ((std::vector<std::string>{"Rmm.", "m.mW", "mmR."}), Marks());
    EXPECT_EQ(g.asked, 8);
    EXPECT_EQ(g.right, 2);
    EXPECT_EQ(g.missed(), 6);
    EXPECT_EQ(g.wrong, 1);
    EXPECT_FALSE(g.perfect());
    EXPECT_EQ(last.kind, Answer::Kind::Step);
    EXPECT_EQ(last.step, 1);
    EXPECT_EQ(last.taken, (CellCoord{1, 1}));
}

TEST_F(Practice, AStepThatNumbersNothingIsAnsweredByNoCell) {
    LoadField({"SE"});
    Step(Question::NumberedNext);  // seeding
    Step(Question::NumberedNext);  // step 1 numbers the end
    Grade g = Step(Question::NumberedNext);
    EXPECT_EQ(last.kind, Answer::Kind::Step);
    EXPECT_EQ(last.step, 2);
    EXPECT_EQ(last.taken, (CellCoord{1, 0}));
    EXPECT_TRUE(last.cells.empty());
    EXPECT_TRUE(g.perfect());
    // The press that finds the queue empty numbers nothing either; a guess there is wrong.
    ResetEngine();
    EditMode = false;
    LoadField({"S.", "#E"});
    SeedWave(view);
    doTheWave(view);
    doTheWave(view);
    doTheWave(view);
    EXPECT_FALSE(Markable(Question::NumberedNext, 0, 1));  // a wall is no guess
    g = Step(Question::NumberedNext);
    EXPECT_EQ(last.kind, Answer::Kind::Completion);
    EXPECT_TRUE(g.perfect());
    EXPECT_EQ(g.asked, 0);
}

TEST_F(Practice, TheCellTakenNextIsTheOldestInTheQueue) {
    LoadField({"...", ".S.", "..E"});
    Guess({{1, 1}}, Question::TakenNext);
    Grade g = Step(Question::TakenNext);  // the seeding's answer is the start
    EXPECT_TRUE(g.perfect());
    Step(Question::TakenNext);  // takes the start; (0, 0) was queued first
    // A second guess replaces the first: there is one cell to name.
    Guess({{0, 0}, {2, 2}}, Question::TakenNext);
    EXPECT_EQ(marks.guesses(), (std::vector<CellCoord>{{2, 2}}));
    g = Step(Question::TakenNext);
    EXPECT_EQ((std::vector<std::string>{"m..", "...", "..W"}), Marks());
    EXPECT_EQ(g.asked, 1);
    EXPECT_EQ(g.wrong, 1);
    EXPECT_EQ(last.step, 2);
    EXPECT_EQ(last.taken, (CellCoord{0, 0}));
    EXPECT_EQ(last.cells, (std::vector<CellCoord>{{0, 0}}));
}

// The path answer is the traced path between the ends, ties broken as the trace breaks them.
TEST_F(Practice, ThePathIsGradedAgainstTheTracedOne) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<CellCoord> guesses;
        std::vector<std::string> marks;
        int asked, right, wrong;
    };
    const Case cases[] = {
        {"the left-hand column first", {"S.E", "..."}, {{1, 1}}, {".m.", ".W."}, 1, 0, 1},
        {"the upper cell first", {"S.E", "..."}, {{1, 0}}, {".R.", "..."}, 1, 1, 0},
        {"a diagonal before a straight move",
         {".S.", "...", ".E."},
         {{1, 1}},
         {"...", "mW.", "..."},
         1,
         0,
         1},
        {"start and end side by side", {"SE."}, {{2, 0}}, {"..W"}, 0, 0, 1},
        {"an end the wave never reached", {"S#E", ".#."}, {{0, 1}}, {"...", "W.."}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        EditMode = false;
        marks.clear();
        LoadField(c.rows);
        SeedWave(view);
        while (!WaveDone) {
            doTheWave(view);
        }
        for (const CellCoord g : c.guesses) {
            if (Markable(Question::Path, g.x, g.y)) {
                marks.setGuess(g.x, g.y, true, Question::Path);
            }
        }
        TracePath(view);
        const Answer answer = PathAnswer();
        const Grade g = marks.grade(answer.cells);
        EXPECT_EQ(c.marks, Marks());
        EXPECT_EQ(g.asked, c.asked);
        EXPECT_EQ(g.right, c.right);
        EXPECT_EQ(g.wrong, c.wrong);
    }
}

// Between S and E every pair of cells in the two middle columns, rows a step apart, makes a
// shortest path: 7 of the 9 pairs. Each of those is right, whichever the trace takes; the two
// pairs a row apart are each on some shortest path, but not one path together.
TEST_F(Practice, EveryShortestPathIsRight) {
    int perfect = 0;
    for (int32_t y1 = 0; y1 < 3; ++y1) {
        for (int32_t y2 = 0; y2 < 3; ++y2) {
            SCOPED_TRACE(testing::Message() << "rows " << y1 << ", " << y2);
            ResetEngine();
            EditMode = false;
            marks.clear();
            LoadField({"....", "S..E", "...."});
            SeedWave(view);
            while (!WaveDone) {
                doTheWave(view);
            }
            TracePath(view);
            Guess({{1, y1}, {2, y2}}, Question::Path);
            const Answer answer = PathAnswer(marks.guesses());
            const Grade g = marks.grade(answer.cells, answer.alsoRight);
            EXPECT_EQ(g.wrong, 0);
            EXPECT_EQ(g.right, 2);
            if (std::abs(y1 - y2) <= 1) {
                ++perfect;
                EXPECT_EQ(answer.cells, (std::vector<CellCoord>{{2, y2}, {1, y1}}));
                EXPECT_EQ(g.asked, 2);
                // The trace steps to the upper left first: (2, 0), then (1, 0).
                EXPECT_EQ(answer.otherThanTraced, y1 != 0 || y2 != 0);
            } else {
                // The route through one of them, of equals the traced one, which passes the
                // upper guess; the cell it lacks is missed.
                EXPECT_EQ(g.asked, 3);
                EXPECT_EQ(g.missed(), 1);
                EXPECT_FALSE(answer.otherThanTraced);
            }
        }
    }
    EXPECT_EQ(perfect, 7);
}

// Guesses off every shortest path are wrong and pull no route towards them; a part of another
// route is right, and the missed cells complete that route.
TEST_F(Practice, APathGuessedInPartIsCompletedByItsOwnRoute) {
    LoadField({"......", "S#..#E", "......"});
    SeedWave(view);
    while (!WaveDone) {
        doTheWave(view);
    }
    TracePath(view);  // over the top row
    Guess({{3, 2}, {0, 0}}, Question::Path);
    const Answer answer = PathAnswer(marks.guesses());
    const Grade g = marks.grade(answer.cells, answer.alsoRight);
    EXPECT_EQ((std::vector<std::string>{"Wm....", "..m...", "...Rm."}), Marks());
    EXPECT_EQ(g.asked, 4);
    EXPECT_EQ(g.right, 1);
    EXPECT_EQ(g.wrong, 1);
    EXPECT_TRUE(answer.otherThanTraced);
}

// Path guesses are a route only as a chain of neighbours from the end to the start, one cell
// for each number between; otherwise the first fault found, going up the numbers, says why.
TEST_F(Practice, PathGuessesThatAreNoRouteSayWhy) {
    using Kind = RouteFault::Kind;
    const CellCoord none{-1, -1};
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<CellCoord> guesses;
        RouteFault fault;
        bool otherThanTraced;
    };
    // Each cell holds one more than the larger of its column and row; the end holds 5.
    const std::vector<std::string> open{"S.....", "......", "....E."};
    const Case cases[] = {
        {"the traced route", open, {{1, 0}, {2, 0}, {3, 1}}, {Kind::None, 0, 5, none, none}, false},
        {"another route", open, {{1, 1}, {2, 1}, {3, 1}}, {Kind::None, 0, 5, none, none}, true},
        {"no guesses", open, {}, {Kind::None, 0, 5, none, none}, false},
        {"beyond the end",
         open,
         {{1, 0}, {1, 1}, {5, 1}},
         {Kind::OutOfRange, 6, 5, {5, 1}, none},
         false},
        {"a number twice",
         open,
         {{1, 0}, {2, 0}, {2, 1}, {3, 1}},
         {Kind::Twice, 3, 5, {2, 0}, {2, 1}},
         false},
        {"a number missing", open, {{1, 0}, {3, 1}}, {Kind::Missing, 3, 5, none, none}, false},
        {"a gap", open, {{1, 0}, {2, 0}, {3, 2}}, {Kind::Apart, 4, 5, {3, 2}, {2, 0}}, false},
        {"a gap at the end",
         open,
         {{1, 0}, {2, 0}, {3, 0}},
         {Kind::Apart, 5, 5, {4, 2}, {3, 0}},
         false},
        {"the end beside the start",
         {"SE."},
         {{2, 0}},
         {Kind::NoneBetween, 0, 2, none, none},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        EditMode = false;
        marks.clear();
        LoadField(c.rows);
        SeedWave(view);
        while (!WaveDone) {
            doTheWave(view);
        }
        TracePath(view);
        const Answer answer = PathAnswer(c.guesses);
        EXPECT_EQ(answer.fault.kind, c.fault.kind);
        EXPECT_EQ(answer.fault.number, c.fault.number);
        EXPECT_EQ(answer.fault.endNumber, c.fault.endNumber);
        EXPECT_EQ(answer.fault.first, c.fault.first);
        EXPECT_EQ(answer.fault.second, c.fault.second);
        EXPECT_EQ(answer.otherThanTraced, c.otherThanTraced);
    }
}

// What a press may mark for each question, over a run that has numbered part of the field.
TEST_F(Practice, WhatTheLearnerMayMark) {
    LoadField({"S.#", "...", "..E"});
    const auto may = [](Question q) {
        std::string row;
        for (int32_t y = 0; y < FieldHeight; ++y) {
            for (int32_t x = 0; x < FieldWidth; ++x) {
                row += Markable(q, x, y) ? 'x' : '.';
            }
            row += '|';
        }
        return row;
    };
    EXPECT_EQ(may(Question::NumberedNext), "xx.|xxx|xxx|");  // the start before the seeding
    EXPECT_EQ(may(Question::TakenNext), "xx.|xxx|xxx|");
    SeedWave(view);
    doTheWave(view);  // numbers (1, 0), (0, 1), (1, 1)
    EXPECT_EQ(may(Question::NumberedNext), "...|..x|xxx|");
    EXPECT_EQ(may(Question::TakenNext), "xx.|xx.|...|");
    while (!WaveDone) {
        doTheWave(view);
    }
    EXPECT_EQ(CurrentQuestion(Question::TakenNext), Question::Path);
    EXPECT_EQ(may(Question::Path), ".x.|xxx|xx.|");
}

TEST_F(Practice, MarksFollowTheLearnersPresses) {
    LoadField({"S..", "..E"});
    marks.setGuess(1, 0, true, Question::NumberedNext);
    marks.setGuess(2, 0, true, Question::NumberedNext);
    marks.setGuess(1, 0, false, Question::NumberedNext);
    EXPECT_EQ(marks.guesses(), (std::vector<CellCoord>{{2, 0}}));
    marks.setGuess(2, 0, false, Question::NumberedNext);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(marks.cells().empty());  // no marks at all: nothing to draw

    // A guess after a grading starts a new answer.
    marks.setGuess(2, 0, true, Question::NumberedNext);
    marks.grade(std::vector<CellCoord>{{0, 0}});
    EXPECT_TRUE(marks.graded());
    marks.setGuess(1, 1, true, Question::NumberedNext);
    EXPECT_EQ((std::vector<std::string>{"...", ".g."}), Marks());
    // Marks of another field size are not read.
    ResizeField(4, 4);
    EXPECT_EQ(marks.at(1, 1), CellMark::None);
}

// Practice over a run of its own by the four side neighbours, beside the program's run that
// has not started: its steps, its path and the questions it asks are the four's.
TEST_F(Practice, AnotherRunIsGradedByItsOwnRule) {
    LoadField({"S..", "...", "..E"});
    WaveRun four(ProgramRun.board, SideNeighbours);
    const auto press = [&](Question q) {
        const WaveMoment before = WaveMoment::Of(four);
        if (four.started) {
            four.step(view);
        } else {
            four.seed(view);
        }
        return StepAnswer(four, q, before);
    };
    EXPECT_TRUE(Markable(four, Question::TakenNext, 0, 0));
    std::optional<Answer> a = press(Question::NumberedNext);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->kind, Answer::Kind::Seeding);
    a = press(Question::NumberedNext);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->cells, (std::vector<CellCoord>{{0, 1}, {1, 0}}));  // no diagonal
    EXPECT_FALSE(Markable(four, Question::NumberedNext, 1, 0));     // numbered now
    EXPECT_TRUE(Markable(Question::NumberedNext, 1, 0));            // not in the program's run
    a = press(Question::TakenNext);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->cells, (std::vector<CellCoord>{{0, 1}}));
    while (!four.done) {
        four.step(view);
    }
    four.trace(view);
    EXPECT_FALSE(WaveStarted || WaveDone);
    EXPECT_EQ(CurrentQuestion(four, Question::NumberedNext), Question::Path);
    EXPECT_EQ(CurrentQuestion(Question::NumberedNext), Question::NumberedNext);

    // The end holds 5: three cells lie between, each a side step from the next.
    const Answer traced = PathAnswer(four);
    EXPECT_TRUE(traced.reached);
    EXPECT_EQ(traced.cells, (std::vector<CellCoord>{{1, 2}, {0, 2}, {0, 1}}));
    EXPECT_FALSE(traced.otherThanTraced);
    const Answer other = PathAnswer(four, std::vector<CellCoord>{{1, 0}, {1, 1}, {1, 2}});
    EXPECT_EQ(other.fault.kind, RouteFault::Kind::None);
    EXPECT_EQ(other.cells, (std::vector<CellCoord>{{1, 2}, {1, 1}, {1, 0}}));
    EXPECT_TRUE(other.otherThanTraced);
    EXPECT_FALSE(PathAnswer().reached);  // the program's run numbered nothing
}

TEST(PracticeTally, AddsAnswersUp) {
    Tally t;
    t.add(Grade{.asked = 4, .right = 3, .wrong = 1});
    t.add(Grade{.asked = 0, .right = 0, .wrong = 0});
    t.add(Grade{.asked = 2, .right = 2, .wrong = 0});
    EXPECT_EQ(t, (Tally{.answered = 3, .perfect = 2, .right = 5, .missed = 1, .wrong = 1}));
}

}  // namespace
