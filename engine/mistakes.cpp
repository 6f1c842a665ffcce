#include "mistakes.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

#include "run.h"
#include "silentview.h"

namespace {

using Cells = std::vector<CellCoord>;

bool ColumnFirst(CellCoord a, CellCoord b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

// The cells sorted column by column, each once.
Cells Sorted(Cells cells) {
    std::sort(cells.begin(), cells.end(), ColumnFirst);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

bool Holds(const Cells& sorted, CellCoord c) {
    return std::binary_search(sorted.begin(), sorted.end(), c, ColumnFirst);
}

// Both sorted: the cells of `a` that `b` lacks.
Cells Without(const Cells& a, const Cells& b) {
    Cells out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out),
                        ColumnFirst);
    return out;
}

Cells Both(const Cells& a, const Cells& b) {
    Cells out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out),
                          ColumnFirst);
    return out;
}

Cells Either(const Cells& a, const Cells& b) {
    Cells out;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out), ColumnFirst);
    return out;
}

// The size of the symmetric difference of two sorted sets.
int32_t Distance(const Cells& a, const Cells& b) {
    return static_cast<int32_t>(Without(a, b).size() + Without(b, a).size());
}

bool Seeded(const WaveRun& run) {
    return run.started || run.done;
}

// The cells a press of Next Step numbers in `run` (a copy), column by column: the seeding
// before the wave has started, otherwise one step. The copy is left after that press.
Cells NumberedByPress(WaveRun& run) {
    SilentView view;
    const std::vector<int32_t> before = run.board.cells.cells;
    if (Seeded(run)) {
        run.step(view);
    } else {
        run.seed(view);
    }
    Cells cells;
    for (int32_t x = 0; x < run.board.width; ++x) {
        for (int32_t y = 0; y < run.board.height; ++y) {
            const std::size_t i = static_cast<std::size_t>(x) * run.board.height + y;
            // The seeding numbers the start even over a wall.
            if (run.board.cells.cells[i] != before[i] && run.board.cells.cells[i] > 0) {
                cells.push_back(CellCoord{x, y});
            }
        }
    }
    return cells;
}

// The cells the wave waits on, oldest first.
Cells Waiting(const WaveRun& run) {
    return {run.queue.items.begin() + run.queue.head, run.queue.items.begin() + run.queue.tail};
}

// The waiting cell the rule takes second, or (-1, -1) when fewer than two wait.
CellCoord SecondTaken(const WaveRun& run) {
    if (run.waiting() < 2) {
        return CellCoord{-1, -1};
    }
    return run.rule.take == WaveRule::Take::Newest ? run.queue.items[run.queue.tail - 2]
                                                   : run.queue.items[run.queue.head + 1];
}

CellCoord NewestWaiting(const WaveRun& run) {
    return run.queue.isEmpty() ? CellCoord{-1, -1} : run.queue.items[run.queue.tail - 1];
}

CellCoord LowestWaiting(const WaveRun& run) {
    const Cells waiting = Waiting(run);
    if (waiting.empty()) {
        return CellCoord{-1, -1};
    }
    return *std::min_element(waiting.begin(), waiting.end(), ColumnFirst);
}

// The step the wave would make in `before` had it a wrong rule: the four side neighbours,
// the newest cell taken, the second cell taken. Nothing changes `before`.
Cells FourSidesStep(const WaveRun& before) {
    WaveRun copy = before;
    const WaveRule rule = copy.rule;
    copy.rule = SideNeighbours;
    copy.rule.allows = rule.allows;
    copy.rule.take = rule.take;
    copy.rule.fromBothEnds = rule.fromBothEnds;
    return NumberedByPress(copy);
}

Cells NewestStep(const WaveRun& before) {
    WaveRun copy = before;
    copy.rule.take = WaveRule::Take::Newest;
    return NumberedByPress(copy);
}

Cells SecondStep(const WaveRun& before) {
    if (before.waiting() < 2) {
        return {};
    }
    WaveRun copy = before;
    CellQueueState& q = copy.queue;
    if (copy.rule.take == WaveRule::Take::Newest) {
        std::swap(q.items[q.tail - 1], q.items[q.tail - 2]);
    } else {
        std::swap(q.items[q.head], q.items[q.head + 1]);
    }
    return NumberedByPress(copy);
}

