#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "followingrun.h"
#include "formfixture.h"
#include "silentview.h"

namespace {

// What a run stands at: its numbers, its queue, its flags and its path.
struct Moment {
    std::vector<int32_t> cells;
    int32_t head = 0;
    int32_t tail = 0;
    bool done = false;
    bool pathShown = false;
    std::vector<CellCoord> path;
    bool operator==(const Moment&) const = default;
};

Moment Of(const WaveRun& run) {
    Moment m{run.board.cells.cells, run.queue.head, run.queue.tail, run.done, run.pathShown, {}};
    if (run.pathShown) {
        m.path = run.path;
    }
    return m;
}

void PrintTo(const Moment& m, std::ostream* os) {
    *os << "head " << m.head << " tail " << m.tail << (m.done ? " done" : "")
        << (m.pathShown ? " path" : "") << " cells";
    for (const int32_t v : m.cells) {
        *os << ' ' << v;
    }
}

// The run `rule` makes over `board` from scratch, taken as far as the main run stands now:
// to its step, or to the rule's own end when that comes first or the main wave is done.
Moment Replayed(const Board& board, const WaveRule& rule) {
    WaveRun run(board, rule);
    const int32_t target = ProgramRun.currentRecordedStep();
    SilentView view;
    if (target >= 0) {
        if (ProgramRun.done) {
            run.complete(view);
        }
        while (run.currentRecordedStep() < target && !run.done) {
            if (run.started) {
                run.step(view);
            } else {
                run.seed(view);
            }
        }
        if (run.done) {
            run.trace(view);
        }
    }
    return Of(run);
}

class Following : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        ShowActive();
    }
    // The field from rows of text, in view mode, with a run of each rule following.
    void Start(const std::vector<std::string>& rows) {
        LoadField(rows);
        Perform("E");
        for (const NamedRule& rule : AllRules()) {
            runs.push_back(std::make_unique<TFollowingRun>(form->session(), rule));
        }
    }
    // "" when every following run stands where a run of its rule from scratch over `board`
    // stands, taken as far as the main run is.
    std::string InStep(const Board& board) const {
        std::string problems;
        for (const auto& run : runs) {
            if (!(Of(run->run()) == Replayed(board, *run->rule().rule))) {
                problems += " " + std::string(run->rule().name);
            }
        }
        return problems;
    }
    void Key(Qt::Key key) { TypeKey(key, Qt::ControlModifier); }
    std::vector<std::unique_ptr<TFollowingRun>> runs;
};

// Under four neighbours the start of this field reaches three cells and never the end; under
// eight it goes on diagonally past the walls.
const std::vector<std::string> DiagonalGap{
    "S.#..",
    ".#...",
    "#..#.",
    "...#E",
};

TEST_F(Following, StaysInStepWithEveryMoveOfTheMainRun) {
    Start(DiagonalGap);
    const Board before = ProgramRun.board;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("open.field"));
    // A field file with a stray number, which no run may free.
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Lines({"3 2", "0 7 0 ", "0 -1 0 ", "0 0", "2 1"}).c_str());
    }
    struct Action {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Action> actions{
        {"the seeding", [&] { Perform("N"); }},
        {"steps", [&] { Perform("NNN"); }},
        {"a step back", [&] { Key(Qt::Key_Z); }},
        {"a step forward", [&] { Key(Qt::Key_Y); }},
        {"ticks", [&] { Perform("PTTT"); }},
        {"a pause and back to the seeding",
         [&] {
             Perform("P");
             form->runHandler([&] { form->GoToStep(0); });
         }},
        {"ticks to the end",
         [&] {
             Perform("P");
             while (!WaveDone) {
                 Tick();
             }
         }},
        {"a step back from the end", [&] { Key(Qt::Key_Z); }},
        {"steps back",
         [&] {
             Key(Qt::Key_Z);
             Key(Qt::Key_Z);
             Key(Qt::Key_Z);
         }},
        {"to the end at once", [&] { form->runHandler([&] { form->RunToEnd(); }); }},
        {"Reset", [&] { Perform("R"); }},
        {"a new run", [&] { Perform("NNNNNN"); }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.name);
        a.act();
        EXPECT_EQ(InStep(before), "");
        // The program's own rule follows the main run exactly.
        EXPECT_EQ(runs.front()->run().board.cells.cells, Field.cells);
    }

    // Edit mode, a wall, and back to view mode and a step.
    Perform("EW");
    PressCell(4, 0);
    Board walled = before;
    walled.cells[4][0] = -1;
    EXPECT_EQ(InStep(walled), "");
    Perform("EN");
    EXPECT_EQ(InStep(walled), "");

    form->runHandler([&] { form->OpenFieldFile(file); });
    ASSERT_EQ(FieldWidth, 3);
    const Board opened = ProgramRun.board;
    EXPECT_EQ(InStep(opened), "");
    Perform("ENNN");
    EXPECT_EQ(InStep(opened), "");
    for (const auto& run : runs) {
        EXPECT_EQ(run->run().board.cells[1][0], 7) << run->rule().name;
    }
}

TEST_F(Following, ARunThatEndsEarlierStaysAtItsEnd) {
    Start(DiagonalGap);
    TFollowingRun& four = *runs[1];
    ASSERT_EQ(four.rule().name, "4");
    Perform("NNNN");  // the seeding and the three cells the four neighbours reach
    EXPECT_FALSE(four.ended());
    Perform("N");
    EXPECT_TRUE(four.ended());
    const Moment end = Of(four.run());
    EXPECT_FALSE(end.pathShown);  // the end holds no number
    Perform("NNNN");
    EXPECT_FALSE(WaveDone);
    EXPECT_EQ(Of(four.run()), end);
    // Back to where it ended, and before it.
    for (int i = 0; i < 4; ++i) {
        Key(Qt::Key_Z);
    }
    EXPECT_EQ(Of(four.run()), end);
    Key(Qt::Key_Z);
    EXPECT_FALSE(four.ended());
    EXPECT_EQ(four.run().currentRecordedStep(), ProgramRun.currentRecordedStep());
}

TEST_F(Following, TheMainRunsEndTakesItToItsEndWithItsPath) {
    Start({"S...", "....", "...E"});
    form->runHandler([&] { form->RunToEnd(); });
    ASSERT_TRUE(WaveDone);
    for (const auto& run : runs) {
        SCOPED_TRACE(std::string(run->rule().name));
        EXPECT_TRUE(run->ended());
        EXPECT_TRUE(run->run().pathShown);
        EXPECT_EQ(run->run().path.front(), EndPoint);
    }
}

TEST_F(Following, AnotherRuleStartsAgainAndCatchesUp) {
    Start(DiagonalGap);
    const Board before = ProgramRun.board;
    Perform("NNNNNN");
    int movedCount = 0;
    TFollowingRun& run = *runs.front();
    QObject::connect(&run, &TFollowingRun::moved, [&] { ++movedCount; });
    run.setRule(*FindRule("4"));
    EXPECT_EQ(movedCount, 1);
    EXPECT_EQ(Of(run.run()), Replayed(before, SideNeighbours));
    // A batch of moves is followed once, when it has settled.
    movedCount = 0;
    form->runHandler([&] { form->GoToStep(1); });
    EXPECT_EQ(movedCount, 1);
    EXPECT_EQ(Of(run.run()), Replayed(before, SideNeighbours));
}

}  // namespace
