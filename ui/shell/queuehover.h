#pragma once

#include <QObject>
#include <optional>

class QTableView;
class TFieldView;
class TQueueModel;

// Reads the queue strip and the field together: while the pointer is over a column of the
// strip, the field view outlines that entry's cell; the outline goes when the pointer leaves.
// It follows the strip too: when the entries move under a resting pointer, the outline moves
// to the entry now under it, and goes with the last one.
class TQueueHover : public QObject {
    Q_OBJECT
  public:
    TQueueHover(QTableView& strip, const TQueueModel& entries, TFieldView& field);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Outlines the cell of the entry under the pointer, or none.
    void follow();

    QTableView& strip_;
    const TQueueModel& entries_;
    TFieldView& field_;
    // Where the pointer rests over the strip's viewport, while it is there.
    std::optional<int> pointerX_;
};
