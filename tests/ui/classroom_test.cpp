#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "classroomview.h"
#include "classroomwindow.h"
#include "fieldview.h"
#include "formfixture.h"
#include "practicewindow.h"
#include "readablelook.h"
#include "rules.h"
#include "shownrun.h"
#include "stepswindow.h"
#include "steptext.h"
#include "waverecord.h"
#include "zoomarea.h"

namespace {

class Classroom : public FormTest {
  protected:
    void SetUp() override {
        // Each test starts from a window never placed before, with settings of this process
        // that tests running beside it do not touch.
        static const QTemporaryDir settings;
        ASSERT_TRUE(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk")).clear();
        FormTest::SetUp();
        ShowActive();
    }
    TClassroomWindow& Window() const { return *form->classroom().window(); }
    // F5 in the main window, which opens the Classroom window at a size its tests know.
    void Open() {
        TypeKey(Qt::Key_F5, Qt::NoModifier);
        ASSERT_TRUE(form->classroom().active());
        Window().showNormal();
        Window().resize(1000, 700);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }
    // Types to the Classroom window as a user does once it is the active window.
    void TypeToClassroom(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &Window(), key, modifiers);
        Settle();
    }
    // What the Classroom window's field shows now, as the platform holds it.
    QImage ShownField() const {
        return Window().field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // What its field shows against the engine's state, cell by cell, by the fill inside each
    // cell's corner, beside what a full paint gives: "" when both agree.
    std::string Mirrors() const {
        const QImage shown = ShownField();
        const QImage full = Window().field->picture(Window().field->devicePixelRatioF());
        std::string problems = Difference(shown, full.convertToFormat(QImage::Format_RGB32));
        if (form->daFieldBox->treeShown()) {
            return problems;  // the tree's arrows cross the cells' corners
        }
        const FieldLayout& l = Window().field->cellLayout();
        const FieldColourTable& c = ReadableLook.colours;
        const qreal ratio = shown.devicePixelRatio();
        const qreal side = l.columns[1] - l.columns[0];
        for (int32_t x = 0; x < FieldWidth; ++x) {
            for (int32_t y = 0; y < FieldHeight; ++y) {
                const int32_t v = Field[x][y];
                const CellCoord cell{x, y};
                const QRgb expected = cell == EndPoint     ? c.end
                                      : cell == StartPoint ? c.start
                                      : v == -1            ? c.wall
                                      : v > 0              ? c.numbered
                                                           : qRgb(255, 255, 255);
                // Inside any ring that picks the cell out and the path's frame, clear of its
                // number and of the path's line, which may cross the cell's corners and middle.
                const QPoint at =
                    (l.cellRect(x, y).topLeft() + QPoint(12, static_cast<int>(side / 2) - 16)) *
                    ratio;
                if ((shown.pixel(at) & 0xffffff) != (expected & 0xffffff)) {
                    problems += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        return problems;
    }
    // The cells of the field that show `colour` somewhere inside them, as the platform holds it.
    std::vector<CellCoord> CellsShowing(QRgb colour) const {
        const QImage shown = ShownField();
        const FieldLayout& l = Window().field->cellLayout();
        const qreal ratio = shown.devicePixelRatio();
        std::vector<CellCoord> cells;
        for (int32_t x = 0; x < FieldWidth; ++x) {
            for (int32_t y = 0; y < FieldHeight; ++y) {
                const QRect r = l.cellRect(x, y);
                if (CountPixels(shown, colour,
                                QRect((QPointF(r.topLeft()) * ratio).toPoint(),
                                      (QSizeF(r.size()) * ratio).toSize())) > 0) {
                    cells.push_back({x, y});
                }
            }
        }
        return cells;
    }
    static std::string Plain(const QLabel* label) {
        return label->text().replace(QChar(0xa0), u' ').toStdString();
    }
    // The step the step line tells, or -1 when it tells none.
    int32_t ToldStep() const {
        const std::string line = Plain(Window().stepLine);
        return line.rfind("Step ", 0) == 0 ? std::stoi(line.substr(5)) : -1;
    }
    // "" when the rings, the queue list and the words all tell the step the step line tells.
    std::string OneStepShown() const {
        const int32_t told = ToldStep();
        const WaveStepFacts step = RecordedStep(told);
        std::vector<CellCoord> taken;
        std::vector<CellCoord> numbered;
        if (step.kind == WaveStepFacts::Kind::Seeding) {
            numbered.push_back(step.cell);
        } else if (step.kind == WaveStepFacts::Kind::Took) {
            taken.push_back(step.cell);
            for (const NeighbourFact& n : step.neighbours) {
                if (n.found == NeighbourFound::Queued) {
                    numbered.push_back(n.cell);
                }
            }
        }
        std::sort(numbered.begin(), numbered.end(), [](CellCoord a, CellCoord b) {
            return std::pair(a.x, a.y) < std::pair(b.x, b.y);
        });
        std::string problems;
        if (CellsShowing(TakenRingColour) != taken) {
            problems += " the ring of the cell taken;";
        }
        if (CellsShowing(NumberedRingColour) != numbered) {
            problems += " the rings of the cells numbered;";
        }
        const std::string list = Plain(Window().queueList);
        if (!taken.empty() &&
            list.find("taken " + CellWords(taken[0]).toStdString()) == std::string::npos) {
            problems += " the queue list's cell taken;";
        }
        if (Window().queueList->text().count(QStringLiteral("#009e73")) !=
            static_cast<qsizetype>(numbered.size())) {
            problems += " the queue list's cells numbered;";
        }
        const QString words = told < 0 ? QString() : StepWords(step);
        if (Window().words->text() != words) {
            problems += " the words;";
        }
        return problems.empty() ? "" : "step " + std::to_string(told) + ":" + problems;
    }
};

TEST_F(Classroom, F5OpensAndClosesFromEitherWindowInBothModes) {
    EXPECT_EQ(form->classroom().window(), nullptr);
    // Edit mode.
    Open();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle(), "Classroom");
    TypeToClassroom(Qt::Key_F5);
    EXPECT_FALSE(form->classroom().active());
    EXPECT_FALSE(Window().isVisible());

    // View mode, and Escape only leaves full screen: F5 or the close button closes.
    Perform("E");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Open();
    TypeToClassroom(Qt::Key_F11);
    EXPECT_TRUE(Window().isFullScreen());
    TypeToClassroom(Qt::Key_F11);
    EXPECT_FALSE(Window().isFullScreen());
    TypeToClassroom(Qt::Key_F11);
    TypeToClassroom(Qt::Key_Escape);
    EXPECT_FALSE(Window().isFullScreen());
    TypeToClassroom(Qt::Key_Escape);
    EXPECT_TRUE(Window().isVisible());
    Window().close();
    EXPECT_FALSE(form->classroom().active());
}

// Every change made in the main window shows in the Classroom window at once, drawn only
// where it changed and yet as a full paint would draw it.
TEST_F(Classroom, MirrorsEditsStepsStepsBackOpenResetAndPaste) {
    LoadField({"S....", ".#...", "...#E", "....."});
    Open();
    EXPECT_EQ(Mirrors(), "");

    struct Action {
        const char* name;
        std::function<void()> act;
    };
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("other.txt"));
    std::ofstream(file.toStdString(), std::ios::binary)
        << Lines({"4 3", "0 0 0 0 ", "-1 -1 0 0 ", "0 0 0 0 ", "3 0", "0 2"});
    const std::vector<Action> actions = {
        {"a wall drawn", [&] { Perform("W"), PressCell(2, 0); }},
        {"the start moved",
         [&] {
             Perform("W");
             Press(form->btnSetStart);
             PressCell(0, 3);
         }},
        {"view mode and a step", [&] { Perform("EN"); }},
        {"more steps", [&] { Perform("NNNN"); }},
        {"a step back", [&] { TypeKey(Qt::Key_Z, Qt::ControlModifier); }},
        {"ticks", [&] { Perform("PTTTT"); }},
        {"Reset", [&] { Perform("PR"); }},
        {"a run and its path",
         [&] {
             Perform("P");
             while (!WaveDone) {
                 Tick();
             }
             Perform("H");
         }},
        {"the path taken back", [&] { TypeKey(Qt::Key_Z, Qt::ControlModifier); }},
        {"Open", [&] { form->runHandler([&] { form->OpenFieldFile(file); }); }},
        {"paste",
         [&] {
             QGuiApplication::clipboard()->setText(
                 QString::fromStdString(Lines({"2 2", "0 -1 ", "0 0 ", "0 0", "1 1"})));
             TypeKey(Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.name);
        const QImage before = ShownField();
        a.act();
        // Without running the event loop: the repaint came with the change.
        EXPECT_EQ(Mirrors(), "");
        EXPECT_NE(Difference(before, ShownField()), "");
        Settle();
    }
    EXPECT_EQ(FieldWidth, 2);  // the paste went through
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Classroom, KeysStepRunGoBackAndToTheEnd) {
    LoadField({"S...", "..#.", "...E"});
    Perform("E");
    Open();

    TypeToClassroom(Qt::Key_Space);  // seeds
    EXPECT_EQ(CurrentRecordedStep(), 0);
    const int32_t last = WholeRunStepCount() - 1;
    TypeToClassroom(Qt::Key_Space);
    TypeToClassroom(Qt::Key_Space);
    EXPECT_EQ(CurrentRecordedStep(), 2);
    // The main window's keys work here: Ctrl+Z takes a step back, F3 shows the tree.
    TypeToClassroom(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CurrentRecordedStep(), 1);
    TypeToClassroom(Qt::Key_F3);
    EXPECT_TRUE(form->daFieldBox->treeShown());
    EXPECT_EQ(Mirrors(), "");

    TypeToClassroom(Qt::Key_End);
    EXPECT_TRUE(WaveDone);
    EXPECT_EQ(CurrentRecordedStep(), last);
    EXPECT_EQ(Mirrors(), "");
    TypeToClassroom(Qt::Key_Home);
    EXPECT_EQ(CurrentRecordedStep(), 0);
    EXPECT_FALSE(WaveDone);
    EXPECT_EQ(Mirrors(), "");

    // Enter as Process Wave: resumes, then pauses; End from a running wave goes to the end.
    TypeToClassroom(Qt::Key_Return);
    EXPECT_TRUE(WaveRunning);
    TypeToClassroom(Qt::Key_Enter);
    EXPECT_FALSE(WaveRunning);
    EXPECT_EQ(form->btnProcessWave->text(), "Process Wave");
    TypeToClassroom(Qt::Key_Return);
    TypeToClassroom(Qt::Key_End);
    EXPECT_FALSE(WaveRunning);
    EXPECT_TRUE(WaveDone);
    EXPECT_EQ(Controls(), DesignedControls().done);

    // From idle, End seeds first.
    Perform("EE");
    TypeToClassroom(Qt::Key_End);
    EXPECT_EQ(CurrentRecordedStep(), last);
}

// The footer's keys work in edit mode too: each first enters view mode, as Toggle Edit Mode
// does, then does what it does there. Home has no wave to go back to, and redoes no edit.
TEST_F(Classroom, TheWavesKeysInEditModeEnterViewModeFirst) {
    constexpr int32_t Last = -2;  // the whole run's last step
    struct Case {
        const char* name;
        Qt::Key key;
        int32_t step;  // where the run stands after the key
        bool running;
    };
    const Case cases[] = {
        {"Space", Qt::Key_Space, 0, false}, {"Return", Qt::Key_Return, 0, true},
        {"Enter", Qt::Key_Enter, 0, true},  {"End", Qt::Key_End, Last, false},
        {"Home", Qt::Key_Home, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LoadField({"S..", "...", "..E"});
        // An edit undone, which a wrong key could redo.
        Perform("W");
        PressCell(1, 1);
        TypeKey(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(form->history().canRedo());
        const auto cells = FieldValues();
        Open();

        TypeToClassroom(c.key);
        EXPECT_FALSE(EditMode);
        EXPECT_EQ(form->statusText(), "View mode");
        // A timed run may have taken a step already.
        EXPECT_EQ(WaveRunning, c.running);
        if (c.running) {
            EXPECT_GE(CurrentRecordedStep(), c.step);
        } else {
            EXPECT_EQ(CurrentRecordedStep(), c.step == Last ? WholeRunStepCount() - 1 : c.step);
        }
        EXPECT_NE(Field[1][1], -1);  // the undone wall stays undone
        EXPECT_TRUE(form->history().canRedo());
        if (c.running) {
            Perform("P");
        }
        Perform("E");
        EXPECT_EQ(FieldValues(), cells);
    }
}

// As in the main window: the keyboard cell's frame shows after an arrow key, not when the
// window opens with the focus in the field, and a click hides it again.
TEST_F(Classroom, TheKeyboardFrameShowsOnlyWhileTheKeyboardIsUsed) {
    LoadField({"S..", "...", "..E"});
    Perform("E");
    Open();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    TClassroomView& field = *Window().field;
    ASSERT_TRUE(field.hasFocus());
    const auto framed = [&] {
        const QImage shown = ShownField();
        const QRect cell = field.cellLayout().cellRect(field.cursorCell().x, field.cursorCell().y);
        const qreal ratio = shown.devicePixelRatio();
        return CountPixels(shown, ReadableLook.colours.cursor,
                           QRect(cell.topLeft() * ratio, cell.size() * ratio)) > 0;
    };
    EXPECT_FALSE(framed());
    const QRect middle = field.cellLayout().cellRect(1, 1);
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, middle.center());
    Settle();
    EXPECT_EQ(field.cursorCell(), (CellCoord{1, 1}));
    EXPECT_FALSE(framed());
    TypeToClassroom(Qt::Key_Right);
    EXPECT_EQ(field.cursorCell(), (CellCoord{2, 1}));
    EXPECT_TRUE(framed());
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, middle.center());
    Settle();
    EXPECT_FALSE(framed());
    EXPECT_EQ(Mirrors(), "");
}

TEST_F(Classroom, StepLineQueueListAndWordsFollowTheRun) {
    LoadField({"S..", "...", "..E"});
    Perform("E");
    Open();
    const auto text = [](const QLabel* label) {
        return label->text().replace(QChar(0xa0), u' ').toStdString();
    };
    EXPECT_EQ(text(Window().stepLine),
              "No wave yet: Space takes the first step, Enter runs the wave");
    TypeToClassroom(Qt::Key_Space);
    TypeToClassroom(Qt::Key_Space);
    const int32_t last = WholeRunStepCount() - 1;
    EXPECT_EQ(text(Window().stepLine),
              "Step 1 of " + std::to_string(last) + " · wave number 1 · 3 cells waiting");
    // The cell taken, then the three it numbered, each marked as in the field.
    const std::string list = text(Window().queueList);
    for (const char* entry : {"taken (0, 0)", "1. (0, 1)", "2. (1, 0)", "3. (1, 1)"}) {
        EXPECT_NE(list.find(entry), std::string::npos) << entry << " in " << list;
    }
    EXPECT_EQ(Window().queueList->text().count(QStringLiteral("#009e73")), 3);
    EXPECT_EQ(Window().queueList->text().count(QStringLiteral("#cc79a7")), 1);
    EXPECT_EQ(text(Window().words).rfind("Step 1 took (0, 0), which holds 1", 0), 0U)
        << text(Window().words);

    // A screen reader hears the keyboard's cell with the step line.
    TypeToClassroom(Qt::Key_Right);
    const std::string description = Window().field->accessibleDescription().toStdString();
    EXPECT_EQ(description.rfind("Cursor on (1, 0): wave number 2, from (0, 0). Step 1 of", 0), 0U)
        << description;

    TypeToClassroom(Qt::Key_End);
    EXPECT_EQ(text(Window().stepLine), "Step " + std::to_string(last) + " of " +
                                           std::to_string(last) +
                                           " · the queue is empty: the wave is done");
}

// At every moment of a timed run the window tells one step: the rings on the field, the step
// line, the queue list and the words. At 100 ms that is each step as it is made; at 1 ms the
// texts and the rings follow together, a few times a second.
TEST_F(Classroom, RingsAndTextsTellOneStepDuringATimedRun) {
    LoadField({"S.....", "......", "..##..", ".....E"});
    Perform("E");
    Open();
    for (const int interval : {100, 1}) {
        SCOPED_TRACE(interval);
        form->spinInterval->setValue(interval);
        Perform("P");
        form->Timer1->stop();  // the test's own ticks only
        for (int tick = 0; tick < 6; ++tick) {
            Tick();
            Settle();
            EXPECT_EQ(OneStepShown(), "") << "tick " << tick;
            if (interval == 100) {
                EXPECT_EQ(ToldStep(), CurrentRecordedStep());
            }
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return ToldStep() == CurrentRecordedStep(); }));
        ASSERT_EQ(ToldStep(), CurrentRecordedStep());
        EXPECT_EQ(OneStepShown(), "");
        Perform("PR");
        Settle();
    }
}

// A trace that finds no path says so here as well as in the main window's box: while the box
// is up, and until the run moves on.
TEST_F(Classroom, SaysThatNoValidPathExists) {
    LoadField({"S.#..", "..#.E", "..#.."});
    Perform("E");
    Open();
    // The visible lines of the window that say `text`.
    const auto saying = [this](const std::string& text) {
        std::vector<std::string> lines;
        for (const QLabel* label : Window().findChildren<QLabel*>()) {
            if (label->isVisible() && Plain(label).find(text) != std::string::npos) {
                lines.push_back(label->objectName().toStdString());
            }
        }
        return lines;
    };
    const std::string noPath = "No valid path exists!";
    Perform("P");
    while (!WaveDone) {
        Tick();
    }
    Settle();
    const std::string done = Plain(Window().stepLine);
    EXPECT_NE(done.find("the wave is done"), std::string::npos) << done;
    EXPECT_TRUE(saying(noPath).empty());

    std::vector<std::string> withTheBox;
    dialogs->whileMessageShown = [&] { withTheBox = saying(noPath); };
    Perform("H");
    ASSERT_EQ(dialogs->messages.size(), 1U);
    EXPECT_EQ(dialogs->messages[0].text.toStdString(), noPath);
    EXPECT_EQ(withTheBox.size(), 1U);
    Settle();
    // In a line of its own: the step line keeps its words.
    EXPECT_EQ(saying(noPath), std::vector<std::string>{"notice"});
    EXPECT_EQ(Plain(Window().stepLine), done);
    EXPECT_NE(Window().field->accessibleDescription().indexOf(QString::fromStdString(noPath)), -1);

    // Reset moves the run on: the notice goes.
    Perform("R");
    Settle();
    EXPECT_TRUE(saying(noPath).empty());
}

// The queue list answers its heights from memory between changes of its text; each answer must
// still be the one a plain label with its text, font and width gives.
TEST_F(Classroom, QueueListHeightsFollowItsTextAndFont) {
    LoadField({"..........", "..........", "....S.....", "..........", "..........", "..........",
               "..........", ".........E"});
    Perform("E");
    Open();
    const auto plainHeight = [this](int width) {
        const QLabel* list = Window().queueList;
        QLabel plain;
        plain.setTextFormat(list->textFormat());
        plain.setWordWrap(true);
        plain.setAlignment(list->alignment());
        plain.setFont(list->font());
        plain.setText(list->text());
        return plain.heightForWidth(width);
    };
    const std::vector<int> widths = {60, 140, 300};
    std::vector<int> seen;
    for (int step = 0; step < 6; ++step) {
        TypeToClassroom(Qt::Key_Space);
        for (const int width : widths) {
            EXPECT_EQ(Window().queueList->heightForWidth(width), plainHeight(width))
                << "step " << step << ", width " << width;
        }
        seen.push_back(Window().queueList->heightForWidth(widths.front()));
    }
    // The steps changed the list's height, so a stale answer would have shown.
    EXPECT_NE(seen.front(), seen.back());
    // A larger window sets larger texts.
    const int before = Window().queueList->heightForWidth(widths.back());
    Window().resize(1600, 1200);
    Settle();
    EXPECT_NE(Window().queueList->heightForWidth(widths.back()), before);
    EXPECT_EQ(Window().queueList->heightForWidth(widths.back()), plainHeight(widths.back()));
}

TEST_F(Classroom, CopiesItsOwnPictureAndRemembersItsPlace) {
    LoadField({"S.#", "..E"});
    Perform("EN");
    Open();
    QGuiApplication::clipboard()->clear();
    TypeToClassroom(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage copied = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(Difference(copied.convertToFormat(QImage::Format_RGB32),
                         Window()
                             .field->picture(Window().field->devicePixelRatioF())
                             .convertToFormat(QImage::Format_RGB32)),
              "");
    EXPECT_TRUE(data->text().startsWith("3 2"));

    // Closed at one size, opened again by another main window at the same size.
    Window().resize(900, 650);
    Settle();
    TypeToClassroom(Qt::Key_F5);
    form.reset();
    dialogs = nullptr;
    form = std::make_unique<TmainForm>();
    ShowActive();
    TypeKey(Qt::Key_F5, Qt::NoModifier);
    ASSERT_TRUE(form->classroom().active());
    EXPECT_EQ(Window().size(), QSize(900, 650));
}

// While Practice asks about the 4 rule, the window shows that rule's run, its field cell by
// cell and its step line naming the rule; under 8 it shows the main run as without Practice.
TEST_F(Classroom, ShowsAndNamesTheRulePracticeAsksAbout) {
    LoadField({"...", ".S.", "..E"});
    Perform("E");
    TypeKey(Qt::Key_F2, Qt::NoModifier);
    TPractice& practice = form->practice();
    ASSERT_TRUE(practice.active());
    Open();
    TypeToClassroom(Qt::Key_Space);
    TypeToClassroom(Qt::Key_Space);
    const auto text = [](const QLabel* label) {
        return label->text().replace(QChar(0xa0), u' ').toStdString();
    };
    const std::string eight = "Step 1 of 10 · wave number 1 · 8 cells waiting";
    EXPECT_EQ(text(Window().stepLine), eight);
    EXPECT_EQ(Mirrors(), "");

    practice.window()->ruleChoices[1].second->setChecked(true);
    ASSERT_EQ(practice.rule().id, RuleId::Four);
    Settle();
    EXPECT_EQ(text(Window().stepLine), "Rule 4 · Step 1 of 10 · wave number 1 · 4 cells waiting");
    EXPECT_EQ(Window().queueList->text().count(QStringLiteral("#009e73")), 4);
    EXPECT_EQ(text(Window().words), StepWords(practice.taughtRun()->recordedStep(1),
                                              *practice.taughtRun(), RuleById(RuleId::Four))
                                        .replace(QChar(0xa0), u' ')
                                        .toStdString());
    // The field is the 4 rule's: the start's diagonal neighbours are free in it.
    ASSERT_EQ(Field[0][0], 2);
    {
        const ShownRun taught(practice.taughtRun());
        EXPECT_EQ(Field[0][0], 0);
        EXPECT_EQ(Mirrors(), "");
    }
    // The next step follows in both.
    TypeToClassroom(Qt::Key_Space);
    EXPECT_EQ(text(Window().stepLine), "Rule 4 · Step 2 of 10 · wave number 2 · 5 cells waiting");
    {
        const ShownRun taught(practice.taughtRun());
        EXPECT_EQ(Mirrors(), "");
    }

    practice.window()->ruleChoices[0].second->setChecked(true);
    Settle();
    EXPECT_EQ(text(Window().stepLine), "Step 2 of 10 · wave number 2 · 7 cells waiting");
    EXPECT_EQ(Mirrors(), "");
    // Closing Practice under 4 brings the main run back too.
    practice.window()->ruleChoices[1].second->setChecked(true);
    Settle();
    ASSERT_NE(text(Window().stepLine), "Step 2 of 10 · wave number 2 · 7 cells waiting");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TypeKey(Qt::Key_F2, Qt::NoModifier);
    ASSERT_FALSE(practice.active());
    Settle();
    EXPECT_EQ(text(Window().stepLine), "Step 2 of 10 · wave number 2 · 7 cells waiting");
    EXPECT_EQ(Mirrors(), "");
}

// P shows the pseudo-code beside the field, large, lit as the Steps window lights it for the
// same step, and hides it again; the footer names the key.
TEST_F(Classroom, PShowsThePseudoCodeLitAsTheStepsWindowLightsIt) {
    LoadField({"S...", "..#.", "...E"});
    Perform("E");
    Open();
    EXPECT_TRUE(Window().keys->text().contains(QStringLiteral("P: ")));
    EXPECT_FALSE(Window().code->isVisible());
    const int fieldWidth = Window().field->width();

    TypeToClassroom(Qt::Key_P);
    ASSERT_TRUE(Window().code->isVisible());
    Settle();
    EXPECT_LT(Window().field->width(), fieldWidth);  // beside the field, which makes room
    // Large on a projector's screen: about as high as the window's texts.
    Window().resize(1600, 1000);
    Settle();
    EXPECT_GE(QFontInfo(Window().code->font()).pixelSize(),
              QFontInfo(Window().words->font()).pixelSize() * 3 / 4);
    TypeKey(Qt::Key_F4, Qt::NoModifier);
    ASSERT_TRUE(form->steps().active());
    const TStepsWindow& steps = *form->steps().window();
    const auto shownLines = [&] {
        // The label's lines as a reader sees them, without the markup.
        QTextDocument document;
        document.setHtml(Window().code->text());
        return document.toPlainText().replace(QChar(0xa0), u' ');
    };
    const NamedRule& rule = RuleById(RuleId::Eight);
    for (const int presses : {1, 2, 3}) {
        SCOPED_TRACE(presses);
        TypeToClassroom(Qt::Key_Space);
        EXPECT_EQ(Window().litCode().lit, steps.litLines());
        EXPECT_EQ(Window().litCode().current, steps.currentLine());
        EXPECT_GE(Window().litCode().current, 0);
        const QStringList lines = shownLines().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), CodeLineCount);
        for (int i = 0; i < CodeLineCount; ++i) {
            const QString mark =
                i == steps.currentLine() ? QStringLiteral("\u25b6 ") : QStringLiteral("  ");
            EXPECT_EQ(lines[i].trimmed(), (mark + RuleCodeLine(i, rule)).trimmed()) << i;
        }
    }
    // The path's trace lights the trace's lines, here as there.
    TypeToClassroom(Qt::Key_End);
    Perform("H");
    Settle();
    EXPECT_EQ(Window().litCode().lit, steps.litLines());
    EXPECT_EQ(Window().litCode().current, static_cast<int>(CodeLine::TraceStep));

    TypeToClassroom(Qt::Key_P);
    EXPECT_FALSE(Window().code->isVisible());
}

}  // namespace

namespace {

// An open `side` x `side` field, the start in the middle (or at `start`) and the end in a
// corner.
void LoadOpenField(int side, CellCoord start = {-1, -1}) {
    std::vector<std::string> rows(static_cast<std::size_t>(side), std::string(side, '.'));
    start = start.x < 0 ? CellCoord{side / 2, side / 2} : start;
    rows[start.y][start.x] = 'S';
    rows[side - 1][side - 1] = 'E';
    LoadField(rows);
}

int CellSide(const TClassroomView& field) {
    const FieldLayout& l = field.cellLayout();
    return l.columns[1] - l.columns[0];
}

// How many pixel rows of `cell` hold ink of its number: dark pixels inside its outline.
int InkRows(const QImage& image, QRect cell) {
    int first = -1;
    int last = -1;
    for (int y = cell.top() + 2; y <= cell.bottom() - 2; ++y) {
        for (int x = cell.left() + 2; x <= cell.right() - 2; ++x) {
            if (qGray(image.pixel(x, y)) < 64) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

}  // namespace

// +, - and F step the cells' size up, down and back to the field fitted to the window, and
// the main window's field stays as it was.
TEST_F(Classroom, ZoomsInAndOutAndFits) {
    LoadOpenField(50);
    Perform("EN");
    Open();
    const QImage mainBefore = form->daFieldBox->grab().toImage();
    TZoomArea& zoom = *Window().zoom;
    TClassroomView& field = *Window().field;
    const int fitted = CellSide(field);
    EXPECT_EQ(field.size(), zoom.viewport()->size());
    EXPECT_TRUE(zoom.fitted());

    std::vector<int> sides{fitted};
    for (int i = 0; i < 3; ++i) {
        TypeToClassroom(Qt::Key_Plus);
        sides.push_back(CellSide(field));
        EXPECT_GT(sides.back(), sides[sides.size() - 2]) << "step " << i;
    }
    EXPECT_GT(field.width(), zoom.viewport()->width());
    TypeToClassroom(Qt::Key_Minus);
    EXPECT_EQ(CellSide(field), sides[2]);
    TypeToClassroom(Qt::Key_F);
    EXPECT_TRUE(zoom.fitted());
    EXPECT_EQ(CellSide(field), fitted);
    EXPECT_EQ(field.size(), zoom.viewport()->size());
    // Down from the lowest step is the fitted field again, never a smaller one.
    TypeToClassroom(Qt::Key_Plus);
    TypeToClassroom(Qt::Key_Minus);
    TypeToClassroom(Qt::Key_Minus);
    EXPECT_TRUE(zoom.fitted());
    EXPECT_EQ(CellSide(field), fitted);

    // The wheel zooms about the pointer, with or without Ctrl: the cell under it stays there.
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
        const QPoint at(zoom.viewport()->width() / 4, zoom.viewport()->height() / 3);
        const CellCoord under = field.CellContaining(at.x(), at.y());
        QWheelEvent up(QPointF(at), QPointF(zoom.viewport()->mapToGlobal(at)), QPoint(),
                       QPoint(0, 120), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(zoom.viewport(), &up);
        EXPECT_FALSE(zoom.fitted());
        const QPoint inField = at + zoom.shownPart().topLeft();
        const CellCoord now = field.CellContaining(inField.x(), inField.y());
        EXPECT_LE(std::abs(now.x - under.x), 1);
        EXPECT_LE(std::abs(now.y - under.y), 1);
        QWheelEvent down(QPointF(at), QPointF(zoom.viewport()->mapToGlobal(at)), QPoint(),
                         QPoint(0, -120 * 8), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(zoom.viewport(), &down);
        EXPECT_TRUE(zoom.fitted());
    }
    EXPECT_EQ(form->daFieldBox->grab().toImage(), mainBefore);
}

// At the step that asks for 24 pixels the digits stand at least that high on the screen, on
// a 50 x 50 field at 1920 x 1080, and still once the numbers have two digits.
TEST_F(Classroom, KeepsTheDigitsAsHighAsAsked) {
    LoadOpenField(50);
    Perform("E");
    Open();
    Window().resize(1920, 1080);
    Settle();
    TZoomArea& zoom = *Window().zoom;
    TClassroomView& field = *Window().field;
    TypeToClassroom(Qt::Key_Space);
    TypeToClassroom(Qt::Key_Space);
    while (zoom.zoomDigits() < 24) {
        const int before = zoom.zoomDigits();
        TypeToClassroom(Qt::Key_Plus);
        ASSERT_GT(zoom.zoomDigits(), before);
    }
    ASSERT_EQ(zoom.zoomDigits(), 24);
    const auto inkOf = [&](CellCoord cell) {
        const QImage shown = field.grab().toImage();
        return InkRows(shown, field.cellLayout().cellRect(cell.x, cell.y));
    };
    const CellCoord start = StartPoint;
    EXPECT_GE(inkOf({start.x + 1, start.y}), 24);  // holds 2
    const int oneDigit = CellSide(field);
    TypeToClassroom(Qt::Key_End);
    ASSERT_GE(WidestNumberLength(), 2);
    EXPECT_GT(CellSide(field), oneDigit);
    EXPECT_GE(inkOf({start.x + 12, start.y}), 24);  // holds 13
    // Fitted, the same field's digits are far smaller: the zoom is what makes them readable.
    TypeToClassroom(Qt::Key_F);
    EXPECT_LT(inkOf({start.x + 12, start.y}), 24);
}

// Dragging the field moves it; a click without a move still names the cell.
TEST_F(Classroom, DraggingPansTheZoomedField) {
    LoadOpenField(50);
    Perform("EN");
    Open();
    TZoomArea& zoom = *Window().zoom;
    TClassroomView& field = *Window().field;
    for (int i = 0; i < 4; ++i) {
        TypeToClassroom(Qt::Key_Plus);
    }
    const QPoint before = zoom.shownPart().topLeft();
    ASSERT_GT(zoom.horizontalScrollBar()->maximum(), 200);
    const QPoint from = field.mapFrom(zoom.viewport(), zoom.viewport()->rect().center());
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(field.mapToGlobal(at)), Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(&field, &event);
    };
    const QPoint pressed = field.mapToGlobal(from);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // The field moves with the pointer, so each move is told where the pointer is on it now.
    const QPoint by(-120, -70);
    for (int k = 1; k <= 4; ++k) {
        const QPoint global = pressed + by * k / 4;
        const QPoint local = field.mapFromGlobal(global);
        QMouseEvent event(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &event);
        EXPECT_TRUE(zoom.dragging());
    }
    send(QEvent::MouseButtonRelease, field.mapFromGlobal(pressed + by), {});
    EXPECT_EQ(zoom.shownPart().topLeft(), before - by);
    EXPECT_FALSE(zoom.dragging());

    const QPoint click = field.mapFrom(zoom.viewport(), QPoint(40, 40));
    const CellCoord cell = field.CellContaining(click.x(), click.y());
    ASSERT_TRUE(areValidCoords(cell.x, cell.y));
    send(QEvent::MouseButtonPress, click, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, click, {});
    EXPECT_EQ(field.cursorCell(), cell);
    EXPECT_EQ(zoom.shownPart().topLeft(), before - by);
}

// Zoomed, the cells each step numbers stay in view through a run. The view moves only now
// and then while the wave's front fits in it, and never creeps: each move is a large one,
// also once the front has outgrown the view. The arrow keys keep the cursor in view.
TEST_F(Classroom, FollowsTheWavesFrontAndTheCursor) {
    LoadOpenField(50, {12, 10});
    Perform("E");
    Open();
    Window().resize(1920, 1080);
    Settle();
    TZoomArea& zoom = *Window().zoom;
    TClassroomView& field = *Window().field;
    while (zoom.zoomDigits() < 24) {
        TypeToClassroom(Qt::Key_Plus);
    }
    constexpr int Steps = 1200;
    int whileItFits = 0;
    int moves = 0;
    int small = 0;
    QPoint place = zoom.shownPart().topLeft();
    for (int step = 0; step < Steps; ++step) {
        Window().nextStepAction->trigger();
        Settle();
        const StepRings rings = RingsOf(RecordedStep(CurrentRecordedStep()));
        const QRect shown = zoom.shownPart();
        QRect front;
        for (int32_t i = CellQueue.head; i < CellQueue.tail; ++i) {
            front |= field.cellLayout().cellRect(CellQueue.items[i].x, CellQueue.items[i].y);
        }
        for (const CellCoord c : rings.numbered) {
            ASSERT_TRUE(shown.contains(field.cellLayout().cellRect(c.x, c.y)))
                << "step " << CurrentRecordedStep() << " cell (" << c.x << ", " << c.y << ")";
        }
        if (shown.topLeft() != place) {
            const QPoint by = shown.topLeft() - place;
            small += std::abs(by.x()) < shown.width() / 5 && std::abs(by.y()) < shown.height() / 5
                         ? 1
                         : 0;
            place = shown.topLeft();
            ++moves;
            whileItFits +=
                front.width() < shown.width() * 3 / 4 && front.height() < shown.height() * 3 / 4
                    ? 1
                    : 0;
        }
    }
    EXPECT_GT(moves, 2);  // it did follow
    EXPECT_GT(whileItFits, 0);
    EXPECT_LE(whileItFits, 6);
    EXPECT_LE(small, 3) << "of " << moves << " moves";

    // Zoomed again by the keys, the view shows the front at once.
    TypeToClassroom(Qt::Key_F);
    while (zoom.zoomDigits() < 32) {
        TypeToClassroom(Qt::Key_Plus);
    }
    for (const CellCoord c : RingsOf(RecordedStep(CurrentRecordedStep())).numbered) {
        EXPECT_TRUE(zoom.shownPart().contains(field.cellLayout().cellRect(c.x, c.y)))
            << "cell (" << c.x << ", " << c.y << ")";
    }

    TypeToClassroom(Qt::Key_Home);
    for (int i = 0; i < 45; ++i) {
        TypeToClassroom(Qt::Key_Right);
        TypeToClassroom(Qt::Key_Down);
        const CellCoord c = field.cursorCell();
        ASSERT_TRUE(zoom.shownPart().contains(field.cellLayout().cellRect(c.x, c.y)))
            << "cursor (" << c.x << ", " << c.y << ")";
    }
}

// Ctrl+C copies the whole field as it shows fitted, however it is zoomed.
TEST_F(Classroom, CopiesTheWholeFieldWhenZoomed) {
    LoadOpenField(20);
    Perform("ENNN");
    Open();
    const auto copied = [&] {
        QGuiApplication::clipboard()->clear();
        TypeToClassroom(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data != nullptr && data->hasImage()
                   ? qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32)
                   : QImage();
    };
    const QImage fitted = copied();
    ASSERT_FALSE(fitted.isNull());
    TypeToClassroom(Qt::Key_Plus);
    TypeToClassroom(Qt::Key_Plus);
    ASSERT_FALSE(Window().zoom->fitted());
    EXPECT_EQ(Difference(copied(), fitted), "");
}

namespace {

// The pixels the paint events of one widget cover.
class PaintedArea : public QObject {
  public:
    explicit PaintedArea(QWidget* widget) { widget->installEventFilter(this); }
    qint64 pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<qint64>(r.width()) * r.height();
            }
        }
        return false;
    }
};

}  // namespace

// Zoomed, a step repaints the few cells it changed that are in view, not all that shows, and
// what shows stays the state's picture.
TEST_F(Classroom, AZoomedStepRepaintsOnlyTheCellsItChanged) {
    LoadOpenField(50);
    Perform("E");
    Open();
    TZoomArea& zoom = *Window().zoom;
    TClassroomView& field = *Window().field;
    TypeToClassroom(Qt::Key_Space);
    for (int i = 0; i < 3; ++i) {
        TypeToClassroom(Qt::Key_Plus);
    }
    ASSERT_FALSE(zoom.fitted());
    // The first picture at the new size is painted whole.
    Window().nextStepAction->trigger();
    Settle();
    PaintedArea painted(&field);
    const qint64 shown = static_cast<qint64>(zoom.viewport()->width()) * zoom.viewport()->height();
    int small = 0;
    constexpr int Steps = 40;
    for (int step = 0; step < Steps; ++step) {
        const QRect place = zoom.shownPart();
        painted.pixels = 0;
        Window().nextStepAction->trigger();
        Settle();
        if (zoom.shownPart() == place) {
            small += painted.pixels * 10 < shown ? 1 : 0;
        } else {
            ++small;  // a move, or the words taking another line, repaints what came into view
        }
    }
    EXPECT_EQ(small, Steps);
    const QImage image = zoom.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = field.picture(field.devicePixelRatioF())
                                .copy(QRect(zoom.shownPart().topLeft() * field.devicePixelRatioF(),
                                            zoom.viewport()->size() * field.devicePixelRatioF()))
                                .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Difference(image, expected), "");
}
