#include "formfixture.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <sstream>

#include "fieldview.h"
#include "queue.h"

void FormTest::SetUp() {
    ResetEngine();
    form = std::make_unique<TmainForm>();
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    form->setDialogs(std::move(fake));
}

void FormTest::Show() {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

QImage FormTest::RenderField() const {
    QImage image(form->daFieldBox->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::magenta);  // anything the view leaves unpainted stands out
    form->daFieldBox->render(&image);
    return image;
}

void FormTest::PressAt(int X, int Y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QTest::mousePress(form->daFieldBox, button, modifiers, QPoint(X, Y));
    QTest::mouseRelease(form->daFieldBox, button, modifiers, QPoint(X, Y));
}

void FormTest::PressCell(int x, int y) {
    const TFieldView* view = form->daFieldBox;
    PressAt((view->ColumnEdge(x) + view->ColumnEdge(x + 1)) / 2,
            (view->RowEdge(y) + view->RowEdge(y + 1)) / 2);
}

void FormTest::RunWaveToCompletion() {
    SeedWave(*form);
    while (!WaveDone) {
        doTheWave(*form);
    }
}

QImage FormTest::Shown() const {
    // The whole window, cut down here: a grab of a part mixes logical and device pixels when
    // the screen is scaled.
    const TFieldView* view = form->daFieldBox;
    const qreal ratio = form->devicePixelRatioF();
    const QRect part(view->mapTo(form.get(), QPoint(0, 0)) * ratio, view->size() * ratio);
    return form->screen()
        ->grabWindow(form->winId())
        .toImage()
        .copy(part)
        .convertToFormat(QImage::Format_RGB32);
}

QImage FormTest::FullPaint() const {
    QImage image(form->daFieldBox->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter canvas(&image);
    form->daFieldBox->paintField(canvas, image.rect());
    return image;
}

std::string FormTest::Difference(const QImage& shown, const QImage& full) {
    if (shown == full) {
        return "";
    }
    if (shown.size() != full.size()) {
        return "sizes differ";
    }
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            if (shown.pixel(x, y) != full.pixel(x, y) && wrong++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    std::ostringstream text;
    if (wrong > 0) {
        text << wrong << " pixels, first at (" << first.x() << ", " << first.y() << ")";
    }
    return text.str();
}
