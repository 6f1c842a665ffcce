#include "readablelook.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <vector>

#include "field.h"
#include "waverecord.h"

// The readable look. Fills come from the Okabe-Ito set, which reads the same to the common
// kinds of colour blindness, chosen so that their lightness falls in clear steps as well: a
// black-and-white print keeps walls, the start, numbered cells, the end and free cells apart
// (grey 0, 84, 155, 206 and 255); the path's cells have a thick black frame inside their
// outline, and its line runs over the digits, black around the path's colour with a white halo.

namespace {

constexpr FieldColourTable ReadableColours{
    .line = qRgb(0, 0, 0),
    .wall = qRgb(0, 0, 0),
    .numbered = qRgb(0x56, 0xb4, 0xe9),  // sky blue
    .start = qRgb(0x00, 0x72, 0xb2),     // blue
    .end = qRgb(0xf0, 0xe4, 0x42),       // yellow
    .path = qRgb(0xd5, 0x5e, 0x00),      // vermillion, the line's core
    .cursorHalo = qRgb(255, 255, 255),
    .cursor = qRgb(0xe6, 0x9f, 0x00),  // orange
    .queued = qRgb(0xcc, 0x79, 0xa7),  // reddish purple
    .tree = qRgb(0, 0, 0),
    .guess = GuessColours,
    .right = RightColours,
    .missed = MissedColours,
    .wrong = WrongColours,
};

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);

// How much of what lies under the path's halo and edges they cover.
constexpr qreal LineOpacity = 0.55;

// Below this many pixels a digit cannot be read, and the look draws no numbers.
constexpr int SmallestNumberPixels = 5;
// The edge labels' size follows the cells', within these bounds.
constexpr int SmallestLabelPixels = 8;
constexpr int LargestLabelPixels = 28;

bool ShowsNumber(int32_t value) {
    return value != 0 && value != -1;
}

// The ink of any text of `length` characters made of digits and a minus sign can take, from
// each character's own ink and the widest advance.
QSizeF MostInk(const QFont& font, int32_t length) {
    const QFontMetricsF metrics(font);
    qreal advance = 0;
    qreal left = 0;
    qreal right = 0;
    qreal top = 0;
    qreal bottom = 0;
    bool first = true;
    for (const QChar c : QStringLiteral("-0123456789")) {
        const QRectF ink = metrics.boundingRect(c);
        advance = std::max(advance, metrics.horizontalAdvance(c));
        left = first ? ink.left() : std::min(left, ink.left());
        right = first ? ink.right() : std::max(right, ink.right());
        top = first ? ink.top() : std::min(top, ink.top());
        bottom = first ? ink.bottom() : std::max(bottom, ink.bottom());
        first = false;
    }
    return {(length - 1) * advance + right - left, bottom - top};
}

// One pixel more each way for the antialiased edge.
bool Fits(const QFont& font, int32_t length, QSize room) {
    const QSizeF ink = MostInk(font, length);
    return ink.width() + 1 <= room.width() && ink.height() + 1 <= room.height();
}

QFont AtPixels(QFont font, int pixels) {
    font.setPixelSize(std::max(pixels, 1));
    return font;
}

int SmallestBand(const std::vector<int32_t>& edges) {
    int smallest = 0;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const int band = edges[i] - edges[i - 1];
        smallest = i == 1 ? band : std::min(smallest, band);
    }
    return smallest;
}

QPointF CellCentre(const FieldLayout& layout, int32_t x, int32_t y) {
    // The middle of the cell's pixels, between its grid lines.
    return {(layout.columns[x] + 1 + layout.columns[x + 1]) / 2.0,
            (layout.rows[y] + 1 + layout.rows[y + 1]) / 2.0};
}

QPointF OriginFor(const FieldLayout& layout, int32_t x, int32_t y, const QRectF& ink,
                  bool wholePixels) {
    const QPointF origin = CellCentre(layout, x, y) - ink.center();
    // On pixels a whole-pixel origin keeps every digit hinted alike.
    return wholePixels ? QPointF(std::round(origin.x()), std::round(origin.y())) : origin;
}

QRgb FillOf(const FieldPainter& painter, int32_t x, int32_t y, int32_t value) {
    const CellCoord cell{x, y};
    const FieldColourTable& c = painter.colours();
    if (cell == painter.run().board.end) {
        return c.end;
    }
    if (cell == painter.run().board.start) {
        return c.start;
    }
    if (value == -1) {
        return c.wall;
    }
    return value > 0 ? c.numbered : painter.face().rgb();
}

