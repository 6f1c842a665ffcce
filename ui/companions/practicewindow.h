#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cellcoord.h"
#include "companion.h"
#include "fieldwidget.h"
#include "generate.h"
#include "mistakes.h"
#include "practice.h"
#include "rules.h"
#include "run.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TFieldView;
class TFollowingRun;

// The field of the run Practice asks about while its rule is not the main window's: that
// run's numbers, and its path once graded, in the readable look, with the learner's marks,
// which presses here make. It draws through the one painter, which reads the program's run:
// the run it shows stands in for that one while it paints.
class TPracticeField : public TFieldWidget {
    Q_OBJECT
  public:
    explicit TPracticeField(QWidget* parent = nullptr);

    // What it shows: `run` (null: nothing but the frame) and the marks over it, and what a
    // screen reader hears after the keyboard's cell (the last report).
    void setShown(WaveRun* run, std::vector<CellMark> marks, QString note = {});
    CellMark markAt(int32_t x, int32_t y) const;
    // Brings the picture up to date with the run and the marks.
    void refresh();
    // The picture as it shows it now.
    QImage shownPicture() const;

  signals:
    // A press, a drag and a release on the field, at view pixels; Space on the keyboard's
    // cell presses and releases it.
    void mouseDown(Qt::MouseButton button, int X, int Y);
    void mouseMove(Qt::MouseButtons buttons, int X, int Y);
    void mouseUp(Qt::MouseButton button);

  protected:
    void addOverlays(FieldOverlays& overlays) const override;
    void cursorChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Tells a screen reader of the keyboard's cell in the run shown, and of the note.
    void describe();

    WaveRun* run_ = nullptr;
    std::vector<CellMark> marks_;
    QString note_;
};

// The Practice window: what to do now, which question the marks answer, how the last answer
// went and the score. A small modeless window like About; closing it ends practice.
class TPracticeWindow : public TCompanionWindow {
    Q_OBJECT
  public:
    explicit TPracticeWindow(QWidget* parent = nullptr);

    QLabel* hint;
    // The rule the questions are about: the main window's 8, or another, and its words.
    QGroupBox* rules;
    std::vector<std::pair<RuleId, QRadioButton*>> ruleChoices;
    QLabel* ruleWords;
    const NamedRule& chosenRule() const;
    // Under another rule than the main window's, its run and the learner's marks.
    TPracticeField* field;
    // The question about the next step; off once the wave is done, when the path is asked.
    QGroupBox* questions;
    // The choice of each of StepQuestions, in its order.
    std::vector<std::pair<Question, QRadioButton*>> choices;
    // The choice of `question`; null for one that is not a question about the next step.
    QRadioButton* choice(Question question) const;
    // The question about the next step that is chosen.
    Question chosen() const;
    // Whether a right step is now and then followed by a "Why?" question; remembered.
    QCheckBox* askWhy;
    QLabel* report;
    // The "Why?" question, shown while one is asked: its three choices, each a button and
    // the words beside it, and how the choice went with the model answer.
    QGroupBox* why;
    QLabel* whyQuestion;
    std::array<QRadioButton*, 3> whyChoices{};
    std::array<QLabel*, 3> whyTexts{};
    QLabel* whyAnswer;
    QLabel* runScore;
    QLabel* totals;
    // The mistakes named in the session, with how often; empty while none was.
    QLabel* mistakes;
    QPushButton* clearScore;
    // Checks a trace that the learner's own program printed against the wave over the field.
    QPushButton* checkTrace;
    // A fresh exercise: its difficulty, a seed that gives it (empty: one from the clock), the
    // button, and the exercise on the field.
    QGroupBox* exercises;
    QComboBox* difficulty;
    QLineEdit* seed;
    QPushButton* newExercise;
    QLabel* exerciseShown;

    // Sizes the window to its texts after they changed: as narrow as designed unless a
    // control needs more, as tall as its texts need (at least as designed), and where the
    // screen is too low for that, it scrolls; a control is never squeezed.
    void fitTexts();

