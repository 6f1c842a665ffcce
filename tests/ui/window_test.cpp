/*
 * Drives the main form through the FormTest fixture and checks its layout, texts, mode switching
 * and interval timer, and what remains of a wave after a mode change. The form starts in edit
 * mode, so a test's first click on btnToggleEditMode enters view mode and the second one leaves
 * it. Many tests compare the snapshot from Controls() with one of the states in
 * DesignedControls(): editMode, viewMode or done. The run state is read from variables outside the
 * form, such as EditMode, WaveDone and QueueViewCount, so a click is checked both on the widgets
 * and in the engine behind them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "application.h"
#include "fieldview.h"
#include "formfixture.h"
#include "path.h"
#include "queue.h"
#include "queuemodel.h"

namespace {

using Window = FormTest;

// Push buttons match through their base class QAbstractButton. Kinds without a caption here, such
// as spinners, tables and the status bar, fall through to a null QString, which compares equal to
// the "" in the control table.
QString Caption(const QWidget* w) {
    if (auto* box = qobject_cast<const QGroupBox*>(w)) {
        return box->title();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return button->text();
    }
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    return QString();
}

// Looks each control up by object name and compares it with one row of a table. The enabled states
// of buttons and spinners depend on the mode, so they are left to the single Controls() comparison
// at the end.
TEST_F(Window, EveryControlAsDesigned) {
    // name and parent are object names, and kind is a class name as the meta-object system knows
    // it. left and top are relative to the parent, not to the window.
    struct Control {
        const char* name;
        const char* kind;
        const char* parent;
        const char* caption;
        int left, top, width, height;
    };
    // Positions add up through the parents: btnProcessWave at (8, 32) inside GroupBox2 at (648, 4)
    // lies at (656, 36) in the client area. StatusBar1 starts at 609 and is 19 high, so it ends at
    // 628, the client height that the next test expects.
    const Control controls[] = {
        {"GroupBox1", "QGroupBox", "clientArea", "Field", 4, 4, 641, 465},
        {"daFieldBox", "TFieldView", "GroupBox1", "", 2, 15, 637, 448},
        {"GroupBox2", "QGroupBox", "clientArea", "Controls", 648, 4, 209, 465},
        {"Label4", "QLabel", "GroupBox2", "Pathfinding Controls", 8, 16, 97, 13},
        {"btnProcessWave", "QPushButton", "GroupBox2", "Process Wave", 8, 32, 75, 25},
        {"Label5", "QLabel", "GroupBox2", "Interval:", 96, 32, 42, 13},
        {"spinInterval", "QSpinBox", "GroupBox2", "", 96, 48, 85, 22},
        {"btnNextStep", "QPushButton", "GroupBox2", "Next Step", 8, 64, 75, 25},
        {"btnHilightPath", "QPushButton", "GroupBox2", "Hilight Path", 8, 100, 75, 25},
        {"btnPartialReset", "QPushButton", "GroupBox2", "Reset", 8, 132, 75, 25},
        {"btnReset", "QPushButton", "GroupBox2", "Clear", 8, 164, 75, 25},
        {"Label3", "QLabel", "GroupBox2", "Edit Contorls:", 8, 268, 65, 13},
        {"btnToggleEditMode", "QPushButton", "GroupBox2", "Toggle Edit Mode", 4, 288, 89, 25},
        {"btnEditWalls", "QPushButton", "GroupBox2", "Edit Walls", 4, 320, 89, 25},
        {"btnEditClear", "QPushButton", "GroupBox2", "Clear Field", 100, 320, 75, 25},
        {"spinWidth", "QSpinBox", "GroupBox2", "", 4, 352, 89, 22},
        {"Label1", "QLabel", "GroupBox2", "Width", 96, 356, 28, 13},
        {"spinHeight", "QSpinBox", "GroupBox2", "", 4, 376, 89, 22},
        {"Label2", "QLabel", "GroupBox2", "Height", 96, 380, 31, 13},
        {"btnSetStart", "QPushButton", "GroupBox2", "Set Start", 4, 404, 89, 25},
        {"btnSetEnd", "QPushButton", "GroupBox2", "Set End", 4, 432, 89, 25},
        {"Queue", "QGroupBox", "clientArea", "Queue", 4, 468, 853, 141},
        {"queueVis", "QTableView", "Queue", "", 4, 15, 845, 122},
        {"StatusBar1", "QStatusBar", "clientArea", "", 0, 609, 863, 19},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        // The search goes through all descendants, so a control is found even under the wrong
        // parent, and the parent check below then reports it. A missing control ends the whole
        // test, because the lines after it would dereference null.
        auto* w = form->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        // inherits() also accepts a subclass of the named kind.
        EXPECT_TRUE(w->inherits(c.kind));
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        EXPECT_EQ(Caption(w), QString::fromLatin1(c.caption));
        EXPECT_EQ(w->pos(), QPoint(c.left, c.top));
        if (qobject_cast<QLabel*>(w) != nullptr) {
            // A label is sized to its caption: the designed size, or more for a wider face.
            EXPECT_GE(w->width(), c.width);
            EXPECT_GE(w->height(), c.height);
            EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(Caption(w)));
        } else {
            EXPECT_EQ(w->size(), QSize(c.width, c.height));
        }
        // The buttons and spinners start as edit mode sets them, below; no mode disables any
        // other control.
        if (!w->inherits("QAbstractButton") && !w->inherits("QAbstractSpinBox")) {
            EXPECT_TRUE(w->isEnabled());
        }
    }
    EXPECT_EQ(Controls(), DesignedControls().editMode);
}

TEST_F(Window, WindowFrameFontAndColour) {
    EXPECT_EQ(form->objectName(), "mainForm");
    EXPECT_EQ(form->windowTitle(), "Ripplewalk algorithm");
    EXPECT_EQ(form->clientArea->size(), QSize(863, 628));
    // Read before Show(), as a window system may move a window once it is shown.
    EXPECT_EQ(form->pos(), QPoint(242, 189));
    Show();
    // The menu bar sits above the client area and adds to the window's height.
    EXPECT_EQ(form->clientArea->geometry().top(), form->menuBar()->geometry().bottom() + 1);
    // The menu bar's height depends on the font and style, so it is measured instead of being
    // written as a number.
    EXPECT_EQ(form->size(), QSize(863, form->menuBar()->height() + 628));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);

    // family() gives the family that was asked for, so this holds even where Tahoma is not
    // installed and another face is drawn.
    EXPECT_EQ(form->font().family(), "Tahoma");
    // pixelSize() is -1 for a font set in points, so this also requires that the size was set in
    // pixels.
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_EQ(form->btnSetEnd->font().pixelSize(), 11);
    EXPECT_EQ(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
}

TEST_F(Window, MenuBarItems) {
    EXPECT_EQ(form->MainMenu1, form->menuBar());
    // The Lesson menu between the two is the program's own.
    ASSERT_EQ(form->MainMenu1->actions().size(), 3);
    EXPECT_EQ(form->MainMenu1->actions()[0]->text(), "File");
    EXPECT_EQ(form->MainMenu1->actions()[2]->text(), "Help");
    QStringList file;
    // A separator is an action too and would add an empty text to the list, so the comparison also
    // rules out separators in this menu.
    for (QAction* a : form->File1->actions()) {
        file << a->text();
    }
    EXPECT_EQ(file, QStringList({"Open", "Save", "Quit"}));
    ASSERT_EQ(form->Help1->actions().size(), 1);
    EXPECT_EQ(form->Help1->actions()[0]->text(), "About");
}

TEST_F(Window, StartsInEditModeWithEmptyStatusQueueAndTimerOff) {
    EXPECT_TRUE(EditMode);
    EXPECT_EQ(form->statusText(), "");
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 100);
    EXPECT_EQ(QueueViewCount, 0);

    const QAbstractItemModel* grid = form->queueVis->model();
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 40);
    // An empty string and a missing value both read as "" here, so the model may use either for a
    // blank cell.
    for (int column = 0; column < grid->columnCount(); ++column) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(grid->index(row, column).data().toString(), "");
        }
    }
    EXPECT_TRUE(form->queueVis->horizontalHeader()->isHidden());
    EXPECT_TRUE(form->queueVis->verticalHeader()->isHidden());
    EXPECT_EQ(form->queueVis->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(form->queueVis->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->queueVis->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(Window, StatusTextOutlastsMenuHovering) {
    form->btnEditWalls->click();
    // What hovering a menu item sends to its window.
    QStatusTipEvent tip(QString{});
    // By default QMainWindow shows a status tip as a temporary message, which hides the status
    // bar's normal widgets, and an empty tip clears it. Both kinds are sent because the mode text
    // has to survive either one.
    QCoreApplication::sendEvent(form.get(), &tip);
    QStatusTipEvent other(QStringLiteral("Open a field"));
    QCoreApplication::sendEvent(form.get(), &other);
    EXPECT_EQ(form->statusText(), "Edit mode: Wall");
    // isVisibleTo() asks whether the panel would show if the form did, so the test need not show
    // the window.
    EXPECT_TRUE(form->statusPanel->isVisibleTo(form.get()));
}

// Follows the focus chain from the field and notes the expected widgets in the order they first
// turn up. Other widgets in the chain, such as Qt's inner parts, are passed over.
TEST_F(Window, TabOrderFieldThenControlsThenQueue) {
    const std::vector<QWidget*> expected = {
        form->daFieldBox,      form->spinHeight,   form->spinWidth,         form->btnEditWalls,
        form->btnSetStart,     form->btnSetEnd,    form->btnToggleEditMode, form->btnProcessWave,
        form->spinInterval,    form->btnNextStep,  form->btnHilightPath,    form->btnReset,
        form->btnPartialReset, form->btnEditClear, form->queueVis};
    std::vector<QWidget*> seen;
    QWidget* w = form->daFieldBox;
    // The focus chain is a ring, so a control missing from it would never be reached. The step
    // limit ends the walk in that case, and the shorter list then fails the comparison.
    for (int steps = 0; steps < 1000 && seen.size() < expected.size(); ++steps) {
        if (std::find(expected.begin(), expected.end(), w) != expected.end() &&
            std::find(seen.begin(), seen.end(), w) == seen.end()) {
            seen.push_back(w);
        }
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(seen, expected);
}

// What a screen reader reads, through Qt's accessibility interface: the spinners carry their
// labels' words, every other control a name of its own.
TEST_F(Window, EveryControlHasAnAccessibleName) {
    // The names are the bare words: the interval label's caption is "Interval:", but the spinner
    // must answer "Interval" without the colon.
    const std::pair<QWidget*, QString> named[] = {
        {form->spinWidth, "Width"},
        {form->spinHeight, "Height"},
        {form->spinInterval, "Interval"},
        {form->btnProcessWave, "Process Wave"},
        {form->btnHilightPath, "Hilight Path"},
        {form->btnToggleEditMode, "Toggle Edit Mode"},
        {form->queueVis, "Queue"},
    };
    for (const auto& [widget, name] : named) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr) << widget->objectName().toStdString();
        EXPECT_EQ(face->text(QAccessible::Name), name) << widget->objectName().toStdString();
    }
    // Covers controls the table above does not name. Qt::TabFocus is one bit of the policy, so
    // widgets with strong or wheel focus are included as well.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Qt's own parts (a spinner's line edit) speak through the control they belong to.
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(form.get()) &&
            !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).isEmpty())
                << widget->objectName().toStdString();
        }
    }
}

// The directory and the extension are dropped, the first letter becomes a capital and the rest
// small: "C:/Programs/rippleWalk.exe" gives "Ripplewalk".
TEST(ApplicationTitle, ProgramFileNameCapitalised) {
    EXPECT_EQ(TitleFromProgramPath("/usr/bin/ripplewalk"), "Ripplewalk");
    EXPECT_EQ(TitleFromProgramPath("RIPPLEWALK"), "Ripplewalk");
    EXPECT_EQ(TitleFromProgramPath("C:/Programs/rippleWalk.exe"), "Ripplewalk");
    EXPECT_EQ(TitleFromProgramPath("./ui_tests"), "Ui_tests");
}

// The expected caption comes from the test program's own file name, so renaming the ui_tests
// binary means changing it here.
TEST_F(Window, MessagesCarryTheApplicationTitle) {
    form->ShowModalMessage("No valid path exists!");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].caption, "Ui_tests");
    EXPECT_EQ(dialogs->messages[0].text, "No valid path exists!");
}

TEST_F(Window, ModeSwitchSetsControlsStatusAndFlags) {
    EXPECT_EQ(Controls(), DesignedControls().editMode);

    form->btnToggleEditMode->click();
    EXPECT_FALSE(EditMode);
    EXPECT_EQ(Controls(), DesignedControls().viewMode);
    EXPECT_EQ(form->statusText(), "View mode");
    EXPECT_FALSE(form->Timer1->isActive());

    form->btnToggleEditMode->click();
    EXPECT_TRUE(EditMode);
    EXPECT_EQ(Controls(), DesignedControls().editMode);
    EXPECT_EQ(form->statusText(), "Edit mode");
    // One check for four flags: it fails if even one of them is still set.
    EXPECT_FALSE(WaveStarted || WaveRunning || WaveDone || PathShown);
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(Window, EveryModeSwitchPutsTheIntervalBackTo100) {
    form->btnToggleEditMode->click();
    EXPECT_EQ(form->spinInterval->text(), "100");
    form->spinInterval->setValue(250);
    EXPECT_EQ(form->Timer1->interval(), 250);  // the spinner drives the timer

    form->btnToggleEditMode->click();
    // Spinner and timer are checked separately, since resetting one without the other would leave
    // the shown interval different from the real one.
    EXPECT_EQ(form->spinInterval->value(), 100);
    EXPECT_EQ(form->spinInterval->text(), "100");
    EXPECT_EQ(form->Timer1->interval(), 100);

    form->spinInterval->setValue(7);  // disabled, but the handler still follows it
    EXPECT_EQ(form->Timer1->interval(), 7);
    form->btnToggleEditMode->click();
    EXPECT_EQ(form->spinInterval->text(), "100");
    EXPECT_EQ(form->Timer1->interval(), 100);
}

// The spinner clamps to 1 through 10000 before it reports a change, so 0 reaches the timer as 1
// and 20000 as 10000. The switch to view mode comes first because it puts the interval back to
// 100.
TEST_F(Window, IntervalSpinnerBounds) {
    form->btnToggleEditMode->click();
    form->spinInterval->setValue(0);
    EXPECT_EQ(form->spinInterval->value(), 1);
    EXPECT_EQ(form->Timer1->interval(), 1);
    form->spinInterval->setValue(20000);
    EXPECT_EQ(form->spinInterval->value(), 10000);
    EXPECT_EQ(form->Timer1->interval(), 10000);
}

// Edit mode gets back the field it left, size, walls and points, and nothing of a wave:
// neither its numbers, nor the waiting cells in either queue, nor the path or the run flags.
TEST_F(Window, LeavingViewModeKeepsTheFieldAndDropsTheWave) {
    // field is the drawing to load and after is the expected content, one string per row with a
    // space after each number. Walls read -1 and other cells 0, start and end included, so "S.#."
    // becomes "0 0 -1 0 ".
    struct Case {
        const char* name;
        std::vector<std::string> field;
        std::function<void()> inViewMode;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"straight back", {"S.#.", "..#.", "...E"}, [] {}, {"0 0 -1 0 ", "0 0 -1 0 ", "0 0 0 0 "}},
        {"after a finished wave with its path shown",
         {"S.#.", "..#.", "...E"},
         [this] {
             // An ASSERT inside this lambda leaves only the lambda. The failure is recorded, but
             // the rest of the case still runs.
             RunWaveToCompletion();
             TracePath(*form);
             ASSERT_TRUE(PathShown);
             ASSERT_EQ(Controls(), DesignedControls().done);
         },
         {"0 0 -1 0 ", "0 0 -1 0 ", "0 0 0 0 "}},
        {"during a wave",
         {"S...", "....", "...E"},
         [this] {
             SeedWave(*form);
             doTheWave(*form);
             doTheWave(*form);
             // Makes sure cells are really waiting, or the checks for an emptied queue would pass
             // without proving anything.
             ASSERT_GT(QueueViewCount, 2);
         },
         {"0 0 0 0 ", "0 0 0 0 ", "0 0 0 0 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp() once per test, not once per case. Calling it here keeps a case
        // from starting in the state the one before it left behind.
        SetUp();
        LoadField(c.field);
        form->btnToggleEditMode->click();
        c.inViewMode();

        form->btnToggleEditMode->click();
        EXPECT_EQ(FieldWidth, 4);
        EXPECT_EQ(FieldHeight, 3);
        EXPECT_EQ(FieldValues(), c.after);
        EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
        // Coordinates are column first, then row: E is the fourth character of the third row, so
        // (3, 2).
        EXPECT_EQ(EndPoint, (CellCoord{3, 2}));
        EXPECT_FALSE(WaveStarted || WaveRunning || WaveDone || PathShown);
        EXPECT_EQ(QueueViewCount, 0);
        EXPECT_TRUE(QueueIsEmpty());
        // The queue must be back at its first position, not merely empty.
        EXPECT_EQ(CellQueue.tail, 0);
        EXPECT_EQ(form->queueModel->text(0, 0), "");
        EXPECT_EQ(Controls(), DesignedControls().editMode);
    }
}

// The chosen tool is kept, but the status line is not: after the return it reads plain "Edit
// mode", without a tool's name as in "Edit mode: Wall".
TEST_F(Window, ToolSurvivesARoundTripThroughViewMode) {
    form->btnSetEnd->click();
    form->btnToggleEditMode->click();
    form->btnToggleEditMode->click();
    EXPECT_TRUE(EndTool);
    EXPECT_FALSE(WallTool || StartTool);
    EXPECT_EQ(form->statusText(), "Edit mode");
}

// Uses the smallest field with a free cell beside start and end, and checks that the finished wave
// has also stopped the timer.
TEST_F(Window, CompletedWaveLeavesOnlyPathResetAndModeButtons) {
    LoadField({"S.", ".E"});
    form->btnToggleEditMode->click();
    RunWaveToCompletion();
    EXPECT_EQ(Controls(), DesignedControls().done);
    EXPECT_FALSE(form->Timer1->isActive());
}

}  // namespace
