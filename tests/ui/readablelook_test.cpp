#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "field.h"
#include "fieldpainter.h"
#include "fieldtext.h"
#include "path.h"
#include "readablelook.h"
#include "solve.h"

namespace {

// A paint device that keeps every text drawn on it: what, in which font and colour, and where
// its ink lies. Everything else drawn on it is dropped.
class TextRecorder : public QPaintDevice {
  public:
    struct Text {
        QString text;
        QRectF ink;
        QRgb colour = 0;
        bool bold = false;
    };

    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Text>& texts() const { return engine_.texts; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 1;
        }
    }

  private:
    class Engine : public QPaintEngine {
      public:
        std::vector<Text> texts;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyPen) {
                pen_ = state.pen().color().rgb();
            }
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            const QFontMetricsF metrics(item.font());
            texts.push_back({item.text(), metrics.tightBoundingRect(item.text()).translated(at),
                             pen_, item.font().bold()});
        }
        Type type() const override { return User; }

      private:
        QRgb pen_ = 0;
    };
    QSize size_;
    mutable Engine engine_;
};

FieldPainter ReadablePainter() {
    FieldPainter painter(ReadableLook);
    StyleReadable(painter);
    return painter;
}

QImage Render(const FieldPainter& painter, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter canvas(&image);
    painter.paint(canvas, size, {}, QRegion(image.rect()));
    return image;
}

// The inside of a cell: within the one-pixel outline of its fill.
QRectF Inside(const FieldLayout& layout, int32_t x, int32_t y) {
    return QRectF(layout.cellRect(x, y).adjusted(1, 1, -1, -1));
}

// The cell whose pixels hold `point`, or (-1, -1).
CellCoord CellAt(const FieldLayout& layout, QPointF point) {
    const auto band = [](const std::vector<int32_t>& edges, qreal p) {
        const auto after =
            std::upper_bound(edges.begin(), edges.end(), static_cast<int32_t>(std::floor(p)));
        return after == edges.begin() || after == edges.end()
                   ? -1
                   : static_cast<int32_t>(after - edges.begin()) - 1;
    };
    return {band(layout.columns, point.x()), band(layout.rows, point.y())};
}

