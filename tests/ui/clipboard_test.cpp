#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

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

}  // namespace
