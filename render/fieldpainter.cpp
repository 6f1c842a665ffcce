#include "fieldpainter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "field.h"
#include "fieldgeometry.h"
#include "readablelook.h"
#include "waverecord.h"

namespace {

// Antialiased edges and rounding may put ink this far beyond what the font's metrics say.
constexpr int InkMargin = 2;

// A field has at most 2,500 different numbers; only field files bring others, so the cache
// is simply emptied when it grows beyond that.
constexpr std::size_t MostCachedNumbers = 4096;

// A ring `thickness` pixels wide along the inside of `outer`.
void FillRing(QPainter& canvas, const QRect& outer, const QColor& colour, int thickness) {
    for (int i = 0; i < thickness; ++i) {
        const QRect q = outer.adjusted(i, i, -i, -i);
        if (q.isEmpty()) {
            return;
        }
        canvas.fillRect(QRect(q.left(), q.top(), q.width(), 1), colour);
        canvas.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), colour);
        canvas.fillRect(QRect(q.left(), q.top(), 1, q.height()), colour);
        canvas.fillRect(QRect(q.right(), q.top(), 1, q.height()), colour);
    }
}

// The cells [first, end) along one axis whose drawings can reach the pixels lo to hi: a
// cell's drawing covers its own band, from its edge + 1 to its next edge - 1, and its number
// from its edge + before to its edge + after.
std::pair<int32_t, int32_t> Reachable(const std::vector<int32_t>& edges, int32_t lo, int32_t hi,
                                      int32_t before, int32_t after) {
    const auto count = static_cast<int32_t>(edges.size()) - 1;
    // First cell whose drawing ends at or after lo: its next edge or its spill reaches lo.
    int32_t first = 0;
    while (first < count && std::max(edges[first + 1] - 1, edges[first] + after) < lo) {
        ++first;
    }
    // Cells start further right the further on they come, so the first one that starts
    // beyond hi ends the band.
    int32_t end = first;
    while (end < count && std::min(edges[end] + 1, edges[end] + before) <= hi) {
        ++end;
    }
    return {first, end};
}

}  // namespace

FieldLayout FieldLayout::Build(int32_t width, int32_t height, QSize size) {
    return Build(width, height, QRect(QPoint(0, 0), size));
}

FieldLayout FieldLayout::Build(int32_t width, int32_t height, const QRect& cells) {
    FieldLayout l;
    l.columns.resize(static_cast<std::size_t>(std::max(width, 0)) + 1);
    for (int32_t i = 0; i <= width; ++i) {
        l.columns[i] = cells.left() + ScaledEdge(i, width, cells.width());
    }
    l.rows.resize(static_cast<std::size_t>(std::max(height, 0)) + 1);
    for (int32_t j = 0; j <= height; ++j) {
        l.rows[j] = cells.top() + ScaledEdge(j, height, cells.height());
    }
    return l;
}

QRect FieldLayout::cellRect(int32_t x, int32_t y) const {
    return QRect(QPoint(columns[x] + 1, rows[y] + 1), QPoint(columns[x + 1] - 1, rows[y + 1] - 1));
}

QPoint FieldLayout::centre(CellCoord cell) const {
    return QPoint((columns[cell.x] + columns[cell.x + 1]) / 2,
                  (rows[cell.y] + rows[cell.y + 1]) / 2);
}

FieldPainter::FieldPainter(const FieldLook& look) : look_(look.clone()) {}

QMargins FieldLook::margins(const FieldPainter&, QSize) const {
    return {};
}

void FieldLook::beginPaint(const FieldPainter&, const FieldLayout&) const {}

void FieldLook::drawEdges(QPainter&, const FieldPainter&, const FieldLayout&) const {}

std::optional<NumberStyle> FieldLook::numberStyle(const FieldPainter&, QSize) const {
    return {};
}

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

const NumberTexts::LaidOut& NumberTexts::of(const QFont& font, int32_t value) const {
    if (!(font_ == font)) {
        font_ = font;
        numbers_.clear();
    }
    auto found = numbers_.find(value);
    if (found == numbers_.end()) {
        if (numbers_.size() >= MostCachedNumbers) {
            numbers_.clear();
        }
        const QString digits = QString::number(value);
        LaidOut laidOut{QStaticText(digits), {}, 0};
        if (measure_ == Measure::Ink) {
            const QFontMetricsF metrics(font);
            laidOut.ink = metrics.tightBoundingRect(digits);
            laidOut.ascent = metrics.ascent();
        }
        laidOut.text.setTextFormat(Qt::PlainText);
        laidOut.text.prepare(QTransform(), font);
        found = numbers_.emplace(value, std::move(laidOut)).first;
    }
    return found->second;
}

