#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <ostream>
#include <string>

#include "application.h"
#include "fieldcolours.h"
#include "fieldview.h"
#include "formfixture.h"
#include "path.h"
#include "queue.h"
#include "queuemodel.h"
#include "runsession.h"

namespace {

// The flags, the run controls and the timer: everything a run state fixes.
struct RunState {
    bool started, running, done;
    ControlStates controls;
    bool timer;

    bool operator==(const RunState&) const = default;
};

void PrintTo(const RunState& s, std::ostream* os) {
    *os << "flags started/running/done " << s.started << s.running << s.done << ", ";
    PrintTo(s.controls, os);
    *os << ", timer " << s.timer;
}

// clang-format off
//                          started running done  controls                     timer
const RunState Idle     = {false, false, false, DesignedControls().viewMode, false};
const RunState Stepping = {true,  false, false, DesignedControls().viewMode, false};
const RunState Running  = {true,  true,  false, DesignedControls().running,  true};
const RunState Paused   = {true,  false, false, DesignedControls().paused,   false};
const RunState Done     = {false, false, true,  DesignedControls().done,     false};
// clang-format on

class RunControl : public FormTest {
  protected:
    RunState State() const {
        return {WaveStarted, WaveRunning, WaveDone, Controls(), form->Timer1->isActive()};
    }
};

// The five run states and the ways into them, on a field of two cells: the seed queues the
// start, the first step takes it and queues the end, the second takes the end, and the
// third finds the queue empty and completes the wave.
TEST_F(RunControl, EveryWayIntoEveryRunState) {
    struct Case {
        const char* name;
        const char* actions;
        RunState expected;
    };
    const Case cases[] = {
        {"view mode", "E", Idle},
        {"Next Step seeds", "EN", Stepping},
        {"Next Step steps", "ENN", Stepping},
        {"Process Wave starts", "EP", Running},
        {"a tick steps", "EPT", Running},
        {"Process Wave pauses", "EPP", Paused},
        {"a tick while paused does nothing", "EPPT", Paused},
        {"Next Step while paused", "EPTPN", Paused},
        {"Hilight Path while paused", "EPTPH", Paused},
        {"resume from paused", "EPPP", Running},
        {"resume from stepping", "ENNP", Running},
        {"done from running", "EPTTT", Done},
        {"a tick after done does nothing", "EPTTTT", Done},
        {"done from stepping", "ENNNN", Done},
        {"done from paused", "EPPNNN", Done},
        {"done from resumed stepping", "ENNPTT", Done},
        {"Hilight Path when done", "EPTTTH", Done},
        {"Clear from idle", "EC", Idle},
        {"Clear from stepping", "ENC", Idle},
        {"Clear from paused", "EPTPC", Idle},
        {"Clear from done", "EPTTTC", Idle},
        // Reset leaves a run not yet started, whatever it was pressed in.
        {"Reset from idle", "ER", Idle},
        {"Reset from stepping", "ENNR", Idle},
        {"Reset from paused", "EPTPR", Idle},
        {"Reset from paused with the path shown", "EPTTPHR", Idle},
        {"Reset from done", "EPTTTR", Idle},
        {"Reset from done with the path shown", "EPTTTHR", Idle},
        {"a new wave after Reset from paused", "EPTPRP", Running},
        {"a new wave after Reset from stepping", "ENNRN", Stepping},
        {"a new wave after Reset from done", "EPTTTRN", Stepping},
        {"back to edit mode and view mode after done", "EPTTTEE", Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LoadField({"SE"});

        Perform(c.actions);
        EXPECT_EQ(State(), c.expected);
        EXPECT_TRUE(dialogs->messages.empty());
        // The cell queue and the queue view always list the same waiting cells.
        EXPECT_EQ(QueueViewCount, CellQueue.tail - CellQueue.head);
    }
}

// What the run session tells the windows that follow the run: each change once, in order,
// a step with the facts of the step it took.
TEST_F(RunControl, TheSessionTellsEachChangeOnceInOrder) {
    struct Case {
        const char* name;
        const char* actions;
        const char* told;
    };
    // m: mode (edit or view), a: about to step, s: stepped (the step), b: stepped back,
    // t: path traced (shown or not), d: run discarded, f: field replaced, r: running (on or
    // off), n: a notice.
    const Case cases[] = {
        {"view mode", "E", "m view"},
        {"Next Step seeds, then steps", "ENN", "m view|a|s 0|a|s 1"},
        {"Process Wave seeds and starts", "EP", "m view|a|s 0"},
        {"a pause and a resume", "EPPP", "m view|a|s 0|r off|r on"},
        {"ticks to the end", "EPTTT", "m view|a|s 0|a|s 1|a|s 2|a|s 3"},
        {"a tick while paused", "EPPT", "m view|a|s 0|r off"},
        {"Hilight Path when done", "ENNNNH", "m view|a|s 0|a|s 1|a|s 2|a|s 3|t shown"},
        {"Hilight Path with no path yet", "EPPH", "m view|a|s 0|r off|n|t none"},
        {"Clear", "ENC", "m view|a|s 0|d|f"},
        {"Reset", "ENR", "m view|a|s 0|d"},
        {"back to edit mode", "ENE", "m view|a|s 0|d|m edit"},
        // U: Ctrl+Z, in view mode a step taken back, in edit mode an edit undone; X: Edit Clear.
        {"a step taken back", "ENNU", "m view|a|s 0|a|s 1|b"},
        {"nothing to take back", "EU", "m view"},
        {"an edit and its undo", "EEXU", "m view|d|m edit|f|f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LoadField({"SE"});
        QStringList told;
        TRunSession& s = form->session();
        const auto say = [&told](const QString& what) { told << what; };
        QObject::connect(&s, &TRunSession::modeChanged, form.get(),
                         [&](bool edit) { say(edit ? "m edit" : "m view"); });
        QObject::connect(&s, &TRunSession::aboutToStep, form.get(), [&] { say("a"); });
        QObject::connect(&s, &TRunSession::stepped, form.get(), [&](const WaveStepFacts& step) {
            say(QStringLiteral("s %1").arg(step.step));
        });
        QObject::connect(&s, &TRunSession::steppedBack, form.get(), [&] { say("b"); });
        QObject::connect(&s, &TRunSession::pathTraced, form.get(),
                         [&](bool shown) { say(shown ? "t shown" : "t none"); });
        QObject::connect(&s, &TRunSession::runDiscarded, form.get(), [&] { say("d"); });
        QObject::connect(&s, &TRunSession::fieldReplaced, form.get(), [&] { say("f"); });
        QObject::connect(&s, &TRunSession::runningChanged, form.get(),
                         [&](bool on) { say(on ? "r on" : "r off"); });
        QObject::connect(&s, &TRunSession::noticeTold, form.get(), [&] { say("n"); });

        for (const char action : std::string(c.actions)) {
            if (action == 'U') {
                form->runHandler([this] { form->Undo(); });
            } else if (action == 'X') {
                form->runHandler([this] { form->btnEditClearClick(); });
            } else {
                Perform(std::string(1, action));
            }
        }
        EXPECT_EQ(told.join(QLatin1Char('|')), QString::fromLatin1(c.told));
    }
}

TEST_F(RunControl, UnusableStartOrEndIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        int shrinkTo;  // the width the field is shrunk to in edit mode; 0 for none
    };
    const Case cases[] = {
        {"neither set", {"....", "...."}, 0},
        {"no end", {"S...", "...."}, 0},
        {"no start", {"....", "..E."}, 0},
        {"end outside after shrinking", {"S...", "...E"}, 3},
        {"start outside after shrinking", {"...S", "E..."}, 2},
    };
    for (const Case& c : cases) {
        for (const bool processWave : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (processWave ? ", Process Wave" : ", Next Step"));
            SetUp();
            LoadField(c.field);
            if (c.shrinkTo > 0) {
                // The spinner resizes the field and keeps the points, now outside it.
                const CellCoord start = StartPoint, end = EndPoint;
                form->spinHeight->setValue(FieldHeight);
                form->spinWidth->setValue(c.shrinkTo);
                ASSERT_EQ(FieldWidth, c.shrinkTo);
                ASSERT_EQ(StartPoint, start);
                ASSERT_EQ(EndPoint, end);
            }
            Perform("E");
            const auto before = FieldValues();
            Perform(processWave ? "P" : "N");

            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].text, "Start and/or End points not set");
            EXPECT_EQ(dialogs->messages[0].caption, ApplicationTitle());
            EXPECT_FALSE(dialogs->messages[0].error);
            EXPECT_EQ(State(), Idle);
            EXPECT_EQ(FieldValues(), before);
            EXPECT_TRUE(QueueIsEmpty());
            EXPECT_EQ(QueueViewCount, 0);
        }
    }
}

