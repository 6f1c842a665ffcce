// Every rule's run against the test's own model of it, written from the rule's definition.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "fieldtext.h"
#include "rules.h"
#include "run.h"
#include "runfigures.h"
#include "silentview.h"
#include "waverecord.h"

namespace {

using Cells = std::vector<CellCoord>;
using Kind = WaveStepFacts::Kind;

// A rule as the test knows it: the neighbours in the order it looks at them, and how it
// spreads.
struct ModelRule {
    // Offsets from the taken cell, x first. The order decides both the sequence in which cells
    // join the queue and which neighbour the trace tries first, so two rules with the same offsets
    // in another order can give different paths.
    Cells order;
    bool noSqueeze = false;  // no diagonal step between two cells below 0 that touch
    bool stack = false;      // the newest waiting cell first
    bool bothEnds = false;   // from the start and the end at once
};

// The offsets are written out here and not read from the engine's rules, so that a mistake in a
// rule's table cannot pass into the expected result. The braces fill ModelRule in member order:
// {eight, false, true} sets stack, {eight, false, false, true} sets bothEnds.
ModelRule ModelOf(RuleId id) {
    const Cells eight{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    switch (id) {
        case RuleId::Eight:
            return {eight};
        case RuleId::Four:
            return {{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};
        case RuleId::EightNoSqueeze:
            return {eight, true};
        case RuleId::EightClockwise:
            // Starts above the cell and goes round by the right, since y grows downwards. The set
            // is that of Eight, so the numbers are the same distances; only queue order and trace
            // choices can differ.
            return {{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
        case RuleId::Bidirectional:
            return {eight, false, false, true};
        case RuleId::Stack:
            return {eight, false, true};
    }
    // An id with no case gets no offsets: its model wave numbers only the start.
    return {};
}

// What the model expects one step to have found at a neighbour; the values are read from
// the model's cells at the end, as the record reads the run's.
struct ModelNeighbour {
    CellCoord cell;
    NeighbourFound found = NeighbourFound::Outside;
    // Counted from 1 at the oldest waiting cell, taken right after the push; 0 for a neighbour
    // this step did not queue.
    int32_t queuePlace = 0;
    bool otherWave = false;
    // A cell still holding 0 that the squeeze test keeps the step out of; found is then Numbered,
    // although no wave has numbered it yet.
    bool refused = false;
};

// (-1, -1) stands for no cell. queueLength and oldest describe the queue as the step leaves it,
// after its pushes.
struct ModelStep {
    Kind kind = Kind::None;
    CellCoord cell{-1, -1};
    CellCoord alsoSeeded{-1, -1};
    bool met = false;
    std::vector<ModelNeighbour> neighbours;
    int32_t queueLength = 0;
    CellCoord oldest{-1, -1};
};

// The whole run as the model makes it, step by step, over a copy of the board's cells.
struct Model {
    int32_t w = 0;
    int32_t h = 0;
    std::vector<int32_t> value;
    // The step that numbered the cell: 0 for the seeding, k for the k-th take, NotNumbered for
    // walls, free cells not reached and values the board itself gave.
    std::vector<int32_t> stepOf;
    std::vector<int32_t> side;  // 1 the start's wave, 2 the end's, 0 none
    std::vector<ModelStep> steps;
    bool met = false;
    CellCoord meetStart{-1, -1}, meetEnd{-1, -1};
    Cells path;  // end first; empty without a path

    // Cells lie column by column: with h = 3, (2, 1) is at 2 * 3 + 1 = 7. This must match the
    // layout of board.cells.cells, which value is copied from and compared with. There is no
    // bounds check, so callers ask inside() first.
    std::size_t at(CellCoord c) const { return static_cast<std::size_t>(c.x) * h + c.y; }
    bool inside(CellCoord c) const { return c.x >= 0 && c.x < w && c.y >= 0 && c.y < h; }
    int32_t operator[](CellCoord c) const { return value[at(c)]; }
};

// Seeds the wave, then takes one waiting cell per round and writes down what each neighbour was at
// that moment. Only when the run has ended is the path traced from the finished numbers. steps[0]
// is the seeding, steps[k] the k-th take, and the last entry is the step that ended the run.
Model RunModel(const Board& board, const ModelRule& rule) {
    Model m;
    m.w = board.width;
    m.h = board.height;
    m.value = board.cells.cells;
    m.stepOf.assign(m.value.size(), NotNumbered);
    m.side.assign(m.value.size(), 0);
    const CellCoord s = board.start;
    const CellCoord e = board.end;
    std::deque<CellCoord> waiting;
    // The one place that numbers a cell. It keeps value, step and side together and puts the cell
    // in the queue, so a numbered cell waits exactly once.
    const auto number = [&](CellCoord c, int32_t v, int32_t step, int32_t side) {
        m.value[m.at(c)] = v;
        m.stepOf[m.at(c)] = step;
        m.side[m.at(c)] = side;
        waiting.push_back(c);
    };
    ModelStep seeding;
    seeding.kind = Kind::Seeding;
    seeding.cell = s;
    // The start gets 1 whatever it held, a wall or a stray value included.
    number(s, 1, 0, 1);
    int32_t meetStep = -1;
    // The end starts a wave of its own only if it is free. On a wall or a stray number no cell
    // ever gets side 2, so the waves cannot meet. With start and end on one cell they have met
    // before any step, hence meetStep 0.
    if (rule.bothEnds) {
        if (s == e) {
            m.met = seeding.met = true;
            m.meetStart = m.meetEnd = s;
            meetStep = 0;
        } else if (m[e] == 0) {
            number(e, 1, 0, 2);
            seeding.alsoSeeded = e;
        }
    }
    seeding.queueLength = static_cast<int32_t>(waiting.size());
    seeding.oldest = waiting.front();
    m.steps.push_back(seeding);
    Cells taken;
    for (int32_t k = 1;; ++k) {
        ModelStep step;
        const auto noteQueue = [&] {
            step.queueLength = static_cast<int32_t>(waiting.size());
            step.oldest = waiting.empty() ? CellCoord{-1, -1} : waiting.front();
        };
        // From both ends the run stops once the level in which the waves met is taken.
        const int32_t metLevel = meetStep <= 0 ? 0 : m[taken[meetStep - 1]];
        // A stack takes its newest cell, the others their oldest. The (-1, -1) of an empty queue
        // is never used as an index, because the test below asks waiting.empty() first.
        const CellCoord next = waiting.empty() ? CellCoord{-1, -1}
                               : rule.stack    ? waiting.back()
                                               : waiting.front();
        // If the waves met while a cell numbered 3 was taken, the other waiting 3s are still taken
        // and the first 4 ends the run. After a meeting in the seeding metLevel is 0, so the
        // waiting 1 ends it at once and the run has just two recorded steps.
        if (waiting.empty() || (m.met && m[next] > metLevel)) {
            step.kind = Kind::Emptied;
            noteQueue();
            m.steps.push_back(step);
            break;
        }
        rule.stack ? waiting.pop_back() : waiting.pop_front();
        // Step k takes taken[k - 1], which is how metLevel finds the number of the cell whose step
        // met.
        taken.push_back(next);
        step.kind = Kind::Took;
        step.cell = next;
        const int32_t n = m[next];
        for (const CellCoord d : rule.order) {
            ModelNeighbour nb;
            nb.cell = {next.x + d.x, next.y + d.y};
            // A neighbour off the board is recorded too, with its default Outside, so that index i
            // in the list stays the i-th offset of the rule.
            if (!m.inside(nb.cell)) {
                step.neighbours.push_back(nb);
                continue;
            }
            const int32_t v = m[nb.cell];
            // The two cells checked are those that touch both ends of a diagonal step: from (1, 0)
            // to (2, 1) they are (1, 1) and (2, 0). For a side step one of the two is the taken
            // cell itself, whose number is above 0, so side steps are never refused.
            const bool squeezed =
                rule.noSqueeze && m[{next.x, nb.cell.y}] < 0 && m[{nb.cell.x, next.y}] < 0;
            if (v == 0 && !squeezed) {
                // The new cell inherits the side of the cell it was reached from, which is what
                // later tells the two waves apart.
                number(nb.cell, n + 1, k, m.side[m.at(next)]);
                nb.found = NeighbourFound::Queued;
                nb.queuePlace = static_cast<int32_t>(waiting.size());
            } else if (v < 0) {
                // Any negative value blocks like -1, so strays such as -7 or INT_MIN are walls
                // here.
                nb.found = NeighbourFound::Wall;
            } else {
                // Three cases end up here: a cell the run numbered before, a positive number the
                // board held from the beginning, and a free cell refused by the squeeze test.
                nb.found = NeighbourFound::Numbered;
                nb.refused = v == 0;
                const int32_t here = m.side[m.at(next)];
                const int32_t there = m.side[m.at(nb.cell)];
                // A stray positive number has side 0, so touching one is not a meeting.
                nb.otherWave = rule.bothEnds && here != 0 && there != 0 && here != there;
                if (nb.otherWave) {
                    const CellCoord startSide = here == 1 ? next : nb.cell;
                    const CellCoord endSide = here == 1 ? nb.cell : next;
                    // The first contact sets the step's met flag and meetStep; later contacts can
                    // only replace the pair of cells. n + v is the number of cells in the joined
                    // path, so a 3 touching a 2 means 5 cells. The strict comparison keeps the
                    // earlier pair on a tie.
                    if (!m.met) {
                        m.met = step.met = true;
                        meetStep = k;
                        m.meetStart = startSide;
                        m.meetEnd = endSide;
                    } else if (n + v < m[m.meetStart] + m[m.meetEnd]) {
                        m.meetStart = startSide;
                        m.meetEnd = endSide;
                    }
                }
            }
            step.neighbours.push_back(nb);
        }
        noteQueue();
        m.steps.push_back(step);
    }

    // The trace: to the first neighbour in the rule's order holding one less that the wave
    // could have come from (from both ends, of the same wave), until the number 1.
    const auto down = [&](CellCoord from) {
        Cells chain{from};
        // Each round lowers the number by one, so the loop ends even where stray numbers lie on
        // the way.
        for (CellCoord c = from; m[c] > 1;) {
            CellCoord lower{-1, -1};
            for (const CellCoord d : rule.order) {
                const CellCoord n{c.x + d.x, c.y + d.y};
                // inside() has to come first, since m[n] would otherwise read another cell or
                // beyond the vector. The number looked for is at least 1, so neither walls nor
                // free cells can match.
                if (m.inside(n) && m[n] == m[c] - 1 &&
                    !(rule.noSqueeze && m[{c.x, n.y}] < 0 && m[{n.x, c.y}] < 0) &&
                    (!rule.bothEnds || m.side[m.at(n)] == m.side[m.at(c)])) {
                    lower = n;
                    break;
                }
            }
            if (lower.x < 0) {
                break;  // a number a file gave leads nowhere
            }
            chain.push_back(lower);
            c = lower;
        }
        return chain;
    };
    if (rule.bothEnds) {
        // Two different cells on the meeting pair always have different sides, so equal ones mean
        // that start and end share a cell and the path is that cell alone.
        if (m.met && m.meetStart == m.meetEnd) {
            m.path = {s};
        } else if (m.met) {
            // down() runs from the meeting to the end, so this half is turned round to put the end
            // first; the other half already runs from the meeting to the start. Meeting cells
            // numbered 3 and 2 give chains of 3 and 2 cells, a path of 5.
            const Cells toEnd = down(m.meetEnd);
            m.path.assign(toEnd.rbegin(), toEnd.rend());
            for (const CellCoord c : down(m.meetStart)) {
                m.path.push_back(c);
            }
        }
    } else if (m[e] > 0) {
        // Also true for an end that holds a stray positive number the wave never reached. The
        // trace then starts from that number and may stop after one cell.
        m.path = down(e);
    }
    return m;
}

// King-move (or side-move) distances over the free cells from `from`, -1 where none.
std::vector<int32_t> Distances(const Board& board, CellCoord from, const ModelRule& rule) {
    const int32_t h = board.height;
    const auto at = [h](CellCoord c) { return static_cast<std::size_t>(c.x) * h + c.y; };
    std::vector<int32_t> dist(board.cells.cells.size(), -1);
    std::deque<CellCoord> open{from};
    // The first cell has distance 0 whatever it holds, as the start is numbered even on a wall.
    dist[at(from)] = 0;
    while (!open.empty()) {
        const CellCoord c = open.front();
        open.pop_front();
        for (const CellCoord d : rule.order) {
            const CellCoord n{c.x + d.x, c.y + d.y};
            // Only cells holding 0 on the untouched board are entered, so stray numbers block as
            // walls do. The rule's squeeze test is not applied here, so the result is meant for
            // rules without one.
            if (board.inside(n) && dist[at(n)] < 0 && board.cells[n.x][n.y] == 0) {
                dist[at(n)] = dist[at(c)] + 1;
                open.push_back(n);
            }
        }
    }
    return dist;
}

// A random field: walls, now and then a stray value a field file may hold (a negative value
// other than -1, or a positive number), and the ends anywhere, on such a value too.
Board RandomBoard(std::mt19937& rng, int32_t w, int32_t h) {
    Board b;
    b.width = w;
    b.height = h;
    b.cells.redim(w, h);
    // Between 0 and 44 percent walls. In about a third of the fields a further 4 rolls in 100 give
    // a stray value.
    const int wallPercent = static_cast<int>(rng() % 45);
    const bool stray = rng() % 3 == 0;
    for (int32_t& v : b.cells.cells) {
        const int roll = static_cast<int>(rng() % 100);
        if (roll < wallPercent) {
            v = -1;
        } else if (stray && roll < wallPercent + 4) {
            const int32_t strays[] = {-2, -7, INT_MIN, 1, 2, 5, 40};
            v = strays[rng() % 7];
        }
    }
    // Braces evaluate from left to right, so x is drawn before y with every compiler. All fields
    // share one generator: adding, removing or moving a draw changes every field after it.
    b.start = {static_cast<int32_t>(rng() % w), static_cast<int32_t>(rng() % h)};
    b.end = rng() % 8 == 0
                ? b.start
                : CellCoord{static_cast<int32_t>(rng() % w), static_cast<int32_t>(rng() % h)};
    if (rng() % 6 == 0) {
        // Walled in: the start's or the end's neighbours all walls.
        const CellCoord c = rng() % 2 == 0 ? b.start : b.end;
        for (int32_t dx = -1; dx <= 1; ++dx) {
            for (int32_t dy = -1; dy <= 1; ++dy) {
                const CellCoord n{c.x + dx, c.y + dy};
                // Both ends are spared, not just the one being walled in. If they are neighbours,
                // the walls leave them open to each other.
                if (b.inside(n) && !(n == b.start) && !(n == b.end)) {
                    b.cells[n.x][n.y] = -1;
                }
            }
        }
    }
    return b;
}

// The test fields: `fixed` ones for the edge cases, then random ones from a fixed seed.
std::vector<Board> TestBoards(std::size_t& fixed) {
    std::vector<Board> boards;
    const auto fromRows = [&boards](const std::vector<std::string>& rows) {
        // LoadField fills the program's own run, so each field is loaded into a reset engine and
        // its board copied out.
        ResetEngine();
        LoadField(rows);
        boards.push_back(ProgramRun.board);
    };
    fromRows({"B"});
    fromRows({"S", "E"});
    fromRows({"SE"});
    fromRows({"S#E"});
    fromRows({"...", ".B.", "..."});
    fromRows({"S....", ".###.", "....E"});
    fromRows({"###.", "#S#.", "###E"});  // the start walled in
    fromRows({"S...", "..##", "..#E"});  // the end walled in
    fromRows({"S.#.", "..#.", "###e"});  // the end on a wall
    fromRows({".S#", ".#.", "..E"});     // a squeeze between walls
    fromRows({"..#", "S#E", "..."});     // one less across a squeeze
    fromRows({"S.......", "........", ".......E"});
    // Marks where the fixed fields stop. The step-back test splits the list here, so fixed fields
    // must be added above this line.
    fixed = boards.size();
    ResetEngine();
    std::mt19937 rng(35017);
    for (int i = 0; i < 120; ++i) {
        // Sides are at least 1, so the remainders by w and h in RandomBoard never divide by zero.
        // The first 40 fields are at most 6 x 6, small enough for Describe to print; the rest go
        // up to 50 a side.
        const auto w = static_cast<int32_t>(1 + rng() % (i < 40 ? 6 : 50));
        const auto h = static_cast<int32_t>(1 + rng() % (i < 40 ? 6 : 50));
        boards.push_back(RandomBoard(rng, w, h));
    }
    return boards;
}

std::string Describe(const Board& b) {
    std::string text = std::to_string(b.width) + " x " + std::to_string(b.height) + ", start (" +
                       std::to_string(b.start.x) + ", " + std::to_string(b.start.y) + "), end (" +
                       std::to_string(b.end.x) + ", " + std::to_string(b.end.y) + ")";
    // Larger fields are named by size and ends only, to keep a failure readable. The values are
    // printed row by row, as the fixed fields are written, although the cells are stored by
    // column.
    if (b.width * b.height <= 64) {
        for (int32_t y = 0; y < b.height; ++y) {
            text += "\n ";
            for (int32_t x = 0; x < b.width; ++x) {
                text += " " + std::to_string(b.cells[x][y]);
            }
        }
    }
    return text;
}

// Gives a finished and traced run. The trace follows the numbers, so it has to come after
// complete().
WaveRun Completed(const Board& board, const NamedRule& rule) {
    WaveRun run(board, *rule.rule);
    SilentView view;
    run.complete(view);
    run.trace(view);
    return run;
}

// A RecordingView that keeps the queue strip as a window would from the calls it gets.
class StripView : public RecordingView {
  public:
    // Front is the oldest waiting cell, back the newest. The overrides pass each call on to
    // RecordingView before changing the strip. Popping an empty deque is undefined, so the strip
    // relies on the run popping only what it has pushed.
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
    // A step back returns a taken cell to the place it came from; for a first-in, first-out queue
    // that is the front.
    void pushFrontQueueCell(int32_t x, int32_t y) override {
        RecordingView::pushFrontQueueCell(x, y);
        strip.push_front({x, y});
    }
    Cells cells() const { return {strip.begin(), strip.end()}; }
};

// Only the items from head up to, but not including, tail are waiting: head 2 and tail 5 give the
// items 2, 3 and 4.
Cells Waiting(const WaveRun& run) {
    return {run.queue.items.begin() + run.queue.head, run.queue.items.begin() + run.queue.tail};
}

class RulesTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    // Must stay declared before boards. Members are initialised in order, and TestBoards writes
    // the count through this reference; the other way round, the 0 here would overwrite it.
    std::size_t fixedBoards = 0;
    std::vector<Board> boards = TestBoards(fixedBoards);
};

// Numbers, path, record and figures of every rule equal the model's on every test field.
TEST_F(RulesTest, EveryRuleMatchesItsModel) {
    for (const NamedRule& rule : AllRules()) {
        SCOPED_TRACE(std::string("rule ") + std::string(rule.name));
        const ModelRule model = ModelOf(rule.id);
        for (const Board& board : boards) {
            SCOPED_TRACE(Describe(board));
            const Model m = RunModel(board, model);
            WaveRun run(board, *rule.rule);
            SilentView view;
            run.seed(view);
            // Asked right after the seeding, so the count is worked out ahead of the run and not
            // read from a finished record. complete() then goes on from this seeded state.
            ASSERT_EQ(run.wholeRunStepCount(), static_cast<int32_t>(m.steps.size()));
            run.complete(view);
            run.trace(view);

            ASSERT_EQ(run.board.cells.cells, m.value);
            ASSERT_EQ(run.recordedStepCount(), static_cast<int32_t>(m.steps.size()));
            EXPECT_EQ(run.currentRecordedStep(), run.recordedStepCount() - 1);
            // The seeding and the step that ends the run are recorded but take no cell, hence 2
            // fewer.
            EXPECT_EQ(run.stepsTaken(), run.recordedStepCount() - 2);
            for (int32_t x = 0; x < m.w; ++x) {
                for (int32_t y = 0; y < m.h; ++y) {
                    const CellCoord c{x, y};
                    ASSERT_EQ(run.numberingStep(x, y), m.stepOf[m.at(c)]) << x << ", " << y;
                    ASSERT_EQ(run.fromEnd(x, y), m.side[m.at(c)] == 2) << x << ", " << y;
                }
            }
            for (int32_t k = 0; k < run.recordedStepCount(); ++k) {
                SCOPED_TRACE("step " + std::to_string(k));
                const ModelStep& want = m.steps[k];
                const WaveStepFacts got = run.recordedStep(k);
                ASSERT_EQ(got.kind, want.kind);
                EXPECT_EQ(got.queueLength, want.queueLength);
                EXPECT_EQ(got.oldest, want.oldest);
                EXPECT_EQ(got.met, want.met);
                EXPECT_EQ(got.alsoSeeded, want.alsoSeeded);
                // The ending step has neither a cell nor neighbours. The seeding, below, has a
                // cell but no neighbours to compare.
                if (want.kind == Kind::Emptied) {
                    continue;
                }
                EXPECT_EQ(got.cell, want.cell);
                EXPECT_EQ(got.number, m[want.cell]);
                if (want.kind != Kind::Took) {
                    continue;
                }
                EXPECT_EQ(run.stepCell(k), want.cell);
                ASSERT_EQ(got.neighbourCount, static_cast<int32_t>(want.neighbours.size()));
                for (int32_t i = 0; i < got.neighbourCount; ++i) {
                    SCOPED_TRACE("neighbour " + std::to_string(i));
                    const NeighbourFact& n = got.neighbours[i];
                    const ModelNeighbour& nw = want.neighbours[i];
                    ASSERT_EQ(n.cell, nw.cell);
                    ASSERT_EQ(n.found, nw.found);
                    EXPECT_EQ(n.queuePlace, nw.queuePlace);
                    EXPECT_EQ(n.otherWave, nw.otherWave);
                    EXPECT_EQ(n.refused, nw.refused);
                    // A cell off the board has no value in the model, and m[] would index wrongly
                    // for it. For the others the value is the final one: a cell queued in this
                    // step shows its new number, not the 0 it held before.
                    if (nw.found != NeighbourFound::Outside) {
                        EXPECT_EQ(n.value, m[nw.cell]);
                    }
                }
            }

            EXPECT_EQ(run.meeting.met(), m.met);
            EXPECT_EQ(run.meeting.startSide, m.meetStart);
            EXPECT_EQ(run.meeting.endSide, m.meetEnd);
            EXPECT_EQ(run.pathShown, !m.path.empty());
            if (!m.path.empty()) {
                // Where a file's number leads the trace nowhere, only the part up to there is
                // a path.
                ASSERT_GE(run.path.size(), m.path.size());
                // The length check above keeps this range inside run.path.
                EXPECT_EQ(Cells(run.path.begin(), run.path.begin() + m.path.size()), m.path);
            }
            const RunFigures f = FiguresOf(run);
            EXPECT_EQ(f.steps, run.stepsTaken());
            int32_t numbered = 0;
            int32_t longest = 0;
            for (const int32_t s : m.stepOf) {
                numbered += s != NotNumbered ? 1 : 0;
            }
            // The seeding counts as well: with two seeds and no free neighbour the longest queue
            // is 2.
            for (const ModelStep& s : m.steps) {
                longest = std::max(longest, s.queueLength);
            }
            EXPECT_EQ(f.numbered, numbered);
            EXPECT_EQ(f.longestQueue, longest);
            // Not the same as having a path to show: an end holding a stray number can be traced
            // from, but counts as reached only if the wave numbered it. An end on the start was
            // numbered in step 0 and does count.
            const bool reached = m.met || (!model.bothEnds && m.stepOf[m.at(board.end)] >= 0);
            EXPECT_EQ(f.endNumber.has_value(), reached);
            EXPECT_EQ(f.pathLength.has_value(), reached);
            if (reached) {
                // Length is counted in cells with both ends included, so start and end side by
                // side give 2.
                EXPECT_EQ(f.pathLength, static_cast<int32_t>(run.path.size()));
            }
        }
    }
}

// The one-way rules number by distance; from both ends the path is as short as the one-way
// eight's, a chain of eight-neighbour steps from the end to the start through cells the run
// numbered; the stack's numbers are no distances.
TEST_F(RulesTest, DistancesAndShortestPaths) {
    int stackDiffers = 0;
    for (const Board& board : boards) {
        SCOPED_TRACE(Describe(board));
        const WaveRun eight = Completed(board, RuleById(RuleId::Eight));
        const WaveRun both = Completed(board, RuleById(RuleId::Bidirectional));
        const WaveRun stack = Completed(board, RuleById(RuleId::Stack));
        const RunFigures e = FiguresOf(eight);
        const RunFigures b = FiguresOf(both);
        EXPECT_EQ(b.pathLength, e.pathLength);
        EXPECT_EQ(b.endNumber, e.endNumber);
        // Only whether there is a path has to agree. Taking the newest cell first reaches the same
        // cells, but its path may be longer.
        EXPECT_EQ(FiguresOf(stack).pathLength.has_value(), e.pathLength.has_value());
        if (b.pathLength) {
            ASSERT_EQ(both.path.size(), static_cast<std::size_t>(*b.pathLength));
            EXPECT_EQ(both.path.front(), board.end);
            EXPECT_EQ(both.path.back(), board.start);
            for (std::size_t i = 0; i + 1 < both.path.size(); ++i) {
                const CellCoord p = both.path[i];
                const CellCoord q = both.path[i + 1];
                EXPECT_TRUE(EightNeighbours.joins(p, q)) << i;
                EXPECT_NE(both.numberingStep(q.x, q.y), NotNumbered) << i;
            }
        }
        const std::vector<int32_t> fromStart =
            Distances(board, board.start, ModelOf(RuleId::Eight));
        const std::vector<int32_t> fromEnd = Distances(board, board.end, ModelOf(RuleId::Eight));
        // These rules have one wave, oldest cell first, and no squeeze test, so a cell's number is
        // its distance plus 1 and the start holds 1. Cells with distance -1 are left out of the
        // check.
        for (const RuleId id : {RuleId::Eight, RuleId::Four, RuleId::EightClockwise}) {
            const WaveRun run = Completed(board, RuleById(id));
            const std::vector<int32_t> dist = Distances(board, board.start, ModelOf(id));
            for (std::size_t i = 0; i < dist.size(); ++i) {
                if (dist[i] >= 0) {
                    ASSERT_EQ(run.board.cells.cells[i], dist[i] + 1) << i;
                }
            }
        }
        // Tells whether the end sent out a wave. If it did not, distances from the end must not
        // count below, though Distances still gives them for an end on a wall.
        const bool endFree =
            board.cells[board.end.x][board.end.y] == 0 && !(board.end == board.start);
        for (std::size_t i = 0; i < fromStart.size(); ++i) {
            const int32_t v = both.board.cells.cells[i];
            // A positive number already on the board is a stray and not the run's work, so it is
            // skipped.
            if (v > 0 && board.cells.cells[i] <= 0) {
                // Numbered by the run: one more than the nearer end's distance.
                int32_t nearer = fromStart[i];
                // With distance 6 from the start and 2 from the end the cell belongs to the end's
                // wave and must hold 3. A negative distance from the start means that only the
                // end's wave can have got there.
                if (endFree && fromEnd[i] >= 0 && (nearer < 0 || fromEnd[i] < nearer)) {
                    nearer = fromEnd[i];
                }
                ASSERT_EQ(v, nearer + 1) << i;
            }
            const int32_t s = stack.board.cells.cells[i];
            if (s > 0 && board.cells.cells[i] <= 0 && s != fromStart[i] + 1) {
                ++stackDiffers;
            }
        }
    }
    // Summed over all fields, because on some of them, such as a single row, the stack's numbers
    // may well equal the distances.
    EXPECT_GT(stackDiffers, 0);
}

// A small field where the stack's numbers are no distances, and its path is no shortest one.
TEST_F(RulesTest, StackNumbersAreNoDistances) {
    LoadField({"S..E.", ".....", ".....", ".....", "....."});
    const Board board = ProgramRun.board;
    // The newest first: the start's last neighbour (1, 1), then down the diagonal to (4, 4);
    // the cells of the right-hand column are reached only on the way back up.
    const WaveRun stack = Completed(board, RuleById(RuleId::Stack));
    EXPECT_EQ(stack.board.cells[4][4], 5);
    // (4, 1) is numbered from (4, 2), which holds 5, and then gives 7 to both (3, 0) and (4, 0).
    // By distance (3, 0) would hold 4.
    EXPECT_EQ(stack.board.cells[4][1], 6);
    EXPECT_EQ(stack.board.cells[4][0], 7);
    EXPECT_EQ(stack.board.cells[3][0], 7);
    // Each cell is the first in the rule's order with one less: from (4, 2), holding 5, both (3,
    // 1) and (3, 2) hold 4, and (3, 1) is tried first.
    EXPECT_EQ(stack.path, (Cells{{3, 0}, {4, 1}, {4, 2}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(FiguresOf(stack).pathLength, 7);
    EXPECT_EQ(FiguresOf(Completed(board, RuleById(RuleId::Eight))).pathLength, 4);
}

// For every rule: stepping back K and forward K from any point gives the state a run that never
// stepped back has there (numbers, queue, record, meeting, flags), and the queue view's strip
// always lists the waiting cells.
TEST_F(RulesTest, StepBackAndForwardAgainAndTheQueueView) {
    std::mt19937 rng(3535);
    std::vector<Board> fields(boards.begin(),
                              boards.begin() + static_cast<std::ptrdiff_t>(fixedBoards));
    for (int i = 0; i < 8; ++i) {
        // Draws only from the random part of the list; the same field may come up twice.
        fields.push_back(boards[fixedBoards + rng() % (boards.size() - fixedBoards)]);
    }
    for (const NamedRule& rule : AllRules()) {
        SCOPED_TRACE(std::string("rule ") + std::string(rule.name));
        for (const Board& board : fields) {
            SCOPED_TRACE(Describe(board));
            StripView view;
            WaveRun run(board, *rule.rule);
            // Folds the run's state and the view's strip into one number, so that a state can be
            // kept for every step without copying the run. Each value is mixed by xor and
            // multiplication, which makes the order count; the unsigned arithmetic wraps by
            // definition.
            const auto fingerprint = [&run, &view] {
                uint64_t h = 14695981039346656037U;
                const auto mix = [&h](int64_t v) {
                    h = (h ^ static_cast<uint64_t>(v)) * 1099511628211U;
                };
                for (const auto* ints :
                     {&run.board.cells.cells, &run.stepOf.cells, &run.sideOf.cells}) {
                    mix(static_cast<int64_t>(ints->size()));
                    for (const int32_t v : *ints) {
                        mix(v);
                    }
                }
                // All stored items go in, not just the waiting ones, so a cell left behind the
                // tail by a step back would show as a difference.
                Cells coords = run.queue.items;
                for (const CellQueueState::Take& t : run.queue.taken) {
                    coords.insert(coords.end(), {t.cell, t.oldestBefore});
                    mix(t.waitingBefore);
                }
                coords.insert(coords.end(), {run.meeting.startSide, run.meeting.endSide});
                coords.insert(coords.end(), view.strip.begin(), view.strip.end());
                for (const CellCoord c : coords) {
                    mix(c.x);
                    mix(c.y);
                }
                const WaveStepFacts now = run.recordedStep(run.currentRecordedStep());
                const RunFigures f = FiguresOf(run);
                for (const int64_t v :
                     {int64_t{run.queue.head}, int64_t{run.queue.tail}, int64_t{run.started},
                      int64_t{run.done}, int64_t{run.firstMeetingStep},
                      int64_t{run.recordedStepCount()}, int64_t{now.queueLength},
                      int64_t{now.queued}, int64_t{now.met}, int64_t{f.longestQueue},
                      int64_t{f.numbered}, int64_t{f.pathLength.value_or(-1)}}) {
                    mix(v);
                }
                return h;
            };
            const auto stripAgrees = [&] { ASSERT_EQ(view.cells(), Waiting(run)); };
            run.seed(view);
            // after[k] is the state after k takes, with the seeding at 0. The ending step takes no
            // cell, so its state is kept apart in done.
            std::vector<uint64_t> after{fingerprint()};
            while (true) {
                run.step(view);
                stripAgrees();
                if (run.done) {
                    break;
                }
                after.push_back(fingerprint());
            }
            const uint64_t done = fingerprint();
            run.trace(view);
            const Cells path = run.path;
            const auto steps = static_cast<int32_t>(after.size()) - 1;
            ASSERT_EQ(steps, run.stepsTaken());

            // The first step back from the finished run undoes the last take together with the
            // ending: after 3 takes it must land on after[2], not after[3].
            for (int32_t k = steps - 1; k >= 0; --k) {
                ASSERT_TRUE(run.stepBack(view).steppedBack) << "to step " << k;
                stripAgrees();
                ASSERT_EQ(fingerprint(), after[k]) << "to step " << k;
            }
            // Back at the seeding there is nothing left to undo, and the run has to say so.
            ASSERT_FALSE(run.stepBack(view).steppedBack);
            for (int walk = 0; walk < 20; ++walk) {
                const auto back = static_cast<int32_t>(rng() % 30);
                // Never less than back, so the walk tends towards the end of the run while
                // crossing the same steps repeatedly. Steps back beyond the seeding are simply
                // refused.
                const int32_t forward = back + static_cast<int32_t>(rng() % 40);
                for (int32_t i = 0; i < back; ++i) {
                    run.stepBack(view);
                    stripAgrees();
                }
                for (int32_t i = 0; i < forward && !run.done; ++i) {
                    run.step(view);
                    stripAgrees();
                }
                // A finished run has the same stepsTaken() as the state just before its ending
                // step, so after[] has no entry for it; done is compared once the walks are over.
                if (!run.done) {
                    ASSERT_EQ(fingerprint(), after[run.stepsTaken()]) << "walk " << walk;
                }
            }
            while (!run.done) {
                run.step(view);
            }
            EXPECT_EQ(fingerprint(), done);
            // Cleared so that the path compared next can only come from the new trace over the
            // renumbered cells.
            run.path.clear();
            run.trace(view);
            EXPECT_EQ(run.path, path);
        }
    }
}

}  // namespace
