/*
 * Keeps a learner's guesses over the field, works out the right answer from a wave run's record,
 * and grades the one against the other. StepAnswer compares a WaveMoment taken before a press with
 * the run as it stands after it, so the moment must be saved before the run moves. PathAnswer
 * rebuilds the shortest routes from the run's trace choices and picks the one that favours the
 * guesses. PracticeMarks::grade then turns guesses into verdicts, and Tally sums the resulting
 * grades. Marks are laid out by the global Field, while the functions given a run use that run's
 * own board.
 */
#include "practice.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "field.h"
#include "path.h"
#include "run.h"
#include "waverecord.h"

namespace {

// Column-major index into the marks: with a FieldHeight of 10, (2, 3) gives 2 * 10 + 3 = 23.
// Callers check the coordinates first.
std::size_t IndexOf(int32_t x, int32_t y) {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(FieldHeight) +
           static_cast<std::size_t>(y);
}

// Same layout, but by the height of the run's own board; PathAnswer indexes its per-cell working
// arrays with it.
std::size_t IndexOf(const WaveRun& run, CellCoord c) {
    return static_cast<std::size_t>(c.x) * static_cast<std::size_t>(run.board.height) +
           static_cast<std::size_t>(c.y);
}

// The cells that wave step `step` numbered (0: the seeding), column by column.
std::vector<CellCoord> CellsNumberedBy(const WaveRun& run, int32_t step) {
    std::vector<CellCoord> cells;
    for (int32_t x = 0; x < run.board.width; ++x) {
        for (int32_t y = 0; y < run.board.height; ++y) {
            if (run.numberingStep(x, y) == step) {
                cells.push_back(CellCoord{x, y});
            }
        }
    }
    return cells;
}

// Why `guesses`, cells between the ends, are no route from the end, which holds `endNumber`,
// down to the start. The loops end after as many numbers as there are guesses, however large
// a number a field file put on the end.
RouteFault FaultOf(const WaveRun& run, std::span<const CellCoord> guesses, int32_t endNumber) {
    using Kind = RouteFault::Kind;
    const CellCoord none{-1, -1};
    RouteFault f;
    f.endNumber = endNumber;
    if (guesses.empty()) {
        return f;
    }
    // Must come before the range test below: with an end number of 2 or less the range from 2 to
    // endNumber - 1 is empty, and every guess would be reported as out of range.
    if (endNumber <= 2) {
        f.kind = Kind::NoneBetween;
        return f;
    }
    // The guess of each number, the first one met; the lowest number out of range, and the
    // lowest held twice.
    std::map<int32_t, CellCoord> holding;
    RouteFault outside{Kind::None, 0, endNumber, none, none};
    RouteFault twice{Kind::None, 0, endNumber, none, none};
    for (const CellCoord g : guesses) {
        const int32_t v = run.board.cells[g.x][g.y];
        // Walls and unnumbered cells hold values below 2, so they land here as well. The strict
        // comparison keeps the first cell met when several hold the same lowest value.
        if (v < 2 || v >= endNumber) {
            if (outside.kind == Kind::None || v < outside.number) {
                // `holding` gets an entry only for values in range, so a later duplicate is
                // measured against the first guess that held the number.
                outside = RouteFault{Kind::OutOfRange, v, endNumber, g, none};
            }
        } else if (const auto [at, added] = holding.emplace(v, g);
                   !added && (twice.kind == Kind::None || v < twice.number)) {
            twice = RouteFault{Kind::Twice, v, endNumber, at->second, g};
        }
    }
    if (outside.kind != Kind::None) {
        return outside;
    }
    if (twice.kind != Kind::None) {
        return twice;
    }
    // Each guess now holds a different number in range, so a gap shows up after at most as many
    // numbers as there are guesses. With an end number of 5 and guesses holding 2 and 4, this
    // reports 3.
    for (int32_t v = 2; v < endNumber; ++v) {
        if (!holding.contains(v)) {
            return RouteFault{Kind::Missing, v, endNumber, none, none};
        }
    }
    // Here every number from 2 to endNumber - 1 has its cell. Adding the two ends makes the keys
    // run from 1 to endNumber without a gap, so adjacent map entries always differ by exactly one.
    holding.emplace(1, run.board.start);
    holding.emplace(endNumber, run.board.end);
    for (auto lower = holding.begin(), upper = std::next(lower); upper != holding.end();
         ++lower, ++upper) {
        const CellCoord a = upper->second;
        const CellCoord b = lower->second;
        if (!run.rule.joins(a, b)) {
            return RouteFault{Kind::Apart, upper->first, endNumber, a, b};
        }
    }
    return f;
}

}  // namespace

