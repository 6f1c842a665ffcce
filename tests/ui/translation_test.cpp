#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "about.h"
#include "appinfo.h"
#include "application.h"
#include "classroomwindow.h"
#include "commandline.h"
#include "comparewindow.h"
#include "fieldview.h"
#include "formfixture.h"
#include "headless.h"
#include "languages.h"
#include "practicewindow.h"
#include "pseudotranslator.h"
#include "rules.h"
#include "stepswindow.h"
#include "tsfile.h"

namespace {

struct ShownText {
    QString where;
    QString text;
};

// Everything a user can read or hear of `top` and its children: titles, captions, labels,
// menus, tooltips, status texts and what a screen reader is told.
void CollectTexts(const QWidget& top, std::vector<ShownText>& out) {
    const auto add = [&out](const QObject& o, const char* what, const QString& text) {
        if (!text.isEmpty()) {
            out.push_back({o.objectName() + QLatin1Char('.') + QLatin1String(what), text});
        }
    };
    std::vector<const QWidget*> widgets{&top};
    for (const QWidget* w : top.findChildren<QWidget*>()) {
        widgets.push_back(w);
    }
    add(top, "windowTitle", top.windowTitle());
    for (const QWidget* w : widgets) {
        add(*w, "toolTip", w->toolTip());
        add(*w, "whatsThis", w->whatsThis());
        add(*w, "statusTip", w->statusTip());
        add(*w, "accessibleName", w->accessibleName());
        add(*w, "accessibleDescription", w->accessibleDescription());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            add(*w, "text", b->text());
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            // A rich text is read as it shows, without its markup.
            const bool rich = l->textFormat() == Qt::RichText ||
                              (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            add(*w, "text",
                rich ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text());
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            add(*w, "title", g->title());
        } else if (const auto* m = qobject_cast<const QMenu*>(w)) {
            add(*w, "title", m->title());
        } else if (const auto* s = qobject_cast<const QStatusBar*>(w)) {
            add(*w, "message", s->currentMessage());
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            add(*w, "placeholder", e->placeholderText());
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) {
                add(*w, "item", c->itemText(i));
            }
        }
        for (const QAction* a : w->actions()) {
            add(*a, "text", a->text());
            add(*a, "toolTip",
                a->toolTip() == a->text().remove(QLatin1Char('&')) ? QString() : a->toolTip());
        }
    }
}

// The (context, source text) pairs of a .ts file that lupdate wrote.
std::set<std::pair<QString, QString>> ReadTs(const QString& path) {
    std::set<std::pair<QString, QString>> found;
    for (const TsEntry& entry : ReadTsFile(path)) {
        found.emplace(entry.context, entry.source);
    }
    return found;
}

// Qt's own contexts (QPlatformTheme, QFileDialog, ...) are Qt's to translate.
bool IsQtsOwn(const QString& context) {
    return context.size() > 1 && context[0] == u'Q' && context[1].isUpper();
}

class Translation : public FormTest {
  protected:
    void SetUp() override {
        QCoreApplication::installTranslator(&pseudo);
        FormTest::SetUp();
        ShowActive();
    }
    void TearDown() override {
        form.reset();
        QCoreApplication::removeTranslator(&pseudo);
    }

    void Collect(const QWidget& window) { CollectTexts(window, shown); }
    void CollectShown(const char* where, const QString& text) {
        shown.push_back({QString::fromLatin1(where), text});
    }

    // What was shown that still holds English, one line each.
    std::string Escaped() const {
        std::string lines;
        for (const ShownText& s : shown) {
            QString text = s.text;
            // The program's name is its file's name, not a text of the program.
            text.remove(ApplicationTitle());
            const QString left = EnglishLeft(text);
            if (!left.isEmpty()) {
                lines += (s.where + QStringLiteral(": \"") + s.text + QStringLiteral("\" (") +
                          left + QStringLiteral(")\n"))
                             .toStdString();
            }
        }
        return lines;
    }

    PseudoTranslator pseudo;
    std::vector<ShownText> shown;
};