// The size of the edge labels for cells `cell` pixels wide.
int LabelPixels(int cell) {
    return std::clamp(static_cast<int>(std::lround(cell * 0.45)), SmallestLabelPixels,
                      LargestLabelPixels);
}

QFont LabelFont(const FieldPainter& painter, int cell) {
    QFont font = AtPixels(painter.font(), LabelPixels(cell));
    font.setBold(false);
    return font;
}

// Room for the labels: the row numbers' width on the left, a line of text on top.
QMargins LabelRoom(const FieldPainter& painter, int cell) {
    const QFontMetricsF metrics(LabelFont(painter, cell));
    const qreal gap = metrics.height() / 3;
    const qreal widest =
        metrics.horizontalAdvance(QString::number(std::max(painter.run().board.height - 1, 0)));
    return {static_cast<int>(std::ceil(widest + 2 * gap)),
            static_cast<int>(std::ceil(metrics.height() + gap)), static_cast<int>(std::ceil(gap)),
            static_cast<int>(std::ceil(gap))};
}

}  // namespace

void ReadableFieldLook::drawEdges(QPainter& canvas, const FieldPainter& painter,
                                  const FieldLayout& layout) const {
    if (painter.run().board.width < 1 || painter.run().board.height < 1) {
        return;
    }
    const QRect cells(QPoint(layout.columns.front(), layout.rows.front()),
                      QPoint(layout.columns.back() - 1, layout.rows.back() - 1));
    if (canvas.hasClipping() && cells.contains(canvas.clipBoundingRect().toAlignedRect())) {
        return;  // a repaint of some cells only
    }
    const int cell = layout.columns[1] - layout.columns[0];
    const QFont font = LabelFont(painter, cell);
    const QFontMetricsF metrics(font);
    const qreal gap = metrics.height() / 3;
    // Every label where they fit, else every second, fifth or tenth, from 0.
    const qreal widest = metrics.horizontalAdvance(QString::number(
        std::max(std::max(painter.run().board.width, painter.run().board.height) - 1, 0)));
    int every = 1;
    for (const int k : {1, 2, 5, 10, 25}) {
        every = k;
        if (widest + gap <= k * cell) {
            break;
        }
    }
    const int rowEvery = metrics.height() <= cell ? 1 : every;
    canvas.save();
    // The field's right and bottom borders, which no grid line of a cell draws.
    const QColor line(painter.colours().line);
    canvas.fillRect(QRect(layout.columns.back(), layout.rows.front(), 1,
                          layout.rows.back() - layout.rows.front() + 1),
                    line);
    canvas.fillRect(QRect(layout.columns.front(), layout.rows.back(),
                          layout.columns.back() - layout.columns.front() + 1, 1),
                    line);
    canvas.setFont(font);
    canvas.setPen(painter.ink());
    const int top = layout.rows.front();
    const int left = layout.columns.front();
    for (int32_t x = 0; x < painter.run().board.width; x += every) {
        canvas.drawText(QRectF(layout.columns[x] - cell, 0, 3.0 * cell, top - gap / 2),
                        Qt::AlignHCenter | Qt::AlignBottom, QString::number(x));
    }
    for (int32_t y = 0; y < painter.run().board.height; y += rowEvery) {
        canvas.drawText(QRectF(0, layout.rows[y], left - gap, layout.rows[y + 1] - layout.rows[y]),
                        Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
    }
    canvas.restore();
}

namespace {

// The cells the path's line joins: those of the path inside the field, when there are two or more.
std::vector<CellCoord> DrawnPathCells(const FieldPainter& painter) {
    std::vector<CellCoord> cells;
    if (!painter.run().pathShown) {
        return cells;
    }
    for (const CellCoord p : painter.run().path) {
        if (painter.run().board.inside(p.x, p.y)) {
            cells.push_back(p);
        }
    }
    if (cells.size() < 2) {
        cells.clear();
    }
    return cells;
}

}  // namespace

QRect ReadableFieldLook::numberReach(const FieldPainter&, const FieldLayout& layout, int32_t x,
                                     int32_t y, int32_t) const {
    return layout.cellRect(x, y);
}

QRect ReadableFieldLook::mostNumberReach(const FieldPainter&) const {
    return {};
}

namespace {

qreal CellSide(const FieldLayout& layout) {
    return std::max(1, std::min(SmallestBand(layout.columns), SmallestBand(layout.rows)));
}

}  // namespace

void ReadableFieldLook::drawTree(QPainter& canvas, const FieldPainter& painter,
                                 const FieldLayout& layout) const {
    // A short arrow across the border between each cell and its parent, pointing at the
    // parent, away from the numbers in the cells' middles; each drawn on its own, so that
    // arrows that meet never cancel each other out.
    const qreal side = CellSide(layout);
    const qreal width = std::max(1.5, side / 14);
    const qreal head = std::max(4.0, side / 5);
    struct Arrow {
        QLineF shaft;
        QPolygonF head;
    };
    std::vector<Arrow> arrows;
    for (int32_t x = 0; x < painter.run().board.width; ++x) {
        for (int32_t y = 0; y < painter.run().board.height; ++y) {
            const CellCoord parent = painter.run().numberedFrom(x, y);
            if (parent.x < 0) {
                continue;
            }
            const QPointF from = CellCentre(layout, x, y);
            const QPointF along = CellCentre(layout, parent.x, parent.y) - from;
            const qreal length = std::hypot(along.x(), along.y());
            if (length <= 0) {
                continue;
            }
            const QPointF unit = along / length;
            const QPointF across(-unit.y(), unit.x());
            const QPointF tip = from + along * 0.72;
            arrows.push_back({QLineF(from + along * 0.3, tip - unit * head * 0.5),
                              QPolygonF({tip, tip - unit * head + across * head * 0.5,
                                         tip - unit * head - across * head * 0.5})});
        }
    }
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, true);
    // A white edge keeps the arrows seen on walls' neighbours and on every fill.
    for (const auto& [colour, extra] : {std::pair{White, 2.0}, std::pair{Black, 0.0}}) {
        canvas.setPen(
            QPen(QColor(colour), width + extra, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        canvas.setBrush(QColor(colour));
        for (const Arrow& a : arrows) {
            canvas.drawLine(a.shaft);
            canvas.drawPolygon(a.head);
        }
    }
    canvas.restore();
}

ReadableFieldLook::ReadableFieldLook() : FieldLook(ReadableColours) {}

std::unique_ptr<FieldLook> ReadableFieldLook::clone() const {
    return std::make_unique<ReadableFieldLook>(*this);
}

void ReadableFieldLook::beginPaint(const FieldPainter& painter, const FieldLayout& layout) const {
    painting_ = numbersFor(painter, layout);
}

namespace {
const ReadableFieldLook TheReadableLook;
}  // namespace
const FieldLook& ReadableLook = TheReadableLook;

int ReadableFieldLook::largestFitting(const QFont& font, int32_t length, QSize room) const {
    const std::tuple<QString, int, int, int32_t> key{font.key(), room.width(), room.height(),
                                                     length};
    if (const auto found = fitting_.find(key); found != fitting_.end()) {
        return found->second;
    }
    // Ink grows about in proportion to the size, so a guess from a large size lands within a
    // pixel or two; hinting decides the rest.
    constexpr int Reference = 100;
    const QSizeF ink = MostInk(AtPixels(font, Reference), length);
    int pixels = 0;
    if (ink.width() > 0 && ink.height() > 0 && !room.isEmpty()) {
        pixels = static_cast<int>(std::floor(
            Reference * std::min(room.width() / ink.width(), room.height() / ink.height())));
        pixels = std::clamp(pixels, 1, 2000);
        while (pixels > 0 && !Fits(AtPixels(font, pixels), length, room)) {
            --pixels;
        }
        while (pixels < 2000 && Fits(AtPixels(font, pixels + 1), length, room)) {
            ++pixels;
        }
    }
    if (pixels < SmallestNumberPixels) {
        pixels = 0;
    }
    if (fitting_.size() > 4096) {
        fitting_.clear();
    }
    fitting_.emplace(key, pixels);
    return pixels;
}

void ReadableFieldLook::drawText(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y,
                                 int32_t value, QRgb fill) const {
    const NumberTexts::LaidOut& number = numbers_.of(painting_.font, value);
    const bool onPixels = !FieldPainter::KeepsShapes(canvas);
    const QPointF origin = OriginFor(layout, x, y, number.ink, onPixels);
    canvas.setFont(painting_.font);
    canvas.setPen(QColor(TextColourOn(fill)));
    if (onPixels) {
        // Laid out from its top, a line's ascent above the baseline.
        canvas.drawStaticText(origin - QPointF(0, number.ascent), number.text);
    } else {
        canvas.drawText(origin, number.text.text());  // a drawing keeps it as text
    }
}

QSize ReadablePictureSize(const FieldPainter& painter, int cell) {
    // The margins give the largest square cells that fit with their labels; the labels grow
    // with the cells, so no larger cell fits this size.
    cell = std::max(cell, 1);
    const QMargins room = LabelRoom(painter, cell);
    return {cell * std::max(painter.run().board.width, 1) + room.left() + room.right(),
            cell * std::max(painter.run().board.height, 1) + room.top() + room.bottom()};
}

int DigitPixels(const QFont& font) {
    return QFontMetrics(font).tightBoundingRect(QStringLiteral("0123456789")).height();
}

QMargins ReadableFieldLook::margins(const FieldPainter& painter, QSize size) const {
    const Margins& last = margins_;
    if (last.size == size && last.width == painter.run().board.width &&
        last.height == painter.run().board.height && last.font == painter.font()) {
        return last.margins;
    }
    // Square cells as large as the labels leave room for; the field centred in what is left.
    const int32_t w = std::max(painter.run().board.width, 1);
    const int32_t h = std::max(painter.run().board.height, 1);
    int cell = std::max(1, std::min(size.width() / w, size.height() / h));
    QMargins room = LabelRoom(painter, cell);
    while (cell > 1 && (cell * w + room.left() + room.right() > size.width() ||
                        cell * h + room.top() + room.bottom() > size.height())) {
        --cell;
        room = LabelRoom(painter, cell);
    }
    const int spareX = std::max(0, size.width() - cell * w - room.left() - room.right());
    const int spareY = std::max(0, size.height() - cell * h - room.top() - room.bottom());
    const int left = room.left() + spareX / 2;
    const int top = room.top() + spareY / 2;
    const QMargins margins(left, top, size.width() - left - cell * w,
                           size.height() - top - cell * h);
    margins_ = {size, painter.run().board.width, painter.run().board.height, painter.font(),
                margins};
    return margins;
}

void ReadableFieldLook::drawNumber(QPainter& canvas, const FieldPainter& painter,
                                   const FieldLayout& layout, int32_t x, int32_t y,
                                   int32_t value) const {
    if (!ShowsNumber(value) || !painting_.shown) {
        return;
    }
    // The path draws its cells' numbers over their frames, each number only once.
    const std::vector<CellCoord> path = DrawnPathCells(painter);
    if (std::find(path.begin(), path.end(), CellCoord{x, y}) != path.end()) {
        return;
    }
    drawText(canvas, layout, x, y, value, FillOf(painter, x, y, value));
}

void ReadableFieldLook::drawPath(QPainter& canvas, const FieldPainter& painter,
                                 const FieldLayout& layout, const PaintArea&) const {
    const std::vector<CellCoord> cells = DrawnPathCells(painter);
    if (cells.empty()) {
        return;
    }
    const qreal side = CellSide(layout);
    // The frames first, then the numbers on them, then the line over both.
    for (const CellCoord p : cells) {
        DrawReadablePathFrame(canvas, layout.cellRect(p.x, p.y), side);
    }
    if (painting_.shown) {
        for (const CellCoord p : cells) {
            const int32_t value = painter.run().board.cells[p.x][p.y];
            if (ShowsNumber(value)) {
                drawText(canvas, layout, p.x, p.y, value, FillOf(painter, p.x, p.y, value));
            }
        }
    }
    QPolygonF line;
    for (const CellCoord p : cells) {
        line << CellCentre(layout, p.x, p.y);
    }
    DrawReadablePathLine(canvas, line, side, painter.colours().path);
}

ReadablePathWidths ReadablePathWidthsFor(qreal side) {
    // In proportion to the cell, never so thin that a projector or a print loses them; the
    // frame within the air the numbers leave, and no heavier than a few pixels, so that a
    // large cell keeps its fill.
    const qreal line = std::max(3.0, side / 14);
    return {.frame = std::clamp(std::round(side / 16), 1.0, 5.0),
            .line = line,
            .halo = std::max(1.5, line / 3)};
}

void DrawReadablePathFrame(QPainter& canvas, const QRect& inside, qreal side) {
    // A white band inside the outline, then a black one: seen beside walls and beside fills,
    // on a projector and in grey.
    const int black = static_cast<int>(ReadablePathWidthsFor(side).frame);
    const int white = 1;
    const auto band = [&canvas](const QRect& r, int width, QRgb colour) {
        const QColor c(colour);
        canvas.fillRect(QRect(r.left(), r.top(), r.width(), width), c);
        canvas.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), c);
        canvas.fillRect(QRect(r.left(), r.top(), width, r.height()), c);
        canvas.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), c);
    };
    if (inside.width() < 2 * (white + black) + 1 || inside.height() < 2 * (white + black) + 1) {
        canvas.fillRect(inside, QColor(Black));  // too small for a frame to show as one
        return;
    }
    band(inside, white, White);
    band(inside.adjusted(white, white, -white, -white), black, Black);
}

