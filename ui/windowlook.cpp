#include <QPainter>
#include <cmath>

#include "field.h"
#include "fieldpainter.h"
#include "waverecord.h"

// The window's look. A number's top-left corner sits at a fixed offset from its cell's
// top-left grid corner and is not scaled with the cell: in small cells it spills into the
// cells to the right and below, and the cells drawn later cover what spilled onto them.

namespace {

constexpr int32_t TextOffset = 11;

// The longest decimal text of a cell value: a minus sign and ten digits.
constexpr int32_t MostDigits = 11;

// Characters of the decimal text of `value`, a minus sign included.
int32_t TextLength(int32_t value) {
    int64_t rest = value;
    int32_t length = 1;
    if (rest < 0) {
        rest = -rest;
        ++length;
    }
    while (rest >= 10) {
        rest /= 10;
        ++length;
    }
    return length;
}

QMargins NoMargins(const FieldPainter&, QSize) {
    return {};
}

void DrawNumber(QPainter& canvas, const FieldPainter& painter, const FieldLayout& layout, int32_t x,
                int32_t y, int32_t value) {
    // Laid out once per value; drawn at its top-left corner, like text drawn from the top.
    canvas.drawStaticText(layout.textCorner(x, y), painter.number(value));
}

QRect NumberReach(const FieldPainter& painter, const FieldLayout& layout, int32_t x, int32_t y,
                  int32_t value) {
    const FieldPainter::TextReach& reach = painter.textReach();
    const QPoint corner = layout.textCorner(x, y);
    const int width = static_cast<int>(std::ceil(TextLength(value) * reach.advance));
    return QRect(QPoint(corner.x() - reach.left, corner.y() + reach.top),
                 QPoint(corner.x() + width + reach.right, corner.y() + reach.bottom));
}

QRect MostNumberReach(const FieldPainter& painter) {
    const FieldPainter::TextReach& reach = painter.textReach();
    const int widest = static_cast<int>(std::ceil(MostDigits * reach.advance));
    return QRect(QPoint(TextOffset - reach.left, TextOffset + reach.top),
                 QPoint(TextOffset + widest + reach.right, TextOffset + reach.bottom));
}

void DrawPath(QPainter& canvas, const FieldPainter& painter, const FieldLayout& layout,
              const PaintArea& area) {
    // Each cell red with its number drawn again over the red.
    for (std::size_t k = 1; k < Path.size(); ++k) {
        const CellCoord p = Path[k];
        if (!areValidCoords(p.x, p.y)) {
            continue;  // left from a larger field; there is no cell to draw
        }
        const int32_t value = Field[p.x][p.y];
        if (area.reaches(painter.cellReach(layout, p.x, p.y, value))) {
            painter.fillCell(canvas, layout, p.x, p.y, painter.colours().path);
            DrawNumber(canvas, painter, layout, p.x, p.y, value);
        }
    }
}

void DrawTree(QPainter& canvas, const FieldPainter& painter, const FieldLayout& layout) {
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(QPen(QColor(painter.colours().tree), 0));
    for (int32_t x = 0; x < FieldWidth; ++x) {
        for (int32_t y = 0; y < FieldHeight; ++y) {
            const CellCoord parent = NumberedFrom(x, y);
            if (parent.x >= 0) {
                canvas.drawLine(layout.centre(CellCoord{x, y}), layout.centre(parent));
            }
        }
    }
    canvas.restore();
}

}  // namespace

QPoint FieldLayout::textCorner(int32_t x, int32_t y) const {
    return QPoint(columns[x] + TextOffset, rows[y] + TextOffset);
}

const FieldLook WindowLook{
    .colours = FieldColours,
    .margins = NoMargins,
    .drawEdges = nullptr,
    .drawNumber = DrawNumber,
    .numberReach = NumberReach,
    .mostNumberReach = MostNumberReach,
    .drawPath = DrawPath,
    .drawTree = DrawTree,
    .pathFillsCells = true,
};
