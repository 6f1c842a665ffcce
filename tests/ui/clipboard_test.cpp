#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "clipboard.h"
#include "fieldfile.h"
#include "fieldview.h"
#include "formfixture.h"

namespace {

class Clipboard : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        ShowActive();
    }
    void Key(Qt::Key key) { TypeKey(key, Qt::ControlModifier); }
    static void PutText(const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
};

// Copy works in every mode and state, from any control; the text is what Save would write and
// the picture is the field view as shown.
TEST_F(Clipboard, CopyPutsTheFieldsBytesAndPictureWhateverHasTheFocus) {
    LoadField({"S.#", ".#E"});
    form->btnToggleEditMode->click();
    form->btnProcessWave->click();  // a timed run is going
    form->spinInterval->setFocus();
    ASSERT_TRUE(form->spinInterval->hasFocus());
    Key(Qt::Key_C);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), FormatFieldFile(CurrentField()));
    EXPECT_EQ(data->text().toStdString(), Lines({"3 2", "0 0 -1 ", "0 -1 0 ", "0 0", "2 1"}));
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(picture.size(), form->daFieldBox->size() * form->devicePixelRatio());
    EXPECT_EQ(
        picture.pixelColor(picture.width() / 2, picture.height() / 2),
        form->daFieldBox->grab().toImage().pixelColor(picture.width() / 2, picture.height() / 2));
    // The run goes on.
    EXPECT_TRUE(WaveRunning);
}

// A pasted field becomes the field as an opened file does, one step of the history.
TEST_F(Clipboard, PasteInEditModeOpensTheTextAsOneStep) {
    LoadField({"S..", "..E"});
    const std::vector<std::string> before = FieldValues();
    PutText(Lines({"2 2", "0 -1 ", "0 0 ", "0 0", "1 1"}));
    form->spinWidth->setFocus();
    Key(Qt::Key_V);

    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 -1 ", "0 0 "}));
    EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
    EXPECT_EQ(EndPoint, (CellCoord{1, 1}));
    EXPECT_EQ(form->spinWidth->value(), 10);  // the spinners are not told, as with Open
    EXPECT_EQ(form->statusText(), "Edit mode");
    EXPECT_TRUE(dialogs->messages.empty());
    form->Undo();
    EXPECT_EQ(FieldValues(), before);
}

TEST_F(Clipboard, PasteOfNoFieldShowsOpensErrorAndViewModeIgnoresIt) {
    LoadField({"S..", "..E"});
    const std::vector<std::string> before = FieldValues();
    PutText("a picture, not a field");
    Key(Qt::Key_V);
    ASSERT_EQ(dialogs->messages.size(), 1U);
    EXPECT_TRUE(dialogs->messages[0].error);
    EXPECT_EQ(dialogs->messages[0].text, "Invalid numeric input.");
    EXPECT_EQ(FieldValues(), before);
    EXPECT_FALSE(form->history().canUndo());

    form->btnToggleEditMode->click();
    PutText(Lines({"1 1", "0 ", "0 0", "0 0"}));
    Key(Qt::Key_V);
    EXPECT_EQ(FieldValues(), before);
    EXPECT_EQ(dialogs->messages.size(), 1U);
}

// Clipboard data whose owner stops answering: asked for its text, it keeps the program waiting
// as long as the window system would, then gives nothing.
class SilentOwner : public QMimeData {
  public:
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }

  protected:
    QVariant retrieveData(const QString&, QMetaType) const override {
        QTest::qSleep(ClipboardAnswerMilliseconds + 100);
        return {};
    }
};

TEST_F(Clipboard, AClipboardThatDoesNotAnswerIsNamedAsSuch) {
    LoadField({"S..", "..E"});
    const std::vector<std::string> before = FieldValues();
    QGuiApplication::clipboard()->setMimeData(new SilentOwner);
    Key(Qt::Key_V);
    ASSERT_EQ(dialogs->messages.size(), 1U);
    EXPECT_TRUE(dialogs->messages[0].error);
    EXPECT_EQ(dialogs->messages[0].text, "The clipboard did not answer.");
    EXPECT_EQ(FieldValues(), before);
    EXPECT_FALSE(form->history().canUndo());
    // An empty clipboard answers at once: nothing is no field, as before.
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_V);
    ASSERT_EQ(dialogs->messages.size(), 2U);
    EXPECT_NE(dialogs->messages[1].text, "The clipboard did not answer.");
}

