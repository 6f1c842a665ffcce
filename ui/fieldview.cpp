#include "fieldview.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "field.h"
#include "windowtexts.h"

namespace {

// Above this many changed cells one full paint costs less than working out the parts.
constexpr std::size_t MostChangedCells = 400;

}  // namespace

TFieldView::TFieldView(QWidget* parent) : QWidget(parent) {
    // The view fills its own background, so nothing beneath it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab only: a mouse press must not give focus, or the mouse user's picture would show
    // the keyboard cursor.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(FieldName());
    setToolTip(EditingHelp(QLatin1Char('\n')));
}

CellCoord TFieldView::cursorCell() const {
    return CellCoord{std::clamp(cursor_.x, 0, std::max(FieldWidth - 1, 0)),
                     std::clamp(cursor_.y, 0, std::max(FieldHeight - 1, 0))};
}

CellCoord TFieldView::drawnCursor() const {
    return hasFocus() && frame_.shown() && FieldWidth > 0 && FieldHeight > 0 ? cursorCell()
                                                                             : CellCoord{-1, -1};
}

QString TFieldView::describe() const {
    QString text = FieldDescription(
        EditMode, FieldWidth > 0 && FieldHeight > 0 ? cursorCell() : CellCoord{-1, -1},
        markAt(cursorCell().x, cursorCell().y));
    if (!practiceNote_.isEmpty()) {
        text += QLatin1Char(' ') + practiceNote_;
    }
    return text + QLatin1Char(' ') + EditingHelp(QLatin1Char(' '));
}

const FieldLayout& TFieldView::cellLayout() const {
    return painter_.layout(size());
}

int32_t TFieldView::ColumnEdge(int32_t i) const {
    return cellLayout().columns[i];
}

int32_t TFieldView::RowEdge(int32_t j) const {
    return cellLayout().rows[j];
}

namespace {

// The band of `edges` that contains `p`: the i with edges[i] <= p < edges[i + 1], or -1.
// Where edges repeat, the bands between them are empty and never contain anything, so the
// last edge not above p starts the only band that can.
int32_t BandAt(const std::vector<int32_t>& edges, int32_t p) {
    const auto after = std::upper_bound(edges.begin(), edges.end(), p);
    if (after == edges.begin() || after == edges.end()) {
        return -1;  // before the first edge, or at or beyond the last
    }
    return static_cast<int32_t>(after - edges.begin()) - 1;
}

}  // namespace

CellCoord TFieldView::CellContaining(int32_t X, int32_t Y) const {
    // Columns and rows do not overlap, so a point lies in at most one column and one row;
    // it lies in a cell exactly when it lies in both.
    const FieldLayout& l = cellLayout();
    const int32_t column = BandAt(l.columns, X);
    const int32_t row = BandAt(l.rows, Y);
    if (column >= 0 && row >= 0) {
        return CellCoord{column, row};
    }
    return CellCoord{-1, -1};
}

CellCoord TFieldView::PressedCell(int32_t X, int32_t Y) const {
    const CellCoord cell = CellContaining(X, Y);
    return cell.x >= 0 ? cell : CellCoord{0, 0};
}

TFieldView::Picture TFieldView::currentPicture() const {
    Picture p;
    p.view = size();
    p.width = FieldWidth;
    p.height = FieldHeight;
    p.cells = Field.cells;
    p.start = StartPoint;
    p.end = EndPoint;
    if (PathShown) {
        for (std::size_t k = 1; k < Path.size(); ++k) {
            if (areValidCoords(Path[k].x, Path[k].y)) {
                p.overlay.push_back(Path[k]);
            }
        }
    }
    p.focus = drawnCursor();
    p.queued = areValidCoords(queued_.x, queued_.y) ? queued_ : CellCoord{-1, -1};
    p.tree = treeShown_;
    if (marks_.size() == Field.cells.size()) {
        p.marks = marks_;
    }
    p.font = font();
    p.face = palette().color(QPalette::Window).rgba();
    p.ink = palette().color(QPalette::WindowText).rgba();
    return p;
}

bool TFieldView::sameFrame(const Picture& a, const Picture& b) {
    // The tree's lines cross cells, so while it is drawn every change repaints the whole view.
    return a.view == b.view && a.width == b.width && a.height == b.height && a.font == b.font &&
           a.face == b.face && a.ink == b.ink && !a.tree && !b.tree;
}

