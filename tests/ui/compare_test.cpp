#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "comparewindow.h"
#include "followingrun.h"
#include "formfixture.h"
#include "readablelook.h"
#include "waverecord.h"
#include "zoomarea.h"

namespace {

class Compare : public FormTest {
  protected:
    void SetUp() override {
        // Settings of this process alone, so that each test opens a window never placed and
        // with the rules it starts with.
        static const QTemporaryDir settings;
        ASSERT_TRUE(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk")).clear();
        FormTest::SetUp();
        ShowActive();
    }
    TCompareWindow& Window() const { return *form->compare().window(); }
    // F6 in the main window, and the window at a size the tests know.
    void Open() {
        TypeKey(Qt::Key_F6, Qt::NoModifier);
        ASSERT_TRUE(form->compare().active());
        Window().showNormal();
        Window().resize(1200, 700);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }
    void TypeToCompare(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       QWidget* to = nullptr) {
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        QWidget* focus = to != nullptr ? to : QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &Window(), key, modifiers);
        Settle();
    }
    // What the panes show now, as the platform holds it.
    QImage Shown() const {
        return Window().view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Cell (x, y) of pane `pane` in the view, inside its outline.
    QRect CellIn(std::size_t pane, int32_t x, int32_t y) const {
        const TCompareView& view = *Window().view;
        const QRect field = view.comparison().layOut(view.size(), view.panes())[pane].field;
        const QRect cell = view.comparison().painter(pane).layout(field.size()).cellRect(x, y);
        return cell.translated(field.topLeft()).adjusted(2, 2, -2, -2);
    }
    // The pixels of `colour` in the top-left corner of a cell, where its hatching goes.
    int InCorner(const QImage& shown, std::size_t pane, int32_t x, int32_t y, QRgb colour) const {
        const QRect cell = CellIn(pane, x, y);
        const qreal ratio = shown.devicePixelRatio();
        const QRect corner(cell.topLeft() * ratio,
                           QSize(cell.width() / 5, cell.height() / 5) * ratio);
        return CountPixels(shown, colour, corner);
    }
    QString Words(std::size_t pane) const { return Window().view->panes()[pane].words; }
};

// Under four neighbours the start reaches three cells and never the end; under eight it goes
// on diagonally past the walls.
const std::vector<std::string> DiagonalGap{
    "S.#..",
    ".#...",
    "#..#.",
    "...#E",
};

// Each pane after the first hatches exactly the cells whose number is not the first pane's, the
// first pane none; the end's path shows where its rule found one, and a pane says when its
// rule found none.
TEST_F(Compare, MarksTheDifferencesAndEachPanesPath) {
    LoadField(DiagonalGap);
    Perform("E");
    Open();
    TypeToCompare(Qt::Key_End);
    ASSERT_TRUE(WaveDone);
    const TFollowingRun& eight = *form->compare().paneRun(0);
    const TFollowingRun& four = *form->compare().paneRun(1);
    ASSERT_TRUE(eight.ended() && four.ended());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Window().view->panes().size() == 2 && Words(1).contains("no path"); }));
    EXPECT_FALSE(Words(0).contains("no path"));
    EXPECT_TRUE(Words(0).contains("path 6")) << Words(0).toStdString();
    const QImage shown = Shown();
    int hatched = 0;
    for (int32_t x = 0; x < FieldWidth; ++x) {
        for (int32_t y = 0; y < FieldHeight; ++y) {
            const CellCoord cell{x, y};
            const int32_t a = eight.run().board.cells[x][y];
            const int32_t b = four.run().board.cells[x][y];
            if (a < 0 || cell == StartPoint || cell == EndPoint) {
                continue;  // a fill of the hatching's colour, or of its own
            }
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            const bool differs = a != b;
            hatched += differs ? 1 : 0;
            EXPECT_EQ(InCorner(shown, 1, x, y, qRgb(0, 0, 0)) > 0, differs);
            const std::vector<CellCoord>& path = eight.run().path;
            if (std::find(path.begin(), path.end(), cell) == path.end()) {
                EXPECT_EQ(InCorner(shown, 0, x, y, qRgb(0, 0, 0)), 0);  // the path's line is black
            }
        }
    }
    EXPECT_GT(hatched, 5);
    // The path's colour in the first pane, none in the second.
    const QRgb path = ReadableLook.colours.path;
    const auto paneArea = [&](std::size_t pane) {
        const TCompareView& view = *Window().view;
        const QRect f = view.comparison().layOut(view.size(), view.panes())[pane].field;
        return QRect(f.topLeft() * shown.devicePixelRatio(), f.size() * shown.devicePixelRatio());
    };
    EXPECT_GT(CountPixels(shown, path, paneArea(0)), 20);
    EXPECT_EQ(CountPixels(shown, path, paneArea(1)), 0);
}

