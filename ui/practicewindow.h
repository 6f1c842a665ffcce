#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cellcoord.h"
#include "generate.h"
#include "practice.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TFieldView;

// The Practice window: what to do now, which question the marks answer, how the last answer
// went and the score. A small modeless window like About; closing it ends practice.
class TPracticeWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TPracticeWindow(QWidget* parent = nullptr);

    QLabel* hint;
    // The question about the next step; off once the wave is done, when the path is asked.
    QGroupBox* questions;
    QRadioButton* askNumbered;
    QRadioButton* askTaken;
    QLabel* report;
    QLabel* runScore;
    QLabel* totals;
    QPushButton* clearScore;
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

  signals:
    // The window was closed, by its close button, Escape, F2 or the program.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QScrollArea* scroll_;
    QWidget* body_;
    // The texts the window was last sized for, and whether it was shown then.
    QStringList fitted_;
    bool fittedShown_ = false;
};

// Practice: while its window is open in view mode, presses on the field mark the learner's
// guesses instead of doing nothing, and Next Step and Hilight Path grade them against the run
// record. The main window hands it its presses, its step and trace commands, and a call after
// every handler; practice never changes the field, the run or a control.
class TPractice : public QObject {
    Q_OBJECT
  public:
    TPractice(TFieldView& view, QWidget& mainWindow);
    ~TPractice() override;

    bool active() const { return active_; }
    // F2: opens the window, or closes it, in either mode.
    void toggle();
    // The window, once F2 has made it; null before.
    TPracticeWindow* window() const { return window_.get(); }

    // A press in view mode at view pixel (X, Y), and the drag that follows: the press marks
    // or unmarks the cell, the drag does the same to every cell it crosses.
    void press(Qt::MouseButton button, int X, int Y);
    void move(Qt::MouseButtons buttons, int X, int Y);
    void release(Qt::MouseButton button);

    // Next Step (or Ctrl+Y): runs `step`, then grades the guesses against what it numbered or
    // took. Outside practice, or when the step did not move the wave, it only runs `step`.
    void gradeStep(const std::function<void()>& step);
    // Hilight Path: runs `trace`, then, on a completed wave, grades the guesses of the path.
    void gradePath(const std::function<void()>& trace);
    // After every handler: marks the run has moved past go, a run that has ended starts its
    // count again, and the window's advice follows the run state.
    void follow();

    const Tally& runTally() const { return run_; }
    const Tally& totals() const { return totals_; }

    // Puts a generated field into the main window, as one step of the edit history, and
    // switches to view mode; the main window's.
    void setExerciseLoader(std::function<void(const GeneratedField&)> loader);
    // New Exercise: the field of the typed seed, or of one from the clock, at the chosen
    // difficulty.
    void newExercise();

    struct Exercise {
        uint64_t seed = 0;
        Difficulty difficulty = Difficulty::Easy;
        GeneratedField field;
    };
    // The last exercise loaded, while the field is still the one it gave.
    std::optional<Exercise> exercise() const;

  private:
    // Everything about the run that marks depend on: a change not made by a graded step
    // leaves them meaningless.
    struct RunState {
        bool edit = false;
        bool started = false;
        bool done = false;
        bool running = false;
        int32_t taken = 0;
        CellCoord start{-1, -1};
        CellCoord end{-1, -1};
        std::vector<int32_t> cells;
        bool operator==(const RunState&) const = default;
        static RunState Now();
    };

    void open();
    void closed();
    Question question() const;
    // Marks or unmarks `cell` as the drag does; true when its mark changed.
    bool markCell(CellCoord cell, bool guessed);
    void showMarks();
    void graded(Question question, const Answer& answer, const Grade& grade);
    void refresh();
    void place();

    TFieldView& view_;
    QWidget& main_;
    std::unique_ptr<TPracticeWindow> window_;
    bool active_ = false;
    PracticeMarks marks_;
    Tally run_;
    Tally totals_;
    QString report_;
    RunState seen_;
    std::function<void(const GeneratedField&)> loadExercise_;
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
