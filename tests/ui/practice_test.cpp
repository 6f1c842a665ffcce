#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "comparewindow.h"
#include "fieldcolours.h"
#include "fieldview.h"
#include "formfixture.h"
#include "generate.h"
#include "history.h"
#include "mistakes.h"
#include "practicewindow.h"
#include "queue.h"
#include "queuemodel.h"
#include "rules.h"
#include "steptext.h"
#include "waverecord.h"

// Lets failures show a tally as its counts.
void PrintTo(const Tally& t, std::ostream* os) {
    *os << t.answered << " answered, " << t.perfect << " perfect, " << t.right << " right, "
        << t.missed << " missed, " << t.wrong << " wrong";
}

namespace {

::testing::AssertionResult Contains(const QString& text, const char* part) {
    if (text.contains(QString::fromUtf8(part))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << '"' << text.toStdString() << "\" lacks \"" << part << '"';
}

::testing::AssertionResult StartsWith(const QString& text, const char* part) {
    if (text.startsWith(QString::fromUtf8(part))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << '"' << text.toStdString() << "\" does not start with \"" << part << '"';
}

class Practice : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        // Each test starts from the setting's default.
        QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk"))
            .remove(QStringLiteral("practice/askWhy"));
        ShowActive();
    }
    void Start(const std::vector<std::string>& rows) {
        LoadField(rows);
        Perform("E");
        F2();
        ASSERT_TRUE(form->practice().active());
    }
    void F2() { TypeKey(Qt::Key_F2, Qt::NoModifier); }
    TPracticeWindow& Window() const { return *form->practice().window(); }
    // The report as words: the window keeps a cell's coordinates on one line.
    QString Report() const { return Window().report->text().replace(QChar(0xa0), u' '); }
    // The marks as MarkRows writes them.
    std::vector<std::string> Marks() const {
        return MarkRows([this](int32_t x, int32_t y) { return form->daFieldBox->markAt(x, y); });
    }
    // The keyboard cursor to `cell` with the arrow keys, from wherever it is.
    void CursorTo(CellCoord cell) {
        form->daFieldBox->setFocus();
        for (CellCoord c = form->daFieldBox->cursorCell(); !(c == cell);
             c = form->daFieldBox->cursorCell()) {
            TypeKey(c.x < cell.x   ? Qt::Key_Right
                    : c.x > cell.x ? Qt::Key_Left
                    : c.y < cell.y ? Qt::Key_Down
                                   : Qt::Key_Up,
                    Qt::NoModifier);
        }
    }
    void SpaceOn(CellCoord cell) {
        CursorTo(cell);
        TypeKey(Qt::Key_Space, Qt::NoModifier);
    }
    // A button pressed from the keyboard: focused, as Tab does, and Space.
    void KeyPress(QPushButton* button) {
        ASSERT_TRUE(button->isEnabled());
        button->setFocus();
        TypeKey(Qt::Key_Space, Qt::NoModifier);
    }
    int PixelsIn(QRgb colour, CellCoord cell) const {
        const FieldLayout& l = form->daFieldBox->cellLayout();
        return CountPixels(RenderField(), colour, l.cellRect(cell.x, cell.y));
    }
    // What a learner who reads the field and the queue strip marks for the cells numbered
    // next: the start before the seeding, else the free neighbours of the first waiting cell.
    std::vector<CellCoord> ReadAnswer() const {
        std::vector<CellCoord> answer;
        if (!WaveStarted) {
            answer.push_back(StartPoint);
        } else if (form->queueModel->entryCount() > 0) {
            const CellCoord taken{form->queueModel->text(0, 1).toInt(),
                                  form->queueModel->text(0, 2).toInt()};
            for (const CellCoord d : NeighbourOffsets) {
                const CellCoord c{taken.x + d.x, taken.y + d.y};
                if (areValidCoords(c.x, c.y) && Field[c.x][c.y] == 0) {
                    answer.push_back(c);
                }
            }
        }
        return answer;
    }
    // A step back, from the keyboard.
    void StepBack() {
        form->daFieldBox->setFocus();
        TypeKey(Qt::Key_Z, Qt::ControlModifier);
    }
    // The choice of a rule in the window.
    void ChooseRule(RuleId id) {
        for (const auto& [rule, button] : Window().ruleChoices) {
            if (rule == id) {
                button->click();
            }
        }
        ASSERT_EQ(form->practice().rule().id, id);
    }
    // A click on the middle of a cell of the practice field.
    void PressTaught(CellCoord cell) {
        TPracticeField& field = *Window().field;
        ASSERT_TRUE(field.isVisible());
        QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier,
                          field.cellLayout().cellRect(cell.x, cell.y).center());
    }
    std::vector<std::string> TaughtMarks() const {
        return MarkRows([this](int32_t x, int32_t y) { return Window().field->markAt(x, y); });
    }
    const WaveRun& Taught() const { return *form->practice().taughtRun(); }
    // A mark's pixels in either of its colours, the one for light fills or for dark ones.
    int PixelsIn(const MarkColours& colours, CellCoord cell) const {
        return PixelsIn(colours.onLight, cell) + PixelsIn(colours.onDark, cell);
    }
};

// F2 opens practice in either mode; however the window closes, every mark goes and the
// field is drawn exactly as it was before practice.
TEST_F(Practice, ClosingEndsPracticeAndLeavesTheFieldAsWithout) {
    LoadField({"S...", "....", "...E"});
    // Edit mode has no wave to ask about, and the window says so.
    F2();
    ASSERT_TRUE(form->practice().active());
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().hint->text(),
              "Practice works in view mode: press Toggle Edit Mode to go on.");
    F2();
    EXPECT_FALSE(form->practice().active());
    EXPECT_FALSE(Window().isVisible());
    Perform("EN");
    const QImage without = RenderField();
    const std::function<void()> closers[] = {
        [this] { F2(); },
        [this] {
            Window().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
            QTest::keyClick(&Window(), Qt::Key_Escape);
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        },
        [this] { Window().close(); },
    };
    for (const auto& close : closers) {
        F2();
        ASSERT_TRUE(form->practice().active());
        EXPECT_TRUE(Window().isVisible());
        EXPECT_EQ(Window().windowTitle(), "Practice");
        PressCell(2, 2);
        PressCell(3, 0);
        EXPECT_GT(PixelsIn(FieldColours.guess, {2, 2}), 0);
        close();
        EXPECT_FALSE(form->practice().active());
        EXPECT_FALSE(Window().isVisible());
        EXPECT_EQ(Difference(RenderField(), without), "");
        PressCell(1, 2);  // no practice: a press in view mode does nothing
        EXPECT_EQ(Difference(RenderField(), without), "");
    }
}