Question CurrentQuestion(Question chosen) {
    return CurrentQuestion(ProgramRun, chosen);
}

Question CurrentQuestion(const WaveRun& run, Question chosen) {
    // A finished run overrides the learner's choice, since no next step is left to ask about.
    return run.done ? Question::Path : chosen;
}

bool Markable(Question question, int32_t x, int32_t y) {
    return Markable(ProgramRun, question, x, y);
}

bool Markable(const WaveRun& run, Question question, int32_t x, int32_t y) {
    if (!run.board.inside(x, y)) {
        return false;
    }
    const int32_t v = run.board.cells[x][y];
    // After the seeding, queued cells carry positive numbers, so TakenNext switches from
    // unnumbered cells to numbered ones.
    const bool seeded = run.started || run.done;
    const CellCoord c{x, y};
    // The seeding numbers the start whatever lies under it, a wall included (and from both
    // ends a free end).
    if (!seeded && question != Question::Path &&
        (c == run.board.start || (run.rule.fromBothEnds && c == run.board.end))) {
        return true;
    }
    switch (question) {
        case Question::NumberedNext:
            // Any value of 0 or below counts as free except -1, the wall.
            return v != -1 && v <= 0;
        case Question::TakenNext:
            return seeded ? v > 0 : v != -1 && v <= 0;
        case Question::Path:
            return v > 0 && !(c == run.board.start) && !(c == run.board.end);
    }
    return false;
}

void Tally::add(const Grade& grade) {
    ++answered;
    perfect += grade.perfect() ? 1 : 0;
    right += grade.right;
    // Derived by Grade as asked minus right, so cells credited through `alsoRight` add nothing
    // here.
    missed += grade.missed();
    wrong += grade.wrong;
}

void PracticeMarks::clear() {
    cells_.clear();
}

void PracticeMarks::fit() {
    const std::size_t size = Field.cells.size();
    // Marks already of the right size are kept, so a caller that needs a blank grid must clear
    // first, as grade does.
    if (cells_.size() != size) {
        cells_.assign(size, CellMark::None);
    }
}

CellMark PracticeMarks::at(int32_t x, int32_t y) const {
    // The size test also covers the cleared state, where `cells_` has no entries to index.
    if (!areValidCoords(x, y) || cells_.size() != Field.cells.size()) {
        return CellMark::None;
    }
    return cells_[IndexOf(x, y)];
}

bool PracticeMarks::empty() const {
    // True for a vector without entries too, so a cleared grid and one filled with None count
    // alike.
    return std::all_of(cells_.begin(), cells_.end(),
                       [](CellMark m) { return m == CellMark::None; });
}

bool PracticeMarks::graded() const {
    return std::any_of(cells_.begin(), cells_.end(),
                       [](CellMark m) { return m != CellMark::None && m != CellMark::Guess; });
}

std::vector<CellCoord> PracticeMarks::guesses() const {
    std::vector<CellCoord> found;
    if (cells_.size() != Field.cells.size()) {
        return found;
    }
    for (int32_t x = 0; x < FieldWidth; ++x) {
        for (int32_t y = 0; y < FieldHeight; ++y) {
            if (cells_[IndexOf(x, y)] == CellMark::Guess) {
                found.push_back(CellCoord{x, y});
            }
        }
    }
    return found;
}

