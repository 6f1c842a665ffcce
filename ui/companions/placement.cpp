/*
 * Builds named child controls and window keys, and paces text refreshes during a run. Each control
 * or action belongs to the widget passed in, so callers keep plain pointers and delete nothing.
 */
#include "placement.h"

#include <QAccessible>

#include <algorithm>

#include "field.h"
#include "windowtexts.h"

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                        int width, int height) {
    auto* button = new QPushButton(Caption(caption), parent);
    button->setAutoDefault(false);
    return Place(button, name, left, top, width, height);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, int left, int top,
                  int width, int height) {
    auto* label = Place(new QLabel(Caption(caption), parent), name, left, top, width, height);
    const QSize text = label->sizeHint();
    // Only grows and keeps left and top: a 40 pixel width with a 47 pixel hint becomes 47, while
    // 60 stays 60.
    label->resize(std::max(width, text.width()), std::max(height, text.height()));
    return label;
}

QSpinBox* MakeSpin(QWidget* parent, const char* name, int left, int top, int width, int height,
                   int minimum, int maximum, int value) {
    auto* spin = new QSpinBox(parent);
    // The range comes first, since setValue clamps to the range in force, 0 to 99 by default.
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return Place(spin, name, left, top, width, height);
}

QAction* MakeWindowKey(QWidget* window, const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    // The parent only owns the action; its keys work once a widget holds it.
    window->addAction(action);
    return action;
}

void SetShownText(QLabel* label, const QString& text) {
    if (label->text() == text) {
        return;
    }
    label->setText(text);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

bool TextsDueNow(QTimer& pending, int stepIntervalMs) {
    constexpr int RunningRefreshMs = 200;
    // Slower runs are told step by step: a refresh costs a few milliseconds at most.
    constexpr int EveryStepFromMs = 50;
    if (!WaveRunning || stepIntervalMs >= EveryStepFromMs) {
        // The caller refreshes now, so a waiting refresh is dropped.
        pending.stop();
        return true;
    }
    // A started timer is left alone: restarted at each 1 ms step, it would never reach 200 ms.
    if (!pending.isActive()) {
        pending.start(RunningRefreshMs);
    }
    return false;
}
