#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <deque>
#include <optional>

#include "cellcoord.h"

class QTableView;

// The texts of the queue view: three rows (an entry's position, its x, its y) and one column
// per entry, oldest first. It reads as a grid in which removing the first entry moves every
// later entry one column to the left and renumbers it; the entries are kept in a deque, so
// that removal costs the same however many entries wait. The column count is set apart from
// the number of entries: entries at or beyond it are kept and come into view as earlier ones
// are removed.
class TQueueModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int RowCount = 3;

    explicit TQueueModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The text of a grid cell, whether or not the column is below the column count.
    QString text(int column, int row) const;
    int entryCount() const { return static_cast<int>(entries_.size()); }

    void setColumnCount(int columns);
    void append(CellCoord cell);
    // Removes the first entry; nothing to do when there is none.
    void removeFirst();
    // A step back of the wave: puts an entry back in front, or takes the newest one off.
    void prepend(CellCoord cell);
    void removeLast();
    // The cell of the entry in `column`, or nothing.
    std::optional<CellCoord> entry(int column) const;
    void clear();

  private:
    // Tells the view that the texts of columns [first, last) changed, as far as they are shown.
    void columnsChanged(int first, int last);

    std::deque<CellCoord> entries_;
    int columns_ = 0;
};

// Makes `strip` the queue view: three rows, columns 64 pixels wide, no headers, nothing to
// select or edit, and a new model of its own, which it returns.
TQueueModel* SetUpQueueStrip(QTableView& strip);