// The colour most pixels of `area` have: a cell's fill, whatever its number and the path's
// line cover.
QRgb MostCommonColour(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// A run over the field with its path shown, as Hilight Path leaves it.
void RunAndTrace() {
    ResetWave();
    SilentView view;
    RunWave(view);
    TracePath(view);
    ASSERT_TRUE(PathShown);
}

struct FitCase {
    int32_t width;
    int32_t height;
    QSize picture;
};

// Every number drawn lies inside its own cell, on fields from 1 x 1 to 50 x 50 in pictures
// from 640 x 480 to 3840 x 2160; free cells and walls show none; the labels keep out of the
// cells. Each field is drawn twice: numbered counting down from its cell count, its widest
// numbers beside its narrowest, and with the one- and two-digit numbers of a usual run.
TEST(ReadableLook, EveryNumberStaysInsideItsCell) {
    const std::vector<FitCase> cases = {
        {1, 1, {640, 480}},   {1, 1, {3840, 2160}},   {2, 3, {640, 480}},
        {10, 10, {640, 480}}, {10, 10, {1920, 1080}}, {13, 7, {1024, 768}},
        {50, 1, {640, 480}},  {1, 50, {640, 480}},    {37, 50, {1280, 1024}},
        {50, 50, {640, 480}}, {50, 50, {1920, 1080}}, {50, 50, {3840, 2160}},
        {49, 48, {641, 479}}, {7, 50, {3840, 2160}},  {50, 13, {800, 600}},
    };
    const FieldPainter painter = ReadablePainter();
    for (const FitCase& c : cases) {
        for (const int32_t most : {c.width * c.height, 99}) {
            SCOPED_TRACE(testing::Message()
                         << c.width << " x " << c.height << " in " << c.picture.width() << " x "
                         << c.picture.height() << ", numbers up to " << most);
            ResetEngine();
            ResizeField(c.width, c.height);
            int32_t next = c.width * c.height;
            for (int32_t x = 0; x < c.width; ++x) {
                for (int32_t y = 0; y < c.height; ++y) {
                    Field[x][y] = (next-- - 1) % most + 1;
                }
            }
            // A wall and a free cell, which show no number.
            const bool blanks = c.width * c.height > 2;
            if (blanks) {
                Field[0][0] = -1;
                Field[c.width - 1][c.height - 1] = 0;
            }

            TextRecorder recorder(c.picture);
            {
                QPainter canvas(&recorder);
                painter.paint(canvas, c.picture, {}, QRegion(QRect(QPoint(0, 0), c.picture)));
            }
            const FieldLayout& layout = painter.layout(c.picture);
            const QRectF cells(QPointF(layout.columns.front(), layout.rows.front()),
                               QPointF(layout.columns.back(), layout.rows.back()));
            // Square cells, to the pixel.
            const int side = layout.columns[1] - layout.columns[0];
            EXPECT_EQ(side, layout.rows[1] - layout.rows[0]);

            std::set<std::pair<int32_t, int32_t>> numbered;
            for (const TextRecorder::Text& t : recorder.texts()) {
                if (!t.bold) {
                    // An edge label: outside the cells.
                    EXPECT_FALSE(t.ink.intersects(cells)) << t.text.toStdString();
                    continue;
                }
                const CellCoord cell = CellAt(layout, t.ink.center());
                ASSERT_TRUE(areValidCoords(cell.x, cell.y)) << t.text.toStdString();
                EXPECT_EQ(t.text, QString::number(Field[cell.x][cell.y]));
                EXPECT_TRUE(Inside(layout, cell.x, cell.y).contains(t.ink))
                    << t.text.toStdString() << " at (" << cell.x << ", " << cell.y << "): ink "
                    << t.ink.left() << ", " << t.ink.top() << " to " << t.ink.right() << ", "
                    << t.ink.bottom();
                numbered.insert({cell.x, cell.y});
            }
            // Wherever digits of five pixels fit, every number is there, and none on the wall
            // and the free cell.
            const int length = static_cast<int>(QString::number(most).size());
            if (side >= 5 * length + 8) {
                EXPECT_EQ(numbered.size(), Field.cells.size() - (blanks ? 2 : 0));
                EXPECT_EQ(numbered.count({0, 0}), blanks ? 0U : 1U);
            }
        }
    }
}

// The colours as drawn: each text's colour against its cell's fill, read from the rendered
// picture, for every kind of cell that carries a number.
TEST(ReadableLook, TextContrastAtLeastAAOnEveryFill) {
    ResetEngine();
    LoadField({"S..#", ".#..", "...E", "-..."});
    SetFieldValues({"0 0 0 -1 ", "0 -1 0 0 ", "0 0 0 0 ", "-7 0 0 0 "});
    RunAndTrace();

    const FieldPainter painter = ReadablePainter();
    const QSize size(800, 600);
    const QImage picture = Render(painter, size);
    TextRecorder recorder(size);
    {
        QPainter canvas(&recorder);
        painter.paint(canvas, size, {}, QRegion(QRect(QPoint(0, 0), size)));
    }
    const FieldLayout& layout = painter.layout(size);
    std::set<QRgb> fills;
    int numbers = 0;
    for (const TextRecorder::Text& t : recorder.texts()) {
        QRgb fill = qRgb(255, 255, 255);  // the labels' ground
        if (t.bold) {
            ++numbers;
            const CellCoord cell = CellAt(layout, t.ink.center());
            fill =
                MostCommonColour(picture, layout.cellRect(cell.x, cell.y).adjusted(1, 1, -1, -1));
        }
        fills.insert(fill);
        EXPECT_GE(ContrastRatio(t.colour, fill), 4.5)
            << t.text.toStdString() << ": " << std::hex << t.colour << " on " << fill;
    }
    // Numbered cells, the start and the end, on the path and off it, and a file's value on a
    // free cell's white.
    EXPECT_GE(numbers, 10);
    EXPECT_EQ(fills.size(), 4U);

    // And from the look's own colours, for every kind, walls included.
    const FieldColourTable& c = ReadableLook.colours;
    for (const QRgb fill : {c.wall, c.numbered, c.start, c.end, c.path, painter.face().rgb()}) {
        EXPECT_GE(ContrastRatio(TextColourOn(fill), fill), 4.5) << std::hex << fill;
    }
    // The WCAG formula itself, at its known points.
    EXPECT_DOUBLE_EQ(ContrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0);
    EXPECT_NEAR(ContrastRatio(qRgb(0, 0, 255), qRgb(0, 0, 0)), 2.44, 0.01);
}

// The fills are Okabe-Ito colours, and in grey every kind of cell keeps its own lightness or a
// pattern of its own: the path's cells a thick dark frame inside their outline, all round.
TEST(ReadableLook, KindsStayApartInGrey) {
    const std::set<QRgb> okabeIto = {qRgb(0, 0, 0),          qRgb(0xe6, 0x9f, 0x00),
                                     qRgb(0x56, 0xb4, 0xe9), qRgb(0x00, 0x9e, 0x73),
                                     qRgb(0xf0, 0xe4, 0x42), qRgb(0x00, 0x72, 0xb2),
                                     qRgb(0xd5, 0x5e, 0x00), qRgb(0xcc, 0x79, 0xa7)};
    const FieldColourTable& c = ReadableLook.colours;
    for (const QRgb fill : {c.wall, c.numbered, c.start, c.end, c.path}) {
        EXPECT_EQ(okabeIto.count(fill), 1U) << std::hex << fill;
    }

    // (6, 0) is walled off and stays free; (6, 2) is numbered off the path, (1, 0) on it.
    ResetEngine();
    LoadField({"S....#.", "####.##", "E......"});
    RunAndTrace();
    ASSERT_NE(std::find(Path.begin(), Path.end(), CellCoord{1, 0}), Path.end());
    ASSERT_EQ(std::find(Path.begin(), Path.end(), CellCoord{6, 2}), Path.end());
    const FieldPainter painter = ReadablePainter();
    for (const QSize size : {QSize(1000, 700), QSize(640, 480), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const QImage grey = Render(painter, size).convertToFormat(QImage::Format_Grayscale8);
        const FieldLayout& layout = painter.layout(size);

        struct Look {
            int lightness;  // the grey most of the cell holds: its fill
            bool framed;    // dark all along the inside of its outline, on every side
        };
        const auto lookOf = [&](CellCoord cell) {
            const QRect inside = layout.cellRect(cell.x, cell.y);
            std::map<int, int> held;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    ++held[qGray(grey.pixel(x, y))];
                }
            }
            // Each side a quarter and three quarters along, where neither the line nor a
            // number comes: white next to the outline, then black further in.
            bool framed = true;
            for (const double along : {0.25, 0.75}) {
                const int x = inside.left() + static_cast<int>(along * inside.width());
                const int y = inside.top() + static_cast<int>(along * inside.height());
                const struct {
                    QPoint edge;
                    QPoint inward;
                } sides[] = {{QPoint(inside.left(), y), QPoint(1, 0)},
                             {QPoint(inside.right(), y), QPoint(-1, 0)},
                             {QPoint(x, inside.top()), QPoint(0, 1)},
                             {QPoint(x, inside.bottom()), QPoint(0, -1)}};
                for (const auto& side : sides) {
                    bool dark = false;
                    for (int i = 1; i <= 4; ++i) {
                        dark = dark || qGray(grey.pixel(side.edge + side.inward * i)) < 64;
                    }
                    framed = framed && qGray(grey.pixel(side.edge)) > 200 && dark;
                }
            }
            // The fill: the grey most of the cell's light pixels hold, unless digits, frame and
            // line leave too few of them for any fill but black.
            int light = 0;
            for (const auto& [v, count] : held) {
                light += v >= 64 ? count : 0;
            }
            const bool lit = light * 5 >= inside.width() * inside.height();
            auto most = held.end();
            for (auto h = held.begin(); h != held.end(); ++h) {
                if ((h->first >= 64) == lit && (most == held.end() || h->second > most->second)) {
                    most = h;
                }
            }
            return Look{most->first, framed};
        };
        const std::map<std::string, CellCoord> kinds = {
            {"wall", {0, 1}}, {"start", {0, 0}},    {"path", {1, 0}},
            {"end", {0, 2}},  {"numbered", {6, 2}}, {"free", {6, 0}},
        };
        std::map<std::string, Look> looks;
        for (const auto& [kind, cell] : kinds) {
            looks[kind] = lookOf(cell);
        }
        EXPECT_TRUE(looks["path"].framed);
        EXPECT_TRUE(looks["start"].framed);  // the path's ends are framed too
        EXPECT_TRUE(looks["end"].framed);
        EXPECT_FALSE(looks["numbered"].framed);
        EXPECT_FALSE(looks["free"].framed);
        // On the path, and off it, a numbered cell keeps the fill of its kind.
        EXPECT_EQ(looks["path"].lightness, looks["numbered"].lightness);
        for (auto a = looks.begin(); a != looks.end(); ++a) {
            for (auto b = std::next(a); b != looks.end(); ++b) {
                const bool lighter = std::abs(a->second.lightness - b->second.lightness) >= 25;
                const bool patterned = a->second.framed != b->second.framed;
                EXPECT_TRUE(lighter || patterned)
                    << a->first << " " << a->second.lightness << " against " << b->first << " "
                    << b->second.lightness;
            }
        }
    }
}

