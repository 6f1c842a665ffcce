#include "fieldview.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cassert>
#include <cmath>

#include "celltext.h"
#include "field.h"
#include "fieldcolours.h"
#include "fieldgeometry.h"
#include "waverecord.h"

namespace {

// A number's top-left corner sits this far from its cell's top-left grid corner.
constexpr int32_t TextOffset = 11;

// How the field is edited beyond a press, for the tooltip (a line each) and screen readers.
const char* const EditingHelp[] = {
    "In edit mode, drag with Edit Walls to paint walls (or, from a wall, to erase them);",
    "with Set Start or Set End, release over a cell to place the point there.",
    "Ctrl+Z undoes an edit; Ctrl+Shift+Z or Ctrl+Y redoes it.",
    "Ctrl+C copies the field as a picture and as text; Ctrl+V pastes a field in edit mode.",
    "In view mode, Ctrl+Z takes back a wave step and Ctrl+Y steps again; a cell's tooltip",
    "says why it has its number; F3 shows the wave's tree; hover the queue to find a cell.",
    "F2 opens Practice: mark what the next step will number, and Next Step grades it.",
};

QString EditingHelpText(QChar between) {
    QString text;
    for (const char* line : EditingHelp) {
        if (!text.isEmpty()) {
            text += between;
        }
        text += QString::fromLatin1(line);
    }
    return text;
}

// Antialiased edges and rounding may put ink this far beyond what the font's metrics say.
constexpr int InkMargin = 2;

// Above this many changed cells one full paint costs less than working out the parts.
constexpr std::size_t MostChangedCells = 400;

// A field has at most 2,500 different numbers; only field files bring others, so the cache
// is simply emptied when it grows beyond that.
constexpr std::size_t MostCachedNumbers = 4096;

// The longest decimal text of a cell value: a minus sign and ten digits.
constexpr int32_t MostDigits = 11;

// The cells [first, end) along one axis whose drawings can reach the pixels lo to hi: a
// cell's drawing covers at most from its edge + TextOffset - before (or its edge + 1) to its
// edge + TextOffset + after (or its next edge - 1).
std::pair<int32_t, int32_t> Reachable(const std::vector<int32_t>& edges, int32_t lo, int32_t hi,
                                      int32_t before, int32_t after) {
    const auto count = static_cast<int32_t>(edges.size()) - 1;
    // First cell whose drawing ends at or after lo: its next edge or its spill reaches lo.
    int32_t first = 0;
    while (first < count &&
           std::max(edges[first + 1] - 1, edges[first] + TextOffset + after) < lo) {
        ++first;
    }
    // Cells start further right the further on they come, so the first one that starts
    // beyond hi ends the band.
    int32_t end = first;
    while (end < count && std::min(edges[end] + 1, edges[end] + TextOffset - before) <= hi) {
        ++end;
    }
    return {first, end};
}

// Whether `canvas` draws into a vector file (an SVG picture, a PDF), where each filled cell is
// better one shape than a ring and a fill.
bool KeepsShapes(const QPainter& canvas) {
    const QPaintEngine* engine = canvas.paintEngine();
    return engine != nullptr &&
           (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf);
}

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
    // Tab only: a mouse press must not give focus, or the mouse user's picture would show
    // the keyboard cursor.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Field"));
    setToolTip(EditingHelpText(QLatin1Char('\n')));
}

CellCoord TFieldView::cursorCell() const {
    return CellCoord{std::clamp(cursor_.x, 0, std::max(FieldWidth - 1, 0)),
                     std::clamp(cursor_.y, 0, std::max(FieldHeight - 1, 0))};
}

CellCoord TFieldView::drawnCursor() const {
    return hasFocus() && FieldWidth > 0 && FieldHeight > 0 ? cursorCell() : CellCoord{-1, -1};
}

