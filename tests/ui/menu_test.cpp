#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "about.h"
#include "application.h"
#include "fieldfile.h"
#include "formfixture.h"
#include "path.h"
#include "queue.h"
#include "queuemodel.h"

namespace {

// Binary mode keeps each "\r\n" as two bytes on every platform, so saved files can be compared
// byte for byte. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const QString& name) {
    std::ifstream in(name.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. Binary mode again, or Windows would turn "\r\n" into "\r\r\n".
void WriteBytes(const QString& name, const std::string& bytes) {
    std::ofstream out(name.toStdString(), std::ios::binary);
    out << bytes;
}

// A field file of the given size with no walls, written the way Save writes one.
std::string FreeFieldFile(int width, int height, CellCoord start, CellCoord end) {
    std::ostringstream text;
    text << width << ' ' << height << "\r\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The space follows the last value of a row too: width 3 gives "0 0 0 \r\n", the same
            // shape the save test expects byte for byte.
            text << "0 ";
        }
        text << "\r\n";
    }
    text << start.x << ' ' << start.y << "\r\n" << end.x << ' ' << end.y << "\r\n";
    return text.str();
}

// googletest builds a new fixture object for each test, so each test has its own temporary folder,
// while the engine's globals are shared by the whole process.
class Menu : public FormTest {
  protected:
    // Tests that loop over cases call this again for a fresh start in each one. The folder is a
    // member and is not replaced by that, so files and paths made before the loop stay valid.
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Only builds the path: nothing is created, and the name may point into a folder that does not
    // exist, which the error cases use.
    QString File(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // The enabled state of every widget in the window, by name.
    std::map<QString, bool> Enabled() const {
        std::map<QString, bool> states;
        for (const QWidget* w : form->findChildren<QWidget*>()) {
            // Widgets without a name are left out, since they would all share the empty key and
            // overwrite each other's state.
            if (!w->objectName().isEmpty()) {
                states[w->objectName()] = w->isEnabled();
            }
        }
        return states;
    }

    // What a failed or cancelled command must leave exactly as it was.
    struct Snapshot {
        // Take fills these by position, so a new member needs its value at the same place there.
        // Two neighbours of the same type, such as head and tail, would compile even if swapped.
        std::map<QString, bool> enabled;
        QString caption, status;
        bool timer;
        int interval;
        std::vector<std::string> field;
        int32_t width, height;
        CellCoord start, end;
        bool editMode, started, running, done, pathShown;
        int32_t head, tail, viewCount;
        QString firstQueueEntry;

        // Compares member by member, so a member added above is checked by every before-and-after
        // test without further work.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        return {Enabled(),
                form->btnProcessWave->text(),
                form->statusText(),
                form->Timer1->isActive(),
                form->Timer1->interval(),
                FieldValues(),
                FieldWidth,
                FieldHeight,
                StartPoint,
                EndPoint,
                EditMode,
                WaveStarted,
                WaveRunning,
                WaveDone,
                PathShown,
                CellQueue.head,
                CellQueue.tail,
                QueueViewCount,
                form->queueModel->text(0, 1) + "," + form->queueModel->text(0, 2)};
    }

    // Deleted with its contents when the fixture object goes.
    QTemporaryDir folder;
};

TEST_F(Menu, NoMnemonicsShortcutsOrSeparatorsAndNeverDisabled) {
    LoadField({"S.........", ".........E"});
    // Edit mode, then view mode, then a timed run.
    for (const char* actions : {"", "E", "P"}) {
        SCOPED_TRACE(actions);
        for (const char* a = actions; *a != '\0'; ++a) {
            Press(*a == 'E' ? form->btnToggleEditMode : form->btnProcessWave);
        }
        // File and Help as designed; the Lesson menu has mnemonics and keys of its own.
        for (QAction* menu : {form->File1->menuAction(), form->Help1->menuAction()}) {
            EXPECT_TRUE(menu->isEnabled());
            EXPECT_FALSE(menu->text().contains('&'));
            for (QAction* item : menu->menu()->actions()) {
                SCOPED_TRACE(item->text().toStdString());
                EXPECT_FALSE(item->isSeparator());
                EXPECT_FALSE(item->text().contains('&'));
                EXPECT_TRUE(item->shortcut().isEmpty());
                EXPECT_TRUE(item->isEnabled());
                EXPECT_TRUE(item->isVisible());
            }
        }
    }
}