// The cells of a mark mistake's kind: holding a number (not the cell taken), a wall, the
// cell taken.
bool OfKind(const WaveRun& before, Mistake mistake, CellCoord c) {
    if (!before.board.inside(c)) {
        return false;
    }
    const int32_t v = before.board.cells[c.x][c.y];
    const bool seeded = Seeded(before);
    const CellCoord taken = seeded ? before.nextTaken() : CellCoord{-1, -1};
    switch (mistake) {
        case Mistake::MarkedAgain:
            return v > 0 && !(c == taken);
        case Mistake::WallNumbered:
            return v < 0;
        case Mistake::TakenCellMarked:
            return c == taken;
        default:
            return false;
    }
}

struct Candidate {
    Mistake mistake;
    Cells step;  // sorted
    CellCoord wrongCell{-1, -1};
};

// The candidates the nearest of which is named: each with its step, sorted.
std::optional<MistakeMatch> Nearest(const std::vector<Candidate>& candidates, const Cells& marks,
                                    const Cells& right, CellCoord rightCell) {
    if (marks == right) {
        return std::nullopt;
    }
    const int32_t rightDistance = Distance(marks, right);
    std::optional<MistakeMatch> best;
    for (const Candidate& c : candidates) {
        if (c.step == right) {
            continue;  // not a mistake here: its step is the right one
        }
        // Nearness alone would name a rule whose step holds fewer cells for marks that share
        // nothing with it (none at all, or a wall alone): the marks must hold a cell of its
        // step, and one that sets it apart from the right answer where it has such cells.
        const Cells shared = Both(marks, c.step);
        const Cells apart = Without(c.step, right);
        if (shared.empty() || (!apart.empty() && Both(marks, apart).empty())) {
            continue;
        }
        const int32_t d = Distance(marks, c.step);
        if (d < rightDistance && (!best || d < best->distance)) {
            best = MistakeMatch{c.mistake, {}, c.wrongCell, rightCell, c.step, d, rightDistance};
        }
    }
    return best;
}

// What the named mistake's cells are, once it is known.
void FillCells(const WaveRun& before, MistakeMatch& m, const Cells& marks, const Cells& right) {
    switch (m.mistake) {
        case Mistake::DiagonalsForgotten:
            m.cells = Without(Without(right, m.wrongStep), marks);
            break;
        case Mistake::QueueAsStack:
        case Mistake::SecondCellsNeighbours:
            m.cells = Both(Without(m.wrongStep, right), marks);
            break;
        case Mistake::MarkedAgain:
        case Mistake::WallNumbered:
        case Mistake::TakenCellMarked:
            for (const CellCoord c : marks) {
                if (OfKind(before, m.mistake, c)) {
                    m.cells.push_back(c);
                }
            }
            break;
        case Mistake::NewestTakenNext:
        case Mistake::LowestTakenNext:
            m.cells = {m.wrongCell};
            break;
        default:
            break;
    }
}

// The right answer, the cell taken and the candidates of the cells numbered next.
std::optional<MistakeMatch> MatchNumbered(const WaveRun& before, const Cells& marks,
                                          bool takenKnown) {
    WaveRun copy = before;
    const Cells right = NumberedByPress(copy);
    const bool seeded = Seeded(before);
    const CellCoord taken = seeded ? before.nextTaken() : CellCoord{-1, -1};
    std::vector<Candidate> candidates;
    if (seeded && !before.queue.isEmpty()) {
        candidates.push_back({Mistake::DiagonalsForgotten, FourSidesStep(before)});
        if (!takenKnown && before.rule.take == WaveRule::Take::Oldest) {
            candidates.push_back(
                {Mistake::QueueAsStack, NewestStep(before), NewestWaiting(before)});
        }
    }
    for (const Mistake kind :
         {Mistake::MarkedAgain, Mistake::WallNumbered, Mistake::TakenCellMarked}) {
        Cells added;
        for (const CellCoord c : marks) {
            if (OfKind(before, kind, c) && !Holds(right, c)) {
                added.push_back(c);
            }
        }
        candidates.push_back({kind, Either(right, added)});
    }
    // The cell taken marked instead of its neighbours, not beside them; only when it is
    // marked, or marks elsewhere would come closest to that one cell.
    if (seeded && !before.queue.isEmpty() && Holds(marks, taken)) {
        candidates.push_back({Mistake::TakenCellMarked, {taken}});
    }
    if (!takenKnown && seeded && before.waiting() >= 2) {
        candidates.push_back(
            {Mistake::SecondCellsNeighbours, SecondStep(before), SecondTaken(before)});
    }
    std::optional<MistakeMatch> m = Nearest(candidates, marks, right, taken);
    if (m) {
        FillCells(before, *m, marks, right);
    }
    return m;
}