// Guesses by mouse and by keyboard, graded by Next Step and by Ctrl+Y, in pixels, words and
// what a screen reader hears.
TEST_F(Practice, AStepIsGradedWithMouseOrKeyboard) {
    Start({"....", ".S..", "...E"});
    SpaceOn({0, 0});  // not the start
    EXPECT_TRUE(
        Contains(form->daFieldBox->accessibleDescription(), "(0, 0): not reached yet, your guess"));
    Perform("N");
    EXPECT_EQ(Report(),
              "Seeding: 0 of 1 cells, 1 wrong. The first press numbers the start 1 and "
              "puts it in the queue.");

    PressCell(0, 0);
    SpaceOn({2, 2});
    PressCell(3, 1);
    PressCell(2, 1);
    PressCell(2, 1);  // a second press takes the guess back
    EXPECT_EQ((std::vector<std::string>{"g...", "...g", "..g."}), Marks());
    Perform("N");
    EXPECT_EQ((std::vector<std::string>{"Rmm.", "m.mW", "mmR."}), Marks());
    EXPECT_TRUE(StartsWith(Report(), "Step 1: 2 of 8 cells, 1 wrong."));
    EXPECT_TRUE(Contains(form->daFieldBox->accessibleDescription(),
                         "(2, 2): wave number 2, from (1, 1), right. Practice: Step 1: 2 of 8"));
    // Each mark in its own colour, where it belongs.
    EXPECT_GT(PixelsIn(FieldColours.right, {0, 0}), 0);
    EXPECT_GT(PixelsIn(FieldColours.missed, {1, 0}), 0);
    EXPECT_GT(PixelsIn(FieldColours.wrong, {3, 1}), 0);
    EXPECT_EQ(PixelsIn(FieldColours.wrong, {0, 0}) + PixelsIn(FieldColours.right, {3, 1}), 0);

    // Step 2 takes (0, 0) and numbers nothing; no guess is the right answer.
    form->daFieldBox->setFocus();
    TypeKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(StartsWith(Report(), "Step 2: 0 of 0 cells, 0 wrong."));
    EXPECT_EQ(form->practice().runTally(),
              (Tally{.answered = 3, .perfect = 1, .right = 2, .missed = 7, .wrong = 2}));
    EXPECT_TRUE(Contains(Window().runScore->text(),
                         "3 answered, 1 without a mistake; 2 right, 7 missed, 2 wrong"));
}

TEST_F(Practice, TheCellTakenNextIsOneCell) {
    Start({"...", ".S.", "..E"});
    Window().choice(Question::TakenNext)->click();
    PressCell(1, 1);
    Perform("NN");  // the seeding, graded right; step 1 takes the start
    EXPECT_EQ(form->practice().runTally().perfect, 1);
    PressCell(2, 2);
    PressCell(0, 0);  // the guess moves: one cell is asked for
    EXPECT_EQ((std::vector<std::string>{"g..", "...", "..."}), Marks());
    Perform("N");
    EXPECT_EQ(Report(),
              "Step 2: 1 of 1 cells, 0 wrong. The wave takes the oldest cell, the first "
              "in the queue: (0, 0).");
    EXPECT_EQ(form->queueModel->text(0, 1), "0");  // the strip showed it first
}

// Once the wave is done the marks guess the path; Hilight Path grades them once, against the
// shortest paths, and says when the learner's is not the traced one. A timed run takes no
// guesses.
TEST_F(Practice, ThePathIsGradedWhenItIsHighlighted) {
    Start({"S.E", "..."});
    Perform("PT");
    PressCell(1, 1);
    EXPECT_EQ((std::vector<std::string>{"...", "..."}), Marks());
    EXPECT_TRUE(Contains(Window().hint->text(), "running"));
    while (!WaveDone) {
        Perform("T");
    }
    EXPECT_TRUE(Contains(Window().hint->text(), "shortest path"));
    EXPECT_FALSE(Window().questions->isEnabled());  // the path is the one question now
    PressCell(1, 1);  // equally short as the upper cell, which the trace takes: right too
    PressCell(0, 1);  // on no shortest path
    PressCell(0, 0);  // the start is given, not guessed
    Perform("H");
    EXPECT_EQ((std::vector<std::string>{"...", "WR."}), Marks());
    EXPECT_TRUE(StartsWith(Report(), "Path: 1 of 1 cells, 1 wrong."));
    // Two cells holding 2 are no path, though one of them lies on a shortest one.
    EXPECT_TRUE(Contains(Report(), "Your marks are no path: (0, 1) and (1, 1) both hold 2"));
    EXPECT_FALSE(Contains(Report(), "another shortest path"));
    Perform("H");  // nothing new to grade
    EXPECT_EQ(form->practice().totals().answered, 1);
    PressCell(1, 1);
    Perform("H");
    EXPECT_TRUE(StartsWith(Report(), "Path: 1 of 1 cells, 0 wrong."));
    EXPECT_TRUE(Contains(Report(), "Yours is another shortest path"));
    EXPECT_FALSE(Contains(Report(), "no path"));
}

// Of marks that are no path the report says what is wrong, and never that they are another
// shortest path: on an exercise, two marks holding the same number.
TEST_F(Practice, MarksThatAreNoPathAreToldWhy) {
    Start({"S.", ".E"});
    TPracticeWindow& w = Window();
    w.difficulty->setCurrentIndex(static_cast<int>(Difficulty::Easy));
    w.seed->setText(QStringLiteral("604444"));
    Press(w.newExercise);
    ASSERT_TRUE(form->practice().exercise().has_value());
    while (!WaveDone) {
        Perform("N");
    }
    ASSERT_EQ(Field[4][1], Field[4][2]);
    for (const CellCoord c : {CellCoord{1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 1}}) {
        PressCell(c.x, c.y);
    }
    Perform("H");
    EXPECT_TRUE(StartsWith(Report(), "Path: 4 of 4 cells, 1 wrong."));
    EXPECT_TRUE(Contains(Report(),
                         "Your marks are no path: (4, 1) and (4, 2) both hold 5, and a "
                         "path passes each number once."));
    EXPECT_FALSE(Contains(Report(), "another shortest path"));
}

