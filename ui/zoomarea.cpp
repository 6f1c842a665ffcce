/*
 * Shows a content widget at a size worked out from one number, the digit height in digits_, where
 * 0 means filling the area. Zooming by step, wheel or call ends in zoomTo(), which stores that
 * height and has resizeContent() size the widget and scroll so that one point stays put. Resizes
 * of the area and relayout() enter at resizeContent() with the height unchanged. Dragging,
 * follow() and keepInView() move the scroll bars and leave the size alone.
 */
#include "zoomarea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

TZoomArea::TZoomArea(QWidget* content, std::function<QSize(int)> sizeFor,
                     std::function<int(QSize)> digitsAt, QWidget* parent)
    : QScrollArea(parent), sizeFor_(std::move(sizeFor)), digitsAt_(std::move(digitsAt)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // The widget's size is set by resizeContent(); a resizable widget would be sized by the scroll
    // area instead.
    setWidgetResizable(false);
    setWidget(content);
    viewport()->setAutoFillBackground(false);
    content->installEventFilter(this);
}

QSize TZoomArea::contentSize() const {
    const QSize room = fitted() ? maximumViewportSize() : viewport()->size();
    // Zoomed, the widget is still at least as large as the viewport on each axis, so a picture
    // narrower than the view leaves no strip beside it.
    return fitted() ? room : sizeFor_(digits_).expandedTo(room);
}

QRect TZoomArea::shownPart() const {
    return QRect(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                 viewport()->size());
}

// The scroll bars limit the values to their ranges, so callers may pass a point before the start
// or past the end.
void TZoomArea::scrollTo(QPoint topLeft) {
    horizontalScrollBar()->setValue(topLeft.x());
    verticalScrollBar()->setValue(topLeft.y());
}

// The anchor is in viewport pixels. Its place is kept as a fraction of the scaled part: scrolled
// to 300 with the anchor at 200 in a part 1000 wide from 0, the fraction is 0.5; at 2000 wide the
// point is at 1000 and the scroll becomes 800.
void TZoomArea::resizeContent(QPoint anchor) {
    QWidget* content = widget();
    const QSize after = contentSize();
    if (after == content->size()) {
        return;
    }
    const auto part = [&] {
        return scaledPart_ ? scaledPart_() : QRect(QPoint(0, 0), content->size());
    };
    const QRect from = part();
    const QPoint at = shownPart().topLeft() + anchor;
    const auto fraction = [](int p, int low, int length) {
        return length > 0 ? static_cast<double>(p - low) / length : 0.0;
    };
    const double fx = fraction(at.x(), from.left(), from.width());
    const double fy = fraction(at.y(), from.top(), from.height());
    content->resize(after);
    // Asked again after the resize, since the scaled part may lie elsewhere in the new size.
    const QRect to = part();
    scrollTo(QPoint(to.left() + static_cast<int>(std::lround(fx * to.width())),
                    to.top() + static_cast<int>(std::lround(fy * to.height()))) -
             anchor);
}

void TZoomArea::zoomTo(int digits, QPoint anchor) {
    digits_ = std::max(digits, 0);
    resizeContent(anchor);
}

int TZoomArea::stepUp() const {
    const QSize room = maximumViewportSize();
    const int now = fitted() ? digitsAt_(room) : digits_;
    for (const int step : DigitSteps) {
        // From the fitted picture, the first step that makes it larger than the area.
        const QSize size = sizeFor_(step);
        // Both tests matter: if the fitted picture shows digits 18 high and the size for 20 still
        // fits the room, 20 is passed over for 24.
        if (step > now && (size.width() > room.width() || size.height() > room.height())) {
            return step;
        }
    }
    // No step qualifies: the zoom stays as it is, fitted included.
    return digits_;
}

int TZoomArea::stepDown() const {
    int lower = 0;
    for (const int step : DigitSteps) {
        // The steps ascend, so the last match is the nearest one below; from 16 or from the fitted
        // picture none matches and 0, fit, remains.
        if (step < digits_) {
            lower = step;
        }
    }
    // A step at which the whole picture fits the area is the fitted picture, only smaller.
    const QSize room = maximumViewportSize();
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

void TZoomArea::follow(const QRect& must, const QRect& wanted) {
    // Scrolling during a drag would pull the picture away from the pointer.
    if (fitted() || dragging_ || must.isEmpty()) {
        return;
    }
    const QRect shown = shownPart();
    const QRect around = wanted.united(must);
    // Per axis. A picture's edge the scroll bar stops at keeps everything in view as well.
    const auto along = [](int mustLow, int mustHigh, int low, int high, int from, int length) {
        // A tenth of the view, at most 48 pixels: a view 600 long keeps 48 clear at each end,
        // which leaves 504 to hold the whole.
        const int margin = std::min(length / 10, 48);
        const auto inside = [&](int a, int b) {
            return a >= from + margin && b <= from + length - margin;
        };
        const int centred = (low + high - length) / 2;
        if (high - low <= length - 2 * margin) {
            if (inside(low, high)) {
                return from;
            }
            // A third of the view left ahead of the side it left by, where it fits.
            return high > from + length - margin
                       ? std::min(high - length * 2 / 3, low - margin)
                       : std::max(low - length / 3, high + margin - length);
        }
        if (inside(mustLow, mustHigh)) {
            return from;
        }
        // Too long to fit between the margins, the must is centred and overhangs them equally at
        // both ends.
        if (mustHigh - mustLow > length - 2 * margin) {
            return (mustLow + mustHigh - length) / 2;
        }
        // As near the middle of the whole as keeps the must in the middle third, so that the
        // next few steps need no move.
        return std::clamp(centred, std::min(mustHigh - length * 2 / 3, mustLow - margin),
                          std::max(mustLow - length / 3, mustHigh + margin - length));
    };
    scrollTo(QPoint(along(must.left(), must.right(), around.left(), around.right(), shown.left(),
                          shown.width()),
                    along(must.top(), must.bottom(), around.top(), around.bottom(), shown.top(),
                          shown.height())));
}

void TZoomArea::keepInView(const QRect& area) {
    const QPoint c = area.center();
    // Half the size plus 8 as margins around the centre brings in the whole area with a small
    // border: one 40 wide asks for 28 on each side.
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
    // Turns add up across events, so a fine wheel sending 50 three times reaches 150, zooms one
    // step and keeps 30 for the next event.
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
                // Global positions, because the widget itself moves under the pointer as it is
                // dragged and local ones would shift with it.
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
            // Below the platform's drag distance the press still counts as a click. Once dragging,
            // the test is skipped, so the picture can be brought back to where it started.
            if (!dragging_ && moved.manhattanLength() < QApplication::startDragDistance()) {
                break;
            }
            if (!dragging_) {
                dragging_ = true;
                viewport()->setCursor(Qt::ClosedHandCursor);
                widget()->setCursor(Qt::ClosedHandCursor);
            }
            // Measured from the scroll at the press, not from the last move, so rounding or a stop
            // at an edge does not build up; 30 pixels to the right lowers the scroll by 30.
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
                    // The release that ends a drag is kept from the picture; that of a plain click
                    // goes on to it.
                    return true;
                }
            }
            break;
        }
        default:
            break;
    }
    // The base class watches the content here too: its resize events are what update the scroll
    // bars' ranges.
    return QScrollArea::eventFilter(watched, event);
}