// A pane whose numbers stay short draws them as large as the pane with the longest, so that
// the same number reads the same in each.
TEST_F(Compare, EveryPaneSizesItsNumbersAlike) {
    // Eight neighbours pass the corner and count past 9; four never leave the start.
    LoadField({"S#.........", "#.........E"});
    Perform("E");
    Open();
    TypeToCompare(Qt::Key_End);
    ASSERT_TRUE(WaveDone);
    const TCompareView& view = *Window().view;
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.panes().size() == 2; }));
    const std::vector<ComparePaneRects> rects = view.comparison().layOut(view.size(), view.panes());
    ASSERT_EQ(rects[0].field.size(), rects[1].field.size());
    const std::optional<NumberStyle> first =
        view.comparison().painter(0).numberStyle(rects[0].field.size());
    const std::optional<NumberStyle> second =
        view.comparison().painter(1).numberStyle(rects[1].field.size());
    ASSERT_TRUE(first && second && first->shown && second->shown);
    EXPECT_EQ(first->font.pixelSize(), second->font.pixelSize());
}

// Under the waves from both ends, the numbers that count from the end have a bar under them,
// and only those.
TEST_F(Compare, UnderlinesTheNumbersOfTheWaveFromTheEnd) {
    LoadField({"S.....", "......", ".....E"});
    Perform("E");
    Open();
    form->compare().setPaneRule(1, RuleId::Bidirectional);
    for (int i = 0; i < 6; ++i) {
        TypeToCompare(Qt::Key_Space);
    }
    const WaveRun& both = form->compare().paneRun(1)->run();
    ASSERT_TRUE(both.rule.fromBothEnds);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window().view->panes().size() == 2; }));
    Settle();
    const QImage shown = Shown();
    const qreal ratio = shown.devicePixelRatio();
    int fromEnd = 0;
    for (int32_t x = 0; x < FieldWidth; ++x) {
        for (int32_t y = 0; y < FieldHeight; ++y) {
            if (both.board.cells[x][y] <= 0 || CellCoord{x, y} == StartPoint) {
                continue;
            }
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            // The bottom row inside the cell's outline, across its middle.
            const QRect cell = CellIn(1, x, y).adjusted(-1, -1, 1, 1);
            const QRect bar(QPoint(cell.center().x() - 2, cell.bottom() - 1) * ratio,
                            QSize(4, 1) * ratio);
            const bool underlined = CountPixels(shown, qRgb(0, 0, 0), bar) > 0;
            EXPECT_EQ(underlined, both.fromEnd(x, y));
            fromEnd += both.fromEnd(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(fromEnd, 1);
}

// The window's keys move the main run, and the panes with it; its choices set the panes and
// their rules, which the next window of the program opens with; Ctrl+C copies its picture.
TEST_F(Compare, KeysChoicesAndCopy) {
    LoadField(DiagonalGap);
    Perform("E");
    Open();
    EXPECT_EQ(form->compare().rules(), (std::vector<RuleId>{RuleId::Eight, RuleId::Four}));
    for (int i = 0; i < 3; ++i) {
        TypeToCompare(Qt::Key_Space);
    }
    EXPECT_EQ(CurrentRecordedStep(), 2);
    EXPECT_EQ(form->compare().paneRun(1)->run().currentRecordedStep(), 2);
    TypeToCompare(Qt::Key_Home);
    EXPECT_EQ(CurrentRecordedStep(), 0);

    // Four panes, the last one by the stack.
    TypeToCompare(Qt::Key_Down, Qt::NoModifier, Window().paneCount);
    TypeToCompare(Qt::Key_Down, Qt::NoModifier, Window().paneCount);
    ASSERT_EQ(form->compare().rules().size(), 4U);
    QComboBox* last = Window().ruleChoices[2];
    EXPECT_TRUE(last->isVisible());
    while (last->currentData().toInt() != static_cast<int>(RuleId::Stack)) {
        TypeToCompare(Qt::Key_Down, Qt::NoModifier, last);
    }
    ASSERT_NE(form->compare().paneRun(3), nullptr);
    EXPECT_EQ(form->compare().paneRun(3)->rule().id, RuleId::Stack);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window().view->panes().size() == 4U; }));
    ASSERT_EQ(Window().view->panes().size(), 4U);

    QGuiApplication::clipboard()->clear();
    TypeToCompare(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(
        Difference(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32),
                   Window()
                       .view->picture(Window().view->devicePixelRatioF())
                       .convertToFormat(QImage::Format_RGB32)),
        "");

    TypeToCompare(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window().isFullScreen(); }));
    TypeToCompare(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window().isFullScreen(); }));
    const std::vector<RuleId> chosen = form->compare().rules();
    TypeToCompare(Qt::Key_F6);
    EXPECT_FALSE(form->compare().active());
    form.reset();
    dialogs = nullptr;
    form = std::make_unique<TmainForm>();
    EXPECT_EQ(form->compare().rules(), chosen);
}

}  // namespace

