#include "formfixture.h"

#include <QTest>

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
