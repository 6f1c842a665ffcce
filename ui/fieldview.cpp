#include "fieldview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "field.h"
#include "fieldgeometry.h"

namespace {

// A number's top-left corner sits this far from its cell's top-left grid corner.
constexpr int32_t TextOffset = 11;

const QColor LineColour(0, 0, 0);
const QColor WallColour(0, 0, 0);
const QColor NumberedColour(0, 0, 255);
const QColor StartColour(0, 128, 0);
const QColor EndColour(255, 255, 0);
const QColor PathColour(255, 0, 0);

}  // namespace

QRect FieldLayout::cellRect(int32_t x, int32_t y) const {
    return QRect(QPoint(columns[x] + 1, rows[y] + 1), QPoint(columns[x + 1] - 1, rows[y + 1] - 1));
}

QPoint FieldLayout::textCorner(int32_t x, int32_t y) const {
    return QPoint(columns[x] + TextOffset, rows[y] + TextOffset);
}

TFieldView::TFieldView(QWidget* parent) : QWidget(parent) {
    // The view fills its own background, so nothing beneath it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int32_t TFieldView::ColumnEdge(int32_t i) const {
    return ScaledEdge(i, FieldWidth, width());
}

int32_t TFieldView::RowEdge(int32_t j) const {
    return ScaledEdge(j, FieldHeight, height());
}

FieldLayout TFieldView::layout() const {
    FieldLayout l;
    l.columns.resize(static_cast<std::size_t>(FieldWidth) + 1);
    for (int32_t i = 0; i <= FieldWidth; ++i) {
        l.columns[i] = ColumnEdge(i);
    }
    l.rows.resize(static_cast<std::size_t>(FieldHeight) + 1);
    for (int32_t j = 0; j <= FieldHeight; ++j) {
        l.rows[j] = RowEdge(j);
    }
    return l;
}

CellCoord TFieldView::CellAt(int32_t X, int32_t Y) const {
    // Columns and rows do not overlap, so a point lies in at most one column and one row;
    // it lies in a cell exactly when it lies in both.
    CellCoord hit{0, 0};
    int32_t column = -1;
    for (int32_t x = 0; x < FieldWidth && column < 0; ++x) {
        if (ColumnEdge(x) <= X && X < ColumnEdge(x + 1)) {
            column = x;
        }
    }
    int32_t row = -1;
    for (int32_t y = 0; y < FieldHeight && row < 0; ++y) {
        if (RowEdge(y) <= Y && Y < RowEdge(y + 1)) {
            row = y;
        }
    }
    if (column >= 0 && row >= 0) {
        hit = CellCoord{column, row};
    }
    return hit;
}

void TFieldView::paintCellRect(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y,
                               const QColor& fill) const {
    // A one-pixel black ring with the fill inside it, both within the cell's rectangle.
    const QRect r = layout.cellRect(x, y);
    if (r.isEmpty()) {
        return;
    }
    canvas.fillRect(r, LineColour);
    const QRect inside = r.adjusted(1, 1, -1, -1);
    if (!inside.isEmpty()) {
        canvas.fillRect(inside, fill);
    }
}

void TFieldView::paintCellNumber(QPainter& canvas, const FieldLayout& layout, int32_t x,
                                 int32_t y) const {
    // Qt places text by its baseline; the number's corner is its top-left.
    const QPoint corner = layout.textCorner(x, y);
    canvas.drawText(QPoint(corner.x(), corner.y() + canvas.fontMetrics().ascent()),
                    QString::number(Field[x][y]));
}

void TFieldView::paintCell(QPainter& canvas, const FieldLayout& layout, int32_t x,
                           int32_t y) const {
    const int32_t v = Field[x][y];
    if (v == -1) {
        paintCellRect(canvas, layout, x, y, WallColour);
    } else if (v > 0) {
        paintCellRect(canvas, layout, x, y, NumberedColour);
    }
    const CellCoord cell{x, y};
    if (cell == StartPoint) {
        paintCellRect(canvas, layout, x, y, StartColour);
    }
    if (cell == EndPoint) {
        paintCellRect(canvas, layout, x, y, EndColour);
    }
    paintCellNumber(canvas, layout, x, y);
}

void TFieldView::paintField(QPainter& canvas, const QRect& area) const {
    const FieldLayout l = layout();
    const int32_t w = width();
    const int32_t h = height();
    canvas.save();
    canvas.setClipRect(area);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setFont(font());
    canvas.setPen(palette().color(QPalette::WindowText));
    canvas.setBackgroundMode(Qt::TransparentMode);

    // The face colour of the frame the view sits in shows under cells without a fill.
    canvas.fillRect(area, palette().color(QPalette::Window));

    // No line at the last edge: it would lie just outside the view.
    for (int32_t i = 0; i < FieldWidth; ++i) {
        canvas.fillRect(QRect(l.columns[i], 0, 1, h), LineColour);
    }
    for (int32_t j = 0; j < FieldHeight; ++j) {
        canvas.fillRect(QRect(0, l.rows[j], w, 1), LineColour);
    }

    // Column by column, top to bottom: numbers spill right and down, and the cells drawn
    // later cover what spilled onto them.
    for (int32_t x = 0; x < FieldWidth; ++x) {
        for (int32_t y = 0; y < FieldHeight; ++y) {
            paintCell(canvas, l, x, y);
        }
    }

    // The path without its first element, the end cell, which keeps its own fill.
    if (PathShown) {
        for (std::size_t k = 1; k < Path.size(); ++k) {
            const CellCoord p = Path[k];
            if (!areValidCoords(p.x, p.y)) {
                continue;  // left from a larger field; there is no cell to draw
            }
            paintCellRect(canvas, l, p.x, p.y, PathColour);
            paintCellNumber(canvas, l, p.x, p.y);
        }
    }
    canvas.restore();
}

void TFieldView::paintEvent(QPaintEvent* event) {
    QPainter canvas(this);
    paintField(canvas, event->rect());
}

void TFieldView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit mouseDown(event->button(), event->modifiers(), static_cast<int>(std::floor(at.x())),
                   static_cast<int>(std::floor(at.y())));
}