std::optional<MistakeMatch> MatchTaken(const WaveRun& before, const Cells& marks) {
    if (!Seeded(before) || before.queue.isEmpty()) {
        return std::nullopt;
    }
    const CellCoord taken = before.nextTaken();
    const Cells right{taken};
    std::vector<Candidate> candidates;
    if (before.rule.take == WaveRule::Take::Oldest) {
        candidates.push_back(
            {Mistake::NewestTakenNext, {NewestWaiting(before)}, NewestWaiting(before)});
    }
    candidates.push_back(
        {Mistake::LowestTakenNext, {LowestWaiting(before)}, LowestWaiting(before)});
    std::optional<MistakeMatch> m = Nearest(candidates, marks, right, taken);
    if (m) {
        FillCells(before, *m, marks, right);
    }
    return m;
}

// The path: the wave's numbers, and what a step of a route may be.
struct Route {
    const WaveRun& run;
    int32_t value(CellCoord c) const { return run.board.cells[c.x][c.y]; }
    bool step(CellCoord from, CellCoord to) const {
        return run.board.inside(to) && run.rule.joins(from, to) &&
               run.rule.admits(run.board, from, to);
    }
    // The neighbours of `c` (in the rule's order) for which `fits` holds.
    template <typename Fits>
    Cells around(CellCoord c, Fits fits) const {
        Cells found;
        for (const CellCoord d : run.rule.neighbours()) {
            const CellCoord n{c.x + d.x, c.y + d.y};
            if (step(c, n) && fits(n)) {
                found.push_back(n);
            }
        }
        return found;
    }
};

// From the start by rising numbers, through the marks where they lead on: the cells between
// the ends, from the start; whether it is a route to the end.
std::pair<Cells, bool> RisingFromStart(const WaveRun& run, const Cells& marks) {
    const Route r{run};
    const CellCoord end = run.board.end;
    const int32_t endNumber = r.value(end);
    Cells chain;
    CellCoord c = run.board.start;
    std::vector<char> used(run.board.cells.cells.size(), 0);
    while (r.value(c) + 1 < endNumber) {
        const int32_t next = r.value(c) + 1;
        const Cells up = r.around(c, [&](CellCoord n) {
            return r.value(n) == next && !(n == end) &&
                   used[static_cast<std::size_t>(n.x) * run.board.height + n.y] == 0;
        });
        if (up.empty()) {
            return {chain, false};
        }
        const auto marked =
            std::find_if(up.begin(), up.end(), [&](CellCoord n) { return Holds(marks, n); });
        c = marked != up.end() ? *marked : up.front();
        used[static_cast<std::size_t>(c.x) * run.board.height + c.y] = 1;
        chain.push_back(c);
    }
    return {chain, r.step(c, end) && r.value(c) + 1 == endNumber};
}