void DrawReadablePathLine(QPainter& canvas, const QPolygonF& line, qreal side, QRgb core) {
    const ReadablePathWidths widths = ReadablePathWidthsFor(side);
    QPainterPath centre;
    if (line.size() == 1) {
        centre.moveTo(line.front());
        centre.lineTo(line.front());
    } else {
        centre.addPolygon(line);
    }
    const auto stroke = [&centre](qreal width) {
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        return stroker.createStroke(centre).simplified();
    };
    const QPainterPath outer = stroke(widths.line + 2 * widths.halo);
    const QPainterPath edge = stroke(widths.line);
    const QPainterPath inner = stroke(widths.line / 2.5);
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, true);
    canvas.setPen(Qt::NoPen);
    // A white halo sets the line off from frames and every fill; black edges keep it seen in
    // grey, around the path's own colour. Over the numbers the halo and the edges let a little
    // of what lies under them show, so that a digit the line crosses still reads; the thin
    // core stays whole.
    canvas.setOpacity(LineOpacity);
    canvas.fillPath(outer.subtracted(edge), QColor(White));
    canvas.fillPath(edge.subtracted(inner), QColor(Black));
    canvas.setOpacity(1);
    canvas.fillPath(inner, QColor(core));
    canvas.restore();
}

void StyleReadable(FieldPainter& painter) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(16);
    // The face that stands in, by name, so that a drawing names the one it was measured in.
    font.setFamilies({QFontInfo(font).family()});
    painter.setStyle(font, QColor(White), QColor(Black));
}