QRegion TFieldView::changedArea(const Picture& before, const Picture& after,
                                const FieldLayout& l) const {
    const FieldPainter& painter = styledPainter();
    // A cell's drawing depends on its value and on whether it is the start or the end; the
    // overlay's on its cells and their order. Any pixel that no changed drawing touches keeps
    // its colour, since everything drawn over it is drawn the same way in the same order.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.cells.size(); ++i) {
        if (before.cells[i] != after.cells[i]) {
            changed.push_back(i);
        }
    }
    const auto mark = [&](CellCoord c) {
        if (c.x >= 0 && c.x < after.width && c.y >= 0 && c.y < after.height) {
            changed.push_back(static_cast<std::size_t>(c.x) * after.height + c.y);
        }
    };
    if (before.start != after.start) {
        mark(before.start);
        mark(after.start);
    }
    if (before.end != after.end) {
        mark(before.end);
        mark(after.end);
    }
    if (before.overlay != after.overlay) {
        for (const CellCoord c : before.overlay) {
            mark(c);
        }
        for (const CellCoord c : after.overlay) {
            mark(c);
        }
    }
    if (changed.size() > MostChangedCells) {
        return QRegion(rect());
    }

    QRegion area;
    // The cursor's frame and the queued cell's ring lie inside their cell's rectangle and
    // cover no number's spill beyond it, so repainting the rectangles redraws them.
    for (const auto& [was, is] :
         {std::pair{before.focus, after.focus}, std::pair{before.queued, after.queued}}) {
        if (was == is) {
            continue;
        }
        for (const CellCoord c : {was, is}) {
            if (c.x >= 0 && c.x < after.width && c.y >= 0 && c.y < after.height) {
                area += l.cellRect(c.x, c.y);
            }
        }
    }
    // Marks, like the cursor, are drawn inside their cell's rectangle. Outside practice there
    // are none on either side, and nothing to compare.
    for (std::size_t i = 0;
         (!before.marks.empty() || !after.marks.empty()) && i < after.cells.size(); ++i) {
        const CellMark was = i < before.marks.size() ? before.marks[i] : CellMark::None;
        const CellMark is = i < after.marks.size() ? after.marks[i] : CellMark::None;
        if (was != is) {
            area += l.cellRect(static_cast<int32_t>(i / after.height),
                               static_cast<int32_t>(i % after.height));
        }
    }
    for (const std::size_t i : changed) {
        const auto x = static_cast<int32_t>(i / after.height);
        const auto y = static_cast<int32_t>(i % after.height);
        area += painter.cellReach(l, x, y, before.cells[i]);
        if (after.cells[i] != before.cells[i]) {
            area += painter.cellReach(l, x, y, after.cells[i]);
        }
    }
    return area & rect();
}

void TFieldView::repaintChanges() {
    Picture now = currentPicture();
    const QRegion area = shownValid_ && sameFrame(shown_, now)
                             ? changedArea(shown_, now, cellLayout())
                             : QRegion(rect());
    if (area.isEmpty()) {
        return;  // the picture would come out the same
    }
    setAccessibleDescription(describe());
    pendingArea_ = &area;
    pendingPainted_ = false;
    repaint(area);
    pendingArea_ = nullptr;
    if (pendingPainted_) {
        shown_ = std::move(now);
        shownValid_ = true;
    }
}

const FieldPainter& TFieldView::styledPainter() const {
    // The view takes its font and colours from the frame it sits in.
    painter_.setStyle(font(), palette().color(QPalette::Window),
                      palette().color(QPalette::WindowText));
    return painter_;
}

FieldOverlays TFieldView::overlays() const {
    FieldOverlays o;
    o.cursor = drawnCursor();
    o.queued = queued_;
    o.tree = treeShown_;
    o.marks = marks_;
    return o;
}

void TFieldView::paintField(QPainter& canvas, const QRect& area) const {
    paintField(canvas, QRegion(area));
}

void TFieldView::paintField(QPainter& canvas, const QRegion& area) const {
    styledPainter().paint(canvas, size(), overlays(), area);
}