TEST_F(RunControl, FirstNextStepOnlySeeds) {
    LoadField({"...", ".S.", "..E"});
    Perform("EN");
    EXPECT_EQ(State(), Stepping);
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 0 ", "0 1 0 ", "0 0 0 "}));
    // Only the start cell waits, shown as entry 0 at (1, 1); nothing has been taken.
    EXPECT_EQ(CellQueue.head, 0);
    EXPECT_EQ(CellQueue.tail, 1);
    EXPECT_EQ(QueueViewCount, 1);
    EXPECT_EQ(form->queueModel->text(0, 0), "0");
    EXPECT_EQ(form->queueModel->text(0, 1), "1");
    EXPECT_EQ(form->queueModel->text(0, 2), "1");
    EXPECT_EQ(form->queueModel->text(1, 0), "");

    Perform("N");  // the second press takes the start cell and numbers its neighbours
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"2 2 2 ", "2 1 2 ", "2 2 2 "}));
    EXPECT_EQ(QueueViewCount, 8);
}

TEST_F(RunControl, ProcessWaveResumesWhereTheStepsStopped) {
    const std::vector<std::string> field = {"S...", ".##.", "...E"};
    // What the seed and three steps leave, and a fourth step after them.
    RecordingView reference;
    LoadField(field);
    SeedWave(reference);
    for (int i = 0; i < 3; ++i) {
        doTheWave(reference);
    }
    const auto afterThree = FieldValues();
    doTheWave(reference);
    const auto afterFour = FieldValues();
    ResetEngine();

    LoadField(field);
    Perform("ENNNN");
    ASSERT_EQ(FieldValues(), afterThree);
    const int32_t queued = CellQueue.tail;

    Perform("P");
    EXPECT_EQ(State(), Running);
    EXPECT_EQ(FieldValues(), afterThree);  // not seeded again
    EXPECT_EQ(CellQueue.tail, queued);
    Perform("T");
    EXPECT_EQ(FieldValues(), afterFour);
}

