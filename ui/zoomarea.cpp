#include "zoomarea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

TZoomArea::TZoomArea(QWidget* content, std::function<QSize(int)> sizeFor,
                     std::function<int(QSize)> digitsAt, QWidget* parent)
    : QScrollArea(parent), sizeFor_(std::move(sizeFor)), digitsAt_(std::move(digitsAt)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(content);
    viewport()->setAutoFillBackground(false);
    content->installEventFilter(this);
}

QSize TZoomArea::contentSize() const {
    const QSize room = viewport()->size();
    return fitted() ? room : sizeFor_(digits_).expandedTo(room);
}

QRect TZoomArea::shownPart() const {
    return QRect(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                 viewport()->size());
}

void TZoomArea::scrollTo(QPoint topLeft) {
    horizontalScrollBar()->setValue(topLeft.x());
    verticalScrollBar()->setValue(topLeft.y());
}

void TZoomArea::resizeContent(QPoint anchor) {
    QWidget* content = widget();
    const QSize before = content->size();
    const QSize after = contentSize();
    if (after == before) {
        return;
    }
    const QPoint at = shownPart().topLeft() + anchor;
    const auto scaled = [](int p, int from, int to) {
        return from > 0 ? static_cast<int>(static_cast<qint64>(p) * to / from) : 0;
    };
    content->resize(after);
    scrollTo(QPoint(scaled(at.x(), before.width(), after.width()),
                    scaled(at.y(), before.height(), after.height())) -
             anchor);
}

void TZoomArea::zoomTo(int digits, QPoint anchor) {
    digits_ = std::max(digits, 0);
    resizeContent(anchor);
}

int TZoomArea::stepUp() const {
    const QSize room = viewport()->size();
    const int now = fitted() ? digitsAt_(room) : digits_;
    for (const int step : DigitSteps) {
        // From the fitted picture, the first step that makes it larger than the area.
        const QSize size = sizeFor_(step);
        if (step > now && (size.width() > room.width() || size.height() > room.height())) {
            return step;
        }
    }
    return digits_;
}

int TZoomArea::stepDown() const {
    int lower = 0;
    for (const int step : DigitSteps) {
        if (step < digits_) {
            lower = step;
        }
    }
    // A step at which the whole picture fits the area is the fitted picture, only smaller.
    const QSize room = viewport()->size();
    if (lower > 0) {
        const QSize size = sizeFor_(lower);
        if (size.width() <= room.width() && size.height() <= room.height()) {
            lower = 0;
        }
    }
    return lower;
}

void TZoomArea::zoomIn() {
    zoomTo(stepUp(), viewport()->rect().center());
}

void TZoomArea::zoomOut() {
    zoomTo(stepDown(), viewport()->rect().center());
}

void TZoomArea::fit() {
    zoomTo(0, viewport()->rect().center());
}

void TZoomArea::relayout() {
    resizeContent(viewport()->rect().center());
}

void TZoomArea::follow(const QRect& area) {
    if (fitted() || dragging_ || area.isEmpty()) {
        return;
    }
    const QRect shown = shownPart();
    // Per axis: where the area leaves the view less a margin, the view moves so that the
    // area lies a third of the way in from the side it left by, leaving room ahead of it.
    const auto along = [](int low, int high, int from, int length) {
        const int margin = std::min(length / 8, 48);
        if (low >= from + margin && high <= from + length - margin) {
            return from;
        }
        if (high - low > length - 2 * margin) {
            return (low + high - length) / 2;
        }
        if (high > from + length - margin) {
            return std::min(high - length * 2 / 3, low - margin);
        }
        return std::max(low - length / 3, high + margin - length);
    };
    scrollTo(QPoint(along(area.left(), area.right(), shown.left(), shown.width()),
                    along(area.top(), area.bottom(), shown.top(), shown.height())));
}

void TZoomArea::keepInView(const QRect& area) {
    const QPoint c = area.center();
    ensureVisible(c.x(), c.y(), area.width() / 2 + 8, area.height() / 2 + 8);
}

void TZoomArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    resizeContent(viewport()->rect().center());
}

void TZoomArea::wheelEvent(QWheelEvent* event) {
    // A touchpad's two-finger scroll moves the picture; a wheel's notch, or Ctrl with either,
    // zooms about the pointer.
    if (!event->pixelDelta().isNull() && !(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    wheelRest_ += event->angleDelta().y();
    const QPoint at = event->position().toPoint();
    for (; wheelRest_ >= 120; wheelRest_ -= 120) {
        zoomTo(stepUp(), at);
    }
    for (; wheelRest_ <= -120; wheelRest_ += 120) {
        zoomTo(stepDown(), at);
    }
    event->accept();
}

bool TZoomArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget()) {
        return QScrollArea::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                pressed_ = true;
                pressAt_ = mouse->globalPosition().toPoint();
                scrollAtPress_ = shownPart().topLeft();
            }
            break;  // the picture still takes the press
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!pressed_ || !(mouse->buttons() & Qt::LeftButton)) {
                break;
            }
            const QPoint moved = mouse->globalPosition().toPoint() - pressAt_;
            if (!dragging_ && moved.manhattanLength() < QApplication::startDragDistance()) {
                break;
            }
            if (!dragging_) {
                dragging_ = true;
                viewport()->setCursor(Qt::ClosedHandCursor);
                widget()->setCursor(Qt::ClosedHandCursor);
            }
            scrollTo(scrollAtPress_ - moved);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                pressed_ = false;
                if (dragging_) {
                    dragging_ = false;
                    viewport()->unsetCursor();
                    widget()->unsetCursor();
                    return true;
                }
            }
            break;
        }
        default:
            break;
    }
    return QScrollArea::eventFilter(watched, event);
}
