#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dialogs.h"
#include "fieldtext.h"
#include "main.h"

// Answers every modal question at once and remembers what was shown and asked.
class FakeDialogs : public TModalDialogs {
  public:
    struct Shown {
        QString caption;
        QString text;
        bool error = false;
    };
    std::vector<Shown> messages;
    // What the file dialogs answer (nothing: the user cancels), and the initial names that
    // they were offered.
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::vector<QString> openOffered;
    std::vector<QString> saveOffered;
    // Runs while a file dialog is "open", as the events underneath a real one would.
    std::function<void()> whileDialogOpen;

    // Runs while a message box is "up", as the events underneath a real one would.
    std::function<void()> whileMessageShown;

    void showMessage(QWidget*, const QString& caption, const QString& text) override {
        messages.push_back({caption, text, false});
        if (whileMessageShown) {
            whileMessageShown();
        }
    }
    void showError(QWidget*, const QString& caption, const QString& text) override {
        messages.push_back({caption, text, true});
    }
    std::optional<QString> askOpenFileName(QWidget*, const QString& initial) override {
        openOffered.push_back(initial);
        if (whileDialogOpen) {
            whileDialogOpen();
        }
        return openAnswer;
    }
    std::optional<QString> askSaveFileName(QWidget*, const QString& initial) override {
        saveOffered.push_back(initial);
        if (whileDialogOpen) {
            whileDialogOpen();
        }
        return saveAnswer;
    }
};

// What a real message box showed, read once it was up; it was then closed with OK.
struct ShownBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
    QRect frame;  // where it stood on the screen
};
// Runs `action` and reads the first modal message box that it shows.
ShownBox ReadMessageBox(const std::function<void()>& action);

// What the controls that the modes and run states set show: whether each is enabled, and
// Process Wave's caption.
struct ControlStates {
    // The edit controls.
    bool width, height, editWalls, setStart, setEnd, clearField;
    // The run controls; Clear is btnReset and Reset is btnPartialReset.
    bool interval, processWave, nextStep, hilightPath, clear, reset;
    bool toggleEditMode;
    std::string processWaveCaption;

    bool operator==(const ControlStates&) const = default;
};
void PrintTo(const ControlStates& states, std::ostream* os);

// The states of edit mode, view mode and each run state as designed, written out in the
// fixture and not taken from the window's own tables, so that a wrong table fails the tests.
struct DesignedControlStates {
    ControlStates editMode;
    // Also while Next Step goes through a wave, and after Clear.
    ControlStates viewMode;
    ControlStates running;
    ControlStates paused;
    ControlStates done;
};
// Read through a function so that a test's own constants can be made from them safely.
const DesignedControlStates& DesignedControls();

// A fresh engine state and a fresh main window for every test, as at program start.
class FormTest : public ::testing::Test {
  protected:
    void SetUp() override;

    // Shows the window, for tests that need real window events or repaints.
    void Show();
    // Shows the window and waits until it is active, for tests that type keys.
    void ShowActive();
    // Types a key as a user does: to whatever control has the focus, else to the window.
    void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers);
    // The field view as it paints now, one image pixel per view pixel.
    QImage RenderField() const;
    // Presses a mouse button on the field view at view pixel (X, Y).
    void PressAt(int X, int Y, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses on the middle of a cell.
    void PressCell(int x, int y);
    // What the view shows: its pixels in the window, as the platform holds them. Needs Show().
    QImage Shown() const;
    // Difference of what the view shows from `expected` once the screen has settled on it,
    // read again and again for up to five seconds, events handled in between, as QTRY_COMPARE
    // does: until the window has answered the server's exposure (after it was first shown,
    // or after another window over it closed) the screen holds something else there. A
    // repaint of the program's own is on the screen when it returns: Shown() checks that.
    std::string SettledDifference(const QImage& expected) const;
    // A full paint of the current state, straight from the view's painting code.
    QImage FullPaint() const;
    // Where two pictures differ, as "n pixels, first at (x, y)", or "" when they agree.
    static std::string Difference(const QImage& shown, const QImage& full);

    // Seeds a wave at StartPoint and steps it until it completes, the window as its view.
    void RunWaveToCompletion();

    // Presses a button as a user can: only while it is enabled.
    static void Press(QPushButton* button);
    // A tick as the timer delivers it, through the window's event boundary.
    void Tick();
    // One letter per action: E Toggle Edit Mode, W Edit Walls, P Process Wave, N Next Step,
    // T a tick, H Hilight Path, C Clear, R Reset.
    void Perform(const std::string& actions);

    // What the controls that the modes and run states set show now.
    ControlStates Controls() const;

    // The pixels of `colour` inside `area` of `image` (all of it when `area` is empty).
    static int CountPixels(const QImage& image, QRgb colour, QRect area = QRect());

    std::unique_ptr<TmainForm> form;
    FakeDialogs* dialogs = nullptr;
};
