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

#include "application.h"
#include "fieldview.h"
#include "formfixture.h"
#include "path.h"
#include "queue.h"
#include "queuemodel.h"

namespace {

using Window = FormTest;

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

TEST_F(Window, EveryControlAsDesigned) {
    struct Control {
        const char* name;
        const char* kind;
        const char* parent;
        const char* caption;
        int left, top, width, height;
        bool enabled;
    };
    const Control controls[] = {
        {"GroupBox1", "QGroupBox", "clientArea", "Field", 4, 4, 641, 465, true},
        {"daFieldBox", "TFieldView", "GroupBox1", "", 2, 15, 637, 448, true},
        {"GroupBox2", "QGroupBox", "clientArea", "Controls", 648, 4, 209, 465, true},
        {"Label4", "QLabel", "GroupBox2", "Pathfinding Controls", 8, 16, 97, 13, true},
        {"btnProcessWave", "QPushButton", "GroupBox2", "Process Wave", 8, 32, 75, 25, false},
        {"Label5", "QLabel", "GroupBox2", "Interval:", 96, 32, 42, 13, true},
        {"spinInterval", "QSpinBox", "GroupBox2", "", 96, 48, 85, 22, false},
        {"btnNextStep", "QPushButton", "GroupBox2", "Next Step", 8, 64, 75, 25, false},
        {"btnHilightPath", "QPushButton", "GroupBox2", "Hilight Path", 8, 100, 75, 25, false},
        {"btnPartialReset", "QPushButton", "GroupBox2", "Reset", 8, 132, 75, 25, false},
        {"btnReset", "QPushButton", "GroupBox2", "Clear", 8, 164, 75, 25, false},
        {"Label3", "QLabel", "GroupBox2", "Edit Contorls:", 8, 268, 65, 13, true},
        {"btnToggleEditMode", "QPushButton", "GroupBox2", "Toggle Edit Mode", 4, 288, 89, 25, true},
        {"btnEditWalls", "QPushButton", "GroupBox2", "Edit Walls", 4, 320, 89, 25, true},
        {"btnEditClear", "QPushButton", "GroupBox2", "Clear Field", 100, 320, 75, 25, true},
        {"spinWidth", "QSpinBox", "GroupBox2", "", 4, 352, 89, 22, true},
        {"Label1", "QLabel", "GroupBox2", "Width", 96, 356, 28, 13, true},
        {"spinHeight", "QSpinBox", "GroupBox2", "", 4, 376, 89, 22, true},
        {"Label2", "QLabel", "GroupBox2", "Height", 96, 380, 31, 13, true},
        {"btnSetStart", "QPushButton", "GroupBox2", "Set Start", 4, 404, 89, 25, true},
        {"btnSetEnd", "QPushButton", "GroupBox2", "Set End", 4, 432, 89, 25, true},
        {"Queue", "QGroupBox", "clientArea", "Queue", 4, 468, 853, 141, true},
        {"queueVis", "QTableView", "Queue", "", 4, 15, 845, 122, true},
        {"StatusBar1", "QStatusBar", "clientArea", "", 0, 609, 863, 19, true},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        auto* w = form->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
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
        EXPECT_EQ(w->isEnabled(), c.enabled);
    }
}

TEST_F(Window, WindowFrameFontAndColour) {
    EXPECT_EQ(form->objectName(), "mainForm");
    EXPECT_EQ(form->windowTitle(), "Ripplewalk algorithm");
    EXPECT_EQ(form->clientArea->size(), QSize(863, 628));
    EXPECT_EQ(form->pos(), QPoint(242, 189));
    Show();
    // The menu bar sits above the client area and adds to the window's height.
    EXPECT_EQ(form->clientArea->geometry().top(), form->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(form->size(), QSize(863, form->menuBar()->height() + 628));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);

    EXPECT_EQ(form->font().family(), "Tahoma");
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_EQ(form->btnSetEnd->font().pixelSize(), 11);
    EXPECT_EQ(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
}

TEST_F(Window, MenuBarItems) {
    EXPECT_EQ(form->MainMenu1, form->menuBar());
    ASSERT_EQ(form->MainMenu1->actions().size(), 2);
    EXPECT_EQ(form->MainMenu1->actions()[0]->text(), "File");
    EXPECT_EQ(form->MainMenu1->actions()[1]->text(), "Help");
    QStringList file;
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
    QCoreApplication::sendEvent(form.get(), &tip);
    QStatusTipEvent other(QStringLiteral("Open a field"));
    QCoreApplication::sendEvent(form.get(), &other);
    EXPECT_EQ(form->statusText(), "Edit mode: Wall");
    EXPECT_TRUE(form->statusPanel->isVisibleTo(form.get()));
}

TEST_F(Window, TabOrderFieldThenControlsThenQueue) {
    const std::vector<QWidget*> expected = {
        form->daFieldBox,      form->spinHeight,   form->spinWidth,         form->btnEditWalls,
        form->btnSetStart,     form->btnSetEnd,    form->btnToggleEditMode, form->btnProcessWave,
        form->spinInterval,    form->btnNextStep,  form->btnHilightPath,    form->btnReset,
        form->btnPartialReset, form->btnEditClear, form->queueVis};
    std::vector<QWidget*> seen;
    QWidget* w = form->daFieldBox;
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

TEST(ApplicationTitle, ProgramFileNameCapitalised) {
    EXPECT_EQ(TitleFromProgramPath("/usr/bin/ripplewalk"), "Ripplewalk");
    EXPECT_EQ(TitleFromProgramPath("RIPPLEWALK"), "Ripplewalk");
    EXPECT_EQ(TitleFromProgramPath("C:/Programs/rippleWalk.exe"), "Ripplewalk");
    EXPECT_EQ(TitleFromProgramPath("./ui_tests"), "Ui_tests");
}

TEST_F(Window, MessagesCarryTheApplicationTitle) {
    form->ShowModalMessage("No valid path exists!");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].caption, "Ui_tests");
    EXPECT_EQ(dialogs->messages[0].text, "No valid path exists!");
}

// The enabled states of the controls that a mode switch sets.
std::vector<bool> EnabledStates(const TmainForm& f) {
    std::vector<bool> states;
    for (const QWidget* w :
         {static_cast<QWidget*>(f.spinWidth), static_cast<QWidget*>(f.spinHeight),
          static_cast<QWidget*>(f.btnEditWalls), static_cast<QWidget*>(f.btnSetStart),
          static_cast<QWidget*>(f.btnSetEnd), static_cast<QWidget*>(f.btnEditClear),
          static_cast<QWidget*>(f.spinInterval), static_cast<QWidget*>(f.btnProcessWave),
          static_cast<QWidget*>(f.btnNextStep), static_cast<QWidget*>(f.btnReset),
          static_cast<QWidget*>(f.btnPartialReset), static_cast<QWidget*>(f.btnHilightPath),
          static_cast<QWidget*>(f.btnToggleEditMode)}) {
        states.push_back(w->isEnabled());
    }
    return states;
}

//                                  edit controls (6)         interval run (4)    path toggle
const std::vector<bool> EditModeStates = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1};
const std::vector<bool> ViewModeStates = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1};