// From the end to any neighbour with a smaller number, a marked one where there is one,
// otherwise one less as the trace goes: the cells between the ends, from the end; whether
// some step fell by more than one.
std::pair<Cells, bool> AnySmallerFromEnd(const WaveRun& run, const Cells& marks) {
    const Route r{run};
    const CellCoord start = run.board.start;
    Cells chain;
    bool fell = false;
    CellCoord c = run.board.end;
    std::vector<char> used(run.board.cells.cells.size(), 0);
    while (r.value(c) > 1 &&
           static_cast<int32_t>(chain.size()) < run.board.width * run.board.height) {
        const int32_t v = r.value(c);
        const Cells down = r.around(c, [&](CellCoord n) {
            const int32_t w = r.value(n);
            return w >= 1 && w < v &&
                   used[static_cast<std::size_t>(n.x) * run.board.height + n.y] == 0;
        });
        const auto marked = std::find_if(
            down.begin(), down.end(), [&](CellCoord n) { return Holds(marks, n) || (n == start); });
        const auto oneLess = std::find_if(down.begin(), down.end(),
                                          [&](CellCoord n) { return r.value(n) == v - 1; });
        const auto chosen = marked != down.end() ? marked : oneLess;
        if (chosen == down.end()) {
            break;
        }
        c = *chosen;
        fell = fell || r.value(c) < v - 1;
        if (c == start) {
            break;
        }
        used[static_cast<std::size_t>(c.x) * run.board.height + c.y] = 1;
        chain.push_back(c);
    }
    return {chain, fell};
}

// Two cells holding consecutive numbers, each the only mark of its number (the end and the
// start stand for themselves), that are no neighbours; the higher first, the highest pair.
std::optional<std::pair<CellCoord, CellCoord>> Apart(const WaveRun& run, const Cells& marks) {
    const Route r{run};
    std::map<int32_t, Cells, std::greater<>> holding;
    for (const CellCoord c : marks) {
        holding[r.value(c)].push_back(c);
    }
    holding[r.value(run.board.end)] = {run.board.end};
    holding[1] = {run.board.start};
    for (auto upper = holding.begin(), lower = std::next(upper); lower != holding.end();
         ++upper, ++lower) {
        if (upper->first == lower->first + 1 && upper->second.size() == 1 &&
            lower->second.size() == 1 && !r.step(upper->second.front(), lower->second.front())) {
            return std::pair{upper->second.front(), lower->second.front()};
        }
    }
    return std::nullopt;
}

std::optional<MistakeMatch> MatchPath(const WaveRun& run, Cells marks) {
    const Board& board = run.board;
    if (!board.pointsInside() || board.cells[board.end.x][board.end.y] <= 0) {
        return std::nullopt;
    }
    std::erase_if(marks, [&](CellCoord c) {
        return !board.inside(c) || c == board.start || c == board.end || board.cells[c.x][c.y] <= 0;
    });
    const Answer answer = PathAnswer(run, marks);
    const Cells right = Sorted(answer.cells);
    if (marks.empty() || marks == right) {
        return std::nullopt;
    }
    const Cells onRoute = Sorted(answer.alsoRight);
    const int32_t rightDistance = Distance(marks, right);
    const Route r{run};
    std::vector<MistakeMatch> found;
    // A chain from the end that falls by more than one somewhere explains every mark it
    // passes, so it goes before the rising one of equal distance.
    if (const auto [smaller, fell] = AnySmallerFromEnd(run, marks); fell) {
        MistakeMatch m{Mistake::PathAnySmaller,          {},           {-1, -1}, {-1, -1}, smaller,
                       Distance(marks, Sorted(smaller)), rightDistance};
        // The first step that fell by more than one, from the end; the last one, into the
        // start, where none before it did.
        CellCoord upper = board.end;
        m.cells = {};
        for (const CellCoord c : smaller) {
            if (r.value(c) < r.value(upper) - 1) {
                m.cells = {upper, c};
                break;
            }
            upper = c;
        }
        if (m.cells.empty()) {
            m.cells = {upper, board.start};
        }
        found.push_back(m);
    }
    if (const auto [rising, reaches] = RisingFromStart(run, marks); !reaches) {
        MistakeMatch m{Mistake::PathFromStartRising,
                       {},
                       {-1, -1},
                       {-1, -1},
                       Cells(rising.rbegin(), rising.rend()),
                       Distance(marks, Sorted(rising)),
                       rightDistance};
        // Only marks off every shortest route show the wrong way taken.
        m.cells = Without(Both(marks, Sorted(rising)), onRoute);
        if (!m.cells.empty()) {
            found.push_back(m);
        }
    }
    std::optional<MistakeMatch> best;
    for (const MistakeMatch& m : found) {
        if (m.distance < rightDistance && (!best || m.distance < best->distance)) {
            best = m;
        }
    }
    if (best) {
        return best;
    }
    if (const auto apart = Apart(run, marks)) {
        return MistakeMatch{Mistake::PathNotNeighbour,
                            {apart->first, apart->second},
                            {-1, -1},
                            {-1, -1},
                            marks,
                            0,
                            rightDistance};
    }
    return std::nullopt;
}

}  // namespace

