#pragma once

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

// Controls created at a fixed place of their parent, with their name as object name.

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Captions are marked with QT_TRANSLATE_NOOP("MainWindow", ...) and shown translated.

// A push button that is never the window's default button.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                        int width, int height);
// A label is sized to its text. The designed sizes fit Tahoma; a substitute face may need a
// few pixels more, and a label never cuts its caption short.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, int left, int top,
                  int width, int height);
QSpinBox* MakeSpin(QWidget* parent, const char* name, int left, int top, int width, int height,
                   int minimum, int maximum, int value);
// A key of the whole window that no menu shows, whichever of its controls has the focus. It
// works from the program's other windows too (the Practice window, About), which act on the
// main window's field; a modal box or dialog keeps it to itself while it is open.
QAction* MakeWindowKey(QWidget* window, const char* name, const QList<QKeySequence>& keys);

// Sets a label's text, and tells screen readers when it changed.
void SetShownText(QLabel* label, const QString& text);

// Whether a window's texts that follow the run are to be refreshed at once, after a handler
// with the timer at `stepIntervalMs`: yes, unless a timed run goes on at under 50 ms a step;
// then `pending`, the refresh, is started to come at most five times a second, so that a run at
// 1 ms keeps its pace. Whatever a window shows of one step waits for it too.
[[nodiscard]] bool TextsDueNow(QTimer& pending, int stepIntervalMs);
