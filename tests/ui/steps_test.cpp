#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "fieldview.h"
#include "formfixture.h"
#include "path.h"
#include "practicewindow.h"
#include "queuemodel.h"
#include "rules.h"
#include "stepswindow.h"
#include "steptext.h"
#include "waverecord.h"

namespace {

class Steps : public FormTest {
  protected:
    void SetUp() override {
        // Settings of this process alone: the zoom a test leaves is not the next one's.
        static const QTemporaryDir settings;
        ASSERT_TRUE(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk")).clear();
        FormTest::SetUp();
        ShowActive();
    }
    void Start(const std::vector<std::string>& rows) {
        LoadField(rows);
        Perform("E");
        F4();
        ASSERT_TRUE(form->steps().active());
    }
    void F4() { TypeKey(Qt::Key_F4, Qt::NoModifier); }
    TStepsWindow& Window() const { return *form->steps().window(); }
    // The window as it shows now, once the refresh that follows a handler has run.
    void Settle() { QCoreApplication::processEvents(); }
    QString Words() const { return Window().words->text().replace(QChar(0xa0), u' '); }
    // Types to the Steps window as a user does once it is the active window.
    void TypeToSteps(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        QTest::keyClick(
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &Window(), key,
            modifiers);
        Settle();
    }

    // Everything the run shows: the numbers, the queue strip, the field's picture and where
    // the run stands. (The controls are not the same: a wave that was done once leaves Hilight
    // Path on, whichever way it went back.)
    struct Moment {
        std::vector<int32_t> cells;
        std::vector<CellCoord> strip;
        QImage picture;
        int32_t step = -1;
        bool operator==(const Moment&) const = default;
    };
    Moment Now() const {
        // The keyboard cell's frame shows only while the field has the focus; the run's
        // picture is compared without it.
        form->daFieldBox->clearFocus();
        Moment m{Field.cells, {}, RenderField(), CurrentRecordedStep()};
        for (int i = 0; i < form->queueModel->entryCount(); ++i) {
            m.strip.push_back(*form->queueModel->entry(i));
        }
        return m;
    }
};

TEST_F(Steps, F4OpensAndClosesFromEitherWindowInEitherMode) {
    // Edit mode has nothing to follow, and the window says so.
    F4();
    ASSERT_TRUE(form->steps().active());
    EXPECT_TRUE(Window().isVisible());
    Settle();
    EXPECT_EQ(Words(), "The steps are told in view mode: press Toggle Edit Mode to go on.");
    F4();
    EXPECT_FALSE(form->steps().active());
    EXPECT_FALSE(Window().isVisible());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    Start({"S.E"});
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle(), "Steps");
    EXPECT_EQ(Words(),
              "No wave yet: Next Step or Process Wave seeds it, and each step is told here.");
    EXPECT_FALSE(Window().timeline->isEnabled());