// A desktop's global menu bar would take the menus out of the window and change its layout.
TEST_F(Menu, TheMenuBarStaysInTheWindow) {
    // The application-wide setting is checked as well as the result, because on a desktop without
    // a global menu bar the second check could pass by itself.
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    EXPECT_FALSE(form->MainMenu1->isNativeMenuBar());
}

TEST_F(Menu, OpenInViewModeAfterAFinishedWave) {
    LoadField({"S..", ".#.", "..E"});
    Press(form->btnToggleEditMode);
    Press(form->btnProcessWave);
    while (!WaveDone) {
        Tick();
    }
    Press(form->btnHilightPath);
    ASSERT_TRUE(PathShown);
    // An interval other than 100, so that the 100 expected after Open shows that Open set it back.
    form->spinInterval->setValue(333);

    // 20 columns and 30 rows while the spinners show 10 and 10.
    WriteBytes(File("big.txt"), FreeFieldFile(20, 30, {1, 2}, {19, 29}));
    dialogs->openAnswer = File("big.txt");
    form->Open1->trigger();

    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(FieldWidth, 20);
    EXPECT_EQ(FieldHeight, 30);
    EXPECT_EQ(StartPoint, (CellCoord{1, 2}));
    EXPECT_EQ(EndPoint, (CellCoord{19, 29}));
    EXPECT_TRUE(EditMode);
    EXPECT_EQ(form->statusText(), "Edit mode");
    EXPECT_FALSE(WaveStarted || WaveRunning || WaveDone || PathShown);
    EXPECT_EQ(Controls(), DesignedControls().editMode);
    EXPECT_TRUE(QueueIsEmpty());
    EXPECT_EQ(CellQueue.tail, 0);
    EXPECT_EQ(QueueViewCount, 0);
    EXPECT_EQ(form->queueModel->columnCount(), 100);
    EXPECT_EQ(form->queueModel->text(0, 0), "");
    EXPECT_EQ(form->spinInterval->value(), 100);
    EXPECT_EQ(form->Timer1->interval(), 100);
    // The size spinners keep what they showed; the next arrow re-dimensions from there.
    EXPECT_EQ(form->spinWidth->value(), 10);
    EXPECT_EQ(form->spinHeight->value(), 10);
    // The arrow counts from the 10 shown, giving 11 and not 21. Only the width changes: the height
    // stays at the file's 30 although its spinner shows 10.
    form->spinWidth->stepUp();
    EXPECT_EQ(FieldWidth, 11);
    EXPECT_EQ(FieldHeight, 30);
}

TEST_F(Menu, OpenKeepsTheActiveTool) {
    Press(form->btnSetStart);
    WriteBytes(File("f.txt"), FreeFieldFile(3, 3, {0, 0}, {2, 2}));
    dialogs->openAnswer = File("f.txt");
    form->Open1->trigger();
    // The tool survives, but the status line goes back to the plain mode text.
    EXPECT_TRUE(StartTool);
    EXPECT_EQ(form->statusText(), "Edit mode");
}

