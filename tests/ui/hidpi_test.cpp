#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>

#include "fieldcolours.h"
#include "fieldview.h"
#include "formfixture.h"

namespace {

// On a high-resolution screen the field is painted at the screen's resolution: one logical
// pixel is `ratio` device pixels, and text is laid out at full resolution, not enlarged.
class HiDpi : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        LoadField({"S.#.", "....", "...E"});
        RunWaveToCompletion();
        form->btnHilightPathClick();
    }

    QImage PaintAt(qreal ratio) const {
        QImage image(form->daFieldBox->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        QPainter canvas(&image);
        form->daFieldBox->paintField(canvas, form->daFieldBox->rect());
        return image;
    }
};

TEST_F(HiDpi, AtRatioTwoLinesAreTwoPixelsAndTextIsCrisp) {
    const QImage image = PaintAt(2);
    const FieldLayout l = form->daFieldBox->cellLayout();
    ASSERT_EQ(l.columns[1], 159);  // 637 / 4, rounded
    // Across the line at 159 in row 2: cell (0, 2)'s blue fill, its outline ring at 158, the
    // grid line, cell (1, 2)'s ring at 160, then its blue fill; each logical pixel two device
    // pixels.
    const int y = 2 * 350;
    EXPECT_EQ(image.pixel(315, y), FieldColours.numbered);
    for (int x = 316; x <= 321; ++x) {
        EXPECT_EQ(image.pixel(x, y), FieldColours.line) << x;
    }
    EXPECT_EQ(image.pixel(322, y), FieldColours.numbered);

    // Cell (0, 2) holds 3 on blue: the glyph's device pixels do not come in 2 x 2 blocks, as
    // they would if a picture painted at ratio 1 had been enlarged.
    const QPoint corner = l.textCorner(0, 2) * 2;
    int inked = 0;
    int split = 0;
    for (int y = corner.y(); y < corner.y() + 2 * 12; y += 2) {
        for (int x = corner.x(); x < corner.x() + 2 * 8; x += 2) {
            const QRgb a = image.pixel(x, y);
            inked += a != FieldColours.numbered;
            split += a != image.pixel(x + 1, y) || a != image.pixel(x, y + 1) ||
                     a != image.pixel(x + 1, y + 1);
        }
    }
    EXPECT_GT(inked, 4);
    EXPECT_GT(split, 4);
}

// Run again on X with QT_SCALE_FACTOR=2 and RIPPLEWALK_PIXEL_RATIO=2: the window keeps its
// logical size, and what the screen shows is the field painted at twice the resolution.
TEST_F(HiDpi, ScreenShowsTheFieldAtTheWindowsPixelRatio) {
    const char* expected = std::getenv("RIPPLEWALK_PIXEL_RATIO");
    const qreal ratio = expected != nullptr ? std::atof(expected) : 1.0;
    Show();
    ASSERT_EQ(form->devicePixelRatioF(), ratio);
    EXPECT_EQ(form->clientArea->size(), QSize(863, 628));
    EXPECT_EQ(form->daFieldBox->size(), QSize(637, 448));
    ASSERT_EQ(Shown().size(), form->daFieldBox->size() * ratio);
    EXPECT_EQ(SettledDifference(PaintAt(ratio)), "");
}

}  // namespace
