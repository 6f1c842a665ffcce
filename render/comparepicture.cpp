#include "comparepicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "readablelook.h"
#include "run.h"

namespace {

constexpr QRgb PictureFace = qRgb(255, 255, 255);
constexpr QRgb WordsInk = qRgb(0, 0, 0);

QFont WordsFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

// Of a grid of `columns`, the room each pane has.
QSize PaneRoom(QSize size, int count, int columns, int gap) {
    const int rows = (count + columns - 1) / columns;
    return {(size.width() - gap * (columns + 1)) / columns,
            (size.height() - gap * (rows + 1)) / rows};
}

// The lines the longest of the panes' words wraps to, in `font` at `width`.
int WordsHeight(std::span<const ComparePane> panes, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    int height = metrics.lineSpacing();
    for (const ComparePane& pane : panes) {
        height = std::max(height, metrics
                                      .boundingRect(QRect(0, 0, std::max(width, 1), 100000),
                                                    Qt::TextWordWrap | Qt::AlignHCenter, pane.words)
                                      .height());
    }
    return height;
}

}  // namespace

ComparePicture::ComparePicture() = default;
ComparePicture::~ComparePicture() = default;

int ComparePicture::TextPixels(int paneWidth) {
    return std::clamp(static_cast<int>(std::lround(paneWidth / 40.0)), 12, 32);
}

FieldPainter& ComparePicture::painterFor(std::size_t index) const {
    while (painters_.size() <= index) {
        auto painter = std::make_unique<FieldPainter>(ReadableLook);
        StyleReadable(*painter);
        painters_.push_back(std::move(painter));
    }
    return *painters_[index];
}

const FieldPainter& ComparePicture::painter(std::size_t index) const {
    return painterFor(index);
}

std::vector<uint8_t> ComparePicture::Differs(const WaveRun& first, const WaveRun& run) {
    const Board& a = first.board;
    const Board& b = run.board;
    if (a.width != b.width || a.height != b.height || !a.sizesAgree() || !b.sizesAgree()) {
        return {};
    }
    std::vector<uint8_t> differs(b.cells.cells.size(), 0);
    for (std::size_t i = 0; i < differs.size(); ++i) {
        const int32_t u = a.cells.cells[i];
        const int32_t v = b.cells.cells[i];
        differs[i] = u != v && (u > 0 || v > 0) ? 1 : 0;
    }
    return differs;
}

std::vector<uint8_t> ComparePicture::FromEnd(const WaveRun& run) {
    const Board& b = run.board;
    std::vector<uint8_t> fromEnd(b.cells.cells.size(), 0);
    for (int32_t x = 0; x < b.width; ++x) {
        for (int32_t y = 0; y < b.height; ++y) {
            fromEnd[static_cast<std::size_t>(x) * b.height + y] = run.fromEnd(x, y) ? 1 : 0;
        }
    }
    return fromEnd;
}