TEST_F(Window, ModeSwitchSetsControlsStatusAndFlags) {
    EXPECT_EQ(EnabledStates(*form), EditModeStates);

    form->btnToggleEditMode->click();
    EXPECT_FALSE(EditMode);
    EXPECT_EQ(EnabledStates(*form), ViewModeStates);
    EXPECT_EQ(form->statusText(), "View mode");
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->btnProcessWave->text(), "Process Wave");

    form->btnToggleEditMode->click();
    EXPECT_TRUE(EditMode);
    EXPECT_EQ(EnabledStates(*form), EditModeStates);
    EXPECT_EQ(form->statusText(), "Edit mode");
    EXPECT_FALSE(WaveStarted || WaveRunning || WaveDone || PathShown);
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(Window, EveryModeSwitchPutsTheIntervalBackTo100) {
    form->btnToggleEditMode->click();
    EXPECT_EQ(form->spinInterval->text(), "100");
    form->spinInterval->setValue(250);
    EXPECT_EQ(form->Timer1->interval(), 250);  // the spinner drives the timer

    form->btnToggleEditMode->click();
    EXPECT_EQ(form->spinInterval->value(), 100);
    EXPECT_EQ(form->spinInterval->text(), "100");
    EXPECT_EQ(form->Timer1->interval(), 100);

    form->spinInterval->setValue(7);  // disabled, but the handler still follows it
    EXPECT_EQ(form->Timer1->interval(), 7);
    form->btnToggleEditMode->click();
    EXPECT_EQ(form->spinInterval->text(), "100");
    EXPECT_EQ(form->Timer1->interval(), 100);
}

