#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QRadioButton;
class QSlider;

// The lines of the pseudo-code the Steps window shows, by their place in it.
enum class CodeLine : uint8_t {
    Seed,
    WhileQueue,
    TakeOldest,
    ForNeighbours,
    SkipOutside,
    SkipWall,
    SkipNumbered,
    Number,
    Queue,
    Done,
    TraceStart,
    TraceWhile,
    TraceStep,
};
inline constexpr int CodeLineCount = static_cast<int>(CodeLine::TraceStep) + 1;

// The Steps window: the algorithm as pseudo-code with the lines the last step ran lit, that
// step in words, the values of the moment and a timeline over the whole run. Modeless, like
// Practice; closing it only hides it.
class TStepsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TStepsWindow(QWidget* parent = nullptr);

    QListWidget* code;
    QLabel* words;
    QLabel* taken;
    QLabel* number;
    QLabel* queueLength;
    QLabel* oldest;
    QSlider* timeline;
    QLabel* timelineText;
    QRadioButton* showCode;
    QRadioButton* wordsOnly;

    // Lights `lit` and marks `current` (or no line, for -1).
    void showLines(const std::vector<CodeLine>& lit, int current);
    const std::vector<CodeLine>& litLines() const { return lit_; }
    int currentLine() const { return current_; }

  signals:
    // The window was closed, by its close button, Escape, F4 or the program.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::vector<CodeLine> lit_;
    int current_ = -1;
};

// The Steps window's behaviour: F4 opens and closes it in view mode, it follows the run after
// every handler (at most every few frames during a timed run, so that the run keeps its pace),
// and its timeline moves the run through `goTo`, which steps it back and forward as Ctrl+Z and
// Ctrl+Y do.
class TSteps : public QObject {
    Q_OBJECT
  public:
    TSteps(QWidget& mainWindow, std::function<void(int32_t step)> goTo);
    ~TSteps() override;

    bool active() const { return active_; }
    // F4: opens the window, or closes it, in either mode.
    void toggle();
    // The window, once F4 has made it; null before.
    TStepsWindow* window() const { return window_.get(); }
    // After every handler, with the timer's interval: the window shows the run as it now
    // stands, at once or, in a fast timed run, soon.
    void follow(int stepIntervalMs);
    // Shows the run as it stands at once.
    void refresh();

  private:
    void open();

    QWidget& main_;
    std::function<void(int32_t)> goTo_;
    std::unique_ptr<TStepsWindow> window_;
    bool active_ = false;
    QTimer pending_;
};
