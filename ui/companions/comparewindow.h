#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "classroomwindow.h"
#include "companion.h"
#include "comparepicture.h"
#include "rules.h"

class QAction;
class QComboBox;
class QLabel;
class TFollowingRun;
class TZoomArea;

// The Compare window's picture: the panes side by side, drawn whole at every change.
class TCompareView : public QWidget {
    Q_OBJECT
  public:
    explicit TCompareView(QWidget* parent = nullptr);

    void setPanes(std::vector<ComparePane> panes);
    const std::vector<ComparePane>& panes() const { return panes_; }
    const ComparePicture& comparison() const { return picture_; }
    // The picture at `pixelRatio` device pixels per pixel, as the window shows it.
    QImage picture(qreal pixelRatio) const;
    // The whole picture as a view of `size` shows it.
    QImage picture(qreal pixelRatio, QSize size) const;
    // Where cell `cell` of pane `pane` lies in the picture as it is drawn now.
    QRect cellRect(std::size_t pane, CellCoord cell) const;
    // The size of the picture at which the digits stand at least `digits` pixels high, its
    // sides in the proportions of `room`.
    QSize sizeForDigits(int digits, QSize room) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ComparePicture picture_;
    std::vector<ComparePane> panes_;
    struct Sized {
        int digits = -1;
        QSize room;
        std::size_t panes = 0;
        int32_t length = -1;
        QSize size;
    };
    mutable Sized sized_;
};

// The Compare window: the main window's field in two to four panes, each run by a rule of the
// teacher's choice in step with the main run, the first by the program's own. Resizable,
// maximised or full screen (F11, Escape leaves it), its texts sized to it.
class TCompareWindow : public TCompanionWindow {
    Q_OBJECT
  public:
    static constexpr int MostPanes = 4;
    static constexpr int FewestPanes = 2;

    explicit TCompareWindow(QWidget* parent = nullptr);

    QComboBox* paneCount;
    QLabel* firstPane;
    // The rule of each pane after the first; those beyond the pane count are hidden.
    std::array<QComboBox*, MostPanes - 1> ruleChoices{};
    TCompareView* view;
    // The picture's window: fitted, or zoomed and panned.
    TZoomArea* zoom;
    QLabel* legend;
    QLabel* keys;
    QAction* nextStepAction;
    QAction* processAction;
    QAction* homeAction;
    QAction* endAction;
    QAction* fullScreenAction;
    QAction* leaveFullScreenAction;
    QAction* zoomInAction;
    QAction* zoomOutAction;
    QAction* fitAction;

    void toggleFullScreen();
    // While zoomed, keeps the first pane's `taken` and cells just numbered in view, and as
    // much of its wave's front as the view holds.
    void followFront(CellCoord taken, const std::vector<CellCoord>& numbered,
                     const std::vector<CellCoord>& front);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitTexts();
    int textPixels_ = 0;
    // What followFront was last told, followed again once + or - has zoomed.
    CellCoord followedTaken_{-1, -1};
    std::vector<CellCoord> followedNumbered_;
    std::vector<CellCoord> followedFront_;
};

// The Compare window's behaviour: F6 opens and closes it in either mode; while open its panes'
// runs follow the main run, and it shows them at every change, at most every few frames during
// a fast timed run. Its keys are the Classroom window's; its size, state, screen and rules
// are remembered.
class TCompare : public TCompanion {
    Q_OBJECT
  public:
    TCompare(const CompanionHost& host, ClassroomCommands commands);
    ~TCompare() override;

    // The window, once F6 has made it; null before.
    TCompareWindow* window() const { return static_cast<TCompareWindow*>(companionWindow()); }
    // The panes' rules, the program's own first.
    const std::vector<RuleId>& rules() const { return rules_; }
    // The run of pane `index` while the window is open; null otherwise.
    const TFollowingRun* paneRun(std::size_t index) const {
        return index < runs_.size() ? runs_[index].get() : nullptr;
    }
    // Ctrl+C in the window: its picture.
    void copy() const;
    // What the window's choices do: two to four panes, and the rule of a pane after the first.
    void setPaneCount(int count);
    void setPaneRule(std::size_t pane, RuleId rule);

  private:
    std::unique_ptr<TCompanionWindow> makeWindow(QWidget* parent) override;
    void windowMade() override;
    void opening() override;
    void closing() override;
    void refresh() override;
    // The controls show the rules.
    void showRules();
    // A pane's run after the others, following the main run while the window is open.
    void addRun(RuleId rule);
    void saveRules() const;

    ClassroomCommands commands_;
    std::vector<RuleId> rules_;
    std::vector<std::unique_ptr<TFollowingRun>> runs_;
};