    // The main window's step keys work from the Steps window, and F4 there closes it.
    Perform("N");
    TypeToSteps(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(CurrentRecordedStep(), 1);
    EXPECT_TRUE(Words().startsWith("Step 1 took (0, 0)"));
    TypeToSteps(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CurrentRecordedStep(), 0);
    TypeToSteps(Qt::Key_F4);
    EXPECT_FALSE(form->steps().active());
    EXPECT_FALSE(Window().isVisible());

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    F4();
    EXPECT_TRUE(Window().isVisible());
    TypeToSteps(Qt::Key_Escape);
    EXPECT_FALSE(form->steps().active());
}

// Every place on the timeline, reached by the slider's keys or set as the mouse sets it, shows
// exactly what as many presses of Ctrl+Z or Ctrl+Y show there.
TEST_F(Steps, TimelineGoesWhereRepeatedStepKeysGo) {
    Start({"S..#.", ".#...", "...#E", "#...."});
    Perform("N");
    std::vector<Moment> byKeys{Now()};
    while (!WaveDone) {
        TypeKey(Qt::Key_Y, Qt::ControlModifier);
        byKeys.push_back(Now());
        ASSERT_EQ(byKeys.back().step, static_cast<int32_t>(byKeys.size()) - 1);
    }
    const int last = static_cast<int>(byKeys.size()) - 1;
    Settle();
    QSlider* timeline = Window().timeline;
    EXPECT_EQ(timeline->maximum(), last);
    EXPECT_EQ(timeline->value(), last);

    timeline->setFocus();
    const auto expectAt = [&](int step, const char* how) {
        SCOPED_TRACE(how);
        Settle();
        EXPECT_EQ(timeline->value(), step);
        const Moment now = Now();
        ASSERT_TRUE(now == byKeys[step])
            << "at step " << CurrentRecordedStep() << ", not " << step << "; cells "
            << (now.cells == byKeys[step].cells) << " strip " << (now.strip == byKeys[step].strip)
            << " picture " << Difference(now.picture, byKeys[step].picture);
        EXPECT_EQ(Words(), StepWords(RecordedStep(step)));
    };
    TypeToSteps(Qt::Key_Home);
    expectAt(0, "Home");
    TypeToSteps(Qt::Key_End);
    expectAt(last, "End");
    // From the end one key back: Ctrl+Z from a done wave takes two steps, Ctrl+Y one again.
    TypeToSteps(Qt::Key_Left);
    expectAt(last - 1, "Left from the end");
    // Page Down goes back ten steps, Page Up forward ten, as on any slider.
    TypeToSteps(Qt::Key_PageDown);
    expectAt(last - 11, "Page Down");
    TypeToSteps(Qt::Key_Right);
    expectAt(last - 10, "Right");
    TypeToSteps(Qt::Key_PageUp);
    expectAt(last, "Page Up");
    for (const int step : {3, 17, 1, last, 9, 0, last - 1}) {
        timeline->setValue(step);  // as a drag or a click on the groove sets it
        expectAt(step, "set");
    }
    // Before a seeding, and after Reset, there is no timeline to move.
    Press(form->btnPartialReset);
    Settle();
    EXPECT_FALSE(timeline->isEnabled());
    EXPECT_EQ(Window().queueLength->text(), "none");
}

TEST_F(Steps, WordsForEachKindOfOutcome) {
    // A wall, a value below 0 other than -1 and a number from a field file beside the start.
    LoadField({"#S.", "..E"});
    Field[0][1] = -5;
    Field[1][1] = 4;
    Perform("E");
    F4();
    Perform("N");
    Settle();
    EXPECT_EQ(Words(),
              "Seeding: the start (1, 0) gets 1 and is put in the queue, where it waits alone.");
    Perform("N");
    Settle();
    EXPECT_EQ(Words(),
              "Step 1 took (1, 0), which holds 1, from the queue. It numbered (2, 0) and (2, 1) "
              "with 2 and queued them; (0, 0) is a wall; (0, 1) holds -5, which the wave never "
              "enters; (1, 1) already holds 4; (0, -1), (1, -1) and (2, -1) lie outside the "
              "field.");
    EXPECT_EQ(Window().taken->text().replace(QChar(0xa0), u' '), "(1, 0)");
    EXPECT_EQ(Window().number->text(), "1");
    EXPECT_EQ(Window().queueLength->text(), "2");
    EXPECT_EQ(Window().oldest->text(), "(2, 0)");
    Perform("N");
    Settle();
    EXPECT_EQ(Words(),
              "Step 2 took (2, 0), which holds 2, from the queue. It numbered no cell; (1, 0) "
              "already holds 1; (1, 1) already holds 4; (2, 1) already holds 2; (1, -1), "
              "(2, -1), (3, -1), (3, 0) and (3, 1) lie outside the field.");
    Perform("NN");
    Settle();
    EXPECT_EQ(Words(), "Step 4 found the queue empty: the wave is done.");

    // One cell queued, and a lone outside neighbour, in words of their own.
    WaveStepFacts one = RecordedStep(1);
    one.neighbours[3].found = NeighbourFound::Numbered;  // (1, -1)
    one.neighbours[3].value = 3;
    for (const int i : {5, 6}) {  // (2, -1) and (2, 0)
        one.neighbours[i].found = NeighbourFound::Wall;
        one.neighbours[i].value = -1;
    }
    EXPECT_EQ(StepWords(one).toStdString(),
              "Step 1 took (1, 0), which holds 1, from the queue. It numbered (2, 1) with 2 and "
              "queued it; (0, 0) is a wall; (0, 1) holds -5, which the wave never enters; "
              "(1, -1) already holds 3; (1, 1) already holds 4; (2, -1) is a wall; (2, 0) is a "
              "wall; (0, -1) lies outside the field.");
    EXPECT_TRUE(StepWords(WaveStepFacts{}).isEmpty());
}

TEST_F(Steps, TraceWordsSayWhyThePathGoesWhereItDoes) {
    Start({"S.E", "..."});
    RunWaveToCompletion();
    Press(form->btnHilightPath);
    Settle();
    EXPECT_TRUE(Words().endsWith(
        "From (2, 0), which holds 3, the neighbours (1, 0) and (1, 1) hold 2; the path goes to "
        "(1, 0), the first of them in the fixed order: the column to the left first, then the "
        "upper cell.\n\n"
        "From (1, 0), which holds 2, the path goes to (0, 0), the only neighbour holding 1. "
        "(0, 0) holds 1: the path has reached the start."))
        << Words().toStdString();

    // No neighbour one lower, as a number from a field file can leave it.
    Field[2][1] = 9;
    EXPECT_EQ(TraceWords(TraceChoiceAt({2, 1}), false),
              "From (2, 1), which holds 9, no neighbour holds 8: the path cannot go on.");
    EXPECT_EQ(TraceParagraphs({}, {2, 0}, false),
              QStringList{"The path: the end (2, 0) holds no wave number, so there is no path."});
    EXPECT_EQ(TraceParagraphs({}, {0, 0}, true),
              QStringList{"The path: the end (0, 0) is the start, and the path is that one cell."});
}

// The lines the last step ran are lit and the line it ended on is marked, in the picture.
TEST_F(Steps, CodeLinesLitForEachKindOfStep) {
    Start({"S.#", "..E"});
    const auto shows = [this](std::vector<CodeLine> lit, CodeLine current) {
        Settle();
        EXPECT_EQ(Window().litLines(), lit);
        EXPECT_EQ(Window().currentLine(), static_cast<int>(current));
        QListWidget* code = Window().code;
        const QImage picture = code->viewport()->grab().toImage();
        for (int i = 0; i < CodeLineCount; ++i) {
            const QRect row = code->visualItemRect(code->item(i));
            // Right of any text, inside the row and the view.
            const QRgb pixel = picture.pixel(picture.width() - 3, row.center().y()) & 0xffffff;
            const bool isLit =
                std::find(lit.begin(), lit.end(), static_cast<CodeLine>(i)) != lit.end();
            const QRgb wanted = i == static_cast<int>(current) ? 0xffd54f
                                : isLit                        ? 0xfff4c2
                                                               : 0xffffff;
            EXPECT_EQ(pixel, wanted) << "line " << i;
        }
    };
    Perform("N");
    shows({CodeLine::Seed}, CodeLine::Seed);
    // (0, 0) queues (1, 1) last of its neighbours: every test ran, the last one queued.
    Perform("N");
    const std::vector<CodeLine> wholeStep{CodeLine::WhileQueue,    CodeLine::TakeOldest,
                                          CodeLine::ForNeighbours, CodeLine::SkipOutside,
                                          CodeLine::SkipWall,      CodeLine::SkipNumbered,
                                          CodeLine::Number,        CodeLine::Queue};
    shows(wholeStep, CodeLine::Queue);
    // (0, 1) numbers nothing, and its last neighbour, (1, 2), lies outside.
    Perform("N");
    shows({wholeStep.begin(), wholeStep.end() - 2}, CodeLine::SkipOutside);
    Perform("NNNN");
    ASSERT_TRUE(WaveDone);
    shows({CodeLine::WhileQueue, CodeLine::Done}, CodeLine::Done);
    Press(form->btnHilightPath);
    shows({CodeLine::TraceStart, CodeLine::TraceWhile, CodeLine::TraceStep}, CodeLine::TraceStep);

    Window().wordsOnly->click();
    EXPECT_FALSE(Window().code->isVisible());
    EXPECT_TRUE(Window().words->isVisible());
    Window().showCode->click();
    EXPECT_TRUE(Window().code->isVisible());
}

// A timed run at 1 ms with the window open: it follows, with the timeline locked while the
// run goes, and ends on the step that found the queue empty.
TEST_F(Steps, FollowsATimedRun) {
    Start({"S....", ".###.", "....E"});
    form->spinInterval->setValue(1);
    Perform("P");
    ASSERT_TRUE(WaveRunning);
    Tick();
    form->steps().refresh();
    EXPECT_FALSE(Window().timeline->isEnabled());
    EXPECT_TRUE(Window().timelineText->text().contains("Pause the wave"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return WaveDone; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Words() == StepWords(RecordedStep(CurrentRecordedStep())); }, 5000));
    ASSERT_EQ(Words(), StepWords(RecordedStep(CurrentRecordedStep())));
    EXPECT_EQ(RecordedStep(CurrentRecordedStep()).kind, WaveStepFacts::Kind::Emptied);
    EXPECT_TRUE(Window().timeline->isEnabled());
    EXPECT_EQ(Window().timeline->value(), Window().timeline->maximum());
    EXPECT_EQ(Window().timeline->maximum(), CurrentRecordedStep());
}

// At the window's own pace of 100 ms each step is told as it is made: the lit lines and the
// words are those of the step the field shows, never one behind.
TEST_F(Steps, TellsEachStepOfARunAtOrdinaryPace) {
    Start({"S....", ".###.", "....E"});
    form->spinInterval->setValue(100);
    Perform("P");
    form->Timer1->stop();  // the test's own ticks only
    // A step ends on the line that decided its last neighbour.
    const auto lastLine = [](NeighbourFound found) {
        switch (found) {
            case NeighbourFound::Outside:
                return CodeLine::SkipOutside;
            case NeighbourFound::Wall:
                return CodeLine::SkipWall;
            case NeighbourFound::Numbered:
                return CodeLine::SkipNumbered;
            case NeighbourFound::Queued:
                break;
        }
        return CodeLine::Queue;
    };
    for (int tick = 0; tick < 8; ++tick) {
        Tick();
        Settle();
        SCOPED_TRACE(CurrentRecordedStep());
        const WaveStepFacts step = RecordedStep(CurrentRecordedStep());
        ASSERT_EQ(step.kind, WaveStepFacts::Kind::Took);
        EXPECT_EQ(Words().toStdString(),
                  StepWords(step, CellBreak::Never).replace(QChar(0xa0), u' ').toStdString());
        EXPECT_EQ(Window().taken->text().toStdString(), CellWords(step.cell).toStdString());
        EXPECT_EQ(Window().currentLine(), static_cast<int>(lastLine(step.neighbours.back().found)));
    }
}

// While Practice asks about the 4 rule, the window tells that rule's run and names it: its
// numbers, its queue and its pseudo-code's neighbours. Under 8, or with Practice closed, it
// tells the main run exactly as without Practice.
TEST_F(Steps, NamesAndTellsTheRulePracticeAsksAbout) {
    Start({"...", ".S.", "..E"});
    TypeKey(Qt::Key_F2, Qt::NoModifier);
    TPractice& practice = form->practice();
    ASSERT_TRUE(practice.active());
    Perform("NN");  // step 1 takes the start
    struct Case {
        RuleId rule;
        const char* neighbours;  // the pseudo-code's line
        const char* named;       // above it, or empty: hidden
        const char* waiting;     // the queue's length after step 1
    };
    const Case cases[] = {
        {RuleId::Four, "  for each of its 4 neighbours, in order:",
         "Rule 4: the four side neighbours: left, up, down, right. Practice asks about this run.",
         "4"},
        {RuleId::Eight, "  for each of its 8 neighbours, in order:", "", "8"},
    };
    const auto line = [this] {
        return Window().code->item(static_cast<int>(CodeLine::ForNeighbours))->text().mid(2);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(RuleById(c.rule).name));
        for (const auto& [rule, button] : practice.window()->ruleChoices) {
            button->setChecked(rule == c.rule);
        }
        Settle();
        EXPECT_EQ(line().toStdString(), c.neighbours);
        EXPECT_EQ(Window().rule->text().toStdString(), c.named);
        EXPECT_EQ(Window().rule->isVisible(), *c.named != '\0');
        EXPECT_EQ(Window().queueLength->text().toStdString(), c.waiting);
        EXPECT_EQ(Window().timelineText->text().toStdString(),
                  "Step 1 of 10; 0 is the seeding.");  // both runs take all nine cells, then find
                                                       // the queue empty
    }
    // Under 4 the words are those of the 4 rule's step; closing Practice brings the main run's.
    practice.window()->ruleChoices[1].second->setChecked(true);
    Settle();
    const WaveStepFacts four = practice.taughtRun()->recordedStep(1);
    EXPECT_EQ(four.queued, 4);
    EXPECT_EQ(Words().toStdString(),
              StepWords(four, *practice.taughtRun(), RuleById(RuleId::Four), CellBreak::Never)
                  .replace(QChar(0xa0), u' ')
                  .toStdString());
    TypeKey(Qt::Key_F2, Qt::NoModifier);
    Settle();
    EXPECT_EQ(line().toStdString(), "  for each of its 8 neighbours, in order:");
    EXPECT_FALSE(Window().rule->isVisible());
    EXPECT_EQ(Window().queueLength->text().toStdString(), "8");
    EXPECT_EQ(
        Words().toStdString(),
        StepWords(RecordedStep(1), CellBreak::Never).replace(QChar(0xa0), u' ').toStdString());
}