bool FieldPainter::KeepsShapes(const QPainter& canvas) {
    const QPaintEngine* engine = canvas.paintEngine();
    return engine != nullptr &&
           (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf);
}

void FieldPainter::setStyle(const QFont& font, QColor face, QColor ink) {
    // A view sets its style before every use: most times it is the one it has.
    if (font == font_ && face == face_ && ink == ink_ && measured_) {
        return;
    }
    font_ = font;
    face_ = face;
    ink_ = ink;
    // The font changes only here, so drawing checks no more than that it was measured.
    followFont();
}

const FieldLayout& FieldPainter::layout(QSize size) const {
    const QRect cells = QRect(QPoint(0, 0), size) - look_->margins(*this, size);
    const LayoutKey key{cells, run_->board.width, run_->board.height};
    if (!(key == layoutKey_)) {
        layout_ = FieldLayout::Build(run_->board.width, run_->board.height, cells);
        layoutKey_ = key;
    }
    return layout_;
}

void FieldPainter::followFont() const {
    if (measured_ && measuredFont_ == font_) {
        return;
    }
    measuredFont_ = font_;
    measured_ = true;

    // Numbers are made of these; their advances may be fractional, so a number's width is
    // bounded by its length times the widest advance, rounded up.
    const QFontMetricsF metrics(measuredFont_);
    const qreal ascent = metrics.ascent();
    TextReach r;
    qreal left = 0;
    qreal right = 0;
    qreal top = 0;
    qreal bottom = metrics.height();
    for (const QChar c : QStringLiteral("-0123456789")) {
        const qreal advance = metrics.horizontalAdvance(c);
        const QRectF ink = metrics.boundingRect(c);  // around the baseline's origin
        r.advance = std::max(r.advance, advance);
        left = std::min(left, ink.left());
        right = std::max(right, ink.right() - advance);
        top = std::min(top, ascent + ink.top());
        bottom = std::max(bottom, ascent + ink.bottom());
    }
    r.left = static_cast<int>(std::ceil(-left)) + InkMargin;
    r.right = static_cast<int>(std::ceil(right)) + InkMargin;
    r.top = static_cast<int>(std::floor(top)) - InkMargin;
    r.bottom = static_cast<int>(std::ceil(bottom)) + InkMargin;
    reach_ = r;
}

const FieldPainter::TextReach& FieldPainter::textReach() const {
    if (!measured_) {
        followFont();
    }
    return reach_;
}

const QStaticText& FieldPainter::number(int32_t value) const {
    if (!measured_) {
        followFont();
    }
    return numbers_.of(measuredFont_, value).text;
}

QRect FieldPainter::cellReach(const FieldLayout& layout, int32_t x, int32_t y,
                              int32_t value) const {
    return look_->numberReach(*this, layout, x, y, value).united(layout.cellRect(x, y));
}