std::string_view MistakeKey(Mistake mistake) {
    switch (mistake) {
        case Mistake::DiagonalsForgotten:
            return "diagonals-forgotten";
        case Mistake::QueueAsStack:
            return "queue-as-stack";
        case Mistake::MarkedAgain:
            return "marked-again";
        case Mistake::WallNumbered:
            return "wall-numbered";
        case Mistake::TakenCellMarked:
            return "taken-cell-marked";
        case Mistake::SecondCellsNeighbours:
            return "second-cells-neighbours";
        case Mistake::NewestTakenNext:
            return "newest-taken-next";
        case Mistake::LowestTakenNext:
            return "lowest-taken-next";
        case Mistake::PathNotNeighbour:
            return "path-not-neighbour";
        case Mistake::PathAnySmaller:
            return "path-any-smaller";
        case Mistake::PathFromStartRising:
            return "path-from-start-rising";
    }
    return {};
}

std::optional<Mistake> MistakeNamed(std::string_view key) {
    for (const Mistake m : AllMistakes) {
        if (MistakeKey(m) == key) {
            return m;
        }
    }
    return std::nullopt;
}

std::optional<RuleId> MistakeRule(Mistake mistake) {
    switch (mistake) {
        case Mistake::DiagonalsForgotten:
            return RuleId::Four;
        case Mistake::QueueAsStack:
        case Mistake::NewestTakenNext:
            return RuleId::Stack;
        default:
            return std::nullopt;
    }
}

std::optional<MistakeMatch> MatchMistake(const WaveRun& before, Question question,
                                         std::span<const CellCoord> marks) {
    const Cells sorted = Sorted(Cells(marks.begin(), marks.end()));
    if (!before.board.pointsInside() || !before.board.sizesAgree()) {
        return std::nullopt;
    }
    if (question == Question::Path || before.done) {
        return before.done ? MatchPath(before, sorted) : std::nullopt;
    }
    if (question == Question::TakenNext) {
        return MatchTaken(before, sorted);
    }
    return MatchNumbered(before, sorted, false);
}