// Ctrl++ (or Ctrl+=) and Ctrl+- zoom the code and the words for a projector, within limits,
// the window growing with them; Ctrl+0 brings back the usual size, and a new window opens
// at the zoom last chosen.
TEST_F(Steps, ZoomsItsCodeAndWordsAndRemembersTheZoom) {
    Start({"S..", "..E"});
    const QFont code = Window().code->font();
    const QFont words = Window().words->font();
    const QSize size = Window().size();
    const auto textSize = [](const QFont& font) { return QFontInfo(font).pixelSize(); };

    TypeToSteps(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Window().zoom(), 125);
    TypeToSteps(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Window().zoom(), 150);
    EXPECT_GE(textSize(Window().code->font()), textSize(code) * 3 / 2 - 1);
    EXPECT_GE(textSize(Window().words->font()), textSize(words) * 3 / 2 - 1);
    EXPECT_GT(Window().width(), size.width());
    // Every line of the code still shows whole, the lit ones bold at the new size.
    const int row = Window().code->sizeHintForRow(0);
    EXPECT_GE(Window().code->height(), row * CodeLineCount);
    EXPECT_GT(row, QFontMetrics(code).height());

    TypeToSteps(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Window().zoom(), 100);
    EXPECT_EQ(Window().code->font(), code);
    EXPECT_EQ(Window().words->font(), words);
    EXPECT_EQ(Window().size(), size);

    for (int i = 0; i < 5; ++i) {
        TypeToSteps(Qt::Key_Minus, Qt::ControlModifier);
    }
    EXPECT_EQ(Window().zoom(), TStepsWindow::SmallestZoom);
    for (int i = 0; i < 20; ++i) {
        TypeToSteps(Qt::Key_Plus, Qt::ControlModifier);
    }
    EXPECT_EQ(Window().zoom(), TStepsWindow::LargestZoom);
    // Never larger than the screen.
    EXPECT_LE(Window().height(), Window().screen()->availableSize().height());

    TypeToSteps(Qt::Key_Minus, Qt::ControlModifier);
    const int chosen = Window().zoom();
    EXPECT_LT(chosen, TStepsWindow::LargestZoom);
    TStepsWindow again;
    EXPECT_EQ(again.zoom(), chosen);
    EXPECT_GT(textSize(again.code->font()), textSize(code));
    // A zoom from elsewhere is kept within the limits.
    again.setZoom(10000);
    EXPECT_EQ(again.zoom(), TStepsWindow::LargestZoom);
}

}  // namespace
