#include "classroomview.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "field.h"
#include "windowtexts.h"

namespace {

// Above this many changed cells one full paint costs less than working out the parts.
constexpr std::size_t MostChangedCells = 400;

}  // namespace

TClassroomView::TClassroomView(QWidget* parent) : QWidget(parent), painter_(ReadableLook) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    StyleReadable(painter_);
}

CellCoord TClassroomView::cursorCell() const {
    return CellCoord{std::clamp(cursor_.x, 0, std::max(FieldWidth - 1, 0)),
                     std::clamp(cursor_.y, 0, std::max(FieldHeight - 1, 0))};
}

CellCoord TClassroomView::drawnCursor() const {
    return hasFocus() && frame_.shown() && FieldWidth > 0 && FieldHeight > 0 ? cursorCell()
                                                                             : CellCoord{-1, -1};
}

QString TClassroomView::cursorText() const {
    const CellCoord c = cursorCell();
    return CellExplanation(c.x, c.y, CellMark::None);
}

void TClassroomView::setStepCells(CellCoord taken, std::vector<CellCoord> numbered) {
    taken_ = taken;
    numbered_ = std::move(numbered);
}

void TClassroomView::setTreeShown(bool shown) {
    tree_ = shown;
}

TClassroomView::Picture TClassroomView::currentPicture() const {
    Picture p;
    p.view = size();
    p.width = FieldWidth;
    p.height = FieldHeight;
    p.cells = Field.cells;
    p.start = StartPoint;
    p.end = EndPoint;
    if (PathShown) {
        p.path = Path;
    }
    p.tree = tree_;
    p.taken = taken_;
    p.numbered = numbered_;
    p.cursor = drawnCursor();
    p.numbers = NumbersFor(painter_, cellLayout(), WidestNumberLength());
    return p;
}

QRegion TClassroomView::changedArea(const Picture& before, const Picture& after) const {
    // The path's line and the tree's arrows cross cells: any change to them, or while the tree
    // is shown, repaints everything. Everything else is drawn inside its cell's rectangle.
    if (before.view != after.view || before.width != after.width || before.height != after.height ||
        !(before.numbers == after.numbers) || before.path != after.path || before.tree ||
        after.tree) {
        return QRegion(rect());
    }
    std::vector<CellCoord> changed;
    for (std::size_t i = 0; i < after.cells.size(); ++i) {
        if (before.cells[i] != after.cells[i]) {
            changed.push_back(
                {static_cast<int32_t>(i / after.height), static_cast<int32_t>(i % after.height)});
        }
    }
    const auto add = [&](CellCoord a, CellCoord b) {
        if (a != b) {
            changed.push_back(a);
            changed.push_back(b);
        }
    };
    add(before.start, after.start);
    add(before.end, after.end);
    add(before.taken, after.taken);
    add(before.cursor, after.cursor);
    if (before.numbered != after.numbered) {
        changed.insert(changed.end(), before.numbered.begin(), before.numbered.end());
        changed.insert(changed.end(), after.numbered.begin(), after.numbered.end());
    }
    if (changed.size() > MostChangedCells) {
        return QRegion(rect());
    }
    const FieldLayout& l = cellLayout();
    QRegion area;
    for (const CellCoord c : changed) {
        if (areValidCoords(c.x, c.y)) {
            area += l.cellRect(c.x, c.y);
        }
    }
    return area;
}

void TClassroomView::repaintChanges() {
    Picture now = currentPicture();
    const QRegion area = shownValid_ && isVisible() ? changedArea(shown_, now) : QRegion(rect());
    if (area.isEmpty()) {
        return;
    }
    if (!isVisible()) {
        shownValid_ = false;
        return;
    }
    pendingArea_ = &area;
    pendingPainted_ = false;
    repaint(area);
    pendingArea_ = nullptr;
    if (pendingPainted_) {
        shown_ = std::move(now);
        shownValid_ = true;
    }
}

void TClassroomView::paintField(QPainter& canvas, const QRegion& area) const {
    FieldOverlays overlays;
    overlays.cursor = drawnCursor();
    overlays.tree = tree_;
    overlays.taken = taken_;
    overlays.numbered = numbered_;
    painter_.paint(canvas, size(), overlays, area);
}

QImage TClassroomView::picture(qreal pixelRatio) const {
    QImage image((QSizeF(size()) * pixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    QPainter canvas(&image);
    paintField(canvas, QRegion(rect()));
    return image;
}

void TClassroomView::paintEvent(QPaintEvent* event) {
    {
        QPainter canvas(this);
        paintField(canvas, event->region());
    }
    // As in the main window's field view: only our own repaint is known to reach the screen.
    if (pendingArea_ != nullptr && pendingArea_->subtracted(event->region()).isEmpty()) {
        pendingPainted_ = true;
    } else if (shownValid_ && !(currentPicture() == shown_)) {
        shownValid_ = false;
    }
}

void TClassroomView::moveCursor(CellCoord to) {
    frame_.keyUsed();
    cursor_ = to;
    repaintChanges();
    emit cursorMoved();
}

void TClassroomView::keyPressEvent(QKeyEvent* event) {
    const CellCoord c = cursorCell();
    const int32_t right = std::max(FieldWidth - 1, 0);
    const int32_t bottom = std::max(FieldHeight - 1, 0);
    switch (event->key()) {
        case Qt::Key_Left:
            moveCursor({std::max(c.x - 1, 0), c.y});
            return;
        case Qt::Key_Right:
            moveCursor({std::min(c.x + 1, right), c.y});
            return;
        case Qt::Key_Up:
            moveCursor({c.x, std::max(c.y - 1, 0)});
            return;
        case Qt::Key_Down:
            moveCursor({c.x, std::min(c.y + 1, bottom)});
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void TClassroomView::mousePressEvent(QMouseEvent* event) {
    // A click names a cell for the screen reader and the cursor; it edits nothing.
    const QPoint at = event->position().toPoint();
    const FieldLayout& l = cellLayout();
    const auto band = [](const std::vector<int32_t>& edges, int p) {
        const auto after = std::upper_bound(edges.begin(), edges.end(), p);
        return after == edges.begin() || after == edges.end()
                   ? -1
                   : static_cast<int32_t>(after - edges.begin()) - 1;
    };
    const CellCoord cell{band(l.columns, at.x()), band(l.rows, at.y())};
    setFocus(Qt::MouseFocusReason);
    if (areValidCoords(cell.x, cell.y)) {
        cursor_ = cell;
    }
    frame_.mousePressed();
    repaintChanges();
    emit cursorMoved();
}

// As in the main window's view, not QWidget's handlers, which would repaint everything.
void TClassroomView::focusInEvent(QFocusEvent* event) {
    frame_.focusIn(event->reason());
    repaintChanges();
    emit cursorMoved();
}

void TClassroomView::focusOutEvent(QFocusEvent*) {
    repaintChanges();
    emit cursorMoved();
}