TEST_F(RunControl, OneCellField) {
    LoadField({"B"});
    Perform("EP");
    EXPECT_EQ(State(), Running);
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"1 "}));
    EXPECT_EQ(QueueViewCount, 1);
    Perform("T");  // takes the only cell
    EXPECT_EQ(State(), Running);
    EXPECT_EQ(QueueViewCount, 0);
    Perform("T");  // finds the queue empty
    EXPECT_EQ(State(), Done);
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"1 "}));
    Perform("H");
    EXPECT_TRUE(PathShown);
    EXPECT_EQ(Path, (std::vector<CellCoord>{{0, 0}}));
}

TEST_F(RunControl, PathTracedWhilePausedStaysDrawnWhenResumed) {
    LoadField({"S..", "...", "..E"});
    Perform("EPTTTTP");  // the fourth step takes (1, 1) and numbers the end cell
    ASSERT_EQ(State(), Paused);
    Perform("H");
    EXPECT_TRUE(PathShown);
    EXPECT_EQ(Path, (std::vector<CellCoord>{{2, 2}, {1, 1}, {0, 0}}));
    Perform("P");
    EXPECT_EQ(State(), Running);
    EXPECT_TRUE(PathShown);
}

// After Reset nothing offers to trace a wave that is gone, Ctrl+Z and Ctrl+Y find no wave to
// step through, and the next run traces the path it finds.
TEST_F(RunControl, ResetLeavesARunNotYetStarted) {
    const std::vector<std::string> field = {"S#.", ".#.", "..E"};
    // Stepping, paused before and after the wave reached the end (its path shown), and done
    // with and without the path: seven cells, so the eighth tick completes the wave.
    for (const char* before : {"ENN", "ENNNNN", "EPTTP", "EPTTTTPH", "EPTTTTTTTT", "EPTTTTTTTTH"}) {
        SCOPED_TRACE(before);
        SetUp();
        LoadField(field);
        Perform(before);
        ASSERT_TRUE(dialogs->messages.empty());
        const int steps = form->history().count();
        Perform("R");
        EXPECT_EQ(State(), Idle);
        EXPECT_FALSE(PathShown);
        EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 -1 0 ", "0 -1 0 ", "0 0 0 "}));
        EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
        EXPECT_EQ(EndPoint, (CellCoord{2, 2}));
        EXPECT_EQ(form->history().count(), steps);  // a run is no edit
        for (void (TmainForm::*key)() : {&TmainForm::Undo, &TmainForm::Redo}) {
            form->runHandler([&] { (form.get()->*key)(); });
            EXPECT_EQ(State(), Idle);
            EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 -1 0 ", "0 -1 0 ", "0 0 0 "}));
        }

        Perform("PTTTTTTTTH");
        EXPECT_TRUE(WaveDone);
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(Path, (std::vector<CellCoord>{{2, 2}, {1, 2}, {0, 1}, {0, 0}}));
    }
}