// Under a translation that changes every text, the main window, the practice window, the
// cells' explanations and the messages show no English word: every text the program shows
// went through Qt's translation functions.
TEST_F(Translation, EveryShownTextIsTranslated) {
    LoadField({"S.#.", ".#..", "...E"});
    Collect(*form);
    Perform("E");
    Collect(*form);
    Perform("NN");
    Collect(*form);
    TypeKey(Qt::Key_F2, Qt::NoModifier);
    ASSERT_TRUE(form->practice().active());
    PressCell(1, 0);
    Perform("N");
    Collect(*form->practice().window());
    RunWaveToCompletion();
    Perform("H");
    Collect(*form);
    Collect(*form->practice().window());
    // The cursor over walls, numbered, unreached and path cells, as a screen reader hears them.
    form->daFieldBox->setFocus();
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
        CollectShown("field description", form->daFieldBox->accessibleDescription());
        TypeKey(key, Qt::NoModifier);
    }
    for (const auto& m : dialogs->messages) {
        CollectShown("message", m.caption + QLatin1Char(' ') + m.text);
    }
    EXPECT_EQ(Escaped(), "");
}

// The Steps, Classroom and About windows, the message boxes of the run and an error box of a file
// show no English word either.
TEST_F(Translation, OtherWindowsAndBoxesAreTranslated) {
    TForm1 about;
    Form1 = &about;
    form->About1->trigger();
    Collect(about);
    Form1 = nullptr;

    // No start: the wave cannot begin.
    LoadField({"..#", "..E"});
    Perform("EN");
    Perform("E");
    // A wall between the start and the end: the wave runs out and no path exists.
    LoadField({"S#.", "##E"});
    Perform("E");
    TypeKey(Qt::Key_F4, Qt::NoModifier);
    ASSERT_TRUE(form->steps().active());
    Collect(*form->steps().window());
    Perform("N");
    Collect(*form->steps().window());
    RunWaveToCompletion();
    Perform("H");
    Collect(*form->steps().window());
    Collect(*form);
    // A path, told in the Steps window.
    Perform("E");
    LoadField({"S..", "#.E"});
    Perform("E");
    RunWaveToCompletion();
    Perform("H");
    Collect(*form->steps().window());
    // The same run in the Classroom window, its legend, step line, queue and words.
    TypeKey(Qt::Key_F5, Qt::NoModifier);
    ASSERT_TRUE(form->classroom().active());
    Collect(*form->classroom().window());
    Perform("EENN");
    Collect(*form->classroom().window());

    // A file that is not there.
    Perform("E");
    dialogs->openAnswer = QStringLiteral("/nonexistent/ripplewalk/none.field");
    form->Open1->trigger();

    ASSERT_GE(dialogs->messages.size(), 3U);
    for (const auto& m : dialogs->messages) {
        CollectShown("message", m.caption + QLatin1Char(' ') + m.text);
    }
    EXPECT_EQ(Escaped(), "");
}

