#include "queuemodel.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "windowtexts.h"

TQueueModel::TQueueModel(QObject* parent) : QAbstractTableModel(parent) {}

int TQueueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RowCount;
}

int TQueueModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant TQueueModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return QVariant();
    }
    return text(index.column(), index.row());
}

QString TQueueModel::text(int column, int row) const {
    if (column < 0 || column >= entryCount()) {
        return QString();
    }
    switch (row) {
        case 0:
            return QString::number(column);
        case 1:
            return QString::number(entries_[static_cast<std::size_t>(column)].x);
        case 2:
            return QString::number(entries_[static_cast<std::size_t>(column)].y);
        default:
            return QString();
    }
}

void TQueueModel::setColumnCount(int columns) {
    columns = std::max(columns, 0);
    if (columns > columns_) {
        beginInsertColumns(QModelIndex(), columns_, columns - 1);
        columns_ = columns;
        endInsertColumns();
    } else if (columns < columns_) {
        beginRemoveColumns(QModelIndex(), columns, columns_ - 1);
        columns_ = columns;
        endRemoveColumns();
    }
}

void TQueueModel::append(CellCoord cell) {
    entries_.push_back(cell);
    const int column = entryCount() - 1;
    columnsChanged(column, column + 1);
}

void TQueueModel::removeFirst() {
    if (entries_.empty()) {
        return;
    }
    const int before = entryCount();
    // Every entry moves one column to the left, which a view takes as a new arrangement of
    // the grid: it lays it out and repaints it once, on its next pass through the event loop,
    // and not within the field view's synchronous repaint that ends each wave step.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::HorizontalSortHint);
    entries_.pop_front();
    emit layoutChanged({}, QAbstractItemModel::HorizontalSortHint);
    // Every shown column up to the old last entry now reads differently.
    columnsChanged(0, before);
}

void TQueueModel::prepend(CellCoord cell) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::HorizontalSortHint);
    entries_.push_front(cell);
    emit layoutChanged({}, QAbstractItemModel::HorizontalSortHint);
    columnsChanged(0, entryCount());
}

void TQueueModel::removeLast() {
    if (entries_.empty()) {
        return;
    }
    entries_.pop_back();
    const int column = entryCount();
    columnsChanged(column, column + 1);
}

std::optional<CellCoord> TQueueModel::entry(int column) const {
    if (column < 0 || column >= entryCount()) {
        return std::nullopt;
    }
    return entries_[static_cast<std::size_t>(column)];
}

void TQueueModel::clear() {
    const int before = entryCount();
    entries_.clear();
    columnsChanged(0, before);
}

void TQueueModel::columnsChanged(int first, int last) {
    last = std::min(last, columns_);
    if (first < last) {
        emit dataChanged(index(0, first), index(RowCount - 1, last - 1), {Qt::DisplayRole});
    }
}

TQueueModel* SetUpQueueStrip(QTableView& strip) {
    // The headers are hidden and sized before the model arrives: a visible header would
    // measure its captions for every section first.
    strip.horizontalHeader()->hide();
    strip.verticalHeader()->hide();
    strip.horizontalHeader()->setDefaultSectionSize(64);
    strip.verticalHeader()->setDefaultSectionSize(24);
    auto* model = new TQueueModel(&strip);
    strip.setModel(model);
    strip.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    strip.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip.setEditTriggers(QAbstractItemView::NoEditTriggers);
    strip.setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the strip rather than walking its cells, so the keyboard goes round the window.
    strip.setTabKeyNavigation(false);
    strip.setAccessibleName(QueueName());
    strip.setAccessibleDescription(QueueDescription());
    return model;
}
