#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QFont>
#include <QRgb>

#include "companion.h"

class QLabel;
class QListWidget;
class QRadioButton;
class QSlider;
class TPractice;
struct NamedRule;
struct WaveStepFacts;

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

// The lines of the pseudo-code a step ran, and the one it ended on (-1: none). The Steps and
// the Classroom windows light the same ones.
struct LitCode {
    std::vector<CodeLine> lit;
    int current = -1;
};
LitCode LitCodeOf(const WaveStepFacts& step, bool pathShown);

// The lit lines' background, and the current line's.
inline constexpr QRgb LitCodeColour = 0xfff4c2;
inline constexpr QRgb CurrentCodeColour = 0xffd54f;

// The Steps window: the algorithm as pseudo-code with the lines the last step ran lit, that
// step in words, the values of the moment and a timeline over the whole run. Modeless, like
// Practice; closing it only hides it.
class TStepsWindow : public TCompanionWindow {
    Q_OBJECT
  public:
    explicit TStepsWindow(QWidget* parent = nullptr);

    QListWidget* code;
    // Names the rule whose run the window tells, while it is not the main window's.
    QLabel* rule;
    QLabel* words;
    QLabel* taken;
    QLabel* number;
    QLabel* queueLength;
    QLabel* oldest;
    QSlider* timeline;
    QLabel* timelineText;
    QRadioButton* showCode;
    QRadioButton* wordsOnly;

    // Lights `lit` and marks `current` (or no line, for -1), the lines as `rule` words them.
    void showLines(const std::vector<CodeLine>& lit, int current, const NamedRule& rule);
    const std::vector<CodeLine>& litLines() const { return lit_; }
    int currentLine() const { return current_; }

    // How large the code and the words are drawn, in percent: Ctrl++ (or Ctrl+=) and Ctrl+-
    // step it within the limits, Ctrl+0 brings back 100; the last one is kept for next time.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    static constexpr int SmallestZoom = 75;
    static constexpr int LargestZoom = 400;

  private:
    void zoomBy(int steps);

    int zoom_ = 100;
    QFont codeFont_;
    QFont wordsFont_;
    std::vector<CodeLine> lit_;
    int current_ = -1;
    const NamedRule* rule_ = nullptr;
};

// The Steps window's behaviour: F4 opens and closes it in either mode, it follows the run,
// and its timeline moves the run through `goTo`, which steps it back and forward as Ctrl+Z and
// Ctrl+Y do.
class TSteps : public TCompanion {
    Q_OBJECT
  public:
    TSteps(const CompanionHost& host, std::function<void(int32_t step)> goTo);
    ~TSteps() override;

    // The window, once F4 has made it; null before.
    TStepsWindow* window() const { return static_cast<TStepsWindow*>(companionWindow()); }
    // Shows the run as it stands at once.
    void refresh() override;
    // Tells the run Practice teaches, while it teaches another rule than the main window's.
    void followPractice(const TPractice& practice);

  private:
    std::unique_ptr<TCompanionWindow> makeWindow(QWidget* parent) override;
    void windowMade() override;
    void opening() override;

    std::function<void(int32_t)> goTo_;
    const TPractice* practice_ = nullptr;
};
