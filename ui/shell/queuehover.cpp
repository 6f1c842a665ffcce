/*
 * Mouse events on the strip's viewport, model changes and scrolling all end in follow(), which
 * works out the cell afresh from the stored pointer x and hands it to the field view.
 */
#include "queuehover.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include "fieldview.h"
#include "queuemodel.h"

TQueueHover::TQueueHover(QTableView& strip, const TQueueModel& entries, TFieldView& field)
    : QObject(&strip), strip_(strip), entries_(entries), field_(field) {
    // Without tracking, Qt sends move events only while a button is held, so plain hovering would
    // go unnoticed.
    strip.viewport()->setMouseTracking(true);
    strip.viewport()->installEventFilter(this);
    // Every change of the strip may put another entry, or none, under a pointer at rest.
    const auto changed = [this] { follow(); };
    connect(&entries, &QAbstractItemModel::dataChanged, this, changed);
    connect(&entries, &QAbstractItemModel::layoutChanged, this, changed);
    connect(&entries, &QAbstractItemModel::columnsInserted, this, changed);
    connect(&entries, &QAbstractItemModel::columnsRemoved, this, changed);
    connect(&entries, &QAbstractItemModel::modelReset, this, changed);
    connect(strip.horizontalScrollBar(), &QScrollBar::valueChanged, this, changed);
}

bool TQueueHover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        pointerX_ = static_cast<int>(static_cast<QMouseEvent*>(event)->position().x());
        follow();
    } else if (event->type() == QEvent::Leave) {
        pointerX_.reset();
        follow();
    }
    return QObject::eventFilter(watched, event);
}

void TQueueHover::follow() {
    CellCoord cell{-1, -1};
    if (pointerX_) {
        // Past the last column columnAt gives -1, for which entry() returns nothing, as it does
        // for a column still without an entry; the cell then stays {-1, -1}, meaning no outline.
        cell = entries_.entry(strip_.columnAt(*pointerX_)).value_or(cell);
    }
    if (!(cell == field_.queuedCell())) {
        field_.setQueuedCell(cell);
    }
}
