#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <random>

#include "fieldcolours.h"
#include "fieldview.h"
#include "formfixture.h"
#include "path.h"
#include "queue.h"
#include "queuemodel.h"

namespace {

// What a step of the run leaves for the learner to see: numbers, the queue strip, the flags.
struct RunPicture {
    std::vector<std::string> numbers;
    std::vector<QString> strip;
    bool started, done, path;
    bool operator==(const RunPicture&) const = default;
};

class Teaching : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        ShowActive();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        TypeKey(key, modifiers);
    }
    void Back() { Key(Qt::Key_Z); }
    void Forward() { Key(Qt::Key_Y); }
    RunPicture Now() const {
        RunPicture p{FieldValues(), {}, WaveStarted, WaveDone, PathShown};
        for (int column = 0; column < form->queueModel->entryCount(); ++column) {
            p.strip.push_back(form->queueModel->text(column, 1) + QLatin1Char(',') +
                              form->queueModel->text(column, 2));
        }
        return p;
    }
    QString TooltipAt(int x, int y) {
        const TFieldView* view = form->daFieldBox;
        const QPoint at((view->ColumnEdge(x) + view->ColumnEdge(x + 1)) / 2,
                        (view->RowEdge(y) + view->RowEdge(y + 1)) / 2);
        QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
        QApplication::sendEvent(form->daFieldBox, &help);
        return QToolTip::text();
    }
};

// Ctrl+Z takes back exactly one step from stepping, paused and done, and the field, the queue
// strip and the flags are those a run stepped only that far shows; idle, running and the
// seeding take nothing back.
TEST_F(Teaching, StepBackFromEveryRunState) {
    struct Case {
        const char* name;
        const char* actions;    // how the state is reached
        const char* reference;  // a run that only went as far as a step back leaves it
        bool changes;
    };
    const Case cases[] = {
        {"stepping", "ENNNN", "ENNN", true},          {"paused", "EPTTTP", "EPTTP", true},
        {"done", "EPTTTTTTTTTTTTTTTTTTTT", "", true},  // the reference is made below
        {"at the seeding", "EN", "EN", false},        {"idle", "E", "E", false},
        {"running", "EPTT", "EPTT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LoadField({"S.#.", "..#.", "...E"});
        Perform(c.actions);
        const bool fromDone = WaveDone;
        const int32_t taken = CellQueue.head;  // the steps that took a cell
        Back();
        const RunPicture after = Now();
        const bool processEnabled = form->btnProcessWave->isEnabled();

        SetUp();
        LoadField({"S.#.", "..#.", "...E"});
        if (fromDone) {
            // The seeding, then every step that took a cell but the last.
            Perform("EN" + std::string(static_cast<std::size_t>(taken - 1), 'N'));
        } else {
            Perform(c.reference);
        }
        EXPECT_EQ(after, Now());
        if (fromDone) {
            // The controls of a paused wave.
            EXPECT_TRUE(processEnabled);
        }
        EXPECT_EQ(QueueViewCount, CellQueue.tail - CellQueue.head);
    }
}

// Back and forth over a whole 50 x 50 run, then to the end: the same numbers, strip and path
// as a run never stepped back. The keys act from the interval spinner, as after a run.
TEST_F(Teaching, BackAndForthOverALargeRunEndsAsARunNeverSteppedBack) {
    std::mt19937 random(7);
    const auto load = [&random] {
        ResizeField(50, 50);
        std::mt19937 same = random;
        for (int32_t& v : Field.cells) {
            v = same() % 5 == 0 ? -1 : 0;
        }
        StartPoint = {25, 25};
        EndPoint = {49, 0};
        Field[25][25] = 0;
        Field[49][0] = 0;
    };
    load();
    form->btnToggleEditMode->click();
    form->btnNextStep->click();
    RunWaveToCompletion();
    form->btnHilightPath->click();
    const RunPicture plain = Now();
    const std::vector<CellCoord> path = Path;

    SetUp();
    load();
    form->btnToggleEditMode->click();
    form->spinInterval->setFocus();
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 60; ++i) {
            Forward();
        }
        for (int i = 0; i < 25; ++i) {
            Back();
        }
    }
    while (!WaveDone) {
        Forward();
        if (!WaveStarted && !WaveDone) {
            form->btnNextStep->click();  // the seeding
        }
    }
    form->btnHilightPath->click();
    EXPECT_EQ(Now(), plain);
    EXPECT_EQ(Path, path);
    // Back from done, with the path shown: the path goes, the wave is paused.
    Back();
    EXPECT_FALSE(PathShown);
    EXPECT_FALSE(WaveDone);
    EXPECT_TRUE(form->btnProcessWave->isEnabled());
    EXPECT_TRUE(form->btnNextStep->isEnabled());
}

TEST_F(Teaching, EditModeKeepsTheKeysForTheEditHistory) {
    form->btnEditWalls->click();
    PressCell(1, 1);
    Back();
    EXPECT_EQ(Field[1][1], 0);
    Forward();
    EXPECT_EQ(Field[1][1], -1);
}