// A path with no cell between its ends (the end unreachable, next to the start or on it) is
// graded once too, and again only once a guess has changed.
TEST_F(Practice, APathWithNothingBetweenItsEndsIsGradedOnce) {
    struct Case {
        std::vector<std::string> rows;
        CellCoord aside;  // a numbered cell that is not on the path
    };
    const Case cases[] = {{{"S.#.", "###E"}, {1, 0}}, {{"SE."}, {2, 0}}, {{"B."}, {1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        Start(c.rows);
        while (!WaveDone) {
            Perform("N");
        }
        const Tally before = form->practice().runTally();
        Perform("HHH");
        EXPECT_EQ(form->practice().runTally().answered, before.answered + 1);
        EXPECT_EQ(form->practice().runTally().perfect, before.perfect + 1);
        PressCell(c.aside.x, c.aside.y);
        Perform("HH");
        EXPECT_EQ(form->practice().runTally().answered, before.answered + 2);
        EXPECT_TRUE(StartsWith(Report(), "Path: 0 of 0 cells, 1 wrong."));
        F2();
        Perform("E");
    }
}

// The window's keys work from the Practice window too, whichever of its controls has the focus.
TEST_F(Practice, TheWindowsKeysWorkFromThePracticeWindow) {
    Start({"S..", "..E"});
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QTest::mouseClick(Window().clearScore, Qt::LeftButton);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->window(), &Window());
    Perform("N");  // seeded: Ctrl+Y steps on from here
    QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(WaveStepsTaken(), 1);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(WaveStepsTaken(), 0);
    EXPECT_TRUE(WaveStarted);
    QTest::keyClick(focus, Qt::Key_F3);
    EXPECT_TRUE(form->daFieldBox->treeShown());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              Lines({"3 2", "0 0 0 ", "0 0 0 ", "0 0", "2 1"}));
    QTest::keyClick(focus, Qt::Key_F2);
    EXPECT_FALSE(form->practice().active());
}

// The seeding numbers the start whatever it holds: a start drawn on a wall can be answered.
TEST_F(Practice, AStartOnAWallCanBeMarked) {
    for (const bool askTaken : {false, true}) {
        SCOPED_TRACE(askTaken);
        Start({"s.", ".E"});
        Window().choice(Question::TakenNext)->setChecked(askTaken);
        PressCell(0, 0);
        EXPECT_EQ((std::vector<std::string>{"g.", ".."}), Marks());
        Perform("N");
        EXPECT_TRUE(StartsWith(Report(), "Seeding: 1 of 1 cells, 0 wrong."));
        F2();
        Perform("E");
    }
}

// Marks belong to the step they were made for: a step back, a tick and a reset take them away.
TEST_F(Practice, MarksGoWhenTheRunMovesWithoutThem) {
    Start({"S...", "....", "...E"});
    Perform("NN");
    ASSERT_NE((std::vector<std::string>{"....", "....", "...."}), Marks());
    TypeKey(Qt::Key_Z, Qt::ControlModifier);  // step back
    EXPECT_EQ((std::vector<std::string>{"....", "....", "...."}), Marks());
    PressCell(3, 0);
    Perform("PT");
    EXPECT_EQ((std::vector<std::string>{"....", "....", "...."}), Marks());
    Perform("P");
    PressCell(3, 0);
    Perform("R");
    EXPECT_EQ((std::vector<std::string>{"....", "....", "...."}), Marks());
}

// A report belongs to the run it graded: a step back, an opened field, a reset or a run that
// moved on while the window was closed leave no report of a step that is not on the field.
TEST_F(Practice, TheReportGoesWithTheRunItGraded) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("small.field"));
    std::ofstream(file.toStdString(), std::ios::binary) << Lines({"2 1", "0 0 ", "0 0", "1 0"});
    struct Case {
        const char* name;
        std::function<void()> move;
    };
    const Case cases[] = {
        {"step back", [this] { TypeKey(Qt::Key_Z, Qt::ControlModifier); }},
        {"open",
         [this, &file] {
             dialogs->openAnswer = file;
             form->Open1->trigger();
         }},
        {"reset", [this] { Perform("R"); }},
        {"closed",
         [this] {
             F2();
             Perform("N");
             F2();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start({"S...", "....", "...E"});
        Perform("N");
        PressCell(1, 1);
        Perform("N");
        ASSERT_TRUE(StartsWith(Report(), "Step 1: 1 of 3 cells, 0 wrong."));
        c.move();
        EXPECT_EQ(Report(), "No answer graded yet.");
        EXPECT_FALSE(Contains(form->daFieldBox->accessibleDescription(), "Practice: Step"));
        if (form->practice().active()) {
            F2();
        }
        if (!EditMode) {
            Perform("E");
        }
    }
}

// The score of a run starts again with Reset and Open; the totals stay until Clear Score.
TEST_F(Practice, TotalsOutliveResetAndOpen) {
    Start({"S.", ".E"});
    Perform("NN");
    EXPECT_EQ(form->practice().runTally().answered, 2);
    Perform("R");
    EXPECT_EQ(form->practice().runTally(), Tally{});
    EXPECT_EQ(form->practice().totals().answered, 2);

    Perform("N");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("small.field"));
    std::ofstream(file.toStdString(), std::ios::binary) << Lines({"2 1", "0 0 ", "0 0", "1 0"});
    dialogs->openAnswer = file;
    form->Open1->trigger();
    ASSERT_TRUE(EditMode);
    EXPECT_EQ(form->practice().runTally(), Tally{});
    EXPECT_EQ(form->practice().totals().answered, 3);
    EXPECT_TRUE(form->practice().active());
    EXPECT_TRUE(Contains(Window().hint->text(), "view mode"));
    EXPECT_TRUE(Contains(Window().totals->text(), "3 answered"));

    Window().clearScore->click();
    EXPECT_EQ(form->practice().totals(), Tally{});
    EXPECT_TRUE(Contains(Window().totals->text(), "0 answered"));
}

// A drag marks every cell it crosses, even in one fast move; started on a guess, it unmarks.
TEST_F(Practice, ADragMarksEveryCellItCrosses) {
    // On the main field, and under the 4 rule on the practice field.
    for (const RuleId rule : {RuleId::Eight, RuleId::Four}) {
        SCOPED_TRACE(std::string(RuleById(rule).name));
        Start({"S.....", "......", ".....E"});
        ChooseRule(rule);
        Perform("N");
        TFieldWidget* field =
            rule == RuleId::Eight ? static_cast<TFieldWidget*>(form->daFieldBox) : Window().field;
        const auto centre = [field](int x, int y) {
            return field->cellLayout().cellRect(x, y).center();
        };
        const auto marks = [&] { return rule == RuleId::Eight ? Marks() : TaughtMarks(); };
        QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, centre(1, 1));
        QTest::mouseMove(field, centre(4, 1));
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, centre(4, 1));
        EXPECT_EQ((std::vector<std::string>{"......", ".gggg.", "......"}), marks());
        QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, centre(2, 1));
        QTest::mouseMove(field, centre(3, 1));
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, centre(3, 1));
        EXPECT_EQ((std::vector<std::string>{"......", ".g..g.", "......"}), marks());
        F2();
        Perform("E");
    }
}