// The path's line runs over its cells' numbers, not under them, from each cell's middle to the
// next: in the middle of every cell, across its digits, the line changes the picture in a
// band around its core, the path's colour in the middle, darker at its edges and lighter in
// its halo than what lies under them, in grey too; and it keeps a width that reads at small
// cells and grows with large ones.
TEST(ReadableLook, PathLineRunsOverTheDigitsWithAHalo) {
    // A corridor long enough for two-digit numbers along the path.
    ResetEngine();
    LoadField({"S..........E"});
    RunAndTrace();
    ASSERT_EQ(Path.size(), 12U);
    const FieldPainter painter = ReadablePainter();
    std::map<int, int> bands;  // the band's half-width in cell 1, by picture width
    for (const QSize size : {QSize(160, 60), QSize(640, 200), QSize(1920, 400)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        PathShown = true;
        const QImage picture = Render(painter, size);
        PathShown = false;
        const QImage unlined = Render(painter, size);
        PathShown = true;
        const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
        const QImage greyUnlined = unlined.convertToFormat(QImage::Format_Grayscale8);
        const FieldLayout& layout = painter.layout(size);
        for (int32_t x = 1; x < 11; ++x) {
            SCOPED_TRACE(testing::Message() << "cell " << x);
            const QRect cell = layout.cellRect(x, 0);
            const int middle = (cell.top() + cell.bottom() + 1) / 2;
            // The middle column of the cell, where the digits are.
            const int column = (cell.left() + cell.right() + 1) / 2;
            const QRgb at = picture.pixel(column, middle);
            // The path's vermillion, however thin its core is antialiased (the sky blue and
            // the digits have no more red than blue).
            EXPECT_GE(qRed(at) - qBlue(at), 40) << std::hex << at;
            // Up from the core, the pixels the line changed: some lighter, and some darker or,
            // where its edge lies on a digit's ink, near black.
            bool darker = false;
            bool lighter = false;
            int y = middle;
            while (y > cell.top() && picture.pixel(column, y) != unlined.pixel(column, y)) {
                const int now = qGray(grey.pixel(column, y));
                const int under = qGray(greyUnlined.pixel(column, y));
                darker = darker || now <= under - 40 || now < 60;
                lighter = lighter || now >= under + 40;
                --y;
            }
            EXPECT_TRUE(darker);
            EXPECT_TRUE(lighter);
            if (x == 1) {
                bands[size.width()] = middle - y;
            }
        }
    }
    EXPECT_GE(bands[160], 3);
    EXPECT_GT(bands[1920], bands[160]);
}

}  // namespace
