/*
 * Checks the About window's design, its showing and hiding, and the pictures in the application
 * icon. The fixture builds a fresh About window beside the main form and publishes it through the
 * global Form1; the tests then open it as a user would, with the main form's About1 action. The
 * icon test stands apart and needs no form.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "about.h"
#include "application.h"
#include "dialogs.h"
#include "formfixture.h"

namespace {

class About : public FormTest {
  protected:
    // The base class goes first because it sets up the main form, whose About1 action the tests
    // trigger.
    void SetUp() override {
        FormTest::SetUp();
        about = std::make_unique<TForm1>();
        Form1 = about.get();
    }
    // The fixture's members are destroyed after TearDown, so Form1 is cleared while the window
    // still exists and never points to a dead one.
    void TearDown() override { Form1 = nullptr; }

    std::unique_ptr<TForm1> about;
};

// Counts the times a window is shown.
class ShowCounter : public QObject {
  public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        shows += event->type() == QEvent::Show ? 1 : 0;
        // False lets the event go on to the window, so counting does not change how it is shown.
        return false;
    }
};

TEST_F(About, WindowAsDesigned) {
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(about->objectName(), "Form1");
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_TRUE(about->isWindow());
    EXPECT_EQ(about->size(), QSize(268, 81));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());  // not resizable
    EXPECT_EQ(about->pos(), QPoint(390, 202));
    EXPECT_EQ(about->font().family(), "Tahoma");
    EXPECT_EQ(about->font().pixelSize(), 11);
    EXPECT_EQ(about->palette().color(QPalette::Window), about->palette().color(QPalette::Button));

    EXPECT_EQ(about->Label1->text(), "Ripplewalk algorithm implementation");
    EXPECT_EQ(about->Label1->pos(), QPoint(8, 12));
    EXPECT_EQ(about->Label2->pos(), QPoint(32, 28));
    EXPECT_TRUE(about->Label2->text().contains("Ripplewalk developers"));
    for (const QLabel* label : {about->Label1, about->Label2}) {
        // Sized to its text, and the text fits inside the window.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_LE(label->geometry().right(), about->width());
    }
    EXPECT_EQ(about->Button1->text(), "Okay");
    EXPECT_EQ(about->Button1->geometry(), QRect(92, 48, 75, 25));
    // Tab skips the label and reaches the button.
    EXPECT_FALSE(about->Label1->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(about->Button1->focusPolicy() & Qt::TabFocus);
}

TEST_F(About, ShownOnceHiddenAndShownAgainWhereItWas) {
    ShowCounter counter;
    about->installEventFilter(&counter);

    form->About1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
    EXPECT_EQ(counter.shows, 1);
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->pos(), QPoint(390, 202));
    form->About1->trigger();  // already visible: nothing happens
    // Still 1: hiding the window and showing it again would have made it 2.
    EXPECT_EQ(counter.shows, 1);
    EXPECT_TRUE(about->isVisible());

    // Moved by the user, then put away by "Okay".
    about->move(420, 260);
    QTest::mouseClick(about->Button1, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());

    form->About1->trigger();
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(counter.shows, 2);
    // The place it was moved to, not the designed (390, 202), so a window that went back to its
    // design position on each showing would fail here.
    EXPECT_EQ(about->pos(), QPoint(420, 260));

    // The title bar's close button hides it as well, and it still comes back.
    EXPECT_TRUE(about->close());
    // Closing must only hide the window: the fixture still owns it, and the next trigger shows the
    // same object.
    EXPECT_FALSE(about->isVisible());
    form->About1->trigger();
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->pos(), QPoint(420, 260));
}

TEST_F(About, TheMainWindowStaysUsable) {
    Show();
    form->About1->trigger();
    // This is the check that nothing blocks the main window. The click() below calls the button
    // directly and would work even behind a modal dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    form->btnToggleEditMode->click();
    // One click turns edit mode off, as the form starts with it on.
    EXPECT_FALSE(EditMode);
}

// The window's icon holds the installed pictures up to 64 pixels; larger views take the
// installed theme icon. What the window system receives for each size is the PNG file's.
TEST(ApplicationIcon, PixelsAreThoseOfTheInstalledPictures) {
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = {QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    // The list is compared in order, smallest first, and a mismatch ends the test before the loop
    // relies on these sizes.
    ASSERT_EQ(icon.availableSizes(), sizes);
    for (const QSize& size : sizes) {
        // For 48 by 48 the name ends in "/48x48/ripplewalk.png".
        const QString file = QStringLiteral(RIPPLEWALK_ICON_DIR "/%1x%2/ripplewalk.png")
                                 .arg(size.width())
                                 .arg(size.height());
        // The file's image takes the same way through QPixmap as the icon's, and both end in
        // ARGB32, so a difference can only come from the pixels and not from the platform's pixmap
        // format.
        const QImage installed =
            QPixmap::fromImage(QImage(file)).toImage().convertToFormat(QImage::Format_ARGB32);
        // A file that cannot be read gives an empty image, which stops the test here with the
        // file's name.
        ASSERT_EQ(installed.size(), size) << file.toStdString();
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), installed)
            << size.width();
    }
}

}  // namespace
