/*
 * Turns mouse moves over the strip's viewport into the field view's queued cell, with {-1, -1}
 * meaning none.
 */
#include "queuehover.h"

#include <QMouseEvent>
#include <QTableView>

#include "fieldview.h"
#include "queuemodel.h"

TQueueHover::TQueueHover(QTableView& strip, const TQueueModel& entries, TFieldView& field)
    : QObject(&strip), strip_(strip), entries_(entries), field_(field) {
    // Without tracking, Qt reports moves only while a button is held.
    strip.viewport()->setMouseTracking(true);
    strip.viewport()->installEventFilter(this);
}

bool TQueueHover::eventFilter(QObject* watched, QEvent* event) {
    CellCoord cell{-1, -1};
    if (event->type() == QEvent::MouseMove) {
        const auto x = static_cast<int>(static_cast<QMouseEvent*>(event)->position().x());
        // Where no entry is found, the cell stays {-1, -1}, as on Leave.
        cell = entries_.entry(strip_.columnAt(x)).value_or(cell);
    } else if (event->type() != QEvent::Leave) {
        return QObject::eventFilter(watched, event);
    }
    // Moves within one entry's column don't set the same cell again.
    if (!(cell == field_.queuedCell())) {
        field_.setQueuedCell(cell);
    }
    return QObject::eventFilter(watched, event);
}