void PracticeMarks::setGuess(int32_t x, int32_t y, bool guessed, Question question) {
    if (!areValidCoords(x, y)) {
        return;
    }
    // Runs for an unmark as well: the first change after grading wipes the whole graded picture.
    if (graded()) {
        cells_.clear();
    }
    fit();
    if (guessed && question == Question::TakenNext) {
        std::fill(cells_.begin(), cells_.end(), CellMark::None);
    }
    cells_[IndexOf(x, y)] = guessed ? CellMark::Guess : CellMark::None;
    // Taking away the last guess drops the storage, which keeps the promise that cells() is empty
    // when no cell has a mark.
    if (empty()) {
        cells_.clear();
    }
}

// Answer cells are first all marked Missed, then each guess found on one turns it into Right. With
// answer A, B, C, `alsoRight` D and guesses A, D, E, the grade is asked 4, right 2, wrong 1, and
// so missed 2.
Grade PracticeMarks::grade(std::span<const CellCoord> answer,
                           std::span<const CellCoord> alsoRight) {
    // Copied out before the clear below, which destroys the guesses.
    const std::vector<CellCoord> guessed = guesses();
    cells_.clear();
    fit();
    Grade g;
    for (const CellCoord c : answer) {
        if (!areValidCoords(c.x, c.y) || cells_[IndexOf(c.x, c.y)] != CellMark::None) {
            continue;  // an answer names each cell once; a repeat counts once
        }
        ++g.asked;
        cells_[IndexOf(c.x, c.y)] = CellMark::Missed;
    }
    for (const CellCoord c : guessed) {
        CellMark& mark = cells_[IndexOf(c.x, c.y)];
        if (mark == CellMark::Missed) {
            mark = CellMark::Right;
            ++g.right;
        } else if (std::find(alsoRight.begin(), alsoRight.end(), c) != alsoRight.end()) {
            mark = CellMark::Right;
            // The cell was not among those counted above, so asked grows with right; otherwise
            // right could exceed asked and missed() turn negative.
            ++g.asked;
            ++g.right;
        } else {
            mark = CellMark::Wrong;
            ++g.wrong;
        }
    }
    // With no answer cells and no guesses nothing was marked; the grade is then all zeros, which
    // perfect() accepts.
    if (empty()) {
        cells_.clear();
    }
    return g;
}

WaveMoment WaveMoment::Now() {
    return Of(ProgramRun);
}

WaveMoment WaveMoment::Of(const WaveRun& run) {
    return WaveMoment{run.started, run.done, run.stepsTaken()};
}

std::optional<Answer> StepAnswer(Question question, const WaveMoment& before) {
    return StepAnswer(ProgramRun, question, before);
}

// The cases are told apart by what changed since `before`. `question` matters only for a step that
// took a cell; seeding and completion have one answer for both questions.
std::optional<Answer> StepAnswer(const WaveRun& run, Question question, const WaveMoment& before) {
    Answer a;
    const WaveMoment now = WaveMoment::Of(run);
    if (!before.started && !before.done && now.started) {
        a.kind = Answer::Kind::Seeding;
        a.cells = CellsNumberedBy(run, 0);  // the start, which the seeding numbers and queues
        return a;
    }
    if (!before.started) {
        return std::nullopt;
    }
    // Tested before completion, so a step that takes a cell and also ends the run is still
    // answered as a step. A jump of two or more steps matches no case and gives nothing.
    if (now.taken == before.taken + 1) {
        a.kind = Answer::Kind::Step;
        a.step = now.taken;
        a.taken = run.stepCell(now.taken);
        if (question == Question::TakenNext) {
            a.cells.push_back(a.taken);
            return a;
        }
        a.cells = CellsNumberedBy(run, a.step);
        return a;
    }
    if (now.done && !before.done && now.taken == before.taken) {
        a.kind = Answer::Kind::Completion;  // the queue was empty: nothing taken or numbered
        return a;
    }
    return std::nullopt;
}

Answer PathAnswer(std::span<const CellCoord> guesses) {
    return PathAnswer(ProgramRun, guesses);
}

