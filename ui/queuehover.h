#pragma once

#include <QObject>

class QTableView;
class TFieldView;
class TQueueModel;

// Reads the queue strip and the field together: while the pointer is over a column of the
// strip, the field view outlines that entry's cell; the outline goes when the pointer leaves.
class TQueueHover : public QObject {
    Q_OBJECT
  public:
    TQueueHover(QTableView& strip, const TQueueModel& entries, TFieldView& field);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTableView& strip_;
    const TQueueModel& entries_;
    TFieldView& field_;
};