// A learner who reads the field and the queue strip answers every question of each example
// right, with the keyboard alone.
TEST_F(Practice, EveryExampleCanBePractisedByKeyboard) {
    const QDir examples(QStringLiteral(RIPPLEWALK_EXAMPLES_DIR));
    const QStringList names = examples.entryList({QStringLiteral("*.field")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        SetUp();
        form->OpenFieldFile(examples.filePath(name));
        KeyPress(form->btnToggleEditMode);
        F2();
        ASSERT_TRUE(form->practice().active());
        int questions = 0;
        while (!WaveDone) {
            // What the learner reads: the first cell in the strip is taken next, and its free
            // neighbours are numbered; before the seeding the start is.
            for (const CellCoord c : ReadAnswer()) {
                SpaceOn(c);
            }
            if (WaveStarted) {
                TypeKey(Qt::Key_Y, Qt::ControlModifier);
            } else {
                KeyPress(form->btnNextStep);
            }
            ++questions;
        }
        // The path: from the end, a neighbour one less each time, the first in the wave's order.
        for (CellCoord c = EndPoint; Field[c.x][c.y] > 2;) {
            for (const CellCoord d : NeighbourOffsets) {
                const CellCoord n{c.x + d.x, c.y + d.y};
                if (areValidCoords(n.x, n.y) && Field[n.x][n.y] == Field[c.x][c.y] - 1) {
                    c = n;
                    break;
                }
            }
            SpaceOn(c);
        }
        KeyPress(form->btnHilightPath);
        ++questions;
        const Tally t = form->practice().runTally();
        EXPECT_EQ(t.answered, questions);
        EXPECT_EQ(t.perfect, questions);
        EXPECT_EQ(t.missed + t.wrong, 0);
    }
}

// New Exercise loads the field of a seed and a difficulty in view mode, as one step of the
// edit history; a seed typed again gives the same exercise, and once its path is graded the
// window offers the next seed.
TEST_F(Practice, NewExerciseLoadsAGeneratedFieldAndOffersTheNext) {
    Start({"S.#", "..E"});
    const auto before = FieldState::Capture(WaveNumbers::Dropped);
    const auto isField = [](const GeneratedField& f) {
        return FieldWidth == f.cells.columns && FieldHeight == f.cells.rows &&
               Field.cells == f.cells.cells && StartPoint == f.start && EndPoint == f.end;
    };
    TPracticeWindow& w = Window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.difficulty->setCurrentIndex(1);
    w.seed->setFocus();
    QTest::keyClicks(w.seed, QStringLiteral("12x345"));  // only digits are taken
    EXPECT_EQ(w.seed->text(), "12345");
    TypeKey(Qt::Key_E, Qt::AltModifier);
    // The mnemonic clicks the button as a press would be seen: a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->practice().exercise().has_value(); }));
    const GeneratedField medium = GenerateField(12345, Difficulty::Medium);
    EXPECT_TRUE(isField(medium));
    EXPECT_FALSE(EditMode);
    EXPECT_EQ(Controls(), DesignedControls().viewMode);
    EXPECT_TRUE(form->practice().active());
    EXPECT_EQ(w.exerciseShown->text(), "On the field: Medium, seed 12345.");
    EXPECT_EQ(w.seed->text(), "");

    // A number past the largest seed loads nothing.
    QTest::keyClicks(w.seed, QStringLiteral("99999999999999999999"));
    Press(w.newExercise);
    EXPECT_TRUE(isField(medium));
    EXPECT_TRUE(Contains(w.exerciseShown->text(), "A seed is a whole number"));
    w.seed->clear();

    // Another exercise from the clock, then the typed seed's again.
    Press(w.newExercise);
    ASSERT_TRUE(form->practice().exercise().has_value());
    EXPECT_EQ(form->practice().exercise()->difficulty, Difficulty::Medium);
    EXPECT_TRUE(isField(GenerateField(form->practice().exercise()->seed, Difficulty::Medium)));
    QTest::keyClicks(w.seed, QStringLiteral("12345"));
    Press(w.newExercise);
    EXPECT_TRUE(isField(medium));

    // Its path graded: the next seed is offered, and pressed, loaded.
    RunWaveToCompletion();
    Perform("H");
    EXPECT_EQ(w.newExercise->text(), "Next &Exercise");
    EXPECT_EQ(w.seed->text(), "12346");
    EXPECT_TRUE(Contains(w.exerciseShown->text(), "Next Exercise gives seed 12346"));
    Press(w.newExercise);
    EXPECT_TRUE(isField(GenerateField(12346, Difficulty::Medium)));
    EXPECT_EQ(w.newExercise->text(), "New &Exercise");
    EXPECT_TRUE(Contains(w.exerciseShown->text(), "seed 12346"));

    // Each exercise was a step of the edit history: back in edit mode, Ctrl+Z goes back
    // through them to the field before.
    Perform("E");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (int i = 0; i < 4; ++i) {
        TypeKey(Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_EQ(*FieldState::Capture(WaveNumbers::Dropped), *before);
    EXPECT_EQ(w.exerciseShown->text(), "");  // no exercise on the field now
}

// Under the 4 rule the marks go on the practice field, which shows that rule's run step for
// step, and each step is graded against it: the 4 rule's answer is right and the 8 rule's,
// where they differ, is not. The main window's field stays as it is without practice.
TEST_F(Practice, UnderFourAStepIsGradedAgainstThatRulesRun) {
    Start({"....", ".S..", "...E"});
    ChooseRule(RuleId::Four);
    ASSERT_TRUE(Window().field->isVisible());
    Perform("N");  // the seeding, the same under both rules
    const std::vector<std::string> unmarked{"....", "....", "...."};
    struct Case {
        const char* rule;  // whose answer the marks are
        std::vector<CellCoord> marks;
        std::vector<std::string> graded;
        const char* report;
    };
    const Case cases[] = {
        {"4",
         {{1, 0}, {0, 1}, {2, 1}, {1, 2}},
         {".R..", "R.R.", ".R.."},
         "Step 1: 4 of 4 cells, 0 wrong."},
        {"8",
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
         {"WRW.", "R.R.", "WRW."},
         "Step 1: 4 of 4 cells, 4 wrong."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        for (const CellCoord cell : c.marks) {
            PressTaught(cell);
        }
        PressCell(3, 0);  // the main window's field takes no marks under another rule
        EXPECT_EQ(Marks(), unmarked);
        Perform("N");
        EXPECT_EQ(TaughtMarks(), c.graded);
        EXPECT_TRUE(StartsWith(Report(), c.report)) << Report().toStdString();
        EXPECT_EQ(Taught().currentRecordedStep(), CurrentRecordedStep());
        EXPECT_EQ(Marks(), unmarked);
        // The main field is exactly what it is without practice.
        const QImage underFour = RenderField();
        F2();
        EXPECT_EQ(Difference(RenderField(), underFour), "");
        F2();
        ChooseRule(RuleId::Four);
        form->daFieldBox->setFocus();
        TypeKey(Qt::Key_Z, Qt::ControlModifier);  // back to ask step 1 again
    }
    // The guesses' colours are on the practice field.
    PressTaught({0, 0});
    EXPECT_GT(CountPixels(Window().field->shownPicture(), FieldColours.guess.onLight,
                          Window().field->cellLayout().cellRect(0, 0)) +
                  CountPixels(Window().field->shownPicture(), FieldColours.guess.onDark,
                              Window().field->cellLayout().cellRect(0, 0)),
              0);
    EXPECT_EQ(PixelsIn(FieldColours.guess, {0, 0}), 0);
    // The keyboard marks there too: the arrows move its cursor, Space marks.
    Window().field->setFocus();
    QTest::keyClick(Window().field, Qt::Key_Right);
    QTest::keyClick(Window().field, Qt::Key_Space);
    EXPECT_EQ((std::vector<std::string>{"gg..", "....", "...."}), TaughtMarks());
    // A screen reader hears the cell as the 4 rule's run has it.
    QTest::keyClick(Window().field, Qt::Key_Down);
    EXPECT_TRUE(
        Contains(Window().field->accessibleDescription(), "(1, 1): the start, wave number 1"));
    form->daFieldBox->setFocus();
    Perform("N");
    Window().field->setFocus();
    QTest::keyClick(Window().field, Qt::Key_Left);
    QTest::keyClick(Window().field, Qt::Key_Up);
    EXPECT_TRUE(Contains(Window().field->accessibleDescription(), "(0, 0): not reached yet"))
        << Window().field->accessibleDescription().toStdString();
    EXPECT_TRUE(Contains(Window().field->accessibleDescription(), "Practice: Step 1:"));
}

// Under the 4 rule the path is that rule's: its own shortest paths are right, the 8 rule's is
// no path, and its field shows the path only once it has been graded.
TEST_F(Practice, UnderFourThePathIsThatRulesPath) {
    Start({"S...", "....", "...E"});
    ChooseRule(RuleId::Four);
    while (!WaveDone) {
        Perform("N");
    }
    ASSERT_TRUE(Taught().done);
    EXPECT_EQ(Taught().board.cells[3][2], 6);
    EXPECT_TRUE(Contains(Window().hint->text(), "shortest path"));
    EXPECT_FALSE(Window().questions->isEnabled());
    EXPECT_FALSE(Taught().pathShown);  // not before it is answered
    struct Case {
        const char* rule;
        std::vector<CellCoord> marks;
        const char* report;
        const char* said;  // after the score, or null: not another shortest path
    };
    const Case cases[] = {
        {"4, the traced one",
         {{1, 2}, {2, 2}, {0, 1}, {0, 2}},
         "Path: 4 of 4 cells, 0 wrong. From the end it goes to a neighbour holding one less; "
         "of equal ones, the first in the order left, up, down, right.",
         nullptr},
        {"4, another",
         {{1, 0}, {2, 0}, {3, 0}, {3, 1}},
         "Path: 4 of 4 cells, 0 wrong.",
         "Yours is another shortest path; the field beside draws the one that the 4 rule's "
         "neighbour order picks first."},
        {"8", {{1, 0}, {2, 1}}, "Path: 2 of 4 cells, 0 wrong.", "none of them holds 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        for (const CellCoord cell : c.marks) {
            PressTaught(cell);
        }
        Perform("H");
        EXPECT_TRUE(StartsWith(Report(), c.report)) << Report().toStdString();
        if (c.said != nullptr) {
            EXPECT_TRUE(Contains(Report(), c.said));
        } else {
            EXPECT_FALSE(Contains(Report(), "another shortest path"));
        }
        EXPECT_TRUE(Taught().pathShown);
        EXPECT_EQ(Taught().path.size(), 6U);
    }
}

// Beside the practice field the texts keep the width they were measured at, so that a long
// report does not scroll on a screen that holds the window.
TEST_F(Practice, UnderFourTheTextsBesideTheFieldDoNotScroll) {
    Start({".........", ".#######.", "S#######E", ".#######.", "........."});
    ChooseRule(RuleId::Four);
    while (!WaveDone) {
        Perform("N");
    }
    for (const CellCoord cell : {CellCoord{2, 0}, {3, 0}, {5, 0}}) {
        PressTaught(cell);
    }
    Perform("H");
    ASSERT_TRUE(Contains(Report(), "Your marks are no path"));
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    ASSERT_LT(Window().frameGeometry().height(), Window().screen()->availableGeometry().height());
    EXPECT_EQ(Window().findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

// The rule can change in the middle of a run: the marks made for the other rule's run go, the
// practice field shows or hides, and the questions follow the rule chosen now.
TEST_F(Practice, TheRuleChangesInTheMiddleOfARun) {
    Start({"....", ".S..", "...E"});
    EXPECT_TRUE(Contains(
        Window().ruleWords->text(),
        "Rule 8: the eight neighbours, the column to the left first: the main window's rule."));
    EXPECT_FALSE(Window().field->isVisible());
    EXPECT_EQ(form->practice().taughtRun(), nullptr);
    Perform("NN");
    PressCell(3, 0);
    ASSERT_EQ((std::vector<std::string>{"...g", "....", "...."}), Marks());

    ChooseRule(RuleId::Four);
    EXPECT_EQ((std::vector<std::string>{"....", "....", "...."}), Marks());
    EXPECT_TRUE(Window().field->isVisible());
    EXPECT_TRUE(
        Contains(Window().ruleWords->text(),
                 "Rule 4: the four side neighbours: left, up, down, right. The field beside"));
    // The 4 rule's run at the main run's step: its diagonal neighbour is not numbered.
    EXPECT_EQ(Taught().currentRecordedStep(), CurrentRecordedStep());
    EXPECT_EQ(Field[0][0], 2);
    EXPECT_EQ(Taught().board.cells[0][0], 0);
    EXPECT_EQ(Taught().board.cells[1][0], 2);
    PressTaught({0, 0});
    PressTaught({3, 1});
    EXPECT_EQ((std::vector<std::string>{"g...", "...g", "...."}), TaughtMarks());
    // Closed, practice teaches nothing; opened again, the rule chosen before.
    F2();
    EXPECT_EQ(form->practice().taughtRun(), nullptr);
    F2();
    ASSERT_NE(form->practice().taughtRun(), nullptr);
    EXPECT_TRUE(Window().field->isVisible());
    EXPECT_EQ(Taught().board.cells[1][0], 2);
    EXPECT_EQ((std::vector<std::string>{"....", "....", "...."}), TaughtMarks());

    ChooseRule(RuleId::Eight);
    EXPECT_FALSE(Window().field->isVisible());
    EXPECT_EQ(form->practice().taughtRun(), nullptr);
    EXPECT_EQ((std::vector<std::string>{"....", "....", "...."}), Marks());
    // Step 2 takes (0, 0) under 8 and numbers nothing; under 4 it would take (0, 1) and
    // number (0, 0) and (0, 2).
    Perform("N");
    EXPECT_TRUE(StartsWith(Report(), "Step 2: 0 of 0 cells, 0 wrong.")) << Report().toStdString();
}

}  // namespace

// Step 2 of this field takes (2, 1) and numbers (1, 0), (1, 1), (1, 2), (2, 0) and (3, 0); the
// queue then waits on (2, 2) second and on (4, 3) newest. (5, 0) is a wall.
const std::vector<std::string> MistakesField{".....#.", ".......", "...S...", ".......", "......E"};

// Marks made by each known wrong rule of the cells numbered next are named as that mistake,
// with the cells concerned; right marks, and marks nearer the right answer, name none and
// leave the report as it was. The score counts the mistakes named.
TEST_F(Practice, AWrongStepNamesItsMistake) {
    Start(MistakesField);
    Perform("NN");
    const char* const plain =
        "Step 2: %1 of 5 cells, %2 wrong. It took (2, 1) from the queue and numbered its free "
        "neighbours.";
    struct Case {
        const char* name;
        std::vector<CellCoord> marks;
        const char* mistake;  // the sentence after the plain report; null: none
    };
    const std::vector<CellCoord> right{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {3, 0}};
    const auto with = [&right](CellCoord extra) {
        std::vector<CellCoord> marks = right;
        marks.push_back(extra);
        return marks;
    };
    const Case cases[] = {
        {"right", right, nullptr},
        {"nearer the right answer", {{1, 0}, {1, 1}, {1, 2}, {2, 0}}, nullptr},
        {"four sides",
         {{1, 1}, {2, 0}},
         "You marked the four side neighbours only: the wave numbers the diagonal ones too, "
         "(1, 0), (1, 2) and (3, 0)."},
        {"the newest cell's neighbours",
         {{3, 4}, {4, 4}, {5, 2}, {5, 3}, {5, 4}},
         "You marked the neighbours of (4, 3), the newest cell in the queue: the wave takes "
         "the oldest, (2, 1), and numbers its neighbours."},
        {"the second cell's neighbours",
         {{1, 1}, {1, 2}, {1, 3}},
         "You marked the neighbours of (2, 2), the second cell in the queue: the wave takes "
         "the first, (2, 1), and numbers its neighbours."},
        {"a numbered cell", with({3, 1}), "(3, 1) already holds 2: the wave skips it."},
        {"a wall", with({5, 0}), "(5, 0) is a wall: the wave never numbers it."},
        {"the cell taken",
         {{2, 1}},
         "You marked (2, 1), the cell the step takes from the queue: it holds 2 already, and "
         "the wave numbers its free neighbours, not the cell itself."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const CellCoord cell : c.marks) {
            PressCell(cell.x, cell.y);
        }
        Perform("N");
        const Grade g = [&] {
            Grade grade{5, 0, 0};
            for (const CellCoord cell : c.marks) {
                const bool hit = std::find(right.begin(), right.end(), cell) != right.end();
                grade.right += hit ? 1 : 0;
                grade.wrong += hit ? 0 : 1;
            }
            return grade;
        }();
        const QString report = QString::fromUtf8(plain).arg(g.right).arg(g.wrong);
        EXPECT_EQ(Report(),
                  c.mistake == nullptr ? report : report + u' ' + QString::fromUtf8(c.mistake));
        EXPECT_EQ(form->practice().lastMistake().has_value(), c.mistake != nullptr);
        StepBack();
    }
    EXPECT_EQ(Window().mistakes->text(),
              "Mistakes named: once: the diagonals forgotten; once: the queue used as a stack; "
              "once: a cell numbered again; once: a wall numbered; once: the cell taken numbered "
              "instead of its neighbours; once: the second cell taken instead of the first.");
    PressCell(1, 1);
    PressCell(2, 0);
    Perform("N");
    EXPECT_TRUE(StartsWith(Window().mistakes->text(),
                           "Mistakes named: twice: the diagonals forgotten; once: the queue"));
    EXPECT_TRUE(Window().mistakes->isVisible());
    Window().clearScore->click();
    EXPECT_FALSE(Window().mistakes->isVisible());
}

// The cell taken next: the newest waiting cell and the one lowest by its coordinates are named,
// the oldest is right.
TEST_F(Practice, AWrongCellTakenNextNamesItsMistake) {
    Start(MistakesField);
    Perform("NNN");  // step 3 takes (2, 2); (3, 0) waits newest, (1, 0) lowest
    Window().choice(Question::TakenNext)->click();
    struct Case {
        CellCoord mark;
        const char* report;
    };
    const Case cases[] = {
        {{2, 2},
         "Step 3: 1 of 1 cells, 0 wrong. The wave takes the oldest cell, the first in "
         "the queue: (2, 2)."},
        {{3, 0},
         "Step 3: 0 of 1 cells, 1 wrong. The wave takes the oldest cell, the first in "
         "the queue: (2, 2). You marked (3, 0), the newest cell in the queue: the wave "
         "takes the oldest, (2, 2)."},
        {{1, 0},
         "Step 3: 0 of 1 cells, 1 wrong. The wave takes the oldest cell, the first in "
         "the queue: (2, 2). You marked (1, 0), the waiting cell with the smallest "
         "coordinates: the wave takes the oldest in the queue, (2, 2)."},
        // Neither the newest nor the lowest: the report as it ever was.
        {{4, 2},
         "Step 3: 0 of 1 cells, 1 wrong. The wave takes the oldest cell, the first in "
         "the queue: (2, 2)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        PressCell(c.mark.x, c.mark.y);
        Perform("N");
        EXPECT_EQ(Report(), c.report);
        StepBack();
    }
    EXPECT_EQ(Window().mistakes->text(),
              "Mistakes named: once: the newest cell taken; once: the lowest cell taken.");
}

// The path: up from the start by rising numbers and a step to a cell that is no neighbour
// are named; every shortest path stays right.
TEST_F(Practice, AWrongPathNamesItsMistake) {
    struct Case {
        const char* name;
        std::vector<CellCoord> marks;
        const char* mistake;
    };
    // Each cell holds the larger of its column and row, plus one; the end holds 5.
    const Case cases[] = {
        {"the traced path", {{3, 1}, {2, 0}, {1, 0}}, nullptr},
        {"another shortest path", {{3, 2}, {2, 2}, {1, 1}}, nullptr},
        {"up from the start",
         {{0, 1}, {0, 2}},
         "You followed rising numbers from the start: (0, 1) and (0, 2) lie on no shortest "
         "path. Trace from the end, each step to a neighbour holding one less."},
        {"no neighbours",
         {{3, 1}, {1, 2}, {1, 0}},
         "(3, 1) and (1, 2) are not neighbours: each step of a path goes to a neighbour."},
    };
    Start({"S....", ".....", "....E"});
    Perform("P");
    ASSERT_TRUE(QTest::qWaitFor([&] { return WaveDone; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const CellCoord cell : c.marks) {
            PressCell(cell.x, cell.y);
        }
        Perform("H");
        ASSERT_TRUE(StartsWith(Report(), "Path:"));
        if (c.mistake == nullptr) {
            EXPECT_FALSE(form->practice().lastMistake().has_value()) << Report().toStdString();
            EXPECT_FALSE(Contains(Report(), "You ")) << Report().toStdString();
        } else {
            EXPECT_TRUE(Contains(Report(), c.mistake)) << Report().toStdString();
        }
        // The marks go, for the next answer.
        for (const CellCoord cell : c.marks) {
            PressCell(cell.x, cell.y);
            PressCell(cell.x, cell.y);
        }
    }
}

// A click, Space and a drag on a wall or a numbered cell mark it for the cells numbered next,
// and the grade tells it wrong with its reason, beside the mistake named; under the 4 rule too.
// In edit mode the same press edits, and the cell taken next still takes numbered cells only.
TEST_F(Practice, MarksOnWallsAndNumberedCellsAreGradedWithTheirReason) {
    Start(MistakesField);
    Perform("NN");
    const auto centre = [this](int x, int y) {
        return form->daFieldBox->cellLayout().cellRect(x, y).center();
    };
    const auto markWrongCells = [&] {
        PressCell(5, 0);  // a wall
        SpaceOn({3, 1});  // numbered 2
        QTest::mousePress(form->daFieldBox, Qt::LeftButton, Qt::NoModifier, centre(3, 2));
        QTest::mouseMove(form->daFieldBox, centre(3, 3));
        QTest::mouseRelease(form->daFieldBox, Qt::LeftButton, Qt::NoModifier, centre(3, 3));
    };
    // Only such marks: the cell taken, which is not marked, is not named.
    markWrongCells();
    EXPECT_EQ((std::vector<std::string>{".....g.", "...g...", "...g...", "...g...", "......."}),
              Marks());
    Perform("N");
    ASSERT_TRUE(form->practice().lastMistake().has_value());
    EXPECT_NE(form->practice().lastMistake()->mistake, Mistake::TakenCellMarked);
    EXPECT_TRUE(Contains(Report(), "(5, 0) is a wall: the wave never numbers it."));
    StepBack();
    // Beside two right marks: the numbered cells come nearest, and the wall is told too.
    PressCell(1, 0);
    PressCell(1, 1);
    markWrongCells();
    Perform("N");
    EXPECT_EQ((std::vector<std::string>{".Rmm.W.", ".R.W...", ".m.W...", "...W...", "......."}),
              Marks());
    EXPECT_EQ(Report().toStdString(),
              "Step 2: 2 of 5 cells, 4 wrong. It took (2, 1) from the queue and numbered its "
              "free neighbours. (3, 1), (3, 2) and (3, 3) already hold numbers: the wave skips "
              "them. (5, 0) is a wall: the wave never numbers it.");
    // The cell taken next is a waiting cell: a wall is not marked for it.
    Window().choice(Question::TakenNext)->click();
    PressCell(5, 0);
    EXPECT_EQ((std::vector<std::string>{".......", ".......", ".......", ".......", "......."}),
              Marks());
    // Edit mode: the press on the wall edits it away.
    Perform("E");
    Press(form->btnEditWalls);
    PressCell(5, 0);
    EXPECT_EQ(Field[5][0], 0);

    // Under the 4 rule, on its field.
    Perform("E");
    ChooseRule(RuleId::Four);
    Window().choice(Question::NumberedNext)->click();
    Perform("NN");  // step 2 takes (2, 2) under 4; the start (3, 2) holds 1
    PressTaught({3, 2});
    PressTaught({5, 1});
    Perform("N");
    EXPECT_TRUE(Contains(Report(), "(3, 2) already holds 1: the wave skips it."))
        << Report().toStdString();
}

// After every third right step a "Why?" question asks about a cell of it, with three choices
// built from the step; the choice is graded and the Steps window's words for the step follow.
// The setting off, none is asked; it is remembered.
TEST_F(Practice, WhyQuestionsFollowRightSteps) {
    Start(MistakesField);
    EXPECT_TRUE(Window().askWhy->isChecked());
    const auto rightStep = [this] {
        for (const CellCoord c : ReadAnswer()) {
            PressCell(c.x, c.y);
        }
        Perform("N");
        ASSERT_TRUE(StartsWith(Report(), "S")) << Report().toStdString();
        ASSERT_TRUE(Contains(Report(), " 0 wrong.")) << Report().toStdString();
    };
    rightStep();  // the seeding is no step of a cell taken
    rightStep();
    rightStep();
    EXPECT_FALSE(Window().why->isVisible());
    rightStep();  // step 3 takes (2, 2) and numbers (1, 3)
    ASSERT_TRUE(Window().why->isVisible());
    EXPECT_EQ(Window().whyQuestion->text().replace(QChar(0xa0), u' '), "Why does (1, 3) get 3?");
    const char* const choices[] = {
        "its neighbour (2, 2), which the wave took, holds 2",
        "it was number 15 of the cells queued",
        "it is 3 cells from the start in a straight line",
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Window().whyTexts.at(i)->text().replace(QChar(0xa0), u' '), choices[i]);
        EXPECT_TRUE(Window().whyChoices.at(i)->isEnabled());
    }
    EXPECT_FALSE(Window().whyAnswer->isVisible());
    const QString model = StepWords(ProgramRun.recordedStep(3), CellBreak::Never);
    // A click on the words chooses, as one on the button does.
    QTest::mouseClick(Window().whyTexts[1], Qt::LeftButton);
    EXPECT_EQ(Window().whyAnswer->text(), "Not that one. " + model);
    EXPECT_TRUE(Window().whyAnswer->isVisible());
    EXPECT_TRUE(Window().whyChoices[1]->isChecked());
    EXPECT_FALSE(Window().whyChoices[0]->isEnabled());
    // The question goes with the step; asked again, the right choice.
    StepBack();
    EXPECT_FALSE(Window().why->isVisible());
    rightStep();
    rightStep();
    rightStep();
    ASSERT_TRUE(Window().why->isVisible());
    Window().whyChoices.at(static_cast<std::size_t>(form->practice().whyAsked()->right))->click();
    EXPECT_TRUE(StartsWith(Window().whyAnswer->text(), "Right. "));

    // Off: no question, and the setting is kept.
    Window().askWhy->click();
    EXPECT_FALSE(QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk"))
                     .value(QStringLiteral("practice/askWhy"), true)
                     .toBool());
    for (int i = 0; i < 6 && !WaveDone; ++i) {
        rightStep();
        EXPECT_FALSE(Window().why->isVisible());
    }
}

// "Check my program's trace…" says what --check-trace says of the same trace over the same
// field: that it is right, where it first differs, or why the file is no trace. A dialog
// cancelled leaves the report as it was.
TEST_F(Practice, ATraceIsCheckedFromTheWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        std::ofstream field(dir.filePath(QStringLiteral("line.field")).toStdString(),
                            std::ios::binary);
        field << Lines({"4 1", "0 0 0 0", "0 0", "3 0"});
    }
    Start({"S..E"});
    PressCell(0, 0);
    Perform("N");  // a run under way: the trace is checked against the whole wave still
    ASSERT_EQ(Marks(), (std::vector<std::string>{"R..."}));
    std::optional<QString> chosen;
    form->practice().setTraceAsker([&chosen](QWidget*) { return chosen; });
    struct Case {
        const char* name;
        const char* json;
        int code;  // what --check-trace ends with
    };
    const Case cases[] = {
        {"right",
         R"({"steps": [{"taken": null, "queued": [0, 0]}, {"taken": [0, 0], "queued": [[1, 0]]},
            {"taken": [1, 0], "queued": [[2, 0]]}, {"taken": [2, 0], "queued": [[3, 0]]},
            {"taken": [3, 0], "queued": []}]})",
         0},
        {"a step that queued nothing",
         R"({"steps": [{"taken": null, "queued": [0, 0]}, {"taken": [0, 0], "queued": [[1, 0]]},
            {"taken": [1, 0], "queued": []}]})",
         1},
        {"the cell taken queued again",
         R"({"steps": [{"taken": null, "queued": [0, 0]},
            {"taken": [0, 0], "queued": [[0, 0], [1, 0]]}]})",
         1},
        {"no JSON", "steps: none", 2},
        {"a step without its cell taken", R"({"steps": [{"queued": [0, 0]}]})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("trace.json");
        {
            std::ofstream trace(dir.filePath(name).toStdString(), std::ios::binary);
            trace << c.json;
        }
        QProcess program;
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(RIPPLEWALK_PROGRAM),
                      {QStringLiteral("--check-trace"), name, QStringLiteral("line.field")});
        ASSERT_TRUE(program.waitForFinished(60000));
        ASSERT_EQ(program.exitCode(), c.code);
        const QString said = QString::fromUtf8(c.code == 2 ? program.readAllStandardError()
                                                           : program.readAllStandardOutput())
                                 .trimmed()
                                 .remove(QStringLiteral("ripplewalk: "));
        chosen = dir.filePath(name);
        Window().checkTrace->click();
        EXPECT_EQ(Report().toStdString(), said.toStdString());
        // The graded marks were the step's, which the report is no longer about.
        EXPECT_EQ(Marks(), (std::vector<std::string>{"...."}));
        EXPECT_EQ(TPractice::TraceFileReport(*chosen, RuleById(RuleId::Eight)).right, c.code == 0);
    }
    const QString before = Report();
    chosen.reset();
    Window().checkTrace->click();
    EXPECT_EQ(Report(), before);
}

