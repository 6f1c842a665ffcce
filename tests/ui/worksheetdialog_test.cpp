#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "fieldsnapshot.h"
#include "formfixture.h"
#include "worksheetdialog.h"

namespace {

class WorksheetDialog : public FormTest {
  protected:
    void SetUp() override {
        // Settings of this process alone, so that each test opens a dialog never used.
        static const QTemporaryDir settings;
        ASSERT_TRUE(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk")).clear();
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    // The PDF with its one creation date, to the second, blanked: the rest is the same for
    // the same values.
    static QByteArray Undated(QByteArray pdf) {
        static const QByteArray key("/CreationDate (D:");
        const qsizetype at = pdf.indexOf(key);
        EXPECT_GE(at, 0);
        EXPECT_EQ(pdf.indexOf(key, at + 1), -1);
        if (at >= 0) {
            pdf.replace(at + key.size(), 14, QByteArray(14, '0'));
        }
        return pdf;
    }

    QByteArray WrittenByTheProgram(const QStringList& options) const {
        QProcess program;
        program.start(QStringLiteral(RIPPLEWALK_PROGRAM),
                      QStringList{QStringLiteral("--worksheet"), Path("cli.pdf")} + options);
        EXPECT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        return Read(Path("cli.pdf"));
    }

    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files); }