Answer PathAnswer(const WaveRun& run, std::span<const CellCoord> guesses) {
    Answer a;
    a.kind = Answer::Kind::Path;
    const Board& board = run.board;
    const CellCoord end = board.end;
    const CellCoord start = board.start;
    a.reached = board.inside(end) && board.cells[end.x][end.y] > 0;
    if (!a.reached) {
        return a;
    }
    const auto between = [&](CellCoord c) { return !(c == start) && !(c == end); };
    // The cells of some shortest route: from the end down, every neighbour holding one less
    // than a cell already found. Found in falling numbers, so `found` is sorted that way.
    std::vector<char> onRoute(board.cells.cells.size(), 0);
    // Serves as both result and work queue: the loop below appends to it while walking it by
    // index.
    std::vector<CellCoord> found{end};
    onRoute[IndexOf(run, end)] = 1;
    // The trace's own choices give them: its candidates at each cell.
    for (std::size_t i = 0; i < found.size(); ++i) {
        const TraceChoice choice = run.traceChoiceAt(found[i]);
        // The value test stops the search at number 1. Without it, a cell holding 1 would take
        // neighbours holding 0, which are free cells, as part of a route.
        for (int32_t k = 0; choice.value > 1 && k < choice.lowerCount; ++k) {
            const CellCoord n = choice.lower[k];
            // Several cells can share a lower neighbour; the flag lets it enter `found` once.
            if (onRoute[IndexOf(run, n)] == 0) {
                onRoute[IndexOf(run, n)] = 1;
                found.push_back(n);
            }
        }
    }
    std::vector<CellCoord> betweenEnds;
    for (const CellCoord g : guesses) {
        if (board.inside(g) && between(g)) {
            betweenEnds.push_back(g);
        }
    }
    // Judged on all guesses between the ends, including those off every shortest route, which the
    // count below leaves out.
    a.fault = FaultOf(run, betweenEnds, board.cells[end.x][end.y]);
    // For each such cell, the most guesses a route from it down to the start passes, the cell
    // itself included; worked out from the start up.
    std::vector<int32_t> most(board.cells.cells.size(), 0);
    for (const CellCoord g : guesses) {
        if (board.inside(g) && onRoute[IndexOf(run, g)] != 0 && between(g)) {
            most[IndexOf(run, g)] = 1;
            a.alsoRight.push_back(g);
        }
    }
    // The route below `c` through the most guesses; of equals, the first in the wave's order.
    const auto below = [&](CellCoord c) {
        CellCoord best{-1, -1};
        // Starting at -1 lets a route without guesses, count 0, still be chosen. The strict
        // comparison then leaves ties with the earlier neighbour, as the trace does.
        int32_t bestCount = -1;
        const TraceChoice choice = run.traceChoiceAt(c);
        for (int32_t k = 0; k < choice.lowerCount; ++k) {
            const CellCoord n = choice.lower[k];
            // The `onRoute` test also ends the descent: free cells next to a cell holding 1 are
            // candidates there but were never put on a route.
            if (onRoute[IndexOf(run, n)] != 0 && most[IndexOf(run, n)] > bestCount) {
                best = n;
                bestCount = most[IndexOf(run, n)];
            }
        }
        return best;
    };
    // Backwards through `found` means lowest numbers first, so each total read by `below` is
    // already final. A guessed 3 above a guessed 2 totals 2; above an unguessed 2 it totals 1.
    for (std::size_t i = found.size(); i-- > 0;) {
        const CellCoord c = found[i];
        if (const CellCoord b = below(c); b.x >= 0) {
            most[IndexOf(run, c)] += most[IndexOf(run, b)];
        }
    }
    // Each step goes to a number one lower, so the walk ends when `below` finds nothing and
    // returns its negative x.
    for (CellCoord c = below(end); c.x >= 0; c = below(c)) {
        if (between(c)) {
            a.cells.push_back(c);
        }
    }
    std::vector<CellCoord> traced;
    // Starts at 1 because entry 0 of a one-way trace is the end. Both lists run from the end
    // towards the start, so they can be compared entry by entry.
    for (std::size_t i = 1; i < run.path.size(); ++i) {
        const CellCoord c = run.path[i];
        if (board.inside(c) && between(c)) {
            traced.push_back(c);
        }
    }
    a.otherThanTraced = a.cells != traced;
    return a;
}
