#include "fieldview.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <cmath>

#include "field.h"
#include "windowtexts.h"

TFieldView::TFieldView(QWidget* parent) : TFieldWidget(WindowLook, parent) {
    // Tab only: a mouse press must not give focus, or the mouse user's picture would show
    // the keyboard cursor.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(FieldName());
    setToolTip(EditingHelp(QLatin1Char('\n')));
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

int32_t TFieldView::ColumnEdge(int32_t i) const {
    return cellLayout().columns[i];
}

int32_t TFieldView::RowEdge(int32_t j) const {
    return cellLayout().rows[j];
}

CellCoord TFieldView::PressedCell(int32_t X, int32_t Y) const {
    const CellCoord cell = CellContaining(X, Y);
    return cell.x >= 0 ? cell : CellCoord{0, 0};
}

const FieldPainter& TFieldView::styledPainter() const {
    // The view takes its font and colours from the frame it sits in.
    painter().setStyle(font(), palette().color(QPalette::Window),
                       palette().color(QPalette::WindowText));
    return painter();
}

void TFieldView::addOverlays(FieldOverlays& o) const {
    o.queued = queued_;
    o.tree = treeShown_;
    o.marks = marks_;
}

void TFieldView::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) {
        TFieldWidget::keyPressEvent(event);
        return;
    }
    const CellCoord c = cursorCell();
    const CellCoord framed = drawnCursor();
    frame().keyUsed();
    // The frame first, should it have been hidden. The cell's top-left pixel lies in the cell,
    // so the press lands where the mouse would have pressed it.
    if (drawnCursor() != framed) {
        cursorChanged();
    }
    emit mouseDown(Qt::LeftButton, event->modifiers(), ColumnEdge(c.x), RowEdge(c.y));
    emit mouseUp(Qt::LeftButton, ColumnEdge(c.x), RowEdge(c.y));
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
    cursorChanged();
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

void TFieldView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setAccessibleDescription(describe());
}

void TFieldView::pictureChanging() {
    setAccessibleDescription(describe());
}

void TFieldView::cursorChanged() {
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
    frame().mousePressed();
    if (drawnCursor() != framed) {
        cursorChanged();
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
