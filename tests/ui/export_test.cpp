#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "application.h"
#include "export.h"
#include "field.h"
#include "fieldpainter.h"
#include "fieldview.h"
#include "formfixture.h"
#include "readablelook.h"

// The picture `ripplewalk --export` writes, made by the program in a process of its own that
// chooses the offscreen platform, against what this window shows for the same state. Run on
// X (the xcb platform), and at a pixel ratio of 2, this checks that fonts, hinting and colours
// agree between the two platforms.
namespace {

struct ExportCase {
    const char* name;
    QStringList options;  // of --export
    std::string actions;  // in the window, after opening the file (see FormTest::Perform)
    bool toTheEnd;        // then ticks until the wave completes, and Hilight Path
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

// Walls, numbers of one and two digits, the start and the end, and a path through it all.
const std::vector<std::string> Maze = {
    "12 8",
    "0 0 0 0 0 0 0 0 0 0 0 0 ",
    "0 0 -1 -1 -1 -1 0 0 0 0 0 0 ",
    "0 0 -1 0 0 0 0 0 0 -1 0 0 ",
    "0 0 -1 0 -1 -1 -1 -1 0 -1 0 0 ",
    "0 0 0 0 -1 0 0 0 0 -1 0 0 ",
    "0 0 0 0 -1 0 -1 -1 -1 -1 0 0 ",
    "0 0 0 0 -1 0 0 0 0 0 0 0 ",
    "0 0 0 0 0 0 0 0 0 0 0 0 ",
    "1 2",
    "11 7",
};

class ExportPicture : public FormTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportPicture, IsWhatTheWindowShows) {
    const ExportCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString field = folder.filePath(QStringLiteral("maze.txt"));
    std::ofstream(field.toStdString(), std::ios::binary) << Lines(Maze);

    form->runHandler([&] { form->OpenFieldFile(field); });
    ASSERT_TRUE(dialogs->messages.empty());
    Perform(c.actions);
    if (c.toTheEnd) {
        while (!WaveDone) {
            Tick();
        }
        Perform("H");
        ASSERT_TRUE(PathShown);
    }
    // No keyboard cursor and no hover outline: the picture has neither. (A control disabled
    // under the focus hands it to the field view.)
    form->btnToggleEditMode->setFocus();
    Show();
    ASSERT_FALSE(form->daFieldBox->hasFocus());

