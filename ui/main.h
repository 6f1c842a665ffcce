#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <string>

#include "wave.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTableView;
class QTimer;
class TFieldView;
class TModalDialogs;
class TQueueModel;

// The main window: the field view, the controls of the two modes, the queue view and the
// status line. It is the engine's WaveView. The controls are public so that tests can reach
// them; each carries its name as its object name too.
class TmainForm : public QMainWindow, public WaveView {
    Q_OBJECT
  public:
    explicit TmainForm(QWidget* parent = nullptr);
    ~TmainForm() override;

    // Replaces the message boxes and file dialogs, for tests.
    void setDialogs(std::unique_ptr<TModalDialogs> dialogs);

    // WaveView
    void pushQueueCell(int32_t x, int32_t y) override;
    void popQueueCell() override;
    void RepaintField() override;
    void WaveCompleted() override;
    void ShowModalMessage(const std::string& text) override;

    void EnterEditMode();
    void EnterViewMode();
    // Empties the queue view in one pass.
    void ClearQueueView();
    // Two columns per row and per column of the field.
    void SetQueueColumnCount();

    QString statusText() const;

    // Handlers.
    void FormCreate();
    void btnToggleEditModeClick();
    void btnEditWallsClick();
    void btnSetStartClick();
    void btnSetEndClick();
    void daFieldBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void spinWidthChange();
    void spinHeightChange();
    void btnEditClearClick();
    void spinIntervalChange();

    // The window's client area below the menu bar; every control's position is relative to it.
    QWidget* clientArea;

    QGroupBox* GroupBox1;
    TFieldView* daFieldBox;
    QGroupBox* GroupBox2;
    QLabel* Label4;
    QPushButton* btnProcessWave;
    QLabel* Label5;
    QSpinBox* spinInterval;
    QPushButton* btnNextStep;
    QPushButton* btnHilightPath;
    QPushButton* btnPartialReset;
    QPushButton* btnReset;
    QLabel* Label3;
    QPushButton* btnToggleEditMode;
    QPushButton* btnEditWalls;
    QPushButton* btnEditClear;
    QSpinBox* spinWidth;
    QLabel* Label1;
    QSpinBox* spinHeight;
    QLabel* Label2;
    QPushButton* btnSetStart;
    QPushButton* btnSetEnd;
    QGroupBox* Queue;
    QTableView* queueVis;
    TQueueModel* queueModel;
    QStatusBar* StatusBar1;
    QLabel* statusPanel;
    QTimer* Timer1;

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Open1;
    QAction* Save1;
    QAction* Quit1;
    QMenu* Help1;
    QAction* About1;

  private:
    void createControls();
    void setStatusText(const QString& text);
    // Sets the interval spinner to 100 the way a mode switch does.
    void resetInterval();

    std::unique_ptr<TModalDialogs> dialogs_;
};