  protected:
    // A click on a choice's words chooses it, as one on its button does.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The practice field's size for the current field: square cells, large enough to press.
    QSize fieldSize() const;
    QScrollArea* scroll_;
    QWidget* body_;
    // The texts the window was last sized for, and whether it was shown then.
    QStringList fitted_;
    bool fittedShown_ = false;
    QSize fittedField_;
};

// Practice: while its window is open in view mode, presses on the field mark the learner's
// guesses instead of doing nothing, and each step the run takes (Next Step, Ctrl+Y) and each
// trace of a completed wave grade them against the run record. The main window hands it its
// presses; it follows the run through the session's signals, and never changes the field,
// the run or a control. F2 opens and closes it in either mode.
class TPractice : public TCompanion {
    Q_OBJECT
  public:
    TPractice(const CompanionHost& host, TFieldView& view);
    ~TPractice() override;

    // The window, once F2 has made it; null before.
    TPracticeWindow* window() const { return static_cast<TPracticeWindow*>(companionWindow()); }

    // A press in view mode at view pixel (X, Y), and the drag that follows: the press marks
    // or unmarks the cell, the drag does the same to every cell it crosses.
    void press(Qt::MouseButton button, int X, int Y);
    void move(Qt::MouseButtons buttons, int X, int Y);
    void release(Qt::MouseButton button);

    const Tally& runTally() const { return run_; }
    const Tally& totals() const { return totals_; }
    // How often each mistake was named since the score was cleared, in AllMistakes' order.
    const std::array<int32_t, std::size(AllMistakes)>& mistakeCounts() const {
        return mistakeCounts_;
    }
    // The mistake the last report named, with the run it was about before the step; none
    // when it named none.
    const std::optional<MistakeMatch>& lastMistake() const { return lastMistake_; }

    // The "Why?" question asked after a right step, while it is shown: the cell and its
    // number, the choices in the order shown, which of them is right, and the model answer.
    struct WhyQuestion {
        CellCoord cell{-1, -1};
        int32_t number = 0;
        std::array<QString, 3> choices;
        int right = 0;
        QString model;
        std::optional<int> chosen;
    };
    const std::optional<WhyQuestion>& whyAsked() const { return why_; }
    // Every how many right steps a "Why?" question comes, while the setting is on.
    static constexpr int WhyEvery = 3;
    // The choice `index` (0 to 2) of the question asked, graded and answered.
    void chooseWhy(int index);

    // The rule the learner practises: the main window's 8 unless the window chose another.
    const NamedRule& rule() const;
    // Under another rule than 8, the run the learner practises, kept step for step with the
    // main window's (with its path once Hilight Path is pressed on its completed wave); null
    // under 8. The Steps and Classroom windows show it; they may swap it in (ShownRun).
    WaveRun* taughtRun() const;

    // Puts a generated field into the main window, as one step of the edit history, and
    // switches to view mode; the main window's.
    void setExerciseLoader(std::function<void(const GeneratedField&)> loader);
    // New Exercise: the field of the typed seed, or of one from the clock, at the chosen
    // difficulty.
    void newExercise();

    // Where "Check my program's trace…" asks for the trace file: a file dialog unless told
    // otherwise; none, when the user chose none.
    void setTraceAsker(std::function<std::optional<QString>(QWidget* parent)> asker);
    // "Check my program's trace…": the trace asked for, checked against the wave over the
    // field by the rule practised, and the report said as `--check-trace` says it.
    void checkTrace();
    // That report for the file `path`, and whether the trace is the wave's.
    struct TraceReport {
        QString words;
        bool right = false;
    };
    static TraceReport TraceFileReport(const QString& path, const NamedRule& rule);

    struct Exercise {
        uint64_t seed = 0;
        Difficulty difficulty = Difficulty::Easy;
        GeneratedField field;
    };
    // The last exercise loaded, while the field is still the one it gave.
    std::optional<Exercise> exercise() const;