    // At the window's own pixel ratio, so that a screen of ratio 2 is matched by --scale 2.
    const qreal ratio = form->devicePixelRatioF();
    const QString out = folder.filePath(QStringLiteral("field.png"));
    QProcess program;
    program.start(QStringLiteral(RIPPLEWALK_PROGRAM),
                  QStringList{QStringLiteral("--export"), out} + c.options +
                      QStringList{QStringLiteral("--scale"), QString::number(ratio), field});
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    const QImage exported(out);
    ASSERT_EQ(exported.size(), QSize(637, 448) * ratio);
    // The window has just been shown: its first paint reaches the screen once the server
    // has exposed it.
    EXPECT_EQ(SettledDifference(exported.convertToFormat(QImage::Format_RGB32)), "");
}

INSTANTIATE_TEST_SUITE_P(
    States, ExportPicture,
    ::testing::Values(ExportCase{"AsOpened", {}, "", false},
                      ExportCase{"AfterThreeSteps",
                                 {QStringLiteral("--step"), QStringLiteral("3")},
                                 "ENNNN",
                                 false},
                      ExportCase{"RunWithItsPath", {QStringLiteral("--run")}, "EP", true}),
    [](const ::testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

// A drawing keeps its numbers as text, which a search, a copy or a recoloured wall brings out,
// so it holds only text that its picture shows: none for a black wall, none that a later fill
// covers, each path cell's once. The drawing is rendered with every text in a colour of its own
// and again without any: a text shows where its colour is left and the picture under it is not
// of its own colour.
class VectorText : public FormTest {
  protected:
    static constexpr int Scale = 4;
    static QImage Rendered(const QString& svg) {
        QSvgRenderer renderer(svg.toUtf8());
        QImage image(FieldViewSize * Scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter canvas(&image);
        renderer.render(&canvas);
        return image;
    }
    // The colour that stands for text `i`: no fill of any look has a blue of 1.
    static QRgb Code(int i) { return qRgb(i % 256, i / 256, 1); }
};

TEST_F(VectorText, EveryTextOfADrawingShowsInItsPicture) {
    // A field of 36 x 26 cells: numbers spill into the cells to the right and below, which
    // cover them where they have a fill.
    std::vector<std::string> spilling(26, std::string(36, '.'));
    for (int y = 3; y < 26; y += 5) {
        spilling[y].replace(4, 20, std::string(20, '#'));
    }
    spilling[20].replace(28, 6, "#####.");
    spilling[21].replace(28, 6, "#...#.");
    spilling[22].replace(28, 6, "#.E.#.");
    spilling[23].replace(28, 6, "#####.");
    spilling[0][0] = 'S';
    std::vector<std::string> reached = spilling;
    reached[22][30] = '.';
    reached[12][35] = 'E';
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool readable;
        bool everyNumber;
    };
    const std::vector<Case> cases = {
        {"large cells, walls and a path",
         {"S....#......", "..#..#..###.", "..#.....#...", "..####..#.#.", "......#...#E"},
         false,
         true},
        {"small cells, a path", reached, false, false},
        {"small cells, the end walled off", spilling, false, false},
        {"the readable look", {"S....#......", "..#..#..###.", "..#.....#..E"}, true, false},
    };
    const QRegularExpression text(
        QStringLiteral("<text fill=\"(#[0-9a-f]{6})\"[^>]*x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*"
                       "font-size=\"([0-9.]+)\"[^>]*>([^<]*)</text>"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!EditMode) {
            Perform("E");
        }
        LoadField(c.rows);
        Perform("E");
        RunWaveToCompletion();
        Perform("H");
        ASSERT_TRUE(PathShown || c.rows == spilling);
        FieldPainter painter(c.readable ? ReadableLook : WindowLook);
        if (c.readable) {
            StyleReadable(painter);
        } else {
            ApplyFormLook(painter);
        }
        const QString drawing = QString::fromUtf8(DrawPicture(painter, PictureFormat::Svg, 1));
        struct Text {
            QRgb ink;
            QRect box;  // in rendered pixels
            std::string shown;
        };
        std::vector<Text> texts;
        std::vector<std::string> numbers;
        QString coded;
        QString bare;
        qsizetype from = 0;
        for (auto m = text.globalMatch(drawing); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            const int i = static_cast<int>(texts.size());
            const qreal x = found.captured(2).toDouble();
            const qreal y = found.captured(3).toDouble();
            const qreal size = found.captured(4).toDouble();
            const QRectF box(x - 2, y - 1.2 * size,
                             size * static_cast<qreal>(found.captured(5).size()) + 4, 1.6 * size);
            texts.push_back({QColor(found.captured(1)).rgb(),
                             QRectF(box.topLeft() * Scale, box.size() * Scale).toAlignedRect() &
                                 QRect(QPoint(0, 0), FieldViewSize * Scale),
                             found.captured(5).toStdString() + " at " +
                                 found.captured(2).toStdString() + ", " +
                                 found.captured(3).toStdString()});
            numbers.push_back(found.captured(5).toStdString());
            const QString before = drawing.mid(from, found.capturedStart() - from);
            coded += before + QString(found.captured(0))
                                  .replace(found.capturedStart(1) - found.capturedStart(), 7,
                                           QColor(Code(i)).name());
            bare += before;
            from = found.capturedEnd();
        }
        coded += drawing.mid(from);
        bare += drawing.mid(from);
        ASSERT_FALSE(texts.empty());
        if (c.everyNumber) {
            // Cells large enough for their numbers: every cell but a wall shows its own once.
            std::vector<std::string> expected;
            for (const int32_t v : Field.cells) {
                if (v != -1) {
                    expected.push_back(std::to_string(v));
                }
            }
            std::sort(expected.begin(), expected.end());
            std::sort(numbers.begin(), numbers.end());
            EXPECT_EQ(numbers, expected);
        }
        const QImage withCodes = Rendered(coded);
        const QImage under = Rendered(bare);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Text& t = texts[i];
            bool shows = false;
            for (int py = t.box.top(); py <= t.box.bottom() && !shows; ++py) {
                for (int px = t.box.left(); px <= t.box.right() && !shows; ++px) {
                    shows = withCodes.pixel(px, py) == Code(static_cast<int>(i)) &&
                            under.pixel(px, py) != t.ink;
                }
            }
            EXPECT_TRUE(shows) << t.shown;
        }
    }
}

}  // namespace