    QTemporaryDir folder;
};

// Written from the dialog, the worksheet is the file --worksheet writes for the same values;
// an empty seed is one from the clock, which the dialog names once written. The window's
// field stays the user's throughout.
TEST_F(WorksheetDialog, WritesTheBytesThatWorksheetWritesForTheSameValues) {
    LoadField({"S..#", ".#..", "...E"});
    const FieldSnapshot before = TakeFieldSnapshot();
    struct Case {
        int count;
        int difficulty;  // its place in the list: easy, medium, hard
        const char* rule;
        const char* seed;  // empty: from the clock
        int paper;         // A4, letter
        QString title;
        QStringList options;
    };
    const std::vector<Case> cases = {
        {1, 0, "8", "7", 0, {}, {"--seed", "7"}},
        {3,
         2,
         "4",
         "123456789012",
         1,
         QStringLiteral("Class 7b · Wellen"),
         {"--count", "3", "--difficulty", "hard", "--rule", "4", "--seed", "123456789012",
          "--paper", "letter", "--title", "Class 7b · Wellen"}},
        {2, 1, "stack", "", 0, {}, {"--count", "2", "--difficulty", "medium", "--rule", "stack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        TWorksheetDialog dialog(*dialogs, form.get());
        dialog.count->setValue(c.count);
        dialog.difficulty->setCurrentIndex(c.difficulty);
        dialog.rule->setCurrentIndex(dialog.rule->findText(QLatin1String(c.rule)));
        dialog.seed->setText(QLatin1String(c.seed));
        dialog.paper->setCurrentIndex(c.paper);
        dialog.title->setText(c.title);
        ASSERT_TRUE(dialog.writeTo(Path("dialog.pdf"))) << dialog.status->text().toStdString();
        QStringList options = c.options;
        if (*c.seed == '\0') {
            const QRegularExpressionMatch seed =
                QRegularExpression(QStringLiteral("seed (\\d+)\\.$")).match(dialog.status->text());
            ASSERT_TRUE(seed.hasMatch()) << dialog.status->text().toStdString();
            options << QStringLiteral("--seed") << seed.captured(1);
        }
        EXPECT_TRUE(dialog.status->text().contains(QDir::toNativeSeparators(Path("dialog.pdf"))));
        const QByteArray written = Read(Path("dialog.pdf"));
        ASSERT_TRUE(written.startsWith("%PDF"));
        EXPECT_EQ(Undated(written), Undated(WrittenByTheProgram(options)));
        EXPECT_EQ(TakeFieldSnapshot(), before);
    }
}

// The choices come back when the dialog opens again, whether it was closed or written from.
TEST_F(WorksheetDialog, RemembersItsLastChoices) {
    {
        TWorksheetDialog dialog(*dialogs, form.get());
        EXPECT_EQ(dialog.count->value(), 1);
        EXPECT_EQ(dialog.seed->text(), QString());
        dialog.count->setValue(25);
        dialog.difficulty->setCurrentIndex(2);
        dialog.rule->setCurrentIndex(dialog.rule->findText(QStringLiteral("4")));
        dialog.seed->setText(QStringLiteral("99"));
        dialog.paper->setCurrentIndex(1);
        dialog.title->setText(QStringLiteral("Monday"));
        dialog.reject();
    }
    TWorksheetDialog again(*dialogs, form.get());
    EXPECT_EQ(again.count->value(), 25);
    EXPECT_EQ(again.difficulty->currentIndex(), 2);
    EXPECT_EQ(again.rule->currentText(), QStringLiteral("4"));
    EXPECT_EQ(again.seed->text(), QStringLiteral("99"));
    EXPECT_EQ(again.paper->currentIndex(), 1);
    EXPECT_EQ(again.title->text(), QStringLiteral("Monday"));
    // The file chosen last is offered again.
    dialogs->saveAnswer = Path("monday.pdf");
    again.count->setValue(1);
    again.write->click();
    EXPECT_EQ(Read(Path("monday.pdf")).left(4), "%PDF");
    TWorksheetDialog third(*dialogs, form.get());
    dialogs->saveAnswer.reset();
    third.write->click();
    ASSERT_EQ(dialogs->saveOffered.size(), 2U);
    EXPECT_EQ(dialogs->saveOffered.back(), Path("monday.pdf"));
}

// Cancelled while it runs, from the progress box or by Escape in the dialog, a worksheet of
// a thousand exercises leaves no file, and an existing file as it was; the dialog stays open,
// its controls off while it runs.
TEST_F(WorksheetDialog, CancelledLeavesNoFileAndAnExistingOneAsItWas) {
    {
        QFile old(Path("old.pdf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old worksheet");
    }
    LoadField({"S.", ".E"});
    const FieldSnapshot before = TakeFieldSnapshot();
    for (const bool escape : {false, true}) {
        for (const char* name : {"old.pdf", "new.pdf"}) {
            SCOPED_TRACE(std::string(name) + (escape ? " by Escape" : " by Cancel"));
            TWorksheetDialog dialog(*dialogs, form.get());
            dialog.show();
            dialog.count->setValue(1000);
            int64_t steps = -1;
            bool controlsOff = false;
            // At the first chance the events get while the worksheet is made.
            QTimer::singleShot(0, &dialog, [&] {
                auto* progress = dialog.findChild<QProgressDialog*>();
                ASSERT_NE(progress, nullptr);
                steps = progress->maximum();
                controlsOff = !dialog.write->isEnabled() && !dialog.count->isEnabled() &&
                              !dialog.title->isEnabled();
                if (escape) {
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                } else {
                    progress->cancel();
                }
            });
            EXPECT_FALSE(dialog.writeTo(Path(name)));
            EXPECT_EQ(steps, 3000);
            EXPECT_TRUE(controlsOff);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(dialog.write->isEnabled() && dialog.count->isEnabled());
            EXPECT_EQ(dialog.status->text().toStdString(), "Cancelled: no file was written.");
            EXPECT_EQ(Read(Path("old.pdf")), "old worksheet");
            EXPECT_EQ(Files(), QStringList{"old.pdf"});
            EXPECT_EQ(TakeFieldSnapshot(), before);
        }
    }
}

// Both pages show, in the paper's proportions, and follow the values as they change.
TEST_F(WorksheetDialog, PreviewShowsTheFirstTaskPageAndItsAnswerPage) {
    TWorksheetDialog dialog(*dialogs, form.get());
    dialog.seed->setText(QStringLiteral("3"));
    // The pages of seed 3, not the ones a seed from the clock gave before the change settled.
    dialog.updatePreview();
    const auto image = [](const QLabel* label) { return label->pixmap().toImage(); };
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !dialog.taskPreview->pixmap().isNull() && !dialog.answerPreview->pixmap().isNull();
    }));
    const auto dark = [](const QImage& page) {
        int n = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                n += qGray(page.pixel(x, y)) < 96 ? 1 : 0;
            }
        }
        return n;
    };
    const QImage task = image(dialog.taskPreview);
    const QImage answer = image(dialog.answerPreview);
    EXPECT_NEAR(static_cast<double>(task.height()) / task.width(), 297.0 / 210, 0.01);
    EXPECT_EQ(answer.size(), task.size());
    // Ink for a field and its words, far more than a title alone leaves.
    EXPECT_GT(dark(task), task.width() * 2);
    EXPECT_GT(dark(answer), answer.width() * 2);
    EXPECT_NE(task, answer);

    dialog.seed->setText(QStringLiteral("4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return image(dialog.taskPreview) != task; }));
    dialog.paper->setCurrentIndex(1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return image(dialog.taskPreview).height() == qRound(task.width() * 11.0 / 8.5); }));
    ASSERT_EQ(image(dialog.taskPreview).height(), qRound(task.width() * 11.0 / 8.5));
    // A seed out of range shows no new pages and writes nothing.
    dialog.seed->setText(QStringLiteral("18446744073709551616"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.write->isEnabled(); }));
    EXPECT_FALSE(dialog.status->text().isEmpty());
}

}  // namespace