TEST_F(Menu, OpenDuringATimedRunEndsTheRun) {
    LoadField({"S.........", ".........E"});
    Press(form->btnToggleEditMode);
    Press(form->btnProcessWave);
    Tick();
    Tick();
    ASSERT_TRUE(form->Timer1->isActive());
    ASSERT_EQ(Controls(), DesignedControls().running);

    WriteBytes(File("f.txt"), FreeFieldFile(4, 3, {0, 0}, {3, 2}));
    dialogs->openAnswer = File("f.txt");
    // The run goes on while the dialog is open.
    const int32_t queuedBefore = CellQueue.tail;
    // Called while the dialog is up, so the wave moves on between the trigger and the loading of
    // the file. Open must therefore reset the run as it is when the dialog closes, not as it was
    // when it opened.
    dialogs->whileDialogOpen = [this] { Tick(); };
    form->Open1->trigger();
    EXPECT_TRUE(dialogs->messages.empty());

    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(Controls(), DesignedControls().editMode);
    EXPECT_TRUE(EditMode);
    EXPECT_FALSE(WaveStarted || WaveRunning || WaveDone);
    EXPECT_EQ(QueueViewCount, 0);
    EXPECT_EQ(CellQueue.tail, 0);
    // Shows that the queue had been in use, without which the tail of 0 above would prove nothing.
    EXPECT_NE(queuedBefore, 0);

    // Edit mode can be left again, and the opened field runs.
    Press(form->btnToggleEditMode);
    EXPECT_FALSE(EditMode);
    Press(form->btnProcessWave);
    while (!WaveDone) {
        Tick();
    }
    // The start is numbered 1 and diagonal neighbours are one step away, so with no walls a cell
    // holds 1 + max(x, y): the end at (3, 2) gets 4.
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"1 2 3 4 ", "2 2 3 4 ", "3 3 3 4 "}));
}

TEST_F(Menu, FailedOpenLeavesModeControlsAndFieldAsTheyWere) {
    // The size line is good and the third value is not a number, so reading fails only after part
    // of the file has been accepted. None of that part may reach the field.
    WriteBytes(File("bad.txt"), "3 2\r\n0 0 x \r\n");
    struct Case {
        const char* name;
        const char* actions;  // E Toggle Edit Mode, W Edit Walls, P Process Wave, T tick
    };
    // Perform plays each string in order, one letter per action. In "EPTP" the second P pauses the
    // run that the first one started.
    const Case cases[] = {
        {"edit mode with a tool", "W"},    {"view mode, idle", "E"},
        {"view mode, paused", "EPTP"},     {"view mode, running", "EPT"},
        {"view mode, done", "EPTTTTTTTT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LoadField({"S#.", "..E"});
        Perform(c.actions);
        // Taken after the actions, so it holds the state that the failed Open has to preserve.
        const Snapshot before = Take();

        dialogs->openAnswer = File("bad.txt");
        form->Open1->trigger();

        // An ASSERT, because the lines below index the first message. It ends the whole test, not
        // just this case.
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, "Invalid numeric input.");
        EXPECT_EQ(dialogs->messages[0].caption, ApplicationTitle());
        EXPECT_TRUE(dialogs->messages[0].error);
        EXPECT_TRUE(Take() == before);
        // The name chosen stays the dialog's, failed or not.
        dialogs->openAnswer.reset();
        // With no answer set the dialog is cancelled, so this call only reveals which name was
        // offered.
        form->Open1->trigger();
        EXPECT_EQ(dialogs->openOffered.back(), File("bad.txt"));
    }
}

TEST_F(Menu, ErrorBoxTextsEndInAFullStop) {
    struct Case {
        const char* name;
        bool save;
        QString file;
        const char* text;
    };
    // A missing file in an existing folder and a file in a missing folder have different texts.
    // The save onto a folder uses the temporary folder itself as the file name.
    const Case cases[] = {
        {"missing file", false, File("missing.txt"), "File not found."},
        {"missing folder", false, File("no/such/folder.txt"), "Invalid filename."},
        {"save into a missing folder", true, File("no/such/folder.txt"), "Invalid filename."},
        {"save onto a folder", true, folder.path(), "File access denied."},
        {"a file above the size limit", false, File("large.fld"),
         "File too large to be a field file."},
    };
    QFile large(File("large.fld"));
    // One byte over the limit, the smallest size that must be refused. Resizing sets the length
    // without writing the content, and needs the file to be open first.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(MaxFieldFileSize + 1));
    large.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        (c.save ? dialogs->saveAnswer : dialogs->openAnswer) = c.file;
        (c.save ? form->Save1 : form->Open1)->trigger();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, c.text);
        EXPECT_TRUE(dialogs->messages[0].error);
        EXPECT_EQ(dialogs->messages[0].caption, ApplicationTitle());
    }
}