  signals:
    // The rule changed, or the run taught under it moved.
    void taughtChanged();
    // A report named `mistake`.
    void mistakeNamed(Mistake mistake);

  private:
    std::unique_ptr<TCompanionWindow> makeWindow(QWidget* parent) override;
    void windowMade() override;
    void opening() override;
    void shown() override;
    void closing() override;
    void refresh() override;

    // Before a step: what the guesses answer, while practice grades the step.
    void aboutToStep();
    // After it: the guesses graded against what it numbered or took, where they answer it.
    void stepped();
    // After Hilight Path: on a completed wave, the guesses of the path graded once.
    void pathTraced();
    // The run or the field changed other than by a graded step: the marks and the last
    // report are about nothing on the field any more.
    void moved();
    // After any change: a run that has ended starts its count again, and the window's advice
    // follows the run state.
    void followed();
    Question question() const;
    // The run the questions are about: the taught run under another rule, else the program's.
    const WaveRun& asked() const;
    // The rule chosen in the window: the run that follows the main one made or let go.
    void ruleChosen();
    // The taught run moved with the main one: its copy, and the field showing it, follow.
    void taughtMoved();
    // The session's signals, connected after the taught run's own, so that each step is
    // graded against the taught run once it has taken that step too.
    void connectSession();
    // The field the marks are made on: the main window's, or the practice field.
    const TFieldWidget& markedField() const;
    // A press and a drag on the field the marks are made on.
    void markAt(Qt::MouseButton button, int X, int Y);
    void dragTo(Qt::MouseButtons buttons, int X, int Y);
    // Marks or unmarks `cell` as the drag does; true when its mark changed.
    bool markCell(CellCoord cell, bool guessed);
    void showMarks();
    // Whether `cell` may be marked for `question`: beside what Markable allows, a wall or a
    // numbered cell for the cells numbered next, which the grade then tells wrong and why.
    bool mayMark(Question question, CellCoord cell) const;
    // `guesses` graded as `grade` against `answer`; `before` is the run the question was
    // about before the step (for the path, the finished run), from which a wrong answer's
    // mistake is told, or null.
    void graded(Question question, const Answer& answer, const Grade& grade,
                const std::vector<CellCoord>& guesses, const WaveRun* before);
    // After a right step, now and then, the "Why?" question about one of its cells.
    void askWhy(const Answer& answer);
    void showWhy();

    TFieldView& view_;
    std::unique_ptr<TFollowingRun> following_;
    // The taught run as the practice field and the other windows show it: a copy of the
    // following run's, traced once the main path is shown on its completed wave.
    mutable WaveRun shown_;
    std::vector<QMetaObject::Connection> sessionLinks_;
    PracticeMarks marks_;
    Tally run_;
    Tally totals_;
    QString report_;
    // The step being taken, when practice grades it.
    struct PendingStep {
        Question question;
        WaveMoment before;
        // The run before the step, kept while there are guesses to tell a mistake of.
        std::optional<WaveRun> run;
    };
    std::optional<PendingStep> pending_;
    std::array<int32_t, std::size(AllMistakes)> mistakeCounts_{};
    std::optional<MistakeMatch> lastMistake_;
    // Right steps since the window opened, which the "Why?" questions are counted by.
    int32_t rightSteps_ = 0;
    std::optional<WhyQuestion> why_;
    std::function<void(const GeneratedField&)> loadExercise_;
    std::function<std::optional<QString>(QWidget*)> askTrace_;
    std::optional<Exercise> exercise_;
    // The exercise's path has been graded: the window offers the next seed.
    bool offerNext_ = false;
    // The seed typed last was too large to be one.
    bool seedRefused_ = false;
    // The path has been graded and no guess has changed since: Hilight Path only traces.
    bool pathGraded_ = false;

    struct Drag {
        bool active = false;
        bool guessed = false;  // what the press made of its cell
        CellCoord current{-1, -1};
        QPoint last;
    } drag_;
};