// What `run` writes to the file descriptor `fd` (1 or 2), read back as UTF-8.
QString Captured(int fd, const std::function<void()>& run) {
    std::fflush(nullptr);
    char name[] = "/tmp/ripplewalk-capture-XXXXXX";
    const int into = mkstemp(name);
    unlink(name);
    const int saved = dup(fd);
    dup2(into, fd);
    run();
    std::fflush(nullptr);
    dup2(saved, fd);
    close(saved);
    std::string bytes;
    lseek(into, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t n = 0; (n = read(into, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(into);
    return QString::fromStdString(bytes);
}

// --help and --solve, text and steps, an answer without a path and a refused file, as the
// command line prints them: every word translated but the options' names, the program's and
// the files' names.
TEST_F(Translation, TheCommandLineIsTranslated) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&dir](const char* name, const char* text) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName().toStdString();
    };
    const std::string open = write("open.field", "3 2\r\n0 -1 0 \r\n0 0 0 \r\n0 0\r\n2 1\r\n");
    const std::string closed = write("closed.field", "3 1\r\n0 -1 0 \r\n0 0\r\n2 0\r\n");
    const std::string missing = dir.filePath(QStringLiteral("missing.field")).toStdString();

    std::vector<std::string> help{ProgramName, "--help"};
    std::vector<char*> argv;
    argv.reserve(help.size());
    for (std::string& a : help) {
        argv.push_back(a.data());
    }
    CollectShown("--help", Captured(1, [&argv] {
                     ParseCommandLine(static_cast<int>(argv.size()), argv.data());
                 }));
    for (const std::string* file : {&open, &closed, &missing}) {
        for (const bool steps : {false, true}) {
            CommandLineRequest request;
            request.task = CommandLineRequest::Task::Solve;
            request.file = *file;
            request.steps = steps;
            QString out;
            const QString err =
                Captured(2, [&] { out = Captured(1, [&] { SolveCommand(request); }); });
            CollectShown("--solve", out);
            CollectShown("--solve's message", err);
        }
    }
    qInstallMessageHandler(nullptr);
    // What stays English: the options, the rules' names, the program's name and the files'
    // names.
    QStringList names;
    for (const NamedRule& rule : AllRules()) {
        names << QRegularExpression::escape(
            QString::fromLatin1(rule.name.data(), static_cast<qsizetype>(rule.name.size())));
    }
    // Longest first, so that "8" does not leave "-no-squeeze" behind.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QRegularExpression untranslated(
        QStringLiteral("(^|[\\s\\[|,])--?[a-z][a-z-]*|\\S*\\.field\\b|%1|\\b(%2)\\b")
            .arg(QLatin1String(ProgramName), names.join(QLatin1Char('|'))));
    for (ShownText& s : shown) {
        s.text.remove(untranslated);
    }
    ASSERT_GT(shown.front().text.size(), 200);
    EXPECT_EQ(Escaped(), "");
}

// Every text the program asked to be translated is one that lupdate finds in the sources,
// with the same context, so a translator sees it.
TEST_F(Translation, LupdateFindsEveryAskedText) {
    LoadField({"S..", "#.E"});
    Perform("E");
    RunWaveToCompletion();
    Perform("H");
    TypeKey(Qt::Key_F2, Qt::NoModifier);
    // Reset, then edit mode and back, each start a run afresh.
    Perform("REENN");
    // The Steps window on a step, and the About window.
    TypeKey(Qt::Key_F4, Qt::NoModifier);
    ASSERT_TRUE(form->steps().active());
    // The Classroom and Compare windows, the panes' figures at the end of a run.
    TypeKey(Qt::Key_F5, Qt::NoModifier);
    TypeKey(Qt::Key_F6, Qt::NoModifier);
    ASSERT_TRUE(form->classroom().active() && form->compare().active());
    RunWaveToCompletion();
    QCoreApplication::processEvents();
    TForm1 about;
    Form1 = &about;
    form->About1->trigger();
    Form1 = nullptr;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ts = dir.filePath(QStringLiteral("all.ts"));
    QProcess lupdate;
    lupdate.start(
        QStringLiteral(RIPPLEWALK_LUPDATE),
        {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
         QStringLiteral(RIPPLEWALK_SOURCE_DIR "/ui"), QStringLiteral(RIPPLEWALK_SOURCE_DIR "/cli"),
         QStringLiteral(RIPPLEWALK_SOURCE_DIR "/ripplewalk.cpp"), QStringLiteral("-ts"), ts});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const auto found = ReadTs(ts);
    ASSERT_FALSE(pseudo.asked().empty());
    std::string missing;
    for (const auto& [context, source] : pseudo.asked()) {
        if (!IsQtsOwn(context) && found.count({context, source}) == 0) {
            missing += (context + QStringLiteral(": ") + source + QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_EQ(missing, "");
    // And every text lupdate finds is in every translation: a new or changed text goes to
    // the translators (`update_translations`) before it is shown in English among their words.
    for (const char* language : TranslatedLanguages()) {
        const auto translated =
            ReadTs(QStringLiteral(RIPPLEWALK_SOURCE_DIR "/translations/ripplewalk_%1.ts")
                       .arg(QLatin1String(language)));
        std::string untranslated;
        for (const auto& [context, source] : found) {
            if (translated.count({context, source}) == 0) {
                untranslated +=
                    (context + QStringLiteral(": ") + source + QLatin1Char('\n')).toStdString();
            }
        }
        EXPECT_EQ(untranslated, "") << language;
    }
}

}  // namespace