std::vector<ComparePaneRects> ComparePicture::layOut(QSize size,
                                                     std::span<const ComparePane> panes) const {
    std::vector<ComparePaneRects> rects;
    const int count = static_cast<int>(panes.size());
    if (count == 0 || panes.front().run == nullptr) {
        return rects;
    }
    const Board& board = panes.front().run->board;
    const int32_t w = std::max(board.width, 1);
    const int32_t h = std::max(board.height, 1);
    // The grid whose panes give the largest cells; side by side first, where as good.
    // The grid whose panes give the largest cells; of grids as good, the one with fewer empty
    // places, then the one with the panes side by side.
    int best = count;
    double bestCell = -1;
    int bestEmpty = count;
    for (int columns = count; columns >= 1; --columns) {
        const int gap = TextPixels(size.width() / columns) / 2;
        const QSize room = PaneRoom(size, count, columns, gap);
        // Two lines of words, as most panes take: measuring them for every grid would cost
        // more than the rest of the layout.
        const int words = 2 * QFontMetrics(WordsFont(TextPixels(room.width()))).lineSpacing() + gap;
        const double cell = std::min(room.width() / static_cast<double>(w),
                                     (room.height() - words) / static_cast<double>(h));
        const int empty = (count + columns - 1) / columns * columns - count;
        // A tenth smaller is as good: the words' size alone makes that much difference.
        if (cell > bestCell * 1.1 || (cell >= bestCell * 0.9 && empty < bestEmpty)) {
            bestCell = std::max(cell, bestCell);
            best = columns;
            bestEmpty = empty;
        }
    }
    const int columns = best;
    const int rows = (count + columns - 1) / columns;
    const int gap = TextPixels(size.width() / columns) / 2;
    const QSize room = PaneRoom(size, count, columns, gap);
    const int words = WordsHeight(panes, WordsFont(TextPixels(room.width())), room.width());
    // The field no higher than its cells and labels need, so that the words come right under
    // it: the lowest height that keeps the cells as large as the whole room gives.
    const QSize most(room.width(), std::max(1, room.height() - words - gap));
    const FieldHeightKey key{most, w, h};
    if (!(key == fieldHeightKey_)) {
        // A painter of its own, so that the panes' painters keep what they laid out.
        FieldPainter measure(ReadableLook);
        StyleReadable(measure);
        WaveRun sized(Board{w, h, {}, {}, {}});
        sized.board.cells.redim(w, h);
        measure.setRun(&sized);
        const auto cellAt = [&](int height) {
            const FieldLayout& l = measure.layout(QSize(room.width(), height));
            return l.columns.size() > 1 ? l.columns[1] - l.columns[0] : 0;
        };
        int high = most.height();
        const int cell = cellAt(high);
        for (int low = 1; low < high;) {
            const int mid = low + (high - low) / 2;
            if (cellAt(mid) >= cell) {
                high = mid;
            } else {
                low = mid + 1;
            }
        }
        fieldHeightKey_ = key;
        fieldHeight_ = high;
    }
    const QSize field(room.width(), fieldHeight_);
    const int paneHeight = field.height() + gap + words;
    // The grid in the middle of the picture; a last row not full is centred too.
    const int gridHeight = rows * paneHeight + (rows - 1) * gap;
    const int top = std::max(0, (size.height() - gridHeight) / 2);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        const int rowWidth = inRow * room.width() + (inRow - 1) * gap;
        const int left = (size.width() - rowWidth) / 2 + (i % columns) * (room.width() + gap);
        const QRect fieldRect(QPoint(left, top + row * (paneHeight + gap)), field);
        rects.push_back({fieldRect, QRect(QPoint(left, fieldRect.bottom() + 1 + gap),
                                          QSize(room.width(), words))});
    }
    return rects;
}

namespace {

// The widest number's length of all the panes: the same number reads the same size in every
// pane.
int32_t LongestNumber(std::span<const ComparePane> panes) {
    int32_t longest = 0;
    for (const ComparePane& pane : panes) {
        if (pane.run != nullptr) {
            longest = std::max(longest, WidestNumberLength(pane.run->board));
        }
    }
    return longest;
}

}  // namespace

int ComparePicture::digitPixels(QSize size, std::span<const ComparePane> panes) const {
    const std::vector<ComparePaneRects> rects = layOut(size, panes);
    if (rects.empty() || rects.front().field.isEmpty()) {
        return 0;
    }
    // A painter of its own, so that the panes' painters keep what they laid out.
    FieldPainter measure(ReadableLook);
    StyleReadable(measure);
    measure.setRun(panes.front().run);
    measure.setNumberLength(LongestNumber(panes));
    const std::optional<NumberStyle> numbers = measure.numberStyle(rects.front().field.size());
    return numbers && numbers->shown ? DigitPixels(numbers->font) : 0;
}

void ComparePicture::paint(QPainter& canvas, QSize size, std::span<const ComparePane> panes) const {
    canvas.save();
    canvas.fillRect(QRect(QPoint(0, 0), size), QColor(PictureFace));
    const std::vector<ComparePaneRects> rects = layOut(size, panes);
    const int32_t longest = LongestNumber(panes);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const ComparePane& pane = panes[i];
        if (pane.run == nullptr || rects[i].field.isEmpty()) {
            continue;
        }
        FieldPainter& painter = painterFor(i);
        painter.setRun(pane.run);
        painter.setNumberLength(longest);
        std::vector<uint8_t> differs;
        if (i > 0) {
            differs = Differs(*panes.front().run, *pane.run);
        }
        std::vector<uint8_t> fromEnd;
        if (pane.run->rule.fromBothEnds) {
            fromEnd = FromEnd(*pane.run);
        }
        FieldOverlays overlays;
        overlays.differs = differs;
        overlays.fromEnd = fromEnd;
        const QRect& field = rects[i].field;
        canvas.save();
        canvas.translate(field.topLeft());
        painter.paint(canvas, field.size(), overlays, QRegion(QRect(QPoint(0, 0), field.size())));
        canvas.restore();
        const QRect& words = rects[i].words;
        canvas.setFont(WordsFont(TextPixels(words.width())));
        canvas.setPen(QColor(WordsInk));
        canvas.drawText(words, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, pane.words);
    }
    canvas.restore();
}
