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
// cells. Numbers are as wide as the field can hold: every cell numbered, counting down from
// the cell count, so each field has its widest numbers and its narrowest ones.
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
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " in "
                                        << c.picture.width() << " x " << c.picture.height());
        ResetEngine();
        ResizeField(c.width, c.height);
        int32_t next = c.width * c.height;
        for (int32_t x = 0; x < c.width; ++x) {
            for (int32_t y = 0; y < c.height; ++y) {
                Field[x][y] = next--;
            }
        }
        // A wall and a free cell, which show no number.
        if (c.width * c.height > 2) {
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
        EXPECT_EQ(layout.columns[1] - layout.columns[0], layout.rows[1] - layout.rows[0]);

        std::set<std::pair<int32_t, int32_t>> numbered;
        for (const TextRecorder::Text& t : recorder.texts()) {
            if (!t.bold) {
                // An edge label: outside the cells.
                EXPECT_FALSE(t.ink.intersects(cells)) << t.text.toStdString();
                continue;
            }
            const QPointF middle = t.ink.center();
            const auto column = std::upper_bound(layout.columns.begin(), layout.columns.end(),
                                                 static_cast<int32_t>(middle.x())) -
                                layout.columns.begin() - 1;
            const auto row = std::upper_bound(layout.rows.begin(), layout.rows.end(),
                                              static_cast<int32_t>(middle.y())) -
                             layout.rows.begin() - 1;
            ASSERT_TRUE(areValidCoords(static_cast<int32_t>(column), static_cast<int32_t>(row)))
                << t.text.toStdString();
            const auto x = static_cast<int32_t>(column);
            const auto y = static_cast<int32_t>(row);
            EXPECT_EQ(t.text, QString::number(Field[x][y]));
            EXPECT_TRUE(Inside(layout, x, y).contains(t.ink))
                << t.text.toStdString() << " at (" << x << ", " << y << "): ink " << t.ink.left()
                << ", " << t.ink.top() << " to " << t.ink.right() << ", " << t.ink.bottom();
            numbered.insert({x, y});
        }
        const int side = layout.columns[1] - layout.columns[0];
        if (side >= 12) {
            // Large enough to read: every number is there, and nothing on the wall and the
            // free cell.
            const std::size_t walls = c.width * c.height > 2 ? 2 : 0;
            EXPECT_EQ(numbered.size(), Field.cells.size() - walls);
            EXPECT_EQ(numbered.count({0, 0}), walls == 0 ? 1U : 0U);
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
        const QPointF middle = t.ink.center();
        // The cell's fill, in a corner inside its outline that no digit reaches.
        const auto column = std::upper_bound(layout.columns.begin(), layout.columns.end(),
                                             static_cast<int32_t>(middle.x())) -
                            layout.columns.begin() - 1;
        const auto row = std::upper_bound(layout.rows.begin(), layout.rows.end(),
                                          static_cast<int32_t>(middle.y())) -
                         layout.rows.begin() - 1;
        QRgb fill = qRgb(255, 255, 255);  // the labels' ground
        if (t.bold) {
            ++numbers;
            fill = picture.pixel(
                layout.cellRect(static_cast<int32_t>(column), static_cast<int32_t>(row)).topLeft() +
                QPoint(2, 2));
        }
        fills.insert(fill);
        EXPECT_GE(ContrastRatio(t.colour, fill), 4.5)
            << t.text.toStdString() << ": " << std::hex << t.colour << " on " << fill;
    }
    // Numbered, the start, the end, the path and a file's value on a free cell's white.
    EXPECT_GE(numbers, 10);
    EXPECT_GE(fills.size(), 5U);

    // And from the look's own colours, for every kind, walls included.
    const FieldColourTable& c = ReadableLook.colours;
    for (const QRgb fill : {c.wall, c.numbered, c.start, c.end, c.path, painter.face().rgb()}) {
        EXPECT_GE(ContrastRatio(TextColourOn(fill), fill), 4.5) << std::hex << fill;
    }
    // The WCAG formula itself, at its known points.
    EXPECT_DOUBLE_EQ(ContrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0);
    EXPECT_NEAR(ContrastRatio(qRgb(0, 0, 255), qRgb(0, 0, 0)), 2.44, 0.01);
}

// The fills are Okabe-Ito colours, and in grey every kind of cell keeps its own lightness.
TEST(ReadableLook, KindsStayApartInGrey) {
    const std::set<QRgb> okabeIto = {qRgb(0, 0, 0),          qRgb(0xe6, 0x9f, 0x00),
                                     qRgb(0x56, 0xb4, 0xe9), qRgb(0x00, 0x9e, 0x73),
                                     qRgb(0xf0, 0xe4, 0x42), qRgb(0x00, 0x72, 0xb2),
                                     qRgb(0xd5, 0x5e, 0x00), qRgb(0xcc, 0x79, 0xa7)};
    const FieldColourTable& c = ReadableLook.colours;
    for (const QRgb fill : {c.wall, c.numbered, c.start, c.end, c.path}) {
        EXPECT_EQ(okabeIto.count(fill), 1U) << std::hex << fill;
    }

    // (6, 0) is walled off and stays free; (6, 2) is numbered off the path.
    ResetEngine();
    LoadField({"S....#.", "####.##", "E......"});
    RunAndTrace();
    const FieldPainter painter = ReadablePainter();
    const QSize size(1000, 700);
    const QImage grey = Render(painter, size).convertToFormat(QImage::Format_Grayscale8);
    const FieldLayout& layout = painter.layout(size);
    ASSERT_NE(std::find(Path.begin(), Path.end(), CellCoord{1, 0}), Path.end());
    ASSERT_EQ(std::find(Path.begin(), Path.end(), CellCoord{6, 2}), Path.end());

    // The middle grey of a cell's inside, which neither its number nor the path's line moves.
    const auto median = [&](CellCoord cell) {
        const QRect inside = layout.cellRect(cell.x, cell.y).adjusted(1, 1, -1, -1);
        std::vector<int> values;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                values.push_back(qGray(grey.pixel(x, y)));
            }
        }
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    const std::map<std::string, CellCoord> kinds = {
        {"wall", {0, 1}}, {"start", {0, 0}},    {"path", {1, 0}},
        {"end", {0, 2}},  {"numbered", {6, 2}}, {"free", {6, 0}},
    };
    std::map<std::string, int> greys;
    for (const auto& [kind, cell] : kinds) {
        greys[kind] = median(cell);
    }
    for (auto a = greys.begin(); a != greys.end(); ++a) {
        for (auto b = std::next(a); b != greys.end(); ++b) {
            EXPECT_GE(std::abs(a->second - b->second), 25)
                << a->first << " " << a->second << " against " << b->first << " " << b->second;
        }
    }
}

}  // namespace