TEST_F(RunControl, ResetAndClearTakeThePathOffTheFieldView) {
    auto redPixels = [this] { return CountPixels(RenderField(), FieldColours.path); };
    for (const char* reset : {"R", "C"}) {
        SCOPED_TRACE(reset);
        SetUp();
        LoadField({"S..", "...", "..E"});
        Perform("EPTTTTTTTTTTH");
        ASSERT_EQ(State(), Done);
        ASSERT_GT(redPixels(), 0);
        Perform(reset);
        EXPECT_FALSE(PathShown);
        EXPECT_EQ(redPixels(), 0);
    }
}

TEST_F(RunControl, ClearWhilePausedEmptiesTheFieldAndUnsetsThePoints) {
    LoadField({"S#..", ".#..", "...E"});
    Perform("EPTTP");
    ASSERT_EQ(State(), Paused);
    ASSERT_GT(QueueViewCount, 0);

    Perform("C");
    EXPECT_EQ(State(), Idle);
    EXPECT_FALSE(PathShown);
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 0 0 ", "0 0 0 0 ", "0 0 0 0 "}));
    EXPECT_EQ(StartPoint, (CellCoord{-1, -1}));
    EXPECT_EQ(EndPoint, (CellCoord{-1, -1}));
    EXPECT_TRUE(QueueIsEmpty());
    EXPECT_EQ(CellQueue.tail, 0);
    EXPECT_EQ(QueueViewCount, 0);
    EXPECT_EQ(form->queueModel->text(0, 0), "");

    Perform("P");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Start and/or End points not set");
    EXPECT_EQ(State(), Idle);
}

TEST_F(RunControl, IntervalChangesApplyDuringARun) {
    LoadField({"S.........", ".........E"});
    Perform("EP");
    ASSERT_EQ(form->Timer1->interval(), 100);
    form->spinInterval->setValue(250);
    EXPECT_EQ(form->Timer1->interval(), 250);
    EXPECT_TRUE(form->Timer1->isActive());

    Perform("P");
    form->spinInterval->setValue(40);
    EXPECT_EQ(form->Timer1->interval(), 40);
    EXPECT_FALSE(form->Timer1->isActive());
    Perform("P");
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 40);
}

// A run started from the keyboard ends with Process Wave disabled under the focus: the focus
// goes to the field view, where a stray key changes nothing, not to the interval spinner.
TEST_F(RunControl, AFinishedRunLeavesTheKeyboardInTheFieldView) {
    ShowActive();
    LoadField({"S.E"});
    Perform("E");
    form->btnProcessWave->setFocus(Qt::TabFocusReason);
    TypeKey(Qt::Key_Space, Qt::NoModifier);
    ASSERT_TRUE(WaveRunning);
    while (!WaveDone) {
        Perform("T");
    }
    EXPECT_FALSE(form->btnProcessWave->isEnabled());
    EXPECT_TRUE(form->daFieldBox->hasFocus());
    TypeKey(Qt::Key_5, Qt::NoModifier);
    EXPECT_EQ(form->spinInterval->value(), 100);
    EXPECT_EQ(form->Timer1->interval(), 100);
}

// With the real message box and file dialog: their own event loops keep delivering the
// timer's ticks, so the run goes on underneath them.
TEST_F(RunControl, TicksGoOnUnderRealModalWindows) {
    form->setDialogs(std::make_unique<TQtDialogs>());
    LoadField({"S.........", "..........", "..........", ".........E"});
    Show();
    Perform("EP");
    form->spinInterval->setValue(1);
    int ticks = 0;
    QObject::connect(form->Timer1, &QTimer::timeout, form.get(), [&ticks] { ++ticks; });

    for (const bool fileDialog : {false, true}) {
        SCOPED_TRACE(fileDialog ? "file dialog" : "message box");
        const int before = ticks;
        bool sawModal = false;
        // Closes the modal window once it is up and a few ticks have come under it; a
        // deadline only keeps a broken build from hanging.
        const QDeadlineTimer deadline(20000);
        QTimer watcher;
        watcher.setInterval(5);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            const bool right = fileDialog ? qobject_cast<QFileDialog*>(modal) != nullptr
                                          : qobject_cast<QMessageBox*>(modal) != nullptr;
            if (!right) {
                return;
            }
            sawModal = true;
            if (ticks - before >= 3 || deadline.hasExpired()) {
                static_cast<QDialog*>(modal)->reject();
            }
        });
        watcher.start();
        if (fileDialog) {
            form->Save1->trigger();  // cancelled: nothing is written
        } else {
            form->ShowModalMessage("Still running");
        }
        watcher.stop();
        EXPECT_TRUE(sawModal);
        EXPECT_GE(ticks - before, 3);
        if (WaveDone) {
            break;
        }
        EXPECT_EQ(State(), Running);
    }
}

}  // namespace