QString TFieldView::describe() const {
    const auto point = [](CellCoord c) {
        return areValidCoords(c.x, c.y) ? QStringLiteral("(%1, %2)").arg(c.x).arg(c.y)
                                        : QStringLiteral("not set");
    };
    QString text = QStringLiteral("A field of %1 by %2 cells. Start %3, end %4.")
                       .arg(FieldWidth)
                       .arg(FieldHeight)
                       .arg(point(StartPoint), point(EndPoint));
    if (FieldWidth > 0 && FieldHeight > 0) {
        const CellCoord c = cursorCell();
        const int32_t v = Field[c.x][c.y];
        QString what = v == -1  ? QStringLiteral("a wall")
                       : v > 0  ? QStringLiteral("wave number %1").arg(v)
                       : v == 0 ? QStringLiteral("free")
                                : QStringLiteral("value %1").arg(v);
        if (c == StartPoint) {
            what += QStringLiteral(", the start");
        }
        if (c == EndPoint) {
            what += QStringLiteral(", the end");
        }
        text += EditMode
                    ? QStringLiteral(" Cursor on (%1, %2): %3.").arg(c.x).arg(c.y).arg(what)
                    : QStringLiteral(" Cursor on %1.").arg(cellText(c.x, c.y, markAt(c.x, c.y)));
    }
    if (!practiceNote_.isEmpty()) {
        text += QLatin1Char(' ') + practiceNote_;
    }
    return text + QLatin1Char(' ') + EditingHelpText(QLatin1Char(' '));
}

FieldLayout FieldLayout::Build(int32_t width, int32_t height, QSize size) {
    FieldLayout l;
    l.columns.resize(static_cast<std::size_t>(std::max(width, 0)) + 1);
    for (int32_t i = 0; i <= width; ++i) {
        l.columns[i] = ScaledEdge(i, width, size.width());
    }
    l.rows.resize(static_cast<std::size_t>(std::max(height, 0)) + 1);
    for (int32_t j = 0; j <= height; ++j) {
        l.rows[j] = ScaledEdge(j, height, size.height());
    }
    return l;
}

const FieldLayout& TFieldView::cellLayout() const {
    const GeometryKey key{size(), FieldWidth, FieldHeight};
    if (!(key == geometryKey_)) {
        geometry_ = FieldLayout::Build(FieldWidth, FieldHeight, size());
        geometryKey_ = key;
    }
    return geometry_;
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

void TFieldView::followFont() const {
    if (textMeasured_ && textFont_ == font()) {
        return;
    }
    textFont_ = font();
    textMeasured_ = true;
    numbers_.clear();

    // Numbers are made of these; their advances may be fractional, so a number's width is
    // bounded by its length times the widest advance, rounded up.
    const QFontMetricsF metrics(textFont_);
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

const QStaticText& TFieldView::number(int32_t value) const {
    followFont();
    auto found = numbers_.find(value);
    if (found == numbers_.end()) {
        if (numbers_.size() >= MostCachedNumbers) {
            numbers_.clear();
        }
        QStaticText text(QString::number(value));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), textFont_);
        found = numbers_.emplace(value, std::move(text)).first;
    }
    return found->second;
}

