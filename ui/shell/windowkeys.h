#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

// Makes the window's own keys work whichever of its controls has the focus: a control that
// would take such a key for itself (a spinner's text copies, pastes and undoes) lets it pass
// to the window's shortcut.
class TWindowKeys : public QObject {
    Q_OBJECT
  public:
    // Watches every control of `window` that can take the focus, for the shortcuts of the
    // actions added to the window itself.
    explicit TWindowKeys(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QList<QKeySequence> keys_;
};