void FieldPainter::fillCell(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y,
                            QRgb fill) const {
    // A one-pixel ring in the line colour with the fill inside it, both within the cell's
    // rectangle.
    const QRect r = layout.cellRect(x, y);
    if (r.isEmpty()) {
        return;
    }
    if (KeepsShapes(canvas)) {
        // One shape: the ring is a one-pixel outline along the centres of its pixels.
        canvas.save();
        canvas.setPen(QPen(QColor(colours().line), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        canvas.setBrush(QColor(fill));
        canvas.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        canvas.restore();
        return;
    }
    canvas.fillRect(r, QColor(colours().line));
    const QRect inside = r.adjusted(1, 1, -1, -1);
    if (!inside.isEmpty()) {
        canvas.fillRect(inside, QColor(fill));
    }
}

void FieldPainter::paint(QPainter& canvas, QSize size, const FieldOverlays& overlays,
                         const QRegion& area) const {
    if (area.isEmpty()) {
        return;
    }
    assert(run_->board.sizesAgree());
    if (!measured_) {
        followFont();
    }
    const FieldLayout& l = layout(size);
    const FieldColourTable& c = colours();
    // Only drawings that reach the area are made; clipped, they leave what a full paint would.
    const PaintArea within(area);

    canvas.save();
    canvas.setClipRegion(area);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    if (KeepsShapes(canvas)) {
        // A drawing keeps its text as text: it names the face the picture draws with, which
        // may stand in for the one asked for.
        QFont drawn = measuredFont_;
        drawn.setFamilies({QFontInfo(measuredFont_).family()});
        canvas.setFont(drawn);
    } else {
        canvas.setFont(measuredFont_);
    }
    canvas.setPen(ink_);
    canvas.setBackgroundMode(Qt::TransparentMode);

    // The face colour of the frame shows under cells without a fill.
    for (const QRect& r : area) {
        canvas.fillRect(r, face_);
    }
    look_->beginPaint(*this, l);
    look_->drawEdges(canvas, *this, l);

    // No line at the last edge: it would lie just outside the cells.
    const int32_t top = l.rows.front();
    const int32_t left = l.columns.front();
    for (int32_t i = 0; i < run_->board.width; ++i) {
        const QRect line(l.columns[i], top, 1, l.rows.back() - top);
        if (within.reaches(line)) {
            canvas.fillRect(line, QColor(c.line));
        }
    }
    for (int32_t j = 0; j < run_->board.height; ++j) {
        const QRect line(left, l.rows[j], l.columns.back() - left, 1);
        if (within.reaches(line)) {
            canvas.fillRect(line, QColor(c.line));
        }
    }

    // Column by column, top to bottom: numbers may spill right and down, and the cells drawn
    // later cover what spilled onto them. Only the columns and rows whose drawings can reach
    // the area are visited.
    const QRect most = look_->mostNumberReach(*this);
    const QRect bounds = within.bounds;
    const auto [firstColumn, endColumn] =
        Reachable(l.columns, bounds.left(), bounds.right(), most.left(), most.right());
    const auto [firstRow, endRow] =
        Reachable(l.rows, bounds.top(), bounds.bottom(), most.top(), most.bottom());
    const bool differs = overlays.differs.size() == run_->board.cells.cells.size();
    const bool fromEnd = overlays.fromEnd.size() == run_->board.cells.cells.size();
    for (int32_t x = firstColumn; x < endColumn; ++x) {
        for (int32_t y = firstRow; y < endRow; ++y) {
            const int32_t v = run_->board.cells[x][y];
            if (!within.reaches(cellReach(l, x, y, v))) {
                continue;
            }
            // The start fill covers the value's, and the end's covers both.
            if (v == -1) {
                fillCell(canvas, l, x, y, c.wall);
            } else if (v > 0) {
                fillCell(canvas, l, x, y, c.numbered);
            }
            const CellCoord cell{x, y};
            if (cell == run_->board.start) {
                fillCell(canvas, l, x, y, c.start);
            }
            if (cell == run_->board.end) {
                fillCell(canvas, l, x, y, c.end);
            }
            if (differs &&
                overlays.differs[static_cast<std::size_t>(x) * run_->board.height + y] != 0) {
                drawDiffers(canvas, l, x, y);
            }
            look_->drawNumber(canvas, *this, l, x, y, v);
            if (fromEnd &&
                overlays.fromEnd[static_cast<std::size_t>(x) * run_->board.height + y] != 0) {
                drawFromEnd(canvas, l, x, y);
            }
        }
    }

    if (run_->pathShown) {
        look_->drawPath(canvas, *this, l, within);
    }
    if (overlays.tree) {
        look_->drawTree(canvas, *this, l);
    }
    if (overlays.marks.size() == run_->board.cells.cells.size() && !overlays.marks.empty()) {
        for (int32_t x = firstColumn; x < endColumn; ++x) {
            for (int32_t y = firstRow; y < endRow; ++y) {
                const CellMark mark =
                    overlays.marks[static_cast<std::size_t>(x) * run_->board.height + y];
                if (mark != CellMark::None && within.reaches(l.cellRect(x, y))) {
                    drawMark(canvas, l, CellCoord{x, y}, mark);
                }
            }
        }
    }
    const CellCoord queued = overlays.queued;
    if (run_->board.inside(queued.x, queued.y) && within.reaches(l.cellRect(queued.x, queued.y))) {
        drawRing(canvas, l, queued, c.queued);
    }
    const CellCoord cursor = overlays.cursor;
    if (run_->board.inside(cursor.x, cursor.y) && within.reaches(l.cellRect(cursor.x, cursor.y))) {
        // Over everything in its cell but a step's rings, which a lesson's cursor leaves seen.
        drawRing(canvas, l, cursor, c.cursor);
    }
    drawStepRings(canvas, l, overlays, within);
    canvas.restore();
}

StepRings RingsOf(const WaveStepFacts& step) {
    StepRings rings;
    if (step.kind == WaveStepFacts::Kind::Seeding) {
        rings.numbered.push_back(step.cell);
    } else if (step.kind == WaveStepFacts::Kind::Took) {
        rings.taken = step.cell;
        for (const NeighbourFact& n : step.looked()) {
            if (n.found == NeighbourFound::Queued) {
                rings.numbered.push_back(n.cell);
            }
        }
    }
    return rings;
}

void DrawStepRing(QPainter& canvas, const QRect& outer, QRgb colour, bool dashed,
                  const StepRingStyle& style) {
    const int width = style.width;
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setBrush(Qt::NoBrush);
    if (style.edged) {
        canvas.setPen(QPen(Qt::white, 1));
        canvas.drawRect(
            QRectF(outer).adjusted(width + 0.5, width + 0.5, -width - 0.5, -width - 0.5));
    }
    QPen pen{QColor(colour), static_cast<qreal>(width), Qt::SolidLine, Qt::SquareCap,
             style.corners};
    if (dashed) {
        pen.setDashPattern({2, 1.5});
    }
    canvas.setPen(pen);
    const qreal half = width / 2.0;
    canvas.drawRect(QRectF(outer).adjusted(half, half, -half, -half));
    canvas.restore();
}

void FieldPainter::drawStepRings(QPainter& canvas, const FieldLayout& layout,
                                 const FieldOverlays& overlays, const PaintArea& area) const {
    if (run_->board.width < 1 || run_->board.height < 1) {
        return;
    }
    // As wide as the smaller side of the first cell allows, within the one-pixel outline.
    const int side =
        std::min(layout.columns[1] - layout.columns[0], layout.rows[1] - layout.rows[0]);
    const StepRingStyle style{.width = std::clamp(side / 9, 2, 8)};
    const int width = style.width;
    const auto ring = [&](CellCoord cell, QRgb colour, bool dashed) {
        if (!run_->board.inside(cell.x, cell.y) || !area.reaches(layout.cellRect(cell.x, cell.y))) {
            return;
        }
        const QRect outer = layout.cellRect(cell.x, cell.y).adjusted(1, 1, -1, -1);
        if (outer.width() >= 2 * width + 2 && outer.height() >= 2 * width + 2) {
            DrawStepRing(canvas, outer, colour, dashed, style);
        }
    };
    for (const CellCoord cell : overlays.numbered) {
        ring(cell, NumberedRingColour, true);
    }
    ring(overlays.taken, TakenRingColour, false);
}

void FieldPainter::drawDiffers(QPainter& canvas, const FieldLayout& layout, int32_t x,
                               int32_t y) const {
    const QRect r = layout.cellRect(x, y).adjusted(1, 1, -1, -1);
    const int side = std::min(r.width(), r.height());
    if (side < 4) {
        return;
    }
    // Corners a third of the side: a centred number of any length keeps clear of
    // them, and the stripes stay apart at any size. The stripes run from top left to bottom
    // right, across each corner's long side, and end on it: no clipping, which costs more than
    // the lines where many cells differ.
    const qreal leg = side * 0.3;
    const qreal gap = std::max(3.0, side / 6.0);
    const QPointF topLeft = QRectF(r).topLeft();
    const QPointF bottomRight = QRectF(r).bottomRight() + QPointF(1, 1);
    std::array<QLineF, 32> lines;
    std::size_t count = 0;
    for (qreal c = -leg + gap / 2; c < leg && count + 2 <= lines.size(); c += gap) {
        // On x - y = c inside x, y >= 0 and x + y <= leg, from the corner's edges to its long
        // side; the opposite corner mirrored.
        const QPointF edge = c >= 0 ? QPointF(c, 0) : QPointF(0, -c);
        const QPointF middle((leg + c) / 2, (leg - c) / 2);
        lines[count++] = QLineF(topLeft + edge, topLeft + middle);
        lines[count++] = QLineF(bottomRight - edge, bottomRight - middle);
    }
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, true);
    canvas.setPen(QPen(QColor(TextColourOn(fillUnder(CellCoord{x, y}))), std::max(1.2, side / 10.0),
                       Qt::SolidLine, Qt::FlatCap));
    canvas.drawLines(lines.data(), static_cast<int>(count));
    canvas.restore();
}

void FieldPainter::drawFromEnd(QPainter& canvas, const FieldLayout& layout, int32_t x,
                               int32_t y) const {
    const QRect r = layout.cellRect(x, y).adjusted(1, 1, -1, -1);
    const int side = std::min(r.width(), r.height());
    if (side < 4) {
        return;
    }
    // Along the bottom of the cell, in the air below a centred number, half the cell wide at
    // its middle.
    const int thick = std::max(2, side / 14);
    const QRect bar(r.left() + r.width() / 4, r.bottom() - thick, r.width() / 2, thick);
    canvas.fillRect(bar, QColor(TextColourOn(fillUnder(CellCoord{x, y}))));
}

QRgb MarkColourOn(const MarkColours& colours, QRgb fill) {
    return ContrastRatio(colours.onLight, fill) >= ContrastRatio(colours.onDark, fill)
               ? colours.onLight
               : colours.onDark;
}

QRgb FieldPainter::fillUnder(CellCoord cell) const {
    // As the cells are painted: the end over the path, the path over the start, the start
    // over the cell's value.
    const FieldColourTable& c = colours();
    if (cell == run_->board.end) {
        return c.end;
    }
    if (look_->pathFillsCells() && run_->pathShown && run_->path.size() > 1 &&
        std::find(run_->path.begin() + 1, run_->path.end(), cell) != run_->path.end()) {
        return c.path;
    }
    if (cell == run_->board.start) {
        return c.start;
    }
    const int32_t v = run_->board.cells[cell.x][cell.y];
    return v == -1 ? c.wall : v > 0 ? c.numbered : face_.rgb();
}

void FieldPainter::drawMark(QPainter& canvas, const FieldLayout& layout, CellCoord cell,
                            CellMark mark) const {
    const FieldColourTable& c = colours();
    const QRgb fill = fillUnder(cell);
    const QRect r = layout.cellRect(cell.x, cell.y);
    // Inside the cursor's three-pixel ring, unless that leaves too little to see.
    const int inset = std::min(r.width(), r.height()) >= 15 ? 3 : 0;
    const QRect outer = r.adjusted(inset, inset, -inset, -inset);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (inner.isEmpty()) {
        return;
    }
    const QColor halo(c.cursorHalo);
    switch (mark) {
        case CellMark::Guess:
        case CellMark::Right:
            FillRing(canvas, outer, halo, 1);
            // A right answer's ring is the bolder one; in small cells both leave the fill seen.
            FillRing(canvas, inner,
                     QColor(MarkColourOn(mark == CellMark::Guess ? c.guess : c.right, fill)),
                     std::clamp(std::min(inner.width(), inner.height()) / 4, 1,
                                mark == CellMark::Guess ? 2 : 3));
            break;
        case CellMark::Missed: {
            FillRing(canvas, outer, halo, 1);
            // Dashes of three pixels with gaps of three, corners included.
            const QColor dash(MarkColourOn(c.missed, fill));
            const auto across = [&](int top) {
                for (int x = inner.left(); x <= inner.right(); x += 6) {
                    canvas.fillRect(
                        QRect(QPoint(x, top), QPoint(std::min(x + 2, inner.right()), top + 1)) &
                            inner,
                        dash);
                }
            };
            const auto down = [&](int left) {
                for (int y = inner.top(); y <= inner.bottom(); y += 6) {
                    canvas.fillRect(
                        QRect(QPoint(left, y), QPoint(left + 1, std::min(y + 2, inner.bottom()))) &
                            inner,
                        dash);
                }
            };
            across(inner.top());
            across(inner.bottom() - 1);
            down(inner.left());
            down(inner.right() - 1);
            break;
        }
        case CellMark::Wrong: {
            canvas.save();
            canvas.setClipRect(outer, Qt::IntersectClip);
            canvas.setRenderHint(QPainter::Antialiasing, false);
            const QLine lines[] = {QLine(outer.topLeft(), outer.bottomRight()),
                                   QLine(outer.topRight(), outer.bottomLeft())};
            canvas.setPen(QPen(halo, 5, Qt::SolidLine, Qt::FlatCap));
            canvas.drawLines(lines, 2);
            canvas.setPen(QPen(QColor(MarkColourOn(c.wrong, fill)), 3, Qt::SolidLine, Qt::FlatCap));
            canvas.drawLines(lines, 2);
            canvas.restore();
            break;
        }
        case CellMark::None:
            break;
    }
}

void FieldPainter::drawRing(QPainter& canvas, const FieldLayout& layout, CellCoord cell,
                            QRgb colour) const {
    const QRect r = layout.cellRect(cell.x, cell.y);
    FillRing(canvas, r, QColor(colours().cursorHalo), 1);
    FillRing(canvas, r.adjusted(1, 1, -1, -1), QColor(colour), 2);
}
