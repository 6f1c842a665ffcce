/*
 * Shows the field in the readable look, moves the keyboard's cell by click or key and tells
 * listeners of it, and works out how large a view must be for its digits to reach a given height.
 * What a step picked out is only stored by the setters and handed over when the overlays are
 * gathered, so storing it requests no repaint by itself.
 */
#include "classroomview.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "field.h"
#include "readablelook.h"
#include "windowtexts.h"

TClassroomView::TClassroomView(QWidget* parent)
    : TFieldWidget(ReadableLook, parent), measure_(ReadableLook) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    StyleReadable(painter());
    StyleReadable(measure_);
}

QSize TClassroomView::sizeForDigits(int digits) const {
    // The numbers of the run shown now, the program's or one shown in its place.
    const int32_t length = WidestNumberLength();
    // The last answer is kept with all it was worked out from, so only a change of digits, field
    // size or number length searches again.
    const Sized key{digits, FieldWidth, FieldHeight, length, {}};
    if (key.digits == sized_.digits && key.width == sized_.width && key.height == sized_.height &&
        key.length == sized_.length) {
        return sized_.size;
    }
    const auto reaches = [&](int cell) {
        const std::optional<NumberStyle> numbers =
            measure_.numberStyle(ReadablePictureSize(measure_, cell));
        return numbers && numbers->shown && DigitPixels(numbers->font) >= digits;
    };
    // The digits grow with the cells, a pixel or so at a time: the smallest cell that gives
    // them their height.
    int low = 1;
    int high = 2;
    while (high < 4096 && !reaches(high)) {
        low = high;
        high *= 2;
    }
    // From here low is a cell found too small, or the untried 1, and high one that reaches, or the
    // cap of 4096. If 23 is the smallest that reaches, doubling stops at 16 and 32, and halving
    // tries 24, 20, 22 and 23.
    while (low + 1 < high) {
        const int mid = low + (high - low) / 2;
        (reaches(mid) ? high : low) = mid;
    }
    sized_ = key;
    sized_.size = ReadablePictureSize(measure_, high);
    return sized_.size;
}

int TClassroomView::digitsAt(QSize size) const {
    const std::optional<NumberStyle> numbers = measure_.numberStyle(size);
    return numbers && numbers->shown ? DigitPixels(numbers->font) : 0;
}

void TClassroomView::keyPressEvent(QKeyEvent* event) {
    const CellCoord before = cursorCell();
    TFieldWidget::keyPressEvent(event);
    if (cursorCell() != before) {
        emit cursorKeyed();
    }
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
    // A click beside the field still takes the focus but leaves the cell where it was.
    if (areValidCoords(cell.x, cell.y)) {
        setCursorCell(cell);
    }
    frame().mousePressed();
    cursorChanged();
}
