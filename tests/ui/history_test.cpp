#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "fieldview.h"
#include "formfixture.h"
#include "history.h"

namespace {

class History : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ShowActive();
    }

    QPoint Centre(int x, int y) const {
        const TFieldView* view = form->daFieldBox;
        return QPoint((view->ColumnEdge(x) + view->ColumnEdge(x + 1)) / 2,
                      (view->RowEdge(y) + view->RowEdge(y + 1)) / 2);
    }
    void Click(QPoint at) {
        QTest::mouseClick(form->daFieldBox, Qt::LeftButton, Qt::NoModifier, at);
    }
    void UndoKey() { TypeKey(Qt::Key_Z, Qt::ControlModifier); }
    void RedoKey() { TypeKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    // A field file in the test's folder.
    QString FieldFile(const std::string& text) {
        QString name = folder.filePath(QStringLiteral("field.txt"));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return name;
    }

    static FieldState Now() { return *FieldState::Capture(WaveNumbers::Kept); }
    void ExpectSpinnersShow(const FieldState& state) const {
        EXPECT_EQ(form->spinWidth->value(), state.width());
        EXPECT_EQ(form->spinHeight->value(), state.height());
    }

    QTemporaryDir folder;
};

// Each kind of step, undone and redone with the keys: the field comes back exactly, size,
// cells, start and end, and the spinners show its size.
TEST_F(History, EveryKindOfStepIsUndoneAndRedone) {
    struct Case {
        const char* name;
        std::function<void()> step;
    };
    const Case cases[] = {
        {"a wall press",
         [&] {
             form->btnEditWalls->click();
             Click(Centre(2, 3));
         }},
        {"a stroke with its press",
         [&] {
             form->btnEditWalls->click();
             QTest::mousePress(form->daFieldBox, Qt::LeftButton, {}, Centre(0, 0));
             QTest::mouseMove(form->daFieldBox, Centre(5, 5));
             QTest::mouseRelease(form->daFieldBox, Qt::LeftButton, {}, Centre(9, 5));
         }},
        {"a start press over a wall, moving the start",
         [&] {
             form->btnSetStart->click();
             Click(Centre(4, 4));
         }},
        {"an end dragged to its release",
         [&] {
             form->btnSetEnd->click();
             QTest::mousePress(form->daFieldBox, Qt::LeftButton, {}, Centre(1, 1));
             QTest::mouseRelease(form->daFieldBox, Qt::LeftButton, {}, Centre(8, 2));
         }},
        {"a width step", [&] { form->spinWidth->stepUp(); }},
        {"a height step", [&] { form->spinHeight->stepDown(); }},
        {"Clear Field", [&] { form->btnEditClear->click(); }},
        {"Open in edit mode",
         [&] {
             dialogs->openAnswer = FieldFile(Lines({"3 2", "0 -1 0 ", "0 0 0 ", "0 0", "2 1"}));
             form->Open1->trigger();
         }},
        {"Open in view mode after a wave",
         [&] {
             form->btnToggleEditMode->click();
             RunWaveToCompletion();
             dialogs->openAnswer = FieldFile(Lines({"2 2", "-1 0 ", "0 0 ", "1 1", "1 0"}));
             form->Open1->trigger();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallTool = StartTool = EndTool = false;
        LoadField({"S.#.......", "..#.......", "..#.......", "..#...#...", "....#.#..E",
                   "..........", "..........", "..........", "..........", ".........."});
        form->spinWidth->findChild<QLineEdit*>()->setFocus();
        form->RepaintField();
        const FieldState before = Now();
        c.step();
        ASSERT_TRUE(EditMode);
        const FieldState after = Now();
        ASSERT_FALSE(after == before);

        UndoKey();
        EXPECT_TRUE(Now() == before);
        ExpectSpinnersShow(before);
        RedoKey();
        EXPECT_TRUE(Now() == after);
        ExpectSpinnersShow(after);
        // Ctrl+Y redoes too; setting the spinners on the way emptied nothing.
        UndoKey();
        TypeKey(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(Now() == after);
        EXPECT_EQ(Difference(Shown(), FullPaint()), "");
    }
}

TEST_F(History, ClearInViewModeIsUndoneOnceEditModeReturns) {
    LoadField({"S#.", ".#.", "..E"});
    const FieldState field = Now();
    form->btnToggleEditMode->click();
    RunWaveToCompletion();
    form->btnReset->click();  // "Clear": the field is emptied
    UndoKey();                // view mode: the keys change nothing
    EXPECT_EQ(StartPoint, (CellCoord{-1, -1}));
    form->btnToggleEditMode->click();
    UndoKey();
    // The walls, the start and the end, without the wave's numbers.
    EXPECT_TRUE(Now() == field);
}

TEST_F(History, ViewModeIgnoresTheKeysAndSwitchingKeepsTheHistory) {
    form->btnEditWalls->click();
    Click(Centre(1, 1));
    Click(Centre(2, 2));
    form->btnToggleEditMode->click();
    const FieldState shown = Now();
    UndoKey();
    RedoKey();
    form->Undo();
    EXPECT_TRUE(Now() == shown);
    form->btnToggleEditMode->click();
    UndoKey();
    EXPECT_EQ(Field[2][2], 0);
    EXPECT_EQ(Field[1][1], -1);
    // The tool is not part of the history; the status line names it again.
    EXPECT_TRUE(WallTool);
    EXPECT_EQ(form->statusText(), "Edit mode: Wall");
}

TEST_F(History, ANewStepDropsWhatCouldHaveBeenRedone) {
    form->btnEditWalls->click();
    Click(Centre(1, 1));
    Click(Centre(2, 2));
    UndoKey();
    Click(Centre(3, 3));
    RedoKey();  // nothing left to redo: (2, 2) stays free
    EXPECT_EQ(Field[2][2], 0);
    EXPECT_EQ(Field[3][3], -1);
    UndoKey();
    UndoKey();
    EXPECT_EQ(Field[1][1], 0);
    EXPECT_EQ(Field[3][3], 0);
    // A press that changed nothing is no step.
    WallTool = false;
    Click(Centre(4, 4));
    EXPECT_EQ(form->history().count(), 2);
}

TEST_F(History, TheKeysReachTheWindowFromASpinnerJustUsed) {
    QSpinBox* spin = form->spinHeight;
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);  // the spinner's own arrow key: 11 rows
    ASSERT_EQ(FieldHeight, 11);
    UndoKey();
    EXPECT_EQ(FieldHeight, 10);
    EXPECT_EQ(spin->value(), 10);
    EXPECT_EQ(spin->findChild<QLineEdit*>()->text(), "10");
    RedoKey();
    EXPECT_EQ(FieldHeight, 11);
    EXPECT_EQ(spin->value(), 11);
}

TEST_F(History, KeepsTheNewestThousandSteps) {
    form->btnEditWalls->click();
    for (int i = 0; i < TEditHistory::MostSteps + 20; ++i) {
        form->daFieldBoxMouseDown(Qt::LeftButton, {}, Centre(i % 10, 0).x(), Centre(0, 0).y());
        form->daFieldBoxMouseUp(Qt::LeftButton, Centre(i % 10, 0).x(), Centre(0, 0).y());
    }
    EXPECT_EQ(form->history().count(), TEditHistory::MostSteps);

    // The largest fields, with values from a file that a byte would not hold.
    ResizeField(50, 50);
    for (int step = 0; step < 1200; ++step) {
        std::shared_ptr<const FieldState> before = FieldState::Capture(WaveNumbers::Kept);
        for (int32_t& v : Field.cells) {
            v = -100000 - step;
        }
        form->history().record(std::move(before), FieldState::Capture(WaveNumbers::Kept));
    }
    EXPECT_EQ(form->history().count(), TEditHistory::MostSteps);
    // The newest steps are the ones kept.
    form->Undo();
    EXPECT_EQ(Field[0][0], -100000 - 1198);
}

}  // namespace

namespace {

// A stroke still held when another edit comes in is recorded first, so that undo takes the
// two back in the order they were made and never leaves what neither of them had.
TEST_F(History, AnEditDuringAHeldStrokeComesAfterIt) {
    struct Case {
        const char* name;
        QPushButton* TmainForm::*tool;
        std::function<void(TmainForm&)> interrupt;
    };
    const Case cases[] = {
        {"Space on Clear Field", &TmainForm::btnEditWalls,
         [](TmainForm& f) { QTest::keyClick(f.btnEditClear, Qt::Key_Space); }},
        {"Up in the Width spinner", &TmainForm::btnEditWalls,
         [](TmainForm& f) { QTest::keyClick(f.spinWidth, Qt::Key_Up); }},
        {"Up in the Height spinner while placing the start", &TmainForm::btnSetStart,
         [](TmainForm& f) { QTest::keyClick(f.spinHeight, Qt::Key_Up); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LoadField({"....", "....", "...."});
        const FieldState original = Now();
        (form.get()->*c.tool)->click();

        const QPoint press = Centre(0, 0);
        form->daFieldBoxMouseDown(Qt::LeftButton, {}, press.x(), press.y());
        for (int x = 1; x <= 2; ++x) {
            form->daFieldBoxMouseMove(Qt::LeftButton, Centre(x, x).x(), Centre(x, x).y());
        }
        const FieldState stroke = Now();
        ASSERT_NE(stroke, original);
        c.interrupt(*form);
        const FieldState interrupted = Now();
        ASSERT_NE(interrupted, stroke);
        // The rest of the stroke acts on nothing: it ended when the other edit came in.
        form->daFieldBoxMouseUp(Qt::LeftButton, Centre(2, 2).x(), Centre(2, 2).y());
        EXPECT_EQ(Now(), interrupted);

        UndoKey();
        EXPECT_EQ(Now(), stroke);
        UndoKey();
        EXPECT_EQ(Now(), original);
        EXPECT_FALSE(form->history().canUndo());
        RedoKey();
        RedoKey();
        EXPECT_EQ(Now(), interrupted);
    }
}

// After undo and redo the status line names no cell of an edit that is gone, only the tool.
TEST_F(History, UndoLeavesTheToolsStatusText) {
    form->btnEditWalls->click();
    Click(Centre(2, 1));
    ASSERT_EQ(form->statusText(), "Edit mode: Wall - (2, 1)");
    UndoKey();
    EXPECT_EQ(form->statusText(), "Edit mode: Wall");
    form->btnEditWalls->click();
    RedoKey();
    EXPECT_EQ(form->statusText(), "Edit mode");
}

}  // namespace
