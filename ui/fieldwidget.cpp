#include "fieldwidget.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "field.h"

namespace {

// Above this many changed cells one full paint costs less than working out the parts.
constexpr std::size_t MostChangedCells = 400;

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

TFieldWidget::TFieldWidget(const FieldLook& look, QWidget* parent)
    : QWidget(parent), painter_(look) {
    // The view fills its own background, so nothing beneath it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const FieldLayout& TFieldWidget::cellLayout() const {
    return painter_.layout(size());
}

CellCoord TFieldWidget::CellContaining(int32_t X, int32_t Y) const {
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

CellCoord TFieldWidget::cursorCell() const {
    return CellCoord{std::clamp(cursor_.x, 0, std::max(FieldWidth - 1, 0)),
                     std::clamp(cursor_.y, 0, std::max(FieldHeight - 1, 0))};
}

CellCoord TFieldWidget::drawnCursor() const {
    return hasFocus() && frame_.shown() && FieldWidth > 0 && FieldHeight > 0 ? cursorCell()
                                                                             : CellCoord{-1, -1};
}

FieldOverlays TFieldWidget::overlays() const {
    FieldOverlays o;
    o.cursor = drawnCursor();
    addOverlays(o);
    return o;
}

TFieldWidget::Picture TFieldWidget::currentPicture() const {
    const FieldPainter& painter = styledPainter();
    const FieldOverlays o = overlays();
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
    p.cursor = o.cursor;
    p.queued = areValidCoords(o.queued.x, o.queued.y) ? o.queued : CellCoord{-1, -1};
    p.taken = o.taken;
    p.numbered.assign(o.numbered.begin(), o.numbered.end());
    p.tree = o.tree;
    if (o.marks.size() == Field.cells.size()) {
        p.marks.assign(o.marks.begin(), o.marks.end());
    }
    p.font = painter.font();
    p.face = painter.face().rgba();
    p.ink = painter.ink().rgba();
    p.numbers = painter.numberStyle(size());
    return p;
}

bool TFieldWidget::sameFrame(const Picture& a, const Picture& b) {
    // The tree's lines cross cells, so while it is drawn every change repaints the whole view.
    return a.view == b.view && a.width == b.width && a.height == b.height && a.font == b.font &&
           a.face == b.face && a.ink == b.ink && a.numbers == b.numbers && !a.tree && !b.tree;
}

QRegion TFieldWidget::changedArea(const Picture& before, const Picture& after) const {
    const FieldPainter& painter = styledPainter();
    const FieldLayout& l = cellLayout();
    // A cell's drawing depends on its value and on whether it is the start or the end; the
    // path's on its cells and their order. Any pixel that no changed drawing touches keeps
    // its colour, since everything drawn over it is drawn the same way in the same order.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.cells.size(); ++i) {
        if (before.cells[i] != after.cells[i]) {
            changed.push_back(i);
        }
    }
    const auto inField = [&](CellCoord c) {
        return c.x >= 0 && c.x < after.width && c.y >= 0 && c.y < after.height;
    };
    const auto mark = [&](CellCoord c) {
        if (inField(c)) {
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
    if (before.path != after.path) {
        // A look that fills the path's cells changes those cells only, from the second on
        // (the end keeps its own fill); a line through them crosses cells.
        if (!painter.look().pathFillsCells()) {
            return QRegion(rect());
        }
        for (const std::vector<CellCoord>* path : {&before.path, &after.path}) {
            for (std::size_t k = 1; k < path->size(); ++k) {
                mark((*path)[k]);
            }
        }
    }
    // The cursor's frame, the queued cell's ring, the step's rings and the marks lie inside
    // their cell's rectangle and cover no number's spill beyond it, so repainting the
    // rectangles redraws them.
    std::vector<CellCoord> inCell;
    for (const auto& [was, is] :
         {std::pair{before.cursor, after.cursor}, std::pair{before.queued, after.queued},
          std::pair{before.taken, after.taken}}) {
        if (was != is) {
            inCell.push_back(was);
            inCell.push_back(is);
        }
    }
    if (before.numbered != after.numbered) {
        inCell.insert(inCell.end(), before.numbered.begin(), before.numbered.end());
        inCell.insert(inCell.end(), after.numbered.begin(), after.numbered.end());
    }
    if (changed.size() + inCell.size() > MostChangedCells) {
        return QRegion(rect());
    }

    QRegion area;
    for (const CellCoord c : inCell) {
        if (inField(c)) {
            area += l.cellRect(c.x, c.y);
        }
    }
    // Outside practice there are no marks on either side, and nothing to compare.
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

void TFieldWidget::repaintChanges() {
    Picture now = currentPicture();
    const QRegion area =
        shownValid_ && sameFrame(shown_, now) ? changedArea(shown_, now) : QRegion(rect());
    if (area.isEmpty()) {
        return;  // the picture would come out the same
    }
    const QRegion seen = area & shownArea();
    if (seen.isEmpty()) {
        // Nothing of the change can be seen; a picture never shown is not taken as shown.
        if (shownValid_ && sameFrame(shown_, now)) {
            shown_ = std::move(now);
        }
        return;
    }
    pictureChanging();
    pendingArea_ = &seen;
    pendingPainted_ = false;
    repaint(seen);
    pendingArea_ = nullptr;
    if (pendingPainted_) {
        shown_ = std::move(now);
        shownValid_ = true;
    }
}

void TFieldWidget::paintField(QPainter& canvas, const QRegion& area) const {
    styledPainter().paint(canvas, size(), overlays(), area);
}

QImage TFieldWidget::picture(qreal pixelRatio) const {
    // The size a grab of the view at that ratio has.
    QImage image((QSizeF(size()) * pixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    QPainter canvas(&image);
    paintField(canvas, QRegion(rect()));
    return image;
}

QImage TFieldWidget::picture(qreal pixelRatio, QSize size) const {
    QImage image((QSizeF(size) * pixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    QPainter canvas(&image);
    styledPainter().paint(canvas, size, overlays(), QRegion(QRect(QPoint(0, 0), size)));
    return image;
}

void TFieldWidget::paintEvent(QPaintEvent* event) {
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

void TFieldWidget::keyPressEvent(QKeyEvent* event) {
    const CellCoord c = cursorCell();
    const int32_t right = std::max(FieldWidth - 1, 0);
    const int32_t bottom = std::max(FieldHeight - 1, 0);
    switch (event->key()) {
        case Qt::Key_Left:
            cursor_ = {std::max(c.x - 1, 0), c.y};
            break;
        case Qt::Key_Right:
            cursor_ = {std::min(c.x + 1, right), c.y};
            break;
        case Qt::Key_Up:
            cursor_ = {c.x, std::max(c.y - 1, 0)};
            break;
        case Qt::Key_Down:
            cursor_ = {c.x, std::min(c.y + 1, bottom)};
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    frame_.keyUsed();
    cursorChanged();
}

void TFieldWidget::focusInEvent(QFocusEvent* event) {
    frame_.focusIn(event->reason());
    cursorChanged();
}

void TFieldWidget::focusOutEvent(QFocusEvent*) {
    cursorChanged();
}
