#include "classroomview.h"

#include <QMouseEvent>

#include "field.h"
#include "readablelook.h"
#include "windowtexts.h"

TClassroomView::TClassroomView(QWidget* parent) : TFieldWidget(ReadableLook, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    StyleReadable(painter());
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

void TClassroomView::addOverlays(FieldOverlays& o) const {
    o.tree = tree_;
    o.taken = taken_;
    o.numbered = numbered_;
}

void TClassroomView::cursorChanged() {
    repaintChanges();
    emit cursorMoved();
}

void TClassroomView::mousePressEvent(QMouseEvent* event) {
    // A click names a cell for the screen reader and the cursor; it edits nothing.
    const QPoint at = event->position().toPoint();
    const CellCoord cell = CellContaining(at.x(), at.y());
    setFocus(Qt::MouseFocusReason);
    if (areValidCoords(cell.x, cell.y)) {
        setCursorCell(cell);
    }
    frame().mousePressed();
    cursorChanged();
}