TEST_F(Window, IntervalSpinnerBounds) {
    form->btnToggleEditMode->click();
    form->spinInterval->setValue(0);
    EXPECT_EQ(form->spinInterval->value(), 1);
    EXPECT_EQ(form->Timer1->interval(), 1);
    form->spinInterval->setValue(20000);
    EXPECT_EQ(form->spinInterval->value(), 10000);
    EXPECT_EQ(form->Timer1->interval(), 10000);
}

TEST_F(Window, SwitchingThereAndBackKeepsTheField) {
    LoadField({"S.#.", "..#.", "...E"});
    form->btnToggleEditMode->click();
    form->btnToggleEditMode->click();
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 -1 0 ", "0 0 -1 0 ", "0 0 0 0 "}));
    EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
    EXPECT_EQ(EndPoint, (CellCoord{3, 2}));
    EXPECT_EQ(FieldWidth, 4);
    EXPECT_EQ(FieldHeight, 3);
}

TEST_F(Window, LeavingViewModeAfterAFinishedWaveClearsWaveQueueAndPath) {
    LoadField({"S.#.", "..#.", "...E"});
    form->btnToggleEditMode->click();
    RunWaveToCompletion();
    TracePath(*form);
    ASSERT_TRUE(PathShown);
    ASSERT_TRUE(form->btnHilightPath->isEnabled());

    form->btnToggleEditMode->click();
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 -1 0 ", "0 0 -1 0 ", "0 0 0 0 "}));
    EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
    EXPECT_EQ(EndPoint, (CellCoord{3, 2}));
    EXPECT_FALSE(PathShown);
    EXPECT_FALSE(WaveDone);
    EXPECT_FALSE(form->btnHilightPath->isEnabled());
    EXPECT_EQ(EnabledStates(*form), EditModeStates);
}

TEST_F(Window, LeavingViewModeDuringAWaveEmptiesBothQueues) {
    LoadField({"S...", "....", "...E"});
    form->btnToggleEditMode->click();
    SeedWave(*form);
    doTheWave(*form);
    doTheWave(*form);
    ASSERT_GT(QueueViewCount, 2);

    form->btnToggleEditMode->click();
    EXPECT_EQ(QueueViewCount, 0);
    EXPECT_TRUE(QueueIsEmpty());
    EXPECT_EQ(CellQueue.tail, 0);
    EXPECT_EQ(form->queueModel->text(0, 0), "");
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 0 0 ", "0 0 0 0 ", "0 0 0 0 "}));
    EXPECT_FALSE(WaveStarted);
}

TEST_F(Window, ToolSurvivesARoundTripThroughViewMode) {
    form->btnSetEnd->click();
    form->btnToggleEditMode->click();
    form->btnToggleEditMode->click();
    EXPECT_TRUE(EndTool);
    EXPECT_FALSE(WallTool || StartTool);
    EXPECT_EQ(form->statusText(), "Edit mode");
}

TEST_F(Window, CompletedWaveLeavesOnlyPathResetAndModeButtons) {
    LoadField({"S.", ".E"});
    form->btnToggleEditMode->click();
    RunWaveToCompletion();
    EXPECT_FALSE(form->btnProcessWave->isEnabled());
    EXPECT_EQ(form->btnProcessWave->text(), "Process Wave");
    EXPECT_FALSE(form->btnNextStep->isEnabled());
    EXPECT_TRUE(form->btnHilightPath->isEnabled());
    EXPECT_TRUE(form->btnReset->isEnabled());
    EXPECT_TRUE(form->btnPartialReset->isEnabled());
    EXPECT_TRUE(form->btnToggleEditMode->isEnabled());
    EXPECT_FALSE(form->Timer1->isActive());
}

}  // namespace