std::optional<Mistake> MarkMistake(const WaveRun& before, Question question, CellCoord cell) {
    if (question != Question::NumberedNext || before.done || !before.board.inside(cell)) {
        return std::nullopt;
    }
    // The seeding numbers the start whatever it holds.
    if (!Seeded(before) &&
        (cell == before.board.start || (before.rule.fromBothEnds && cell == before.board.end))) {
        return std::nullopt;
    }
    for (const Mistake kind :
         {Mistake::TakenCellMarked, Mistake::WallNumbered, Mistake::MarkedAgain}) {
        if (OfKind(before, kind, cell)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::vector<CellCoord> MistakenStep(const WaveRun& before, Question question, Mistake mistake) {
    if (!before.board.pointsInside() || !before.board.sizesAgree()) {
        return {};
    }
    if (before.done || question == Question::Path) {
        if (before.done && mistake == Mistake::PathFromStartRising &&
            before.board.cells[before.board.end.x][before.board.end.y] > 0) {
            const Cells rising = RisingFromStart(before, {}).first;
            return {rising.rbegin(), rising.rend()};
        }
        return {};
    }
    const bool seeded = Seeded(before);
    const bool waits = seeded && !before.queue.isEmpty();
    if (question == Question::TakenNext) {
        if (!waits) {
            return {};
        }
        switch (mistake) {
            case Mistake::NewestTakenNext:
                return {NewestWaiting(before)};
            case Mistake::LowestTakenNext:
                return {LowestWaiting(before)};
            default:
                return {};
        }
    }
    switch (mistake) {
        case Mistake::DiagonalsForgotten:
            return waits ? FourSidesStep(before) : Cells{};
        case Mistake::QueueAsStack:
            return waits ? NewestStep(before) : Cells{};
        case Mistake::SecondCellsNeighbours:
            return waits ? SecondStep(before) : Cells{};
        case Mistake::MarkedAgain:
        case Mistake::WallNumbered:
        case Mistake::TakenCellMarked: {
            if (!waits) {
                return {};
            }
            WaveRun copy = before;
            Cells step = NumberedByPress(copy);
            const CellCoord taken = before.nextTaken();
            if (mistake == Mistake::TakenCellMarked) {
                step.push_back(taken);
            }
            for (const CellCoord d : before.rule.neighbours()) {
                const CellCoord n{taken.x + d.x, taken.y + d.y};
                if (mistake != Mistake::TakenCellMarked && OfKind(before, mistake, n)) {
                    step.push_back(n);
                }
            }
            return Sorted(step);
        }
        default:
            return {};
    }
}

namespace {

// The cells `run` (a copy) queues in its next press, in the order queued, and the cell it
// takes; the copy is left after that press. From both ends the seeding queues the end too.
std::pair<Cells, CellCoord> Press(WaveRun& run) {
    SilentView view;
    const CellCoord taken = Seeded(run) ? run.nextTaken() : CellCoord{-1, -1};
    if (!Seeded(run)) {
        run.seed(view);
        return {Waiting(run), taken};
    }
    const int32_t tailBefore = run.queue.tail - (run.rule.take == WaveRule::Take::Newest ? 1 : 0);
    const int32_t takenBefore = run.stepsTaken();
    run.step(view);
    if (run.stepsTaken() == takenBefore) {
        return {{}, CellCoord{-1, -1}};  // the press completed the wave
    }
    return {{run.queue.items.begin() + tailBefore, run.queue.items.begin() + run.queue.tail},
            taken};
}

// The press after this one completes the wave: nothing waits, or from both ends the level
// the waves met in is taken.
bool Completes(const WaveRun& run) {
    WaveRun copy = run;
    const int32_t taken = copy.stepsTaken();
    SilentView view;
    copy.step(view);
    return copy.done && copy.stepsTaken() == taken;
}

std::optional<MistakeMatch> TakenMistake(const WaveRun& before, CellCoord learner) {
    const CellCoord right = before.nextTaken();
    const auto match = [&](Mistake m, Cells step) {
        return MistakeMatch{m, {learner}, learner, right, std::move(step), 0, 0};
    };
    if (before.rule.take == WaveRule::Take::Oldest && learner == NewestWaiting(before)) {
        return match(Mistake::QueueAsStack, NewestStep(before));
    }
    if (learner == SecondTaken(before)) {
        return match(Mistake::SecondCellsNeighbours, SecondStep(before));
    }
    if (learner == LowestWaiting(before)) {
        return match(Mistake::LowestTakenNext, {learner});
    }
    return std::nullopt;
}

bool RightPath(const WaveRun& run, const Cells& learner, const Cells& wave) {
    if (learner.size() != wave.size() || learner.empty()) {
        return learner.empty() && wave.empty();
    }
    const Board& b = run.board;
    if (!(learner.front() == b.start) || !(learner.back() == b.end)) {
        return false;
    }
    for (std::size_t k = 0; k < learner.size(); ++k) {
        const CellCoord c = learner[k];
        if (!b.inside(c) || b.cells[c.x][c.y] <= 0) {
            return false;
        }
        if (k > 0 &&
            !(run.rule.joins(learner[k - 1], c) && run.rule.admits(b, learner[k - 1], c))) {
            return false;
        }
        // From one end the numbers rise by one from the start; from both, the length alone
        // tells a shortest path.
        if (!run.rule.fromBothEnds && b.cells[c.x][c.y] != static_cast<int32_t>(k) + 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

TraceDifference CheckTrace(const WaveRun& fresh, const LearnerTrace& trace) {
    using Kind = TraceDifference::Kind;
    TraceDifference diff;
    WaveRun run = fresh;
    std::size_t i = 0;
    const auto differs = [&](Kind kind) {
        diff.kind = kind;
        return diff;
    };
    // The seeding, told or not.
    {
        const bool told = !trace.steps.empty() && !trace.steps.front().taken;
        const auto [queued, taken] = Press(run);
        if (told) {
            const TraceStep& s = trace.steps.front();
            diff.waveQueued = queued;
            diff.learnerQueued = s.queued;
            if (Sorted(s.queued) != Sorted(queued)) {
                return differs(Kind::Seeding);
            }
            if (s.queued != queued) {
                return differs(Kind::Order);
            }
            for (std::size_t k = 0; k < s.numbers.size() && k < queued.size(); ++k) {
                if (s.numbers[k] != -1 && s.numbers[k] != 1) {
                    diff.cell = queued[k];
                    diff.learnerNumber = s.numbers[k];
                    diff.waveNumber = 1;
                    return differs(Kind::Number);
                }
            }
            i = 1;
        }
    }
    diff = TraceDifference{};
    bool completed = false;
    for (; i < trace.steps.size(); ++i) {
        const TraceStep& s = trace.steps[i];
        diff.step = run.stepsTaken() + 1;
        if (completed) {
            if (!s.taken) {
                continue;  // another empty look at an empty queue
            }
            diff.learnerTaken = *s.taken;
            diff.learnerQueued = s.queued;
            return differs(Kind::TooLong);
        }
        const bool ends = Completes(run);
        if (!s.taken) {
            if (!ends) {
                diff.waveTaken = run.nextTaken();
                return differs(Kind::TooShort);
            }
            Press(run);
            completed = true;
            continue;
        }
        diff.learnerTaken = *s.taken;
        diff.learnerQueued = s.queued;
        if (ends) {
            return differs(Kind::TooLong);
        }
        diff.waveTaken = run.nextTaken();
        if (!(*s.taken == diff.waveTaken)) {
            const Cells waiting = Waiting(run);
            {
                WaveRun copy = run;
                diff.waveQueued = Press(copy).first;
            }
            if (std::find(waiting.begin(), waiting.end(), *s.taken) == waiting.end()) {
                return differs(Kind::NotWaiting);
            }
            diff.mistake = TakenMistake(run, *s.taken);
            return differs(Kind::Taken);
        }
        const WaveRun before = run;
        const Cells queued = Press(run).first;
        diff.waveQueued = queued;
        if (Sorted(s.queued) != Sorted(queued)) {
            diff.mistake = MatchNumbered(before, Sorted(s.queued), true);
            return differs(Kind::Queued);
        }
        if (s.queued != queued) {
            return differs(Kind::Order);
        }
        for (std::size_t k = 0; k < s.numbers.size() && k < queued.size(); ++k) {
            const CellCoord c = queued[k];
            if (s.numbers[k] != -1 && s.numbers[k] != run.board.cells[c.x][c.y]) {
                diff.cell = c;
                diff.learnerNumber = s.numbers[k];
                diff.waveNumber = run.board.cells[c.x][c.y];
                return differs(Kind::Number);
            }
        }
    }
    const int32_t steps = run.stepsTaken();
    if (!completed && !Completes(run)) {
        diff = TraceDifference{};
        diff.step = steps + 1;
        diff.waveTaken = run.nextTaken();
        return differs(Kind::TooShort);
    }
    diff = TraceDifference{};
    diff.step = steps;
    if (!completed) {
        Press(run);
    }
    if (trace.numbers) {
        const CellGrid& n = *trace.numbers;
        for (int32_t y = 0; y < run.board.height; ++y) {
            for (int32_t x = 0; x < run.board.width; ++x) {
                const int32_t told =
                    n.columns == run.board.width && n.rows == run.board.height ? n[x][y] : -1;
                if (told != run.board.cells[x][y]) {
                    diff.cell = CellCoord{x, y};
                    diff.learnerNumber = told;
                    diff.waveNumber = run.board.cells[x][y];
                    return differs(Kind::Numbers);
                }
            }
        }
    }
    if (trace.path) {
        SilentView view;
        run.trace(view);
        if (run.pathShown) {
            diff.wavePath.assign(run.path.rbegin(), run.path.rend());
        }
        diff.learnerPath = *trace.path;
        if (!RightPath(run, *trace.path, diff.wavePath)) {
            Cells between;
            for (const CellCoord c : *trace.path) {
                if (!(c == run.board.start) && !(c == run.board.end)) {
                    between.push_back(c);
                }
            }
            diff.mistake = MatchPath(run, Sorted(between));
            return differs(Kind::Path);
        }
    }
    return diff;
}
