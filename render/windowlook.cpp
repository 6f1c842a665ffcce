#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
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

void DrawPlainNumber(QPainter& canvas, const FieldPainter& painter, const FieldLayout& layout,
                     int32_t x, int32_t y, int32_t value) {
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

// The index in the path of a cell that the path overlay draws (1 on), or 0 for none.
std::size_t PathIndexOf(const FieldPainter& painter, CellCoord cell) {
    if (!painter.run().pathShown) {
        return 0;
    }
    for (std::size_t k = 1; k < painter.run().path.size(); ++k) {
        if (painter.run().path[k] == cell) {
            return k;
        }
    }
    return 0;
}

// Whether nothing of the number of (x, y) can be seen in the finished picture: every pixel it
// can touch lies outside the cells, on the numbers' own colour (a black wall, the black lines)
// or under a fill drawn later. `pathIndex` is 0 for the number drawn with the cells, else the
// index in the path of the overlay's cell whose number is drawn again over its fill.
bool NumberUnseen(const FieldPainter& painter, const FieldLayout& layout, int32_t x, int32_t y,
                  int32_t value, std::size_t pathIndex) {
    const FieldColourTable& c = painter.colours();
    const QRgb ink = painter.ink().rgb();
    const QRect cells(QPoint(layout.columns.front(), layout.rows.front()),
                      QPoint(layout.columns.back() - 1, layout.rows.back() - 1));
    const QRect reach = NumberReach(painter, layout, x, y, value) & cells;
    QRegion hidden;
    // A fill drawn before the number hides it where it is of the ink's colour: its one-pixel
    // outline in the line colour and the inside in its own.
    const auto drawnBefore = [&](const QRect& r, QRgb fill) {
        const QRect inside = r.adjusted(1, 1, -1, -1);
        if (c.line == ink) {
            hidden += QRegion(r).subtracted(inside);
        }
        if (fill == ink) {
            hidden += inside;
        }
    };
    if (c.line == ink) {
        for (int32_t i = 0; i < painter.run().board.width; ++i) {
            hidden += QRect(layout.columns[i], cells.top(), 1, cells.height()) & reach;
        }
        for (int32_t j = 0; j < painter.run().board.height; ++j) {
            hidden += QRect(cells.left(), layout.rows[j], cells.width(), 1) & reach;
        }
    }
    for (int32_t cx = 0; cx < painter.run().board.width; ++cx) {
        if (layout.columns[cx + 1] <= reach.left() || layout.columns[cx] > reach.right()) {
            continue;
        }
        for (int32_t cy = 0; cy < painter.run().board.height; ++cy) {
            if (layout.rows[cy + 1] <= reach.top() || layout.rows[cy] > reach.bottom()) {
                continue;
            }
            const QRect r = layout.cellRect(cx, cy);
            const int32_t v = painter.run().board.cells[cx][cy];
            const CellCoord cell{cx, cy};
            // The topmost of the fills the cells draw, as the painter orders them.
            const QRgb fill = cell == painter.run().board.end     ? c.end
                              : cell == painter.run().board.start ? c.start
                              : v == -1                           ? c.wall
                                                                  : c.numbered;
            if (cell == painter.run().board.end || cell == painter.run().board.start || v == -1 ||
                v > 0) {
                const bool later = pathIndex == 0 && (cx > x || (cx == x && cy > y));
                if (later) {
                    hidden += r;
                } else {
                    drawnBefore(r, fill);
                }
            }
        }
    }
    // The overlay's fills come after every cell, each one after those before it in the path.
    if (painter.run().pathShown) {
        for (std::size_t k = 1; k < painter.run().path.size(); ++k) {
            const CellCoord p = painter.run().path[k];
            if (!painter.run().board.inside(p.x, p.y)) {
                continue;
            }
            const QRect r = layout.cellRect(p.x, p.y);
            if (k > pathIndex) {
                hidden += r;
            } else {
                drawnBefore(r, c.path);
            }
        }
    }
    const QRegion seen = QRegion(reach).subtracted(hidden);
    if (seen.isEmpty()) {
        return true;
    }
    if (seen == QRegion(reach)) {
        return false;
    }
    // Partly hidden: whether any of the digits' own ink falls where it is seen. A viewer draws
    // the digits' outlines at the font's size, unhinted; they are filled here at four times
    // the size, as a fine print or a zoomed viewer shows them.
    constexpr int Fine = 4;
    const QRect around = NumberReach(painter, layout, x, y, value);
    QPainterPath outline;
    outline.addText(
        QPointF(layout.textCorner(x, y)) + QPointF(0, QFontMetricsF(painter.font()).ascent()),
        painter.font(), QString::number(value));
    QImage mask(around.size() * Fine, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter digits(&mask);
        digits.setRenderHint(QPainter::Antialiasing);
        digits.scale(Fine, Fine);
        digits.translate(-around.topLeft());
        digits.fillPath(outline, Qt::black);
    }
    for (int my = 0; my < mask.height(); ++my) {
        const uchar* line = mask.constScanLine(my);
        for (int mx = 0; mx < mask.width(); ++mx) {
            if (line[mx] != 0 && seen.contains(around.topLeft() + QPoint(mx / Fine, my / Fine))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// A cell's number. A drawing that keeps its text as text leaves out what nobody sees: the
// number of a black wall, one that a later fill covers wholly, and the number of a path cell,
// which the overlay draws again over its fill.
void WindowFieldLook::drawNumber(QPainter& canvas, const FieldPainter& painter,
                                 const FieldLayout& layout, int32_t x, int32_t y,
                                 int32_t value) const {
    if (FieldPainter::KeepsShapes(canvas) && (PathIndexOf(painter, CellCoord{x, y}) != 0 ||
                                              NumberUnseen(painter, layout, x, y, value, 0))) {
        return;
    }
    DrawPlainNumber(canvas, painter, layout, x, y, value);
}

QRect WindowFieldLook::mostNumberReach(const FieldPainter& painter) const {
    const FieldPainter::TextReach& reach = painter.textReach();
    const int widest = static_cast<int>(std::ceil(MostDigits * reach.advance));
    return QRect(QPoint(TextOffset - reach.left, TextOffset + reach.top),
                 QPoint(TextOffset + widest + reach.right, TextOffset + reach.bottom));
}

void WindowFieldLook::drawPath(QPainter& canvas, const FieldPainter& painter,
                               const FieldLayout& layout, const PaintArea& area) const {
    // Each cell red with its number drawn again over the red.
    for (std::size_t k = 1; k < painter.run().path.size(); ++k) {
        const CellCoord p = painter.run().path[k];
        if (!painter.run().board.inside(p.x, p.y)) {
            continue;  // left from a larger field; there is no cell to draw
        }
        const int32_t value = painter.run().board.cells[p.x][p.y];
        if (area.reaches(painter.cellReach(layout, p.x, p.y, value))) {
            painter.fillCell(canvas, layout, p.x, p.y, painter.colours().path);
            if (!FieldPainter::KeepsShapes(canvas) ||
                !NumberUnseen(painter, layout, p.x, p.y, value, k)) {
                DrawPlainNumber(canvas, painter, layout, p.x, p.y, value);
            }
        }
    }
}

void WindowFieldLook::drawTree(QPainter& canvas, const FieldPainter& painter,
                               const FieldLayout& layout) const {
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(QPen(QColor(painter.colours().tree), 0));
    for (int32_t x = 0; x < painter.run().board.width; ++x) {
        for (int32_t y = 0; y < painter.run().board.height; ++y) {
            const CellCoord parent = painter.run().numberedFrom(x, y);
            if (parent.x >= 0) {
                canvas.drawLine(layout.centre(CellCoord{x, y}), layout.centre(parent));
            }
        }
    }
    canvas.restore();
}

QPoint FieldLayout::textCorner(int32_t x, int32_t y) const {
    return QPoint(columns[x] + TextOffset, rows[y] + TextOffset);
}

WindowFieldLook::WindowFieldLook() : FieldLook(FieldColours) {}

std::unique_ptr<FieldLook> WindowFieldLook::clone() const {
    return std::make_unique<WindowFieldLook>(*this);
}

QRect WindowFieldLook::numberReach(const FieldPainter& painter, const FieldLayout& layout,
                                   int32_t x, int32_t y, int32_t value) const {
    return NumberReach(painter, layout, x, y, value);
}

namespace {
const WindowFieldLook TheWindowLook;
}  // namespace
const FieldLook& WindowLook = TheWindowLook;
