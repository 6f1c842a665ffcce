#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "cellcoord.h"

// Practice: the learner marks the cells they expect the wave to give, and the marks are graded
// against what the run record says the wave did. Nothing here changes the field or the run.
// Each function reads the program's own run (ProgramRun); the ones given a run read that one
// instead, a run of a one-way rule over a board of the field's size.

class WaveRun;

// What a cell of the field shows in practice.
enum class CellMark : uint8_t {
    None,
    Guess,   // marked by the learner, not graded yet
    Right,   // guessed, and the answer holds it
    Missed,  // the answer holds it, but it was not guessed
    Wrong,   // guessed, but the answer does not hold it
};

// What the learner's marks answer.
enum class Question : uint8_t {
    // The cells that the next press of Next Step numbers: the start at the seeding, the free
    // neighbours of the cell a step takes, nothing for the step that finds the queue empty.
    NumberedNext,
    // The one cell the next step takes from the queue; the start at the seeding.
    TakenNext,
    // Once the wave is done: the cells of the traced path between the end and the start.
    Path,
};

// A question about the next step that Practice lets the learner choose, and the object name
// of its choice in the window, which tests and tools find it by.
struct StepQuestion {
    Question question;
    const char* name;
};

// The questions about the next step, in the order Practice offers them; the first is chosen
// at the start.
inline constexpr StepQuestion StepQuestions[] = {
    {Question::NumberedNext, "askNumbered"},
    {Question::TakenNext, "askTaken"},
};

// The question a mark answers in the current run state: the path once the wave is done,
// otherwise `chosen`, a question about the next step.
Question CurrentQuestion(Question chosen);
Question CurrentQuestion(const WaveRun& run, Question chosen);

// Whether the learner may mark (x, y) for `question`: for the cells numbered next, a cell that
// is not a wall and holds no wave number; for the cell taken next, a numbered cell once the
// wave has started (any cell that is no wall before the seeding); for the path, a numbered
// cell that is neither the start nor the end. Before the seeding the start may be marked for
// either step question whatever it holds, since the seeding numbers it.
bool Markable(Question question, int32_t x, int32_t y);
bool Markable(const WaveRun& run, Question question, int32_t x, int32_t y);

// How one answer went: M cells asked, N of them guessed, K guesses wrong.
struct Grade {
    int32_t asked = 0;  // M: the cells of the answer
    int32_t right = 0;  // N
    int32_t wrong = 0;  // K
    int32_t missed() const { return asked - right; }
    bool perfect() const { return right == asked && wrong == 0; }
};

// Answers added up: over a run, or over the whole session.
struct Tally {
    int32_t answered = 0;  // questions graded
    int32_t perfect = 0;   // of those, answered without a mistake
    int32_t right = 0;
    int32_t missed = 0;
    int32_t wrong = 0;
    void add(const Grade& grade);
    bool operator==(const Tally&) const = default;
};

// The marks over the field, column by column as Field is stored.
class PracticeMarks {
  public:
    // Every mark gone, sized to the current field.
    void clear();
    // The mark of (x, y); None outside the field or for marks of another field size.
    CellMark at(int32_t x, int32_t y) const;
    // One per cell of the current field, or empty when no cell has a mark.
    const std::vector<CellMark>& cells() const { return cells_; }
    bool empty() const;
    // Some cell shows how an answer went.
    bool graded() const;
    // The learner's guesses, column by column.
    std::vector<CellCoord> guesses() const;

    // Marks (x, y) as a guess, or takes the guess away. Graded marks go first: the guess
    // starts a new answer. For the cell taken next, a guess replaces the one before.
    void setGuess(int32_t x, int32_t y, bool guessed, Question question);
    // Grades the guesses against `answer`: each guess becomes right or wrong, each cell of the
    // answer not guessed becomes missed, and every other mark goes. A guess on a cell of
    // `alsoRight` that the answer lacks is right too, and counts as asked.
    Grade grade(std::span<const CellCoord> answer, std::span<const CellCoord> alsoRight = {});

  private:
    void fit();
    std::vector<CellMark> cells_;
};

// Where the run stands before a press of Next Step.
struct WaveMoment {
    bool started = false;
    bool done = false;
    int32_t taken = 0;  // the steps that took a cell since the seeding
    static WaveMoment Now();
    static WaveMoment Of(const WaveRun& run);
};

// What keeps the learner's path guesses from being a route: a chain of neighbours from the
// end to the start, the numbers falling by one at each step, one cell for each number
// between the start's 1 and the end's. Checked in this order; the lowest number first.
struct RouteFault {
    enum class Kind : uint8_t {
        None,         // they are a route, or there are no guesses
        NoneBetween,  // the end's number is 2 or less: no cell lies between the ends
        OutOfRange,   // `first` holds `number`, not one from 2 to the end's number less one
        Twice,        // `first` and `second` both hold `number`
        Missing,      // no guess holds `number`
        Apart,        // `first` holds `number` and `second` one less, and they are no
                      // neighbours; either may be the end or the start
    };
    Kind kind = Kind::None;
    int32_t number = 0;
    int32_t endNumber = 0;  // the end's wave number
    CellCoord first{-1, -1};
    CellCoord second{-1, -1};
};

// What a question's right answer is, and what it came from, for the report.
struct Answer {
    enum class Kind : uint8_t { Seeding, Step, Completion, Path };
    Kind kind = Kind::Step;
    int32_t step = 0;         // the wave step, for a step
    CellCoord taken{-1, -1};  // the cell the step took
    bool reached = true;      // for the path: the wave numbered the end
    std::vector<CellCoord> cells{};
    // For the path: every cell between the ends that lies on some shortest path, since any
    // of them is a right guess.
    std::vector<CellCoord> alsoRight{};
    // For the path: the route through the most guesses, which `cells` holds, is not the
    // traced one.
    bool otherThanTraced = false;
    // For the path: why the guesses are no route; None when they are one, or when there are
    // none.
    RouteFault fault{};
};

// The answer to `question` for the press of Next Step that took the wave from `before` to
// where it is now, read from the run record; nothing when the press did not move the wave.
std::optional<Answer> StepAnswer(Question question, const WaveMoment& before);
std::optional<Answer> StepAnswer(const WaveRun& run, Question question, const WaveMoment& before);

// The answer to the path question once the wave is done: the cells between the end and the
// start, both left out, of a shortest route (each step to a neighbour holding one less); none
// when the end holds no wave number. Any shortest route is right, so of them it is the one
// through the most `guesses`, and where several hold as many, the one the trace takes (the
// first neighbour in the wave's order at each step): without guesses, the traced path. The
// route's cells not guessed are missed; a guess on another shortest route is right as well.
Answer PathAnswer(std::span<const CellCoord> guesses = {});
Answer PathAnswer(const WaveRun& run, std::span<const CellCoord> guesses = {});