QImage TFieldView::picture(qreal pixelRatio) const {
    // The size a grab of the view at that ratio has.
    QImage image((QSizeF(size()) * pixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    QPainter canvas(&image);
    paintField(canvas, rect());
    return image;
}

void TFieldView::paintEvent(QPaintEvent* event) {
    {
        QPainter canvas(this);
        paintField(canvas, event->region());
    }
    // Only a repaint of our own is known to reach the screen (a paint event may also come
    // from rendering into an image). Any other paint from a state the view has not shown may
    // leave a picture that mixes two states, which only a full repaint puts right.
    if (pendingArea_ != nullptr && pendingArea_->subtracted(event->region()).isEmpty()) {
        pendingPainted_ = true;
    } else if (shownValid_ && !(currentPicture() == shown_)) {
        shownValid_ = false;
    }
}

void TFieldView::keyPressEvent(QKeyEvent* event) {
    const CellCoord c = cursorCell();
    const CellCoord framed = drawnCursor();
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Space:
            frame_.keyUsed();
            break;
        default:
            break;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            cursor_ = {std::max(c.x - 1, 0), c.y};
            break;
        case Qt::Key_Right:
            cursor_ = {std::min(c.x + 1, std::max(FieldWidth - 1, 0)), c.y};
            break;
        case Qt::Key_Up:
            cursor_ = {c.x, std::max(c.y - 1, 0)};
            break;
        case Qt::Key_Down:
            cursor_ = {c.x, std::min(c.y + 1, std::max(FieldHeight - 1, 0))};
            break;
        case Qt::Key_Space:
            // The frame first, should it have been hidden. The cell's top-left pixel lies in
            // the cell, so the press lands where the mouse would have pressed it.
            if (drawnCursor() != framed) {
                cursorMoved();
            }
            emit mouseDown(Qt::LeftButton, event->modifiers(), ColumnEdge(c.x), RowEdge(c.y));
            emit mouseUp(Qt::LeftButton, ColumnEdge(c.x), RowEdge(c.y));
            return;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    cursorMoved();
}

void TFieldView::setQueuedCell(CellCoord cell) {
    queued_ = cell;
    repaintChanges();
}

void TFieldView::setTreeShown(bool shown) {
    treeShown_ = shown;
    repaintChanges();
}

void TFieldView::setMarks(std::vector<CellMark> marks, QString note) {
    marks_ = std::move(marks);
    practiceNote_ = std::move(note);
    // A guess made or graded on the cursor's cell changes what a screen reader says of it.
    cursorMoved();
}

CellMark TFieldView::markAt(int32_t x, int32_t y) const {
    if (!areValidCoords(x, y) || marks_.size() != Field.cells.size()) {
        return CellMark::None;
    }
    return marks_[static_cast<std::size_t>(x) * FieldHeight + y];
}

QString TFieldView::cellText(int32_t x, int32_t y, CellMark mark) {
    return CellExplanation(x, y, mark);
}

bool TFieldView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || EditMode) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const CellCoord cell = CellContaining(help->pos().x(), help->pos().y());
    if (areValidCoords(cell.x, cell.y)) {
        QToolTip::showText(help->globalPos(), cellText(cell.x, cell.y, markAt(cell.x, cell.y)),
                           this, QRect(), -1);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

// Not QWidget's handlers: they would ask to repaint the whole view, and the frame, the only
// thing the focus changes, is repainted where it changed.
void TFieldView::focusInEvent(QFocusEvent* event) {
    frame_.focusIn(event->reason());
    cursorMoved();
}

void TFieldView::focusOutEvent(QFocusEvent*) {
    cursorMoved();
}

void TFieldView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setAccessibleDescription(describe());
}

void TFieldView::cursorMoved() {
    repaintChanges();
    setAccessibleDescription(describe());
    if (hasFocus()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

namespace {

QPoint ViewPixel(const QMouseEvent* event) {
    const QPointF at = event->position();
    return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

}  // namespace

void TFieldView::mousePressEvent(QMouseEvent* event) {
    const CellCoord framed = drawnCursor();
    frame_.mousePressed();
    if (drawnCursor() != framed) {
        cursorMoved();
    }
    const QPoint at = ViewPixel(event);
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TFieldView::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking, moves come only while a button pressed on the view is held.
    const QPoint at = ViewPixel(event);
    emit mouseMove(event->buttons(), at.x(), at.y());
}

void TFieldView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = ViewPixel(event);
    emit mouseUp(event->button(), at.x(), at.y());
}