double ContrastRatio(QRgb a, QRgb b) {
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb TextColourOn(QRgb fill) {
    return ContrastRatio(Black, fill) >= ContrastRatio(White, fill) ? Black : White;
}

int32_t WidestNumberLength() {
    return WidestNumberLength(ProgramRun.board);
}

int32_t WidestNumberLength(const Board& board) {
    // The longest text belongs to the largest value or to the most negative one: one pass for
    // the two, then two lengths, as every step of a run asks.
    int32_t largest = 0;
    int32_t lowest = 0;
    for (const int32_t v : board.cells.cells) {
        largest = std::max(largest, v);
        lowest = v < -1 ? std::min(lowest, v) : lowest;
    }
    return std::max(largest > 0 ? TextLength(largest) : 0, lowest < -1 ? TextLength(lowest) : 0);
}

std::optional<NumberStyle> ReadableFieldLook::numberStyle(const FieldPainter& painter,
                                                          QSize size) const {
    return numbersFor(painter, painter.layout(size));
}

NumberStyle ReadableFieldLook::numbersFor(const FieldPainter& painter,
                                          const FieldLayout& layout) const {
    const int32_t length =
        std::max(WidestNumberLength(painter.run().board), painter.numberLength());
    NumberStyle numbers;
    if (layout.columns.size() < 2 || layout.rows.size() < 2) {
        return numbers;
    }
    // Inside the one-pixel outline of a filled cell, with a little air around the digits.
    const QSize inside(SmallestBand(layout.columns) - 3, SmallestBand(layout.rows) - 3);
    const int air = std::max(
        1, static_cast<int>(std::lround(std::min(inside.width(), inside.height()) * 0.08)));
    const QSize room = inside - QSize(2 * air, 2 * air);
    // Asked twice for every step's repaint with the same answer: the last one is kept.
    const Asked& last = asked_;
    const int32_t longest = std::max(length, 1);
    if (last.length == longest && last.room == room && last.font == painter.font()) {
        return last.numbers;
    }
    const int pixels = largestFitting(painter.font(), longest, room);
    if (pixels > 0) {
        numbers.font = AtPixels(painter.font(), pixels);
        numbers.shown = true;
    }
    asked_ = {painter.font(), longest, room, numbers};
    return numbers;
}