// In view mode a cell's tooltip and the screen reader's description say what it is and why.
TEST_F(Teaching, TooltipsSayWhyACellHasItsNumber) {
    LoadField({"S...", ".#..", "...E"});
    const QString help = form->daFieldBox->toolTip();
    form->btnToggleEditMode->click();
    EXPECT_EQ(TooltipAt(3, 0), "(3, 0): not reached yet");
    Perform("NNNN");
    EXPECT_EQ(TooltipAt(0, 0), "(0, 0): the start, wave number 1");
    EXPECT_EQ(TooltipAt(1, 0), "(1, 0): wave number 2, from (0, 0)");
    EXPECT_EQ(TooltipAt(2, 1), "(2, 1): wave number 3, from (1, 0)");
    EXPECT_EQ(TooltipAt(1, 1), "(1, 1): a wall");
    RunWaveToCompletion();
    form->btnHilightPath->click();
    EXPECT_TRUE(TooltipAt(3, 2).startsWith("(3, 2): the end, wave number 4, from (2, 1)"));
    EXPECT_TRUE(TooltipAt(2, 1).endsWith("on the path"));

    form->daFieldBox->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(form->daFieldBox);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->text(QAccessible::Description).contains("(0, 0): the start, wave number 1"));

    form->btnToggleEditMode->click();
    EXPECT_EQ(form->daFieldBox->toolTip(), help);
    EXPECT_EQ(TooltipAt(0, 0), help);
}

TEST_F(Teaching, UnreachableOnceTheWaveIsDone) {
    LoadField({"S#.", "##.", "..E"});
    form->btnToggleEditMode->click();
    form->btnNextStep->click();
    RunWaveToCompletion();
    EXPECT_EQ(TooltipAt(2, 0), "(2, 0): not reachable");
}

// Hovering a column of the queue strip outlines its cell; leaving the strip removes it.
TEST_F(Teaching, TheStripsColumnUnderThePointerOutlinesItsCell) {
    LoadField({"S...", "....", "...E"});
    form->btnToggleEditMode->click();
    Perform("NN");  // the start's neighbours wait
    const QImage before = RenderField();
    ASSERT_EQ(CountPixels(before, FieldColours.queued), 0);

    QWidget* strip = form->queueVis->viewport();
    const int column = 1;
    const QPoint over(form->queueVis->columnViewportPosition(column) + 5, 5);
    QMouseEvent move(QEvent::MouseMove, over, strip->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    const std::optional<CellCoord> cell = form->queueModel->entry(column);
    ASSERT_TRUE(cell.has_value());
    const FieldLayout& l = form->daFieldBox->cellLayout();
    const QImage outlined = RenderField();
    EXPECT_GT(CountPixels(outlined, FieldColours.queued, l.cellRect(cell->x, cell->y)), 0);
    EXPECT_EQ(CountPixels(outlined, FieldColours.queued),
              CountPixels(outlined, FieldColours.queued, l.cellRect(cell->x, cell->y)));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(strip, &leave);
    EXPECT_EQ(RenderField(), before);
}

// The outline follows the strip under a pointer at rest: the entry under it changes with each
// step, and the outline goes with the last entry.
TEST_F(Teaching, TheQueueOutlineFollowsTheStripUnderAPointerAtRest) {
    LoadField({"S...", "....", "...E"});
    form->btnToggleEditMode->click();
    Perform("NN");
    QWidget* strip = form->queueVis->viewport();
    const QPoint over(form->queueVis->columnViewportPosition(0) + 5, 5);
    QMouseEvent move(QEvent::MouseMove, over, strip->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    const FieldLayout& l = form->daFieldBox->cellLayout();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        const std::optional<CellCoord> first = form->queueModel->entry(0);
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(form->daFieldBox->queuedCell(), *first);
        const QImage outlined = RenderField();
        EXPECT_GT(CountPixels(outlined, FieldColours.queued, l.cellRect(first->x, first->y)), 0);
        EXPECT_EQ(CountPixels(outlined, FieldColours.queued),
                  CountPixels(outlined, FieldColours.queued, l.cellRect(first->x, first->y)));
        Perform("N");
    }
    // Toggle Edit Mode empties the strip: no entry, no outline.
    form->btnToggleEditMode->click();
    EXPECT_EQ(form->daFieldBox->queuedCell(), (CellCoord{-1, -1}));
    EXPECT_EQ(CountPixels(RenderField(), FieldColours.queued), 0);
}

// F3 shows the wave's tree in view mode and hides it again; hidden, the picture is untouched.
TEST_F(Teaching, F3ShowsAndHidesTheWavesTree) {
    LoadField({"S...", "....", "...E"});
    form->btnToggleEditMode->click();
    form->btnNextStep->click();
    RunWaveToCompletion();
    const QImage plain = RenderField();
    EXPECT_EQ(CountPixels(plain, FieldColours.tree), 0);
    Key(Qt::Key_F3, Qt::NoModifier);
    EXPECT_TRUE(form->daFieldBox->treeShown());
    EXPECT_GT(CountPixels(RenderField(), FieldColours.tree), 0);
    EXPECT_EQ(Difference(Shown(), FullPaint()), "");
    Key(Qt::Key_F3, Qt::NoModifier);
    EXPECT_EQ(RenderField(), plain);
    // Edit mode has no tree to show.
    form->btnToggleEditMode->click();
    Key(Qt::Key_F3, Qt::NoModifier);
    EXPECT_FALSE(form->daFieldBox->treeShown());
}

}  // namespace
