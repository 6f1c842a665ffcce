#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class TRunSession;

// A window that follows the main window's run: a top-level window of its own that tells
// when it has been closed.
class TCompanionWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TCompanionWindow(QWidget* parent = nullptr);

  signals:
    // The window was closed, by its close button, its key or the program.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes it too.
    void closeWithEscape();
};

// Where a companion window opens the first time.
enum class Placement : uint8_t {
    // Left of the main window where there is room, else right of it.
    BesideOrRight,
    // Left of the main window where there is room, else in the screen's lower right corner,
    // which leaves the field and the run's buttons in view.
    BesideOrCorner,
    // On a second screen where there is one, as a slide show goes to the projector, and
    // maximised there; else three quarters of the main window's screen, in its middle.
    OtherScreen,
};

// What every companion window has of the main window: the window itself, the run it
// follows and the event boundary its commands go through.
struct CompanionHost {
    QWidget& main;
    TRunSession& session;
    std::function<void(const std::function<void()>&)> runHandler;
};

// How a companion window comes and goes.
struct CompanionDesign {
    const char* keyName;  // the object name of its key on the main window
    QKeySequence key;     // opens it, or closes it, in either mode
    Placement placement;
    // Where its size, state and screen are remembered between runs of the program; empty:
    // placed afresh each time the program runs.
    QString geometryKey;
};

// The life of a window that follows the run: its key, its making on first use, its place,
// its closing, its refresh (at most every few frames during a fast timed run, so that the run
// keeps its pace) and its remembered geometry. A window that follows the run derives from
// it and says how it is made and what it shows.
class TCompanion : public QObject {
    Q_OBJECT
  public:
    TCompanion(const CompanionHost& host, CompanionDesign design);
    ~TCompanion() override;

    bool active() const { return active_; }
    // Its key: opens the window, or closes it.
    void toggle();
    // The key's action on the main window, which a menu item may show too.
    QAction* keyAction() const { return key_; }

  protected:
    TCompanionWindow* companionWindow() const { return window_.get(); }
    QWidget& mainWindow() const { return host_.main; }
    TRunSession& session() const { return host_.session; }
    const CompanionHost& host() const { return host_; }

    // Refreshes the window on every change of the run and the field, throttled during a fast
    // timed run and once at the end of a batch; runMoved() comes first.
    void followRun();
    // Refreshes it now, or, in a fast timed run, soon (between() meanwhile).
    void follow();

    virtual std::unique_ptr<TCompanionWindow> makeWindow(QWidget* parent) = 0;
    // Once, after the window has been made and before it is placed.
    virtual void windowMade() {}
    // Each time it opens: before and after it shows.
    virtual void opening() {}
    virtual void shown() {}
    virtual void closing() {}
    // Shows the run as it stands.
    virtual void refresh() = 0;
    // A change whose refresh waits for a fast timed run.
    virtual void between() {}
    // The run or the field changed, beyond a pause or a resume.
    virtual void runMoved() {}

  private:
    void open();
    void place();
    void remember() const;
    void changed(bool moved);

    CompanionHost host_;
    CompanionDesign design_;
    QAction* key_;
    std::unique_ptr<TCompanionWindow> window_;
    bool active_ = false;
    // A change came while a batch went.
    bool dirty_ = false;
    QTimer pending_;
};