// A mistake that a rule of the program's list makes shows that rule in the Compare window,
// where it is open: in a pane added for it, none when a pane shows it already.
TEST_F(Practice, TheCompareWindowShowsTheMistakesRule) {
    Start(MistakesField);
    Perform("NNN");
    Window().choice(Question::TakenNext)->click();
    const auto newestTaken = [this] {
        PressCell(3, 0);  // the newest waiting cell: the stack's
        Perform("N");
        ASSERT_EQ(form->practice().lastMistake()->mistake, Mistake::NewestTakenNext);
        StepBack();
    };
    // Closed, it is left as it was.
    newestTaken();
    EXPECT_FALSE(form->compare().active());
    TypeKey(Qt::Key_F6, Qt::NoModifier);
    ASSERT_TRUE(form->compare().active());
    form->compare().setPaneCount(2);
    form->compare().setPaneRule(1, RuleId::Four);
    newestTaken();
    EXPECT_EQ(form->compare().rules(),
              (std::vector<RuleId>{RuleId::Eight, RuleId::Four, RuleId::Stack}));
    ASSERT_NE(form->compare().paneRun(2), nullptr);
    newestTaken();
    EXPECT_EQ(form->compare().rules().size(), 3U);
    // A mistake of no rule of the list leaves the panes as they are.
    PressCell(1, 0);  // the lowest waiting cell
    Perform("N");
    EXPECT_EQ(form->practice().lastMistake()->mistake, Mistake::LowestTakenNext);
    EXPECT_EQ(form->compare().rules().size(), 3U);
}