QRect TFieldView::cellReach(const FieldLayout& l, int32_t x, int32_t y, int32_t value) const {
    const QPoint corner = l.textCorner(x, y);
    const int width = static_cast<int>(std::ceil(TextLength(value) * reach_.advance));
    const QRect text(QPoint(corner.x() - reach_.left, corner.y() + reach_.top),
                     QPoint(corner.x() + width + reach_.right, corner.y() + reach_.bottom));
    return text.united(l.cellRect(x, y));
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
    followFont();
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
        area += cellReach(l, x, y, before.cells[i]);
        if (after.cells[i] != before.cells[i]) {
            area += cellReach(l, x, y, after.cells[i]);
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

void TFieldView::paintCellRect(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y,
                               QRgb fill) const {
    // A one-pixel black ring with the fill inside it, both within the cell's rectangle.
    const QRect r = layout.cellRect(x, y);
    if (r.isEmpty()) {
        return;
    }
    if (KeepsShapes(canvas)) {
        // One shape: the ring is a one-pixel outline along the centres of its pixels.
        canvas.save();
        canvas.setPen(
            QPen(QColor(FieldColours.line), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        canvas.setBrush(QColor(fill));
        canvas.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        canvas.restore();
        return;
    }
    canvas.fillRect(r, QColor(FieldColours.line));
    const QRect inside = r.adjusted(1, 1, -1, -1);
    if (!inside.isEmpty()) {
        canvas.fillRect(inside, QColor(fill));
    }
}

void TFieldView::paintCellNumber(QPainter& canvas, const FieldLayout& layout, int32_t x,
                                 int32_t y) const {
    // Laid out once per value; drawn at its top-left corner, like text drawn from the top.
    canvas.drawStaticText(layout.textCorner(x, y), number(Field[x][y]));
}

void TFieldView::paintCell(QPainter& canvas, const FieldLayout& layout, int32_t x,
                           int32_t y) const {
    const int32_t v = Field[x][y];
    if (v == -1) {
        paintCellRect(canvas, layout, x, y, FieldColours.wall);
    } else if (v > 0) {
        paintCellRect(canvas, layout, x, y, FieldColours.numbered);
    }
    const CellCoord cell{x, y};
    if (cell == StartPoint) {
        paintCellRect(canvas, layout, x, y, FieldColours.start);
    }
    if (cell == EndPoint) {
        paintCellRect(canvas, layout, x, y, FieldColours.end);
    }
    paintCellNumber(canvas, layout, x, y);
}

void TFieldView::paintField(QPainter& canvas, const QRect& area) const {
    paintField(canvas, QRegion(area));
}

void TFieldView::paintField(QPainter& canvas, const QRegion& area) const {
    if (area.isEmpty()) {
        return;
    }
    assert(FieldSizesAgree());
    followFont();
    const FieldLayout& l = cellLayout();
    const int32_t w = width();
    const int32_t h = height();
    const QRect bounds = area.boundingRect();
    // Only drawings that reach the area are made; clipped, they leave what a full paint would.
    const bool oneRect = area.rectCount() == 1;
    const auto reaches = [&](const QRect& r) {
        return r.intersects(bounds) && (oneRect || area.intersects(r));
    };

    canvas.save();
    canvas.setClipRegion(area);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    if (KeepsShapes(canvas)) {
        // A drawing keeps its text as text: it names the face the view draws with, which
        // may stand in for the one asked for.
        QFont drawn = textFont_;
        drawn.setFamilies({QFontInfo(textFont_).family()});
        canvas.setFont(drawn);
    } else {
        canvas.setFont(textFont_);
    }
    canvas.setPen(palette().color(QPalette::WindowText));
    canvas.setBackgroundMode(Qt::TransparentMode);

    // The face colour of the frame the view sits in shows under cells without a fill.
    const QColor face = palette().color(QPalette::Window);
    for (const QRect& r : area) {
        canvas.fillRect(r, face);
    }

    // No line at the last edge: it would lie just outside the view.
    for (int32_t i = 0; i < FieldWidth; ++i) {
        const QRect line(l.columns[i], 0, 1, h);
        if (reaches(line)) {
            canvas.fillRect(line, QColor(FieldColours.line));
        }
    }
    for (int32_t j = 0; j < FieldHeight; ++j) {
        const QRect line(0, l.rows[j], w, 1);
        if (reaches(line)) {
            canvas.fillRect(line, QColor(FieldColours.line));
        }
    }

    // Column by column, top to bottom: numbers spill right and down, and the cells drawn
    // later cover what spilled onto them. Only the columns and rows whose drawings can reach
    // the area are visited: a cell's drawing starts at most reach_.left pixels left of its
    // number (or at its grid line), and ends within the widest number's spill.
    const auto [firstColumn, endColumn] =
        Reachable(l.columns, bounds.left(), bounds.right(), reach_.left,
                  static_cast<int32_t>(std::ceil(MostDigits * reach_.advance)) + reach_.right);
    const auto [firstRow, endRow] =
        Reachable(l.rows, bounds.top(), bounds.bottom(), -reach_.top, reach_.bottom);
    for (int32_t x = firstColumn; x < endColumn; ++x) {
        for (int32_t y = firstRow; y < endRow; ++y) {
            if (reaches(cellReach(l, x, y, Field[x][y]))) {
                paintCell(canvas, l, x, y);
            }
        }
    }

    // The path without its first element, the end cell, which keeps its own fill.
    if (PathShown) {
        for (std::size_t k = 1; k < Path.size(); ++k) {
            const CellCoord p = Path[k];
            if (!areValidCoords(p.x, p.y)) {
                continue;  // left from a larger field; there is no cell to draw
            }
            if (reaches(cellReach(l, p.x, p.y, Field[p.x][p.y]))) {
                paintCellRect(canvas, l, p.x, p.y, FieldColours.path);
                paintCellNumber(canvas, l, p.x, p.y);
            }
        }
    }

    if (treeShown_) {
        paintTree(canvas, l);
    }
    if (!marks_.empty()) {
        for (int32_t x = firstColumn; x < endColumn; ++x) {
            for (int32_t y = firstRow; y < endRow; ++y) {
                const CellMark mark = markAt(x, y);
                if (mark != CellMark::None && reaches(l.cellRect(x, y))) {
                    paintMark(canvas, l, CellCoord{x, y}, mark);
                }
            }
        }
    }
    if (areValidCoords(queued_.x, queued_.y) && reaches(l.cellRect(queued_.x, queued_.y))) {
        paintRing(canvas, l, queued_, FieldColours.queued);
    }
    const CellCoord cursor = drawnCursor();
    if (cursor.x >= 0 && reaches(l.cellRect(cursor.x, cursor.y))) {
        paintCursor(canvas, l, cursor);
    }
    canvas.restore();
}

void TFieldView::paintCursor(QPainter& canvas, const FieldLayout& layout, CellCoord cell) const {
    paintRing(canvas, layout, cell, FieldColours.cursor);
}

void TFieldView::paintTree(QPainter& canvas, const FieldLayout& layout) const {
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(QPen(QColor(FieldColours.tree), 0));
    const auto centre = [&](CellCoord c) {
        return QPoint((layout.columns[c.x] + layout.columns[c.x + 1]) / 2,
                      (layout.rows[c.y] + layout.rows[c.y + 1]) / 2);
    };
    for (int32_t x = 0; x < FieldWidth; ++x) {
        for (int32_t y = 0; y < FieldHeight; ++y) {
            const CellCoord parent = NumberedFrom(x, y);
            if (parent.x >= 0) {
                canvas.drawLine(centre(CellCoord{x, y}), centre(parent));
            }
        }
    }
    canvas.restore();
}

void TFieldView::paintMark(QPainter& canvas, const FieldLayout& layout, CellCoord cell,
                           CellMark mark) const {
    const QRect r = layout.cellRect(cell.x, cell.y);
    // Inside the cursor's three-pixel ring, unless that leaves too little to see.
    const int inset = std::min(r.width(), r.height()) >= 15 ? 3 : 0;
    const QRect outer = r.adjusted(inset, inset, -inset, -inset);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (inner.isEmpty()) {
        return;
    }
    const QColor halo(FieldColours.cursorHalo);
    switch (mark) {
        case CellMark::Guess:
        case CellMark::Right:
            FillRing(canvas, outer, halo, 1);
            // A right answer's ring is the bolder one; in small cells both leave the fill seen.
            FillRing(canvas, inner,
                     QColor(mark == CellMark::Guess ? FieldColours.guess : FieldColours.right),
                     std::clamp(std::min(inner.width(), inner.height()) / 4, 1,
                                mark == CellMark::Guess ? 2 : 3));
            break;
        case CellMark::Missed: {
            FillRing(canvas, outer, halo, 1);
            // Dashes of three pixels with gaps of three, corners included.
            const QColor dash(FieldColours.missed);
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
            canvas.setPen(QPen(QColor(FieldColours.wrong), 3, Qt::SolidLine, Qt::FlatCap));
            canvas.drawLines(lines, 2);
            canvas.restore();
            break;
        }
        case CellMark::None:
            break;
    }
}

void TFieldView::paintRing(QPainter& canvas, const FieldLayout& layout, CellCoord cell,
                           QRgb colour) const {
    const QRect r = layout.cellRect(cell.x, cell.y);
    FillRing(canvas, r, QColor(FieldColours.cursorHalo), 1);
    FillRing(canvas, r.adjusted(1, 1, -1, -1), QColor(colour), 2);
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
            // The cell's top-left pixel lies in the cell, so the press lands where the mouse
            // would have pressed it.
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
    QString text = QString::fromStdString(DescribeCell(x, y));
    if (mark != CellMark::None) {
        text += QStringLiteral(", ") + QString::fromLatin1(MarkText(mark));
    }
    return text;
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

void TFieldView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    cursorMoved();
}

void TFieldView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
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
