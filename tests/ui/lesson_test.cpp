/*
 * Drives the main form's lesson menu, its example items and the two export dialogs. The dialog
 * tests load a field, write it to a temporary folder, bring the window to some step of a run, and
 * save through the dialog with its file prompt replaced by a lambda. They then start the program
 * itself with matching options on the written file and compare the two outputs. The field and the
 * run's state are globals shared with the form, and the dialogs' last choices live in QSettings,
 * so the fixture resets those choices before a test starts.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "classroomwindow.h"
#include "comparewindow.h"
#include "exportdialog.h"
#include "fieldfile.h"
#include "fieldview.h"
#include "formfixture.h"
#include "practicewindow.h"
#include "stepswindow.h"
#include "waverecord.h"

namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the file is
// complete on return. Binary mode keeps line ends as given; the text ends at its first zero byte.
void WriteBytes(const QString& name, const char* bytes) {
    std::ofstream(name.toStdString(), std::ios::binary) << bytes;
}

// A file that cannot be opened reads as empty. Two missing files would therefore compare equal,
// which is why the export tests assert that the program's output is not empty before they compare.
QByteArray ReadAll(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF's bytes less its creation time, the one thing two writings of it differ in.
QByteArray WithoutDate(const QByteArray& pdf) {
    // Matches only a date written as digits closed by Z. Bytes without such an entry, a GIF's for
    // instance, come back unchanged.
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]+Z\\)"));
    // Latin-1 maps a byte to one character and back, so the binary streams inside the PDF survive
    // the round trip; decoding as UTF-8 would damage them.
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

// A form with an empty folder of its own and no remembered export choices. The parameterised
// dialog fixtures below build on it.
class Lesson : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on to
        // write into a folder that was never created.
        ASSERT_TRUE(folder.isValid());
        ConnectExportDialogs(*form);
        // The dialogs open with the choices last saved in them, which outlive a test and even the
        // process. Without this, defaults would depend on which test ran before. Removing a key
        // also removes the settings grouped under it.
        QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk"))
            .remove(QStringLiteral("exportPicture"));
        QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk"))
            .remove(QStringLiteral("exportAnimation"));
    }
    // Finds an action by its object name, at any depth below the form; null when there is none.
    QAction* Key(const char* name) const { return form->findChild<QAction*>(name); }

    // Googletest builds a new fixture object for each test, so this folder starts empty and is
    // deleted with its contents afterwards.
    QTemporaryDir folder;
};

TEST_F(Lesson, TheMenuSitsBetweenFileAndHelpWithTheWindowsKeys) {
    const QList<QAction*> bar = form->MainMenu1->actions();
    // Fatal, because the lines below index the list up to 2.
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), "File");
    EXPECT_EQ(bar[1]->menu(), form->Lesson1);
    EXPECT_EQ(bar[1]->text(), "&Lesson");
    EXPECT_EQ(bar[2]->text(), "Help");

    struct Item {
        // The action's object name, looked up with Key().
        const char* key;
        const char* caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {"practiceAction", "&Practice", QKeySequence(Qt::Key_F2)},
        {"treeAction", "&Tree", QKeySequence(Qt::Key_F3)},
        {"stepsAction", "&Steps", QKeySequence(Qt::Key_F4)},
        {"classroomAction", "&Classroom", QKeySequence(Qt::Key_F5)},
        {"compareAction", "Co&mpare", QKeySequence(Qt::Key_F6)},
    };
    const QList<QAction*> lesson = form->Lesson1->actions();
    // Guards the indexing of the first five items. What follows them is checked by caption further
    // down.
    ASSERT_GE(lesson.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(items[i].key);
        // The key's own action, so the item and the key are one command.
        EXPECT_EQ(lesson[i], Key(items[i].key));
        EXPECT_EQ(lesson[i]->text(), items[i].caption);
        EXPECT_EQ(lesson[i]->shortcut(), items[i].shortcut);
    }
    // Every item of the menu has a mnemonic of its own letter.
    QString letters;
    // Compare takes its m because Classroom already has the c. The letters run p, t, s, c, m, e,
    // i, a, w, and an item added later needs one outside that set.
    for (const QAction* item : lesson) {
        if (item->isSeparator()) {
            continue;
        }
        // For "Co&mpare" the mark is at 2 and the letter at 3 is m. Lower case is compared because
        // Alt with a letter does not tell case apart.
        const qsizetype mark = item->text().indexOf('&');
        ASSERT_GE(mark, 0) << item->text().toStdString();
        const QChar letter = item->text().at(mark + 1).toLower();
        EXPECT_FALSE(letters.contains(letter)) << item->text().toStdString();
        letters += letter;
    }
    QStringList rest;
    // Separators are left out, so moving one does not fail the test, while a change in the order
    // of the items does.
    for (const QAction* item : lesson.mid(5)) {
        if (!item->isSeparator()) {
            rest << item->text();
        }
    }
    EXPECT_EQ(rest,
              QStringList({"&Examples", "Export P&icture…", "Export &Animation…", "&Worksheet…"}));
    // What a screen reader names the menu and its items.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form->Lesson1);
    // The accessible names come without the ampersand that the captions carry.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(QAccessible::Name), "Lesson");
    ASSERT_GE(menu->childCount(), 1);
    EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "Practice");
}

TEST_F(Lesson, EachWindowItemDoesWhatItsKeyDoes) {
    LoadField({"S...", "...E"});
    Perform("EN");  // view mode, seeded: the tree has lines to show
    // Pairs an action's object name with a question to the form: is what this action opens showing
    // now?
    const std::vector<std::pair<const char*, std::function<bool()>>> items = {
        {"practiceAction", [&] { return form->practice().active(); }},
        {"treeAction", [&] { return form->daFieldBox->treeShown(); }},
        {"stepsAction", [&] { return form->steps().active(); }},
        {"classroomAction", [&] { return form->classroom().active(); }},
        {"compareAction", [&] { return form->compare().active(); }},
    };
    ShowActive();
    // An iteration closes what it opened, so the next one starts with that window out of the way.
    for (const auto& [name, open] : items) {
        SCOPED_TRACE(name);
        QAction* item = Key(name);
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(open());
        // Chosen in the menu it opens, pressed as its key it closes again.
        item->trigger();
        EXPECT_TRUE(open());
        // The window just opened may have become the active one, and Qt matches a shortcut against
        // the active window. The key press has to wait until the form is active again.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }));
        QTest::keyClick(form.get(), static_cast<Qt::Key>(item->shortcut()[0].key()));
        // Before C++20 a lambda cannot capture a structured binding, so the predicate gets an
        // ordinary reference first.
        const std::function<bool()>& shown = open;
        EXPECT_TRUE(QTest::qWaitFor([&shown] { return !shown(); }));
    }
}

TEST_F(Lesson, WorksheetOpensTheWorksheetDialog) {
    QString shown;
    // Queued before the trigger, because a modal dialog runs its own event loop and the trigger
    // does not return until it closes. The timer fires inside that loop, notes the dialog's name
    // and closes it. With no modal dialog up, the name stays empty and the expectation fails.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog != nullptr) {
            shown = dialog->objectName();
            dialog->close();
        }
    });
    form->Worksheet1->trigger();
    EXPECT_EQ(shown, "worksheetDialog");
}

TEST_F(Lesson, ExamplesOpenAsOpenDoes) {
    const QStringList files = QDir(QStringLiteral(RIPPLEWALK_EXAMPLES_DIR))
                                  .entryList({QStringLiteral("*.field")}, QDir::Files);
    ASSERT_EQ(form->Examples1->actions().size(), files.size());
    // A fixed number, so that an empty or wrong examples folder cannot pass by matching an empty
    // menu. Adding an example means changing it.
    ASSERT_EQ(files.size(), 7);
    for (QAction* example : form->Examples1->actions()) {
        SCOPED_TRACE(example->objectName().toStdString());
        // The object name holds the file name after its first colon: "prefix:maze.field" gives
        // "maze.field". A name without a colon gives an empty string, which the next line rejects.
        const QString file = example->objectName().section(':', 1);
        ASSERT_TRUE(files.contains(file));
        // A timed run goes on when the example is chosen: it ends, as with Open.
        LoadField({"S.........", ".........E"});
        Perform("EP");
        ASSERT_TRUE(WaveRunning);
        example->trigger();
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_TRUE(EditMode);
        EXPECT_FALSE(WaveRunning);
        EXPECT_FALSE(form->Timer1->isActive());
        // Taken before the next line, which reads the same file straight into the global field and
        // overwrites what the menu item loaded.
        const FieldFileContent opened = CurrentField();
        ReadFieldFile((QStringLiteral(RIPPLEWALK_EXAMPLES_DIR "/") + file).toStdString());
        EXPECT_EQ(opened.width, FieldWidth);
        EXPECT_EQ(opened.height, FieldHeight);
        EXPECT_EQ(opened.cells.cells, Field.cells);
        // Open offers the example's name next time, as after choosing it in its dialog.
        EXPECT_TRUE(form->OpenDialog1.FileName.endsWith("/" + file));
        // One step of the edit history: undone, the field before it returns.
        form->Undo();
        // Ten is the width of the two-row field loaded at the top of the loop. Undo acts only in
        // edit mode, which was expected above.
        EXPECT_EQ(FieldWidth, 10);
    }
}

// One set of dialog choices and the command line that has to give the same picture. The test adds
// the scale and the classroom look itself; the options for what is shown are written by hand and
// must agree with the shown, step and actions values.
struct PictureCase {
    const char* name;
    const char* ending;  // the format
    bool classroom;
    const char* shown;  // now, step or run
    int step;
    double scale;
    const char* actions;  // in the window before the dialog, for "now"
    QStringList options;  // --export's
};

class PictureDialog : public Lesson, public ::testing::WithParamInterface<PictureCase> {};

// The dialog's file, written with its choices, is --export's for the same field and values.
TEST_P(PictureDialog, WritesWhatExportWrites) {
    const PictureCase& c = GetParam();
    LoadField({"S..#......", "...#......", "...#...#..", "...#...#..", "......#..E"});
    const QString field = folder.filePath("field.field");
    // Saved before the actions run, since a wave puts its numbers into the field; the program has
    // to start from the field as it was loaded.
    WriteFieldFile(field.toStdString());
    Perform(c.actions);

    TExportPictureDialog dialog(form.get());
    // The position of the format in the dialog's list: 0 for png, 1 for svg, 2 for pdf. The
    // comparison at the end chooses its method by the same number.
    const int format = QString(c.ending) == "png" ? 0 : QString(c.ending) == "svg" ? 1 : 2;
    dialog.formatBox->setCurrentIndex(format);
    dialog.lookBox->setCurrentIndex(c.classroom ? 1 : 0);
    if (QString(c.shown) == "step") {
        dialog.stepSpin->setValue(c.step);
    }
    (QString(c.shown) == "now"    ? dialog.shownNow
     : QString(c.shown) == "step" ? dialog.shownStep
                                  : dialog.shownRun)
        ->setChecked(true);
    dialog.scaleSpin->setValue(c.scale);
    const QString mine = folder.filePath(QStringLiteral("mine.") + c.ending);
    // Stands in for the file prompt, which would otherwise wait for a user. An empty optional
    // means the prompt was cancelled.
    dialog.chooseFile = [&](QWidget*, const QString&) { return std::optional<QString>(mine); };
    dialog.saveButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const QString theirs = folder.filePath(QStringLiteral("theirs.") + c.ending);
    QStringList arguments{"--export", theirs};
    arguments << c.options << "--scale" << QString::number(c.scale);
    if (c.classroom) {
        arguments << "--classroom";
    }
    // A separate process shares none of this one's globals, so the expected picture depends on the
    // saved field and the options alone.
    QProcess program;
    program.start(QStringLiteral(RIPPLEWALK_PROGRAM), arguments << field);
    // Also false when the program could not be started, so a wrong path ends the test here, before
    // an exit code is read.
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QByteArray expected = ReadAll(theirs);
    ASSERT_FALSE(expected.isEmpty());
    // PDFs are compared without their date, PNGs on a display server pixel by pixel with some
    // tolerance, and the rest byte for byte.
    if (format == 2) {
        EXPECT_EQ(WithoutDate(ReadAll(mine)), WithoutDate(expected));
    } else if (format == 0 && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        // On a display server Qt keeps glyphs rendered by earlier tests in process-wide
        // caches, so a text's edge pixels in this long-lived process may be hinted otherwise
        // than in the fresh one: the same picture, but for a few edge pixels of the digits.
        const QImage a = QImage::fromData(ReadAll(mine)).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage::fromData(expected).convertToFormat(QImage::Format_RGB32);
        // Fatal, because the loops read both images at the same coordinates.
        ASSERT_EQ(a.size(), b.size());
        int64_t apart = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                // A pixel counts once if any channel differs, by however little: (10, 20, 30)
                // against (10, 21, 30) has a largest difference of 1 and adds 1.
                apart += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q))}) > 0
                             ? 1
                             : 0;
            }
        }
        // Fewer than one pixel in a hundred may differ: an image of 400 by 300 allows at most
        // 1199. The 64-bit factor keeps the product from overflowing an int.
        EXPECT_LT(apart, int64_t{a.width()} * a.height() / 100);
    } else {
        EXPECT_EQ(ReadAll(mine), expected);
    }
}

// The first N of the actions seeds the wave as step 0, so ENNNN stands at step 3 and pairs with
// --step 3. RunPdf leaves the window at step 0 on purpose: the run choice must not depend on how
// far the window has got. The names become part of the test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Choices, PictureDialog,
    ::testing::Values(
        PictureCase{"OpenedPng", "png", false, "now", 0, 1, "", {}},
        PictureCase{"NowAfterStepsClassroom", "png", true, "now", 0, 1.5, "ENNNN", {"--step", "3"}},
        PictureCase{"StepSvg", "svg", true, "step", 7, 1, "", {"--step", "7"}},
        PictureCase{"RunPdf", "pdf", false, "run", 0, 2, "EN", {"--run"}},
        PictureCase{"RunClassroomPng", "png", true, "run", 0, 0.5, "", {"--run"}}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST_F(Lesson, PictureDialogRemembersItsChoices) {
    LoadField({"S...", "...E"});
    {
        TExportPictureDialog dialog(form.get());
        dialog.formatBox->setCurrentIndex(1);
        dialog.lookBox->setCurrentIndex(1);
        // No radio button is touched here, yet the second dialog is expected to open with the step
        // choice checked and 2 in its box.
        dialog.stepSpin->setValue(2);
        dialog.scaleSpin->setValue(3);
        // The prompt is cancelled, so the choices must be remembered even when nothing is written.
        dialog.chooseFile = [](QWidget*, const QString&) { return std::nullopt; };
        dialog.saveButton->click();
    }
    TExportPictureDialog again(form.get());
    EXPECT_EQ(again.formatBox->currentIndex(), 1);
    EXPECT_EQ(again.lookBox->currentIndex(), 1);
    EXPECT_TRUE(again.shownStep->isChecked());
    EXPECT_EQ(again.stepSpin->value(), 2);
    EXPECT_EQ(again.scaleSpin->value(), 3.0);
}

TEST_F(Lesson, PictureDialogLeavesNoFileWhenCancelledOrRefused) {
    LoadField({"S...", "...E"});
    TExportPictureDialog dialog(form.get());
    dialog.chooseFile = [](QWidget*, const QString&) { return std::nullopt; };
    // A cancelled prompt leaves the dialog unaccepted and usable, so the same dialog goes on to
    // the refused file below.
    dialog.saveButton->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    QString said;
    dialog.showError = [&](QWidget*, const QString& text) { said = text; };
    // The folder in this path does not exist, so the file cannot be created. The message has to
    // name the whole path.
    const QString missing = folder.filePath("no such folder/field.png");
    dialog.chooseFile = [&](QWidget*, const QString&) { return std::optional<QString>(missing); };
    dialog.saveButton->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(said.contains(missing)) << said.toStdString();
    // The listing covers files and folders, so neither a partial picture nor a newly made "no such
    // folder" may appear.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList());
}

TEST_F(Lesson, PictureDialogPreviewFollowsTheChoices) {
    LoadField({"S...", "...E"});
    TExportPictureDialog dialog(form.get());
    // Chosen explicitly, so the first image does not depend on which choice the dialog opens with.
    dialog.shownNow->setChecked(true);
    const QImage opened = dialog.preview->pixmap().toImage();
    ASSERT_FALSE(opened.isNull());
    dialog.shownRun->setChecked(true);
    EXPECT_NE(dialog.preview->pixmap().toImage(), opened);
    // Going back must give the first image again, which shows that the preview follows the current
    // choice and keeps nothing of the run drawn in between.
    dialog.shownNow->setChecked(true);
    EXPECT_EQ(dialog.preview->pixmap().toImage(), opened);
}

// One set of animation choices. Unlike PictureCase it needs no option list, as the test derives
// the whole command line from these values.
struct AnimationCase {
    const char* name;
    const char* ending;
    bool classroom;
    bool wave;
    int delay;
    double scale;
};

class AnimationDialog : public Lesson, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(AnimationDialog, WritesWhatAnimateWrites) {
    const AnimationCase& c = GetParam();
    LoadField({"S..#......", "...#......", "...#...#..", "...#...#..", "......#..E"});
    const QString field = folder.filePath("field.field");
    WriteFieldFile(field.toStdString());
    // The window's own run goes its way: the animation is of the field as saved.
    Perform("ENNN");

    TExportAnimationDialog dialog(form.get());
    // The animation list has gif at 0 and pdf at 2; these cases use no other format.
    dialog.formatBox->setCurrentIndex(QString(c.ending) == "gif" ? 0 : 2);
    dialog.lookBox->setCurrentIndex(c.classroom ? 1 : 0);
    dialog.framesBox->setCurrentIndex(c.wave ? 1 : 0);
    dialog.delaySpin->setValue(c.delay);
    dialog.scaleSpin->setValue(c.scale);
    const QString mine = folder.filePath(QStringLiteral("mine.") + c.ending);
    dialog.chooseFile = [&](QWidget*, const QString&) { return std::optional<QString>(mine); };
    std::size_t heard = 0;
    // Called with the count done so far and the total. Returning true lets the writing go on, and
    // false cancels it.
    dialog.progress = [&](std::size_t done, std::size_t) {
        heard = done;
        return true;
    };
    dialog.saveButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_GT(heard, 2U);
    // ENNN seeds step 0 and takes two more steps. Still being at 2 shows that writing the
    // animation did not move the window's own run.
    EXPECT_EQ(CurrentRecordedStep(), 2);

    const QString theirs = folder.filePath(QStringLiteral("theirs.") + c.ending);
    QStringList arguments{"--animate", theirs,
                          "--delay",   QString::number(c.delay),
                          "--scale",   QString::number(c.scale)};
    if (c.classroom) {
        arguments << "--classroom";
    }
    // Nothing is passed for frames by step, so that case also checks that the program's default
    // agrees with the first entry of the dialog's list.
    if (c.wave) {
        arguments << "--frames"
                  << "wave";
    }
    QProcess program;
    program.start(QStringLiteral(RIPPLEWALK_PROGRAM), arguments << field);
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QByteArray expected = ReadAll(theirs);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(WithoutDate(ReadAll(mine)), WithoutDate(expected));
}

INSTANTIATE_TEST_SUITE_P(Choices, AnimationDialog,
                         ::testing::Values(AnimationCase{"StepsGif", "gif", false, false, 400, 1},
                                           AnimationCase{"WavesClassroomGif", "gif", true, true,
                                                         150, 0.5},
                                           AnimationCase{"WavesPdf", "pdf", false, true, 1000, 1}),
                         [](const ::testing::TestParamInfo<AnimationCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Lesson, AnimationDialogCancelledLeavesNoFile) {
    LoadField({"S.........", ".........E"});
    const QString out = folder.filePath("run.gif");
    // Known contents, so that the check at the end notices if the cancelled run truncated or
    // replaced the file.
    WriteBytes(out, "before");
    TExportAnimationDialog dialog(form.get());
    dialog.formatBox->setCurrentIndex(0);
    dialog.chooseFile = [&](QWidget*, const QString&) { return std::optional<QString>(out); };
    // Cancelling is the user's own choice, so no error may be reported for it.
    bool toldError = false;
    dialog.showError = [&](QWidget*, const QString&) { toldError = true; };
    // Goes on while fewer than 3 are done and stops at 3, when writing has begun but is not
    // finished. The field has to be large enough for a run longer than that.
    dialog.progress = [](std::size_t done, std::size_t) { return done < 3; };
    dialog.saveButton->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(toldError);
    // An existing file stays as it was, and no temporary file is left beside it.
    EXPECT_EQ(ReadAll(out), "before");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"run.gif"}));
}

TEST_F(Lesson, AnimationDialogRemembersItsChoices) {
    LoadField({"S...", "...E"});
    {
        TExportAnimationDialog dialog(form.get());
        dialog.formatBox->setCurrentIndex(2);
        dialog.lookBox->setCurrentIndex(1);
        dialog.framesBox->setCurrentIndex(1);
        dialog.delaySpin->setValue(750);
        dialog.scaleSpin->setValue(2);
        // As in the picture dialog's test, the choices must be kept although no file is chosen; no
        // frame is written, so no progress function is needed.
        dialog.chooseFile = [](QWidget*, const QString&) { return std::nullopt; };
        dialog.saveButton->click();
    }
    TExportAnimationDialog again(form.get());
    EXPECT_EQ(again.formatBox->currentIndex(), 2);
    EXPECT_EQ(again.lookBox->currentIndex(), 1);
    EXPECT_EQ(again.framesBox->currentIndex(), 1);
    EXPECT_EQ(again.delaySpin->value(), 750);
    EXPECT_EQ(again.scaleSpin->value(), 2.0);
    // The preview has to be drawn on opening, from the remembered choices, before any control is
    // changed.
    EXPECT_FALSE(again.preview->pixmap().isNull());
}

// Alt with a letter reaches one control of a dialog, never two in turn.
TEST_F(Lesson, EachDialogLetterReachesOneControl) {
    LoadField({"S...", "...E"});
    TExportPictureDialog picture(form.get());
    TExportAnimationDialog animation(form.get());
    // The list's type is spelled out because the two pointers have different types and none could
    // be deduced.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&picture, &animation}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        QStringList texts;
        // Labels count as well as buttons, since a label's letter moves the focus to the control
        // it is the buddy of.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            texts << label->text();
        }
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            texts << button->text();
        }
        // Started afresh for each dialog: the two are separate windows and may use the same
        // letter.
        QString letters;
        for (const QString& text : texts) {
            const qsizetype mark = text.indexOf('&');
            // A text with no ampersand, or with one as its last character, has no letter to check.
            // In "Scale&" the mark is at 5 and the size is 6, so it is skipped.
            if (mark < 0 || mark + 1 >= text.size()) {
                continue;
            }
            const QChar letter = text.at(mark + 1).toLower();
            EXPECT_FALSE(letters.contains(letter)) << text.toStdString();
            letters += letter;
        }
        // Without a minimum the test would pass on a dialog whose captions had lost their letters
        // altogether.
        EXPECT_GE(letters.size(), 5);
    }
}

}  // namespace