TEST_F(Menu, AnErrorThatEscapesAHandlerIsShownOnceAndTheProgramGoesOn) {
    // Covers the three sources of a text: a code with its own message, a code without one, which
    // falls back to its number, and the exception's own words. A full stop is added only where the
    // text lacks one, in the form that suits its script.
    form->runHandler([] { throw FieldFileError(IoDiskFull); });
    form->runHandler([] { throw FieldFileError(77); });
    form->runHandler([] { throw std::runtime_error("Ends in a full stop."); });
    // A translation's own punctuation stands; Chinese ends with its own full stop.
    form->runHandler([] { throw std::runtime_error("找不到文件"); });
    form->runHandler([] { throw std::runtime_error("剪贴板没有响应。"); });
    form->runHandler([] { throw std::runtime_error("Файл не найден"); });
    ASSERT_EQ(dialogs->messages.size(), 6u);
    EXPECT_EQ(dialogs->messages[0].text, "Disk full.");
    EXPECT_EQ(dialogs->messages[1].text, "I/O error 77.");
    EXPECT_EQ(dialogs->messages[2].text, "Ends in a full stop.");
    EXPECT_EQ(dialogs->messages[3].text, QStringLiteral("找不到文件。"));
    EXPECT_EQ(dialogs->messages[4].text, QStringLiteral("剪贴板没有响应。"));
    EXPECT_EQ(dialogs->messages[5].text, QStringLiteral("Файл не найден."));
    // The next event is handled as usual.
    Press(form->btnToggleEditMode);
    EXPECT_FALSE(EditMode);
}