// Another X client that owns the clipboard, started by the test and ended with it.
class XOwner {
  public:
    explicit XOwner(const QStringList& arguments) {
        QObject::connect(&process_, &QProcess::readyReadStandardOutput,
                         [this] { said_ += process_.readAllStandardOutput(); });
        process_.start(RIPPLEWALK_CLIPBOARD_OWNER, arguments);
    }
    ~XOwner() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    XOwner(const XOwner&) = delete;
    XOwner& operator=(const XOwner&) = delete;

    // Whether it has said `word` on its own line.
    bool said(const char* word) const { return said_.split('\n').contains(word); }
    // Waits until it owns the clipboard and the program knows that it no longer does.
    ::testing::AssertionResult takesTheClipboard() {
        if (!QTest::qWaitFor(
                [this] { return said("owner") || process_.state() == QProcess::NotRunning; },
                10000) ||
            !said("owner")) {
            return ::testing::AssertionFailure() << "the X client did not take the clipboard: "
                                                 << process_.readAllStandardError().toStdString();
        }
        if (!QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); },
                             10000)) {
            return ::testing::AssertionFailure() << "the program still owns the clipboard";
        }
        return ::testing::AssertionSuccess();
    }

  private:
    QProcess process_;
    QByteArray said_;
};

// Counts the window manager's pings to `window` that the program's event handling meets; Qt
// answers each as soon as it has passed.
class PingCounter : public QAbstractNativeEventFilter {
  public:
    explicit PingCounter(WId window) : window_(static_cast<xcb_window_t>(window)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~PingCounter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    PingCounter(const PingCounter&) = delete;
    PingCounter& operator=(const PingCounter&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" ||
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F) !=
                XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto* event = static_cast<const xcb_client_message_event_t*>(message);
        if (event->window == window_ && event->data.data32[2] == window_) {
            ++count;
        }
        return false;
    }
    int count = 0;

  private:
    xcb_window_t window_;
};

// The clipboard of another X client on a real X server; under a platform without one (the
// offscreen one of the plain test run) there is no such owner to make.
class XClipboard : public Clipboard {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") {
            GTEST_SKIP() << "needs an X server and the xcb platform (make test-x11)";
        }
        Clipboard::SetUp();
    }
};

// An owner that never answers: the paste gives up with the error that says so, and all the
// while the program goes on with its events, so a timer ticks and the window manager's ping
// is answered while the owner is still silent.
TEST_F(XClipboard, ASilentOwnerLeavesTheWindowsAnsweringAndIsNamedAsSuch) {
    LoadField({"S..", "..E"});
    const std::vector<std::string> before = FieldValues();
    XOwner owner({"silent", QString::number(form->winId())});
    ASSERT_TRUE(owner.takesTheClipboard());
    PingCounter pings(form->winId());
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start();

    Key(Qt::Key_V);
    const int ticksDuringPaste = ticks;
    const int pingsDuringPaste = pings.count;

    ASSERT_EQ(dialogs->messages.size(), 1U);
    EXPECT_TRUE(dialogs->messages[0].error);
    EXPECT_EQ(dialogs->messages[0].text, "The clipboard did not answer.");
    EXPECT_EQ(FieldValues(), before);
    EXPECT_FALSE(form->history().canUndo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.said("asked"); }, 10000));
    EXPECT_GT(ticksDuringPaste, 0) << "the event loop stood still during the paste";
    EXPECT_GT(pingsDuringPaste, 0) << "the ping was not handled during the paste";
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.said("pong"); }, 10000));
}

// An owner that answers: its text is pasted as a field, whichever way it comes.
TEST_F(XClipboard, AnAnsweringOwnersTextIsPasted) {
    const std::string text = Lines({"2 2", "0 -1 ", "0 0 ", "0 0", "1 1"});
    for (const char* how : {"UTF8_STRING", "STRING", "INCR"}) {
        SCOPED_TRACE(how);
        LoadField({"S..", "..E"});
        dialogs->messages.clear();
        XOwner owner({"answer", how, QString::fromStdString(text)});
        ASSERT_TRUE(owner.takesTheClipboard());
        Key(Qt::Key_V);
        ASSERT_TRUE(QTest::qWaitFor([&] { return owner.said("asked"); }, 10000));
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 -1 ", "0 0 "}));
        EXPECT_EQ(EndPoint, (CellCoord{1, 1}));
    }
}

}  // namespace