namespace {

// + zooms the panes until their digits stand as high as asked, in the numbers the window
// draws; dragging moves the picture, F fits it again, and Ctrl+C copies the whole picture.
TEST_F(Compare, ZoomsPansAndFits) {
    std::vector<std::string> rows(30, std::string(30, '.'));
    rows[15][15] = 'S';
    rows[29][29] = 'E';
    LoadField(rows);
    Perform("E");
    Open();
    TypeToCompare(Qt::Key_Space);
    TypeToCompare(Qt::Key_Space);
    TZoomArea& zoom = *Window().zoom;
    TCompareView& view = *Window().view;
    const auto copied = [&] {
        QGuiApplication::clipboard()->clear();
        TypeToCompare(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data != nullptr && data->hasImage()
                   ? qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32)
                   : QImage();
    };
    const QImage fittedCopy = copied();
    ASSERT_FALSE(fittedCopy.isNull());
    const QSize fitted = view.size();
    EXPECT_EQ(fitted, zoom.viewport()->size());
    while (zoom.zoomDigits() < 24) {
        const int before = zoom.zoomDigits();
        TypeToCompare(Qt::Key_Plus);
        ASSERT_GT(zoom.zoomDigits(), before);
    }
    EXPECT_GT(view.width(), fitted.width());
    const std::optional<NumberStyle> numbers = view.comparison().painter(0).numberStyle(
        view.comparison().layOut(view.size(), view.panes())[0].field.size());
    ASSERT_TRUE(numbers && numbers->shown);
    EXPECT_GE(DigitPixels(numbers->font), 24);
    EXPECT_EQ(Difference(copied(), fittedCopy), "");

    const QPoint before = zoom.shownPart().topLeft();
    const QPoint from = view.mapFrom(zoom.viewport(), zoom.viewport()->rect().center());
    const QPoint pressed = view.mapToGlobal(from);
    const QPoint by(80, 50);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), QPointF(pressed), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(view.mapFromGlobal(pressed + by)),
                     QPointF(pressed + by), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(view.mapFromGlobal(pressed + by)),
                        QPointF(pressed + by), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
    EXPECT_EQ(zoom.shownPart().topLeft(), before - by);

    // Moved away from the front, the view comes back to the first pane's at the next step.
    zoom.horizontalScrollBar()->setValue(zoom.horizontalScrollBar()->maximum());
    zoom.verticalScrollBar()->setValue(0);
    const QRect away = zoom.shownPart();
    TypeToCompare(Qt::Key_Space);
    // Polled: a gtest test sees no QTRY_* failure.
    QElapsedTimer waited;
    waited.start();
    while (zoom.shownPart() == away && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_NE(zoom.shownPart(), away);
    const StepRings rings = RingsOf(RecordedStep(CurrentRecordedStep()));
    ASSERT_FALSE(rings.numbered.empty());
    for (const CellCoord c : rings.numbered) {
        EXPECT_TRUE(zoom.shownPart().contains(view.cellRect(0, c)))
            << "cell (" << c.x << ", " << c.y << ")";
    }

    TypeToCompare(Qt::Key_F);
    EXPECT_TRUE(zoom.fitted());
    EXPECT_EQ(view.size(), fitted);
}

}  // namespace