TEST_F(Menu, TheRealErrorBox) {
    // From here messages go to the real box, so `dialogs` has nothing to report in this test.
    form->setDialogs(std::make_unique<TQtDialogs>());
    Show();
    const ShownBox box =
        ReadMessageBox([this] { form->runHandler([] { throw FieldFileError(IoFileNotFound); }); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, ApplicationTitle());
    EXPECT_EQ(box.text, "File not found.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Neither answer is set, which makes both dialogs cancel. A timed run is under way, so the
// snapshot also shows that the timer was not stopped.
TEST_F(Menu, CancelledOpenAndSaveChangeNothing) {
    LoadField({"S#.", "..E"});
    Press(form->btnToggleEditMode);
    Press(form->btnProcessWave);
    Tick();
    const Snapshot before = Take();
    form->Open1->trigger();
    form->Save1->trigger();
    EXPECT_TRUE(Take() == before);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(dialogs->openOffered.size(), 1u);
    EXPECT_EQ(dialogs->saveOffered.size(), 1u);
    EXPECT_TRUE(folder.isValid());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Menu, EachDialogOffersTheLastNameChosenInIt) {
    dialogs->saveAnswer = File("saved.txt");
    form->Save1->trigger();
    dialogs->openAnswer = File("saved.txt");
    form->Open1->trigger();
    dialogs->saveAnswer = File("other.txt");
    form->Save1->trigger();
    dialogs->saveAnswer.reset();
    form->Save1->trigger();  // a cancel keeps the last name
    dialogs->openAnswer.reset();
    form->Open1->trigger();
    form->Save1->trigger();

    // In order, Save is offered "", saved.txt, other.txt and, after the cancel, other.txt again.
    // Open is first offered "" although Save has already been given saved.txt, and later saved.txt
    // although Save has moved on to other.txt: the two names are kept apart.
    EXPECT_EQ(dialogs->saveOffered,
              (std::vector<QString>{"", File("saved.txt"), File("other.txt"), File("other.txt")}));
    EXPECT_EQ(dialogs->openOffered, (std::vector<QString>{"", File("saved.txt")}));
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Menu, SaveDuringAPausedWaveWritesNoWaveNumbersAndTheWaveGoesOn) {
    const std::vector<std::string> field = {"S.#.", "..#.", "...E"};
    // The finished wave without interruption, for comparison.
    RecordingView reference;
    LoadField(field);
    SeedWave(reference);
    // Runs the engine directly, without the form or its timer, to get the numbers an undisturbed
    // wave ends with.
    while (!WaveDone) {
        doTheWave(reference);
    }
    const auto finished = FieldValues();
    // The engine's state is global, so the finished wave has to go before the same field is run
    // through the form.
    ResetEngine();

    LoadField(field);
    Press(form->btnToggleEditMode);
    Press(form->btnProcessWave);
    Tick();
    Tick();
    Press(form->btnProcessWave);
    ASSERT_TRUE(WaveStarted && !WaveRunning);
    const Snapshot before = Take();

    // Far longer than the 47 bytes saved over it, so any remainder of the old content would show
    // in the comparison.
    WriteBytes(File("old.txt"), std::string(1000, 'x'));  // replaced whole, without a question
    dialogs->saveAnswer = File("old.txt");
    form->Save1->trigger();
    EXPECT_TRUE(dialogs->messages.empty());
    // Cells the wave has already numbered are written as 0 and walls as -1. The start (0, 0) and
    // the end (3, 2) follow the rows.
    EXPECT_EQ(ReadBytes(File("old.txt")),
              "4 3\r\n0 0 -1 0 \r\n0 0 -1 0 \r\n0 0 0 0 \r\n0 0\r\n3 2\r\n");
    EXPECT_TRUE(Take() == before);

    Press(form->btnProcessWave);
    while (!WaveDone) {
        Tick();
    }
    EXPECT_EQ(FieldValues(), finished);
}

TEST_F(Menu, SavedFieldOpensAsItWas) {
    LoadField({"S.#", "#.E"});
    dialogs->saveAnswer = File("round.txt");
    form->Save1->trigger();
    // A field of another size and without walls, so the checks below can pass only if Open really
    // brought the saved one back.
    LoadField({"....", "....", "...."});
    dialogs->openAnswer = File("round.txt");
    form->Open1->trigger();
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 -1 ", "-1 0 0 "}));
    EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
    EXPECT_EQ(EndPoint, (CellCoord{2, 1}));
    EXPECT_EQ(form->queueModel->columnCount(), 10);
}

// Quit and closing the main window end the process itself, so they run in a child
// process: the real event loop, left the way the program leaves it, and the real exit code.
class Ending : public Menu {
  protected:
    // What the program's start-up does, then the given action from inside the event loop;
    // the child exits with what the loop returns, as the program's main does.
    [[noreturn]] void RunProgramThen(const std::function<void()>& action) {
        // Lives on this function's stack, which is enough because the function never returns: the
        // process ends while the window still exists.
        TForm1 about;
        Form1 = &about;
        Show();
        LoadField({"S.........", ".........E"});
        Press(form->btnToggleEditMode);
        Press(form->btnProcessWave);
        form->About1->trigger();
        // Runs once the event loop has started, because quitting before exec() would not end the
        // loop that follows.
        QTimer::singleShot(0, form.get(), action);
        // Only a broken build gets here: a loop that never ends fails the test.
        QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
        const int code = QApplication::exec();
        // Straight out with the code: the test's own application object is still alive, and
        // the leak checker would count the font cache it holds.
        std::_Exit(code);
    }
};

TEST_F(Ending, QuitEndsTheProgramWithCodeZeroDuringARunWithAboutOpen) {
    // In this style the child starts the test program afresh and runs up to the statement below,
    // instead of continuing from a fork of a process that may already have Qt threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunProgramThen([this] {
                    // A failed ASSERT leaves only the lambda, before Quit is triggered. The loop
                    // then runs until the fallback timer ends it with 99, which does not match the
                    // expected 0.
                    ASSERT_TRUE(form->Timer1->isActive());
                    ASSERT_TRUE(Form1->isVisible());
                    form->Quit1->trigger();
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(Ending, ClosingTheMainWindowEndsTheProgramAlthoughAboutIsOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunProgramThen([this] {
                    // Qt by default ends the loop when the last window closes. With About still
                    // visible the main window is not the last, so closing it has to end the
                    // program by itself.
                    ASSERT_TRUE(Form1->isVisible());
                    form->close();
                }),
                ::testing::ExitedWithCode(0), "");
}

}  // namespace
