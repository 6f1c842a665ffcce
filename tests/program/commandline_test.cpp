#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <vector>

#include "appinfo.h"
#include "commandline.h"

// Lets failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString Program = QStringLiteral(RIPPLEWALK_PROGRAM);
// The program names itself, not the path it was started by.
const QString Usage = QStringLiteral("Usage: ripplewalk [options] [FILE]");
const QString SolveUsage =
    QStringLiteral("Usage: ripplewalk --solve [--rule RULE] [--json] [--steps] FILE");
const QString ExportUsage = QStringLiteral(
    "Usage: ripplewalk --export OUT [--rule RULE] [--run | --step N] [--scale F] [--classroom] "
    "FILE");
const QString GenerateUsage = QStringLiteral(
    "Usage: ripplewalk --generate DIR [--rule RULE] [--count N] [--difficulty easy|medium|hard] "
    "[--seed S]");
const QString WorksheetUsage = QStringLiteral(
    "Usage: ripplewalk --worksheet OUT.pdf [--rule RULE] [--count N] "
    "[--difficulty easy|medium|hard] [--seed S] [--paper a4|letter] [--title TEXT]");
// The rules' names, in the order every list of them gives.
const QString RuleNames = QStringLiteral("8, 4, 8-no-squeeze, 8-clockwise, bidirectional, stack");

struct Outcome {
    bool exited = false;  // of itself, not killed by a signal
    int code = -1;
    QString out, err;
    // Both as they were written, for a locale whose character set is not UTF-8.
    QByteArray outBytes, errBytes;
};

// Runs the program where no window can open: no X or Wayland display and no platform chosen,
// so that creating the application object would fail. `environment` adds variables (a name
// alone removes one); with
// `shell`, the arguments are a shell script and its arguments, for names that are not text.
Outcome RunProgram(const QStringList& arguments, const QStringList& environment = {},
                   const QString& folder = {}, bool shell = false) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        variables.remove(QString::fromLatin1(name));
    }
    // Qt warns on standard error when there is no runtime folder; a session has one.
    static const QTemporaryDir runtime;
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // The program's own English, whatever the session's language; a test asks for another.
    variables.remove(QStringLiteral("LANGUAGE"));
    variables.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString& variable : environment) {
        // A name alone takes the variable away.
        if (!variable.contains('=')) {
            variables.remove(variable);
            continue;
        }
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    QProcess program;
    program.setProcessEnvironment(variables);
    program.setWorkingDirectory(folder);
    if (shell) {
        program.start(
            QStringLiteral("/bin/sh"),
            QStringList{QStringLiteral("-c"), arguments.front(), Program} + arguments.mid(1));
    } else {
        program.start(Program, arguments);
    }
    // Only a hang gets this far; it fails the test instead of blocking it.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    return {program.exitStatus() == QProcess::NormalExit,
            program.exitCode(),
            QString::fromLocal8Bit(out),
            QString::fromLocal8Bit(err),
            out,
            err};
}

TEST(CommandLine, HelpPrintsTheUsageAndTheOptionsToStandardOutput) {
    // Help wins over anything else that is valid.
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"-h", "a.txt", "b.txt"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = RunProgram(arguments);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.section('\n', 0, 2), Usage + QStringLiteral("\n       ") +
                                                   SolveUsage.mid(7) + QStringLiteral("\n       ") +
                                                   ExportUsage.mid(7));
        for (const QString& line : QStringList{
                 "-h, --help",
                 "-v, --version",
                 "FILE",
                 "--solve",
                 "--json",
                 "--export <OUT>",
                 "--run",
                 "--step <N>",
                 "--scale <F>",
                 "--classroom",
                 "--animate <OUT>",
                 "--frames <step|wave>",
                 "--from <N>",
                 "--to <M>",
                 "--delay <MS>",
                 "--rule <RULE>",
                 "ripplewalk --solve maze.field",
                 "ripplewalk --export wave.png --step 5 --scale 2 maze.field",
                 "--language <CODE>",
                 "--generate <DIR>",
                 "--count <N>",
                 "--difficulty <D>",
                 "--seed <S>",
                 "ripplewalk --generate class --count 20 --difficulty hard --seed 12345",
                 "--worksheet <OUT.pdf>",
                 "--paper <P>",
                 "--title <TEXT>",
                 WorksheetUsage.mid(7),
                 "ripplewalk --worksheet class.pdf --count 20 --difficulty hard --seed 12345"}) {
            EXPECT_TRUE(run.out.contains(line)) << line.toStdString();
        }
        // The rules are named as the engine lists them.
        EXPECT_TRUE(run.out.simplified().contains(
            QStringLiteral("run the wave by RULE, one of %1 (8 when not given).").arg(RuleNames)));
        // Qt's options are accepted but not described as the program's own.
        EXPECT_FALSE(run.out.contains("--platform"));
    }
}

TEST(CommandLine, VersionPrintsTheProgramAndItsVersionToStandardOutput) {
    for (const QStringList& arguments :
         {QStringList{"--version"}, QStringList{"-v"}, QStringList{"-style", "fusion", "-v"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = RunProgram(arguments);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, QStringLiteral("ripplewalk %1\n").arg(ApplicationVersion));
    }
}

TEST(CommandLine, ARefusedCommandLineNamesTheProblemAndTheUsageOnStandardError) {
    struct Case {
        QStringList arguments;
        QString problem;
        QString usage;
    };
    const QString png = QStringLiteral("x.png");
    const QString unknownRule = QStringLiteral("--rule takes one of %1, not '%2'.");
    const Case cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'.", Usage},
        {{"-x", "a.txt"}, "Unknown option 'x'.", Usage},
        {{"--help", "--bogus"}, "Unknown option 'bogus'.", Usage},
        {{"a.txt", "b.txt"}, "Only one FILE can be opened; 2 were given: 'a.txt', 'b.txt'.", Usage},
        // Qt's option takes its value, which is not a third file.
        {{"-platform", "offscreen", "a.txt", "b.txt"},
         "Only one FILE can be opened; 2 were given: 'a.txt', 'b.txt'.",
         Usage},
        {{"a.txt", "-platform"}, "Missing value after '-platform'.", Usage},
        // The usage line is the one of what was asked for.
        {{"--solve"}, "--solve needs a FILE.", SolveUsage},
        {{"a.txt", "--solve", "b.txt"},
         "Only one FILE can be opened; 2 were given: 'a.txt', 'b.txt'.",
         SolveUsage},
        {{"--json", "a.txt"}, "--json goes with --solve only.", Usage},
        {{"--steps", "a.txt"}, "--steps goes with --solve only.", Usage},
        {{"--solve", "--steps", "a.txt", "--steps"},
         "--steps was given more than once.",
         SolveUsage},
        {{"--export", png, "--classroom", "--classroom", "a.txt"},
         "--classroom was given more than once.",
         ExportUsage},
        {{"--solve", "--classroom", "a.txt"},
         "--classroom goes with --export or --animate only.",
         SolveUsage},
        {{"--solve", "--scale", "2", "a.txt"},
         "--scale goes with --export, --animate or --compare only.",
         SolveUsage},
        {{"--solve", "--export", png, "a.txt"},
         "--solve and --export cannot be used together.",
         SolveUsage},
        {{"--export", png}, "--export needs a FILE.", ExportUsage},
        {{"--export", "x.jpg", "a.txt"},
         "--export writes a .png, an .svg or a .pdf file, not 'x.jpg'.",
         ExportUsage},
        {{"--export", "png", "a.txt"},
         "--export writes a .png, an .svg or a .pdf file, not 'png'.",
         ExportUsage},
        {{"--export", png, "--export", "y.png", "a.txt"},
         "--export was given more than once.",
         ExportUsage},
        {{"--export", png, "--step", "1", "--step", "2", "a.txt"},
         "--step was given more than once.",
         ExportUsage},
        {{"--export", png, "--run", "--run", "a.txt"},
         "--run was given more than once.",
         ExportUsage},
        {{"--solve", "--solve", "a.txt"}, "--solve was given more than once.", SolveUsage},
        {{"--solve", "--json", "a.txt", "--json"}, "--json was given more than once.", SolveUsage},
        {{"--step", "2", "a.txt"}, "--step goes with --export or --compare only.", Usage},
        {{"--run", "--solve", "a.txt"}, "--run goes with --export or --compare only.", SolveUsage},
        {{"--export", png, "--run", "--step", "2", "a.txt"},
         "--run and --step cannot be used together.",
         ExportUsage},
        {{"--export", png, "--step", "-1", "a.txt"},
         "--step needs a whole number from 0 up, not '-1'.",
         ExportUsage},
        {{"--export", png, "--step", "1.5", "a.txt"},
         "--step needs a whole number from 0 up, not '1.5'.",
         ExportUsage},
        {{"--export", png, "--scale", "0.4", "a.txt"},
         "--scale needs a number from 0.5 to 8, not '0.4'.",
         ExportUsage},
        {{"--export", png, "--scale", "8.5", "a.txt"},
         "--scale needs a number from 0.5 to 8, not '8.5'.",
         ExportUsage},
        {{"--export", png, "--scale", "big", "a.txt"},
         "--scale needs a number from 0.5 to 8, not 'big'.",
         ExportUsage},
        {{"--generate"}, "Missing value after '--generate'.", GenerateUsage},
        {{"--generate", "d", "a.txt"},
         "--generate takes no FILE, but 'a.txt' was given.",
         GenerateUsage},
        {{"--count", "2", "a.txt"}, "--count goes with --generate or --worksheet only.", Usage},
        {{"--seed", "2", "--solve", "a.txt"},
         "--seed goes with --generate or --worksheet only.",
         SolveUsage},
        {{"--generate", "d", "--export", png, "a.txt"},
         "--generate cannot be used with --export.",
         ExportUsage},
        {{"--generate", "d", "--generate", "e"},
         "--generate was given more than once.",
         GenerateUsage},
        {{"--generate", "d", "--count", "0"},
         "--count needs a whole number from 1 to 1000, not '0'.",
         GenerateUsage},
        {{"--generate", "d", "--count", "1001"},
         "--count needs a whole number from 1 to 1000, not '1001'.",
         GenerateUsage},
        {{"--generate", "d", "--difficulty", "Hard"},
         "--difficulty is easy, medium or hard, not 'Hard'.",
         GenerateUsage},
        {{"--generate", "d", "--seed", "-1"},
         "--seed needs a whole number from 0 to 18446744073709551615, not '-1'.",
         GenerateUsage},
        {{"--generate", "d", "--seed", "18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615, not "
         "'18446744073709551616'.",
         GenerateUsage},
        {{"--generate", "d", "--seed", "+5"},
         "--seed needs a whole number from 0 to 18446744073709551615, not '+5'.",
         GenerateUsage},
        // Exercise k takes seed S + k - 1, which must not wrap to seed 0's.
        {{"--generate", "d", "--seed", "18446744073709551615", "--count", "3"},
         "--seed 18446744073709551615 with --count 3 would need seeds past "
         "18446744073709551615.",
         GenerateUsage},
        {{"--worksheet", "w.pdf", "--count", "2", "--seed", "18446744073709551615"},
         "--seed 18446744073709551615 with --count 2 would need seeds past "
         "18446744073709551615.",
         WorksheetUsage},
        {{"--worksheet"}, "Missing value after '--worksheet'.", WorksheetUsage},
        {{"--worksheet", "w.png"}, "--worksheet writes a .pdf file, not 'w.png'.", WorksheetUsage},
        {{"--worksheet", "pdf"}, "--worksheet writes a .pdf file, not 'pdf'.", WorksheetUsage},
        {{"--worksheet", "w.pdf", "a.txt"},
         "--worksheet takes no FILE, but 'a.txt' was given.",
         WorksheetUsage},
        {{"--worksheet", "w.pdf", "--paper", "A4"},
         "--paper is a4 or letter, not 'A4'.",
         WorksheetUsage},
        {{"--worksheet", "w.pdf", "--title", ""}, "--title needs a text.", WorksheetUsage},
        {{"--worksheet", "w.pdf", "--title", "a", "--title", "b"},
         "--title was given more than once.",
         WorksheetUsage},
        {{"--worksheet", "w.pdf", "--title", "a", "-title", "x", "--title=b"},
         "--title was given more than once.",
         WorksheetUsage},
        {{"--worksheet", "w.pdf", "--count", "1001"},
         "--count needs a whole number from 1 to 1000, not '1001'.",
         WorksheetUsage},
        {{"--worksheet", "w.pdf", "--difficulty", "harder"},
         "--difficulty is easy, medium or hard, not 'harder'.",
         WorksheetUsage},
        {{"--paper", "letter", "a.txt"}, "--paper goes with --worksheet only.", Usage},
        {{"--generate", "d", "--title", "T"}, "--title goes with --worksheet only.", GenerateUsage},
        {{"--worksheet", "w.pdf", "--solve", "a.txt"},
         "--worksheet cannot be used with --solve.",
         SolveUsage},
        {{"--worksheet", "w.pdf", "--generate", "d"},
         "--worksheet cannot be used with --generate.",
         GenerateUsage},
        // Of several problems the first told is always the same: what goes with a task that
        // reads a FILE, then an option given twice, then what goes with the other tasks, then
        // the task's own options.
        {{"--json", "--json", "a.txt"}, "--json goes with --solve only.", Usage},
        {{"--count", "2", "--count", "3", "--solve", "a.txt"},
         "--count was given more than once.",
         SolveUsage},
        {{"--solve", "--worksheet", "w.pdf", "--count", "3", "a.txt"},
         "--worksheet cannot be used with --solve.",
         SolveUsage},
        {{"--generate", "d", "--solve", "--run", "a.txt"},
         "--run goes with --export or --compare only.",
         SolveUsage},
        {{"--export", png, "--run", "--step", "2"},
         "--run and --step cannot be used together.",
         ExportUsage},
        {{"--worksheet", "w.pdf", "--paper", "x", "--count", "0"},
         "--paper is a4 or letter, not 'x'.",
         WorksheetUsage},
        // A rule is asked for by its exact name, with every task that runs a wave.
        {{"--solve", "--rule", "6", "a.txt"}, unknownRule.arg(RuleNames, "6"), SolveUsage},
        {{"--solve", "--rule=Stack", "a.txt"}, unknownRule.arg(RuleNames, "Stack"), SolveUsage},
        {{"--solve", "--rule=", "a.txt"}, unknownRule.arg(RuleNames, ""), SolveUsage},
        {{"--export", png, "--rule", "8 ", "a.txt"}, unknownRule.arg(RuleNames, "8 "), ExportUsage},
        {{"--generate", "d", "--rule", "four"}, unknownRule.arg(RuleNames, "four"), GenerateUsage},
        {{"--worksheet", "w.pdf", "--rule", "queue"},
         unknownRule.arg(RuleNames, "queue"),
         WorksheetUsage},
        {{"--solve", "--rule"}, "Missing value after '--rule'.", SolveUsage},
        {{"--solve", "--rule", "4", "--rule", "4", "a.txt"},
         "--rule was given more than once.",
         SolveUsage},
        {{"--rule", "4", "a.txt"},
         "--rule goes with --solve, --export, --animate, --generate, --worksheet or "
         "--check-trace only.",
         Usage},
        // The output's check comes before the rule's, in the order of the usage line.
        {{"--export", "x.jpg", "--rule", "x", "a.txt"},
         "--export writes a .png, an .svg or a .pdf file, not 'x.jpg'.",
         ExportUsage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = RunProgram(c.arguments);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, CommandLineRefused);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, QStringLiteral("ripplewalk: %1\n%2\n").arg(c.problem, c.usage));
    }
}

TEST(CommandLine, QtsOwnOptionsReachTheApplicationObject) {
    // A platform that does not exist: Qt itself refuses it when the window system starts, and
    // the program says so in one line.
    const Outcome run = RunProgram({"-platform", "nosuch", "a.txt"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(
        run.err.startsWith("ripplewalk: cannot open the window: Qt has no platform "
                           "\"nosuch\" (installed: "))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("offscreen")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

TEST(CommandLine, WithoutADisplayTheWindowSaysSoInOneLine) {
    const QString line = QStringLiteral(
        "ripplewalk: cannot open the window: no display could be reached (see DISPLAY and "
        "WAYLAND_DISPLAY); --solve and --export need no display\n");
    // A display number nobody serves refuses the connection.
    int free = 4000;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free))) {
        ++free;
    }
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QStringList environments[] = {
        {},
        {QStringLiteral("DISPLAY=:%1").arg(free)},
        // Qt tries Wayland first, then X; neither is there.
        {"WAYLAND_DISPLAY=nosuch-wayland", "XDG_RUNTIME_DIR=" + runtime.path()},
        {"WAYLAND_DISPLAY=nosuch-wayland", "XDG_SESSION_TYPE=wayland"},
        // Without any Qt platform of that name installed, it is still the display that
        // is missing, since none was asked for by name.
        {"WAYLAND_DISPLAY=nosuch-wayland", "QT_QPA_PLATFORM_PLUGIN_PATH=" + runtime.path()},
    };
    for (const QStringList& environment : environments) {
        SCOPED_TRACE(environment.join(' ').toStdString());
        const Outcome run = RunProgram({}, environment);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, line);
    }
}

// A field file in a folder of its own, for the answers without a window.
class Answers : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QByteArray Read(const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    QStringList Files() { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir folder;
};

// Start (0, 0), end (2, 1), a wall between them.
const QByteArray Small = "3 2\r\n0 -1 0 \r\n0 0 0 \r\n0 0\r\n2 1\r\n";
const QString SmallSolved =
    QStringLiteral("1 # 3\n2 2 3\n\npath: (0, 0) (1, 1) (2, 1)\nlength: 2\n");

TEST_F(Answers, SolvePrintsTheAnswerWithoutADisplayInAnyOrderOfOptions) {
    Write(QStringLiteral("small.txt"), Small);
    Write(QStringLiteral("closed.txt"), "3 1\r\n0 -1 0 \r\n0 0\r\n2 0\r\n");
    // A platform that cannot start shows that no application object of the window is made.
    const QStringList noWindow = {QStringLiteral("QT_QPA_PLATFORM=nosuch")};
    struct Case {
        QStringList arguments;
        int code;
        QString out;
    };
    const Case cases[] = {
        {{"--solve", "small.txt"}, 0, SmallSolved},
        {{"small.txt", "--solve"}, 0, SmallSolved},
        {{"--json", "small.txt", "--solve"},
         0,
         "{\n  \"width\": 3,\n  \"height\": 2,\n  \"start\": [0, 0],\n  \"end\": [2, 1],\n"
         "  \"numbers\": [\n    [1, -1, 3],\n    [2, 2, 3]\n  ],\n"
         "  \"path\": [[0, 0], [1, 1], [2, 1]],\n  \"length\": 2\n}\n"},
        {{"--solve", "closed.txt"}, 1, "1 # .\n\nNo valid path exists!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = RunProgram(c.arguments, noWindow, folder.path());
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

// After the answer, a paragraph per step in words; with --json, "steps" after "length", one
// object per step in the documented shape.
TEST_F(Answers, SolveStepsTellsEveryStepAfterTheAnswer) {
    Write(QStringLiteral("small.txt"), Small);
    const Outcome text = RunProgram({"--solve", "--steps", "small.txt"}, {}, folder.path());
    ASSERT_TRUE(text.exited);
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.err, "");
    ASSERT_TRUE(text.out.startsWith(SmallSolved + '\n')) << text.out.toStdString();
    const QStringList paragraphs =
        text.out.mid(SmallSolved.size() + 1).split(QStringLiteral("\n\n"));
    // The seeding, five cells taken, the empty queue, then the trace: its rule and two moves.
    ASSERT_EQ(paragraphs.size(), 10) << text.out.toStdString();
    EXPECT_EQ(paragraphs[0],
              "Seeding: the start (0, 0) gets 1 and is put in the queue, where it waits alone.");
    EXPECT_EQ(paragraphs[1],
              "Step 1 took (0, 0), which holds 1, from the queue. It numbered (0, 1) and (1, 1) "
              "with 2 and queued them; (1, 0) is a wall; (-1, -1), (-1, 0), (-1, 1), (0, -1) and "
              "(1, -1) lie outside the field.");
    EXPECT_EQ(paragraphs[6], "Step 6 found the queue empty: the wave is done.");
    EXPECT_EQ(paragraphs[9],
              "From (1, 1), which holds 2, the path goes to (0, 0), the only neighbour holding 1. "
              "(0, 0) holds 1: the path has reached the start.\n");

    const Outcome json =
        RunProgram({"--steps", "small.txt", "--json", "--solve"}, {}, folder.path());
    ASSERT_TRUE(json.exited);
    EXPECT_EQ(json.code, 0);
    QJsonParseError error{};
    const QJsonObject answer = QJsonDocument::fromJson(json.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out.toStdString();
    EXPECT_EQ(answer.keys(), (QStringList{"end", "height", "length", "numbers", "path", "start",
                                          "steps", "width"}));
    const QJsonArray steps = answer[QStringLiteral("steps")].toArray();
    ASSERT_EQ(steps.size(), 7);
    const QJsonObject seeding = steps.first().toObject();
    EXPECT_EQ(seeding.keys(), (QStringList{"neighbours", "number", "queued", "taken"}));
    EXPECT_TRUE(seeding[QStringLiteral("taken")].isNull());
    EXPECT_EQ(seeding[QStringLiteral("number")].toInt(), 1);
    EXPECT_EQ(seeding[QStringLiteral("queued")], answer[QStringLiteral("start")]);
    EXPECT_TRUE(seeding[QStringLiteral("neighbours")].toArray().isEmpty());
    const QJsonObject last = steps.last().toObject();
    EXPECT_EQ(last.keys(), (QStringList{"neighbours", "number", "taken"}));
    EXPECT_TRUE(last[QStringLiteral("taken")].isNull());
    EXPECT_TRUE(last[QStringLiteral("number")].isNull());
    EXPECT_TRUE(last[QStringLiteral("neighbours")].toArray().isEmpty());
    // Every step between: eight neighbours around the cell taken, in the fixed order, and a
    // number only where the step queued one, one more than the cell taken.
    const QStringList kinds{"outside", "wall", "numbered", "queued"};
    for (qsizetype k = 1; k + 1 < steps.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        const QJsonObject step = steps[k].toObject();
        EXPECT_EQ(step.keys(), (QStringList{"neighbours", "number", "taken"}));
        const QJsonArray taken = step[QStringLiteral("taken")].toArray();
        const QJsonArray neighbours = step[QStringLiteral("neighbours")].toArray();
        ASSERT_EQ(neighbours.size(), 8);
        int i = 0;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) {
                    continue;
                }
                const QJsonObject n = neighbours[i++].toObject();
                EXPECT_EQ(n[QStringLiteral("cell")].toArray(),
                          (QJsonArray{taken[0].toInt() + dx, taken[1].toInt() + dy}));
                const QString found = n[QStringLiteral("found")].toString();
                EXPECT_TRUE(kinds.contains(found)) << found.toStdString();
                if (found == QStringLiteral("queued")) {
                    EXPECT_EQ(n.keys(), (QStringList{"cell", "found", "number"}));
                    EXPECT_EQ(n[QStringLiteral("number")].toInt(),
                              step[QStringLiteral("number")].toInt() + 1);
                } else {
                    EXPECT_EQ(n.keys(), (QStringList{"cell", "found"}));
                }
            }
        }
    }

    // A refused file: no steps, nothing on standard output.
    const Outcome refused = RunProgram({"--solve", "--steps", "missing.txt"}, {}, folder.path());
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "ripplewalk: missing.txt: File not found.\n");
}

TEST_F(Answers, RefusedFilesAndPointsEndWithCodeTwoAndOpensMessage) {
    Write(QStringLiteral("letters.txt"), "3 2\r\n0 x 0 \r\n");
    Write(QStringLiteral("unset.txt"), "2 1\r\n0 0 \r\n-1 -1\r\n1 0\r\n");
    Write(QStringLiteral("old.png"), "old picture");
    struct Case {
        QStringList arguments;
        const char* err;
    };
    Write(QStringLiteral("end5.txt"), "3 1\r\n0 0 5 \r\n0 0\r\n2 0\r\n");
    // The messages name the program and the file, as command-line tools do.
    const char* const misled =
        "ripplewalk: end5.txt: (2, 0) holds 5 from the file, not a number the wave gave; the "
        "path cannot be traced through it.\n";
    const Case cases[] = {
        {{"--solve", "missing.txt"}, "ripplewalk: missing.txt: File not found.\n"},
        {{"--solve", "--json", "letters.txt"}, "ripplewalk: letters.txt: Invalid numeric input.\n"},
        {{"--solve", "unset.txt"}, "ripplewalk: unset.txt: Start and/or End points not set\n"},
        {{"--solve", "end5.txt"}, misled},
        {{"--solve", "--json", "end5.txt"}, misled},
        {{"--export", "old.png", "letters.txt"},
         "ripplewalk: letters.txt: Invalid numeric input.\n"},
        {{"--export", "old.png", "--run", "unset.txt"},
         "ripplewalk: unset.txt: Start and/or End points not set\n"},
        {{"--export", "old.png", "--step", "0", "unset.txt"},
         "ripplewalk: unset.txt: Start and/or End points not set\n"},
        // No picture of a path that is none.
        {{"--export", "old.png", "--run", "end5.txt"}, misled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = RunProgram(c.arguments, {}, folder.path());
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, QString::fromLatin1(c.err));
        EXPECT_EQ(Read(QStringLiteral("old.png")), "old picture");
    }
    EXPECT_EQ(Files(), (QStringList{"end5.txt", "letters.txt", "old.png", "unset.txt"}));
}

TEST_F(Answers, FileNamesAreTakenByTheirBytes) {
    // Not valid UTF-8, and a name that is one of Qt's options: after --, a file.
    const std::string cafe = QFile::encodeName(folder.path()).toStdString() + "/caf\xe9.txt";
    std::ofstream(cafe, std::ios::binary) << Small.toStdString();
    Write(QStringLiteral("-reverse"), Small);
    const char* scripts[] = {
        "exec \"$0\" --solve \"$(printf 'caf\\351.txt')\"",
        "exec \"$0\" --solve -- -reverse",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        const Outcome run = RunProgram({QString::fromLatin1(script)}, {}, folder.path(), true);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, SmallSolved);
    }
    // The folder's clean-up reads names as text and would miss this one.
    std::remove(cafe.c_str());
}

TEST_F(Answers, ExportWritesPngAndSvgAtTheirSizes) {
    Write(QStringLiteral("small.txt"), Small);
    struct Case {
        QStringList arguments;
        const char* out;
        QSize size;
    };
    const Case cases[] = {
        {{"--export", "plain.png", "small.txt"}, "plain.png", {637, 448}},
        {{"small.txt", "--scale", "2", "--export", "big.PNG", "--run"}, "big.PNG", {1274, 896}},
        {{"--export", "half.png", "--scale", "0.5", "--step", "2", "small.txt"},
         "half.png",
         {319, 224}},
        {{"--export", "run.Svg", "--run", "small.txt"}, "run.Svg", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = RunProgram(c.arguments, {}, folder.path());
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "");
        const QByteArray bytes = Read(QString::fromLatin1(c.out));
        if (c.size.isValid()) {
            EXPECT_EQ(QImage::fromData(bytes, "PNG").size(), c.size);
        } else {
            // A drawing: the wall, the start, the end and the path cells are shapes, and the
            // numbers text.
            EXPECT_TRUE(bytes.startsWith("<?xml")) << bytes.left(100).toStdString();
            // Each number that shows, once: not the wall's, black on black, and the path's
            // drawn over its red only.
            EXPECT_EQ(bytes.count("<text"), 6 - 1);
            EXPECT_FALSE(bytes.contains(">-1</text>"));
            EXPECT_TRUE(bytes.contains("viewBox=\"0 0 637 448\""));
            EXPECT_EQ(bytes.count("fill=\"#ff0000\""), 2);  // the path without its end
        }
    }
    // The same in a PDF, whose text a reader finds: every number once, and no wall's.
    const Outcome pdf =
        RunProgram({"--export", "run.pdf", "--run", "small.txt"}, {}, folder.path());
    ASSERT_TRUE(pdf.exited);
    EXPECT_EQ(pdf.code, 0) << pdf.err.toStdString();
    QProcess reader;
    reader.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-raw"), folder.filePath(QStringLiteral("run.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(60000));
    QStringList words = QString::fromUtf8(reader.readAllStandardOutput())
                            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    words.sort();
    EXPECT_EQ(words, (QStringList{"1", "2", "2", "3", "3"}));
}

// --classroom draws the readable look: its fills and no zeros on free cells, with the column and
// row numbers; as PNG, SVG and PDF, the PDF vector with its text as text.
TEST_F(Answers, ExportClassroomInEachFormat) {
    Write(QStringLiteral("small.txt"), Small);
    const auto exported = [&](const QStringList& arguments, const char* out) {
        const Outcome run = RunProgram(arguments, {}, folder.path());
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        return Read(QString::fromLatin1(out));
    };
    const QImage plain = QImage::fromData(
        exported({"--export", "plain.png", "--run", "small.txt"}, "plain.png"), "PNG");
    const QImage readable = QImage::fromData(
        exported({"--classroom", "--export", "big.png", "--run", "small.txt"}, "big.png"), "PNG");
    EXPECT_EQ(readable.size(), plain.size());
    const auto has = [](const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(has(plain, qRgb(0, 0, 255)));
    EXPECT_FALSE(has(readable, qRgb(0, 0, 255)));
    EXPECT_TRUE(has(readable, qRgb(0x56, 0xb4, 0xe9)));  // numbered
    EXPECT_TRUE(has(readable, qRgb(0x00, 0x72, 0xb2)));  // the start

    // The rings of the step the picture stops at, as the Classroom window draws them: the
    // seeding's on the start, then the cell taken and those it numbered, then a cell taken
    // that numbers none. A whole run and the window's look draw no rings.
    constexpr QRgb taken = qRgb(0xcc, 0x79, 0xa7);
    constexpr QRgb numbered = qRgb(0x00, 0x9e, 0x73);
    struct Rings {
        const char* step;
        bool taken;
        bool numbered;
    };
    for (const Rings& r :
         {Rings{"0", false, true}, Rings{"1", true, true}, Rings{"2", true, false}}) {
        SCOPED_TRACE(r.step);
        const QImage step = QImage::fromData(
            exported({"--export", "step.png", "--classroom", "--step", r.step, "small.txt"},
                     "step.png"),
            "PNG");
        EXPECT_EQ(has(step, taken), r.taken);
        EXPECT_EQ(has(step, numbered), r.numbered);
    }
    EXPECT_FALSE(has(readable, taken) || has(readable, numbered));
    const QImage windowStep = QImage::fromData(
        exported({"--export", "step.png", "--step", "2", "small.txt"}, "step.png"), "PNG");
    EXPECT_FALSE(has(windowStep, taken) || has(windowStep, numbered));

    // Half the field as opened: the numbers are the labels 0 to 2 and 0 to 1 only, the start's
    // and the free cells' zeros not drawn.
    const QByteArray svg =
        exported({"--export", "field.svg", "--classroom", "small.txt"}, "field.svg");
    EXPECT_TRUE(svg.startsWith("<?xml"));
    EXPECT_EQ(svg.count("<text"), 3 + 2);
    EXPECT_FALSE(svg.contains(">-1</text>"));
    const QByteArray run =
        exported({"--export", "run.svg", "--classroom", "--run", "small.txt"}, "run.svg");
    // The labels and five numbers, those on the path once, over its line.
    EXPECT_EQ(run.count("<text"), 3 + 2 + 5);

    const QByteArray pdf =
        exported({"--export", "run.PDF", "--classroom", "--run", "small.txt"}, "run.PDF");
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // Text set in an embedded font, and no picture of pixels anywhere.
    EXPECT_TRUE(pdf.contains("/FontFile"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    // One page of the picture's size in points, to the point: 637 x 448 pixels at 96 dots per
    // inch.
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(pdf));
    ASSERT_TRUE(page.hasMatch());
    EXPECT_NEAR(page.captured(1).toDouble(), 637 * 0.75, 1);
    EXPECT_NEAR(page.captured(2).toDouble(), 448 * 0.75, 1);
}

TEST_F(Answers, AFailedExportLeavesNoFileAndTheOldOneAsItWas) {
    Write(QStringLiteral("small.txt"), Small);
    Write(QStringLiteral("old.png"), "old picture");
    // A file-size limit of one block: the picture does not fit.
    const Outcome limited = RunProgram(
        {QStringLiteral("ulimit -f 1; exec \"$0\" --export old.png --scale 4 small.txt")}, {},
        folder.path(), true);
    ASSERT_TRUE(limited.exited);
    EXPECT_EQ(limited.code, 2);
    EXPECT_EQ(limited.err, "ripplewalk: cannot write 'old.png': Disk full.\n");
    EXPECT_EQ(Read(QStringLiteral("old.png")), "old picture");

    const Outcome nowhere =
        RunProgram({"--export", "nosuch/new.png", "small.txt"}, {}, folder.path());
    ASSERT_TRUE(nowhere.exited);
    EXPECT_EQ(nowhere.code, 2);
    EXPECT_EQ(nowhere.err, "ripplewalk: cannot write 'nosuch/new.png': Invalid filename.\n");
    EXPECT_EQ(Files(), (QStringList{"old.png", "small.txt"}));
}

// The same arguments write the same bytes: field files the program reads, each one solvable,
// named by difficulty, seed and number; exercise k of a series is the first of seed + k - 1.
TEST_F(Answers, GenerateWritesTheSameFieldsForTheSameArguments) {
    // The series ends on the largest seed.
    const QStringList hard = {"--difficulty", "hard", "--seed", "18446744073709551613"};
    const Outcome first =
        RunProgram(QStringList{"--generate", "a", "--count", "3"} + hard, {}, folder.path());
    ASSERT_TRUE(first.exited);
    EXPECT_EQ(first.code, 0);
    EXPECT_EQ(first.err, "");
    const QStringList names = {"hard-18446744073709551613-0001.field",
                               "hard-18446744073709551613-0002.field",
                               "hard-18446744073709551613-0003.field"};
    EXPECT_EQ(first.out, "a/" + names.join("\na/") + "\n");
    // Into a folder of its own, made as it is needed, and with the options in another order.
    const Outcome again =
        RunProgram(hard + QStringList{"--count", "3", "--generate", "b/c/"}, {}, folder.path());
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.out, "b/c/" + names.join("\nb/c/") + "\n");
    // Exercise 3 is the first of the largest seed.
    const Outcome last =
        RunProgram({"--generate", "d", "--difficulty", "hard", "--seed", "18446744073709551615"},
                   {}, folder.path());
    EXPECT_EQ(last.out, "d/hard-18446744073709551615-0001.field\n");
    EXPECT_EQ(Read("d/hard-18446744073709551615-0001.field"), Read("a/" + names[2]));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = Read("a/" + name);
        EXPECT_EQ(bytes, Read("b/c/" + name));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        EXPECT_EQ(RunProgram({"--solve", "a/" + name}, {}, folder.path()).code, 0);
    }
    EXPECT_NE(Read("a/" + names[0]), Read("a/" + names[1]));
}

// Without a seed, one is drawn from the clock and printed first; given back, it writes the
// same files. The default is one easy field.
TEST_F(Answers, GenerateWithoutASeedPrintsTheOneItDrew) {
    const Outcome drawn = RunProgram({"--generate", "."}, {}, folder.path());
    ASSERT_EQ(drawn.code, 0);
    const QStringList lines = drawn.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    ASSERT_TRUE(lines[0].startsWith("seed: "));
    const QString seed = lines[0].mid(6);
    EXPECT_EQ(lines[1], QStringLiteral("./easy-%1-0001.field").arg(seed));
    const QByteArray bytes = Read(lines[1]);
    const Outcome given = RunProgram({"--generate", "again", "--seed", seed}, {}, folder.path());
    EXPECT_EQ(given.out, QStringLiteral("again/easy-%1-0001.field\n").arg(seed));
    EXPECT_EQ(Read(QStringLiteral("again/easy-%1-0001.field").arg(seed)), bytes);
}

// The folder is made by its bytes, as the files are written: decoded as text first, a name that
// is not valid UTF-8 would make another folder.
TEST_F(Answers, GenerateMakesAFolderNamedByItsBytes) {
    const std::string cafe = QFile::encodeName(folder.path()).toStdString() + "/caf\xe9";
    const Outcome run =
        RunProgram({QStringLiteral("exec \"$0\" --generate \"$(printf 'caf\\351')/sub\" --seed 1")},
                   {}, folder.path(), true);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    const std::string file = cafe + "/sub/easy-1-0001.field";
    std::ifstream written(file, std::ios::binary);
    EXPECT_TRUE(written.good()) << "no " << file;
    // The folder's clean-up reads names as text and would miss these.
    std::remove(file.c_str());
    std::remove((cafe + "/sub").c_str());
    std::remove(cafe.c_str());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{});
}

TEST_F(Answers, GenerateIntoAFolderThatCannotBeMadeEndsWithTwo) {
    Write(QStringLiteral("small.txt"), Small);
    const Outcome run =
        RunProgram({"--generate", "small.txt/sub", "--seed", "1"}, {}, folder.path());
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "ripplewalk: small.txt/sub: cannot make the folder.\n");
    EXPECT_EQ(Files(), QStringList{"small.txt"});
}

TEST_F(Answers, ExportWithRunAndNoPathWritesThePictureAndEndsWithOne) {
    Write(QStringLiteral("closed.txt"), "3 1\r\n0 -1 0 \r\n0 0\r\n2 0\r\n");
    const Outcome run =
        RunProgram({"--export", "closed.png", "--run", "closed.txt"}, {}, folder.path());
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "ripplewalk: closed.txt: No valid path exists!\n");
    EXPECT_EQ(QImage::fromData(Read(QStringLiteral("closed.png")), "PNG").size(), QSize(637, 448));
}

TEST_F(Answers, AnAnswerThatCannotBeWrittenEndsWithCodeTwo) {
    Write(QStringLiteral("small.txt"), Small);
    // A full disk takes nothing, however little is written.
    for (const char* options : {"--solve", "--solve --json"}) {
        SCOPED_TRACE(options);
        const Outcome run =
            RunProgram({QStringLiteral("exec \"$0\" %1 small.txt > /dev/full").arg(options)}, {},
                       folder.path(), true);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err, "ripplewalk: cannot write to standard output: Disk full.\n");
    }
#if !defined(__SANITIZE_ADDRESS__)
    // Memory for the program and a picture at scale 1, but not for one of 5096 x 3584 pixels:
    // the picture cannot be made, and no file is written. The first limit of address space
    // under which the small picture is drawn leaves far less than the large one needs. (The
    // sanitizers need more address space than any of these.)
    const auto exportUnder = [this](int kilobytes, const char* scale) {
        return RunProgram({QStringLiteral("ulimit -v %1; exec \"$0\" --export big.png --scale "
                                          "%2 small.txt")
                               .arg(kilobytes)
                               .arg(QString::fromLatin1(scale))},
                          {}, folder.path(), true);
    };
    int limit = 0;
    for (const int kilobytes : {100000, 150000, 200000}) {
        if (exportUnder(kilobytes, "1").code == 0) {
            limit = kilobytes;
            break;
        }
    }
    ASSERT_NE(limit, 0) << "the program does not start under 200 MB of address space";
    QFile::remove(folder.filePath(QStringLiteral("big.png")));
    const Outcome starved = exportUnder(limit, "8");
    ASSERT_TRUE(starved.exited);
    EXPECT_EQ(starved.code, 2);
    EXPECT_EQ(starved.err, "ripplewalk: cannot write 'big.png': the picture could not be made.\n");
    EXPECT_EQ(Files(), (QStringList{"small.txt"}));
#endif
}

TEST_F(Answers, TheAnswersWithoutAWindowPrintOnlyTheirOwnMessages) {
    Write(QStringLiteral("small.txt"), Small);
    // No runtime folder, as in a cron job: Qt would warn about it.
    const Outcome solved = RunProgram({"--solve", "small.txt"}, {"XDG_RUNTIME_DIR"}, folder.path());
    ASSERT_TRUE(solved.exited);
    EXPECT_EQ(solved.code, 0);
    EXPECT_EQ(solved.err, "");
    const Outcome drawn = RunProgram({"--export", "run.png", "--run", "small.txt"},
                                     {"XDG_RUNTIME_DIR"}, folder.path());
    ASSERT_TRUE(drawn.exited);
    EXPECT_EQ(drawn.code, 0);
    EXPECT_EQ(drawn.err, "");
    EXPECT_FALSE(Read(QStringLiteral("run.png")).isEmpty());
    // A platform asked for that has no display: the picture is not drawn, with the exit code
    // of an answer that could not be given.
    const Outcome noDisplay =
        RunProgram({"--export", "x.png", "-platform", "xcb", "small.txt"}, {}, folder.path());
    ASSERT_TRUE(noDisplay.exited);
    EXPECT_EQ(noDisplay.code, 2);
    EXPECT_EQ(noDisplay.err.count('\n'), 1) << noDisplay.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.png"))));
}

TEST_F(Answers, EveryScaleDrawsTheWholeField) {
    // The end in the bottom right corner, the start in the top left.
    Write(QStringLiteral("corners.txt"),
          "4 3\r\n0 0 0 0 \r\n0 0 0 0 \r\n0 0 0 0 \r\n0 0\r\n3 2\r\n");
    // Where the end's yellow lies in the picture, as a part of its width and height.
    const auto endBox = [](const QImage& picture) {
        QRect box;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) == qRgb(255, 255, 0)) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return QRectF(box.x() / double(picture.width()), box.y() / double(picture.height()),
                      box.width() / double(picture.width()),
                      box.height() / double(picture.height()));
    };
    QRectF whole;
    for (const char* scale : {"1", "0.5", "0.7", "1.5", "3"}) {
        SCOPED_TRACE(scale);
        const Outcome run =
            RunProgram({"--export", "c.png", "--scale", scale, "corners.txt"}, {}, folder.path());
        ASSERT_TRUE(run.exited);
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QImage picture = QImage::fromData(Read(QStringLiteral("c.png")), "PNG");
        ASSERT_EQ(picture.size(),
                  (QSizeF(637, 448) * QString::fromLatin1(scale).toDouble()).toSize());
        const QRectF box = endBox(picture.convertToFormat(QImage::Format_RGB32));
        ASSERT_FALSE(box.isEmpty());
        if (whole.isNull()) {
            whole = box;
            // The corner cell lies in the bottom right quarter.
            EXPECT_GT(box.left(), 0.5);
            EXPECT_GT(box.top(), 0.5);
            continue;
        }
        // The same place in the picture, within a pixel or two at the smallest scale.
        EXPECT_NEAR(box.left(), whole.left(), 0.01);
        EXPECT_NEAR(box.top(), whole.top(), 0.01);
        EXPECT_NEAR(box.right(), whole.right(), 0.01);
        EXPECT_NEAR(box.bottom(), whole.bottom(), 0.01);
    }
}

// The language: the session's (LANGUAGE first, as Qt reads it) or --language's; English
// byte for byte under a C locale, where English comes first, and where none is translated.
TEST_F(Answers, EachLanguageSpeaksWhereAskedAndEnglishElsewhere) {
    Write(QStringLiteral("small.txt"), Small);
    const QStringList help{"--help"};
    const QStringList solve{"--solve", "small.txt"};
    const Outcome englishHelp = RunProgram(help);
    const Outcome englishSolve = RunProgram(solve, {}, folder.path());
    ASSERT_EQ(englishSolve.out, SmallSolved);
    for (const QStringList& english :
         {QStringList{"LC_ALL", "LANG=C"}, QStringList{"LANGUAGE=en:de"},
          QStringList{"LANGUAGE=pt"}, QStringList{"LC_ALL=C", "LANGUAGE=de"},
          QStringList{"LANGUAGE=zh_TW"}}) {
        SCOPED_TRACE(english.join(' ').toStdString());
        EXPECT_EQ(RunProgram(help, english).out, englishHelp.out);
        EXPECT_EQ(RunProgram(solve, english, folder.path()).out, SmallSolved);
    }
    for (const char* language : {"de", "es", "fr", "ru", "zh_CN"}) {
        SCOPED_TRACE(language);
        const QString code = QString::fromLatin1(language);
        const Outcome chosen = RunProgram(QStringList{"--language", code} + help);
        ASSERT_EQ(chosen.code, 0);
        EXPECT_NE(chosen.out, englishHelp.out);
        // The session's language, by its own name or with a region, says the same.
        EXPECT_EQ(RunProgram(help, {"LC_ALL", "LANGUAGE=" + code}).out, chosen.out);
        EXPECT_EQ(RunProgram(help, {"LC_ALL", "LANG=" + code + ".UTF-8"}).out, chosen.out);
        // The answer's numbers and cells are the same; only its words differ.
        const Outcome solved =
            RunProgram(QStringList{"--language", code} + solve, {}, folder.path());
        ASSERT_EQ(solved.code, 0);
        EXPECT_NE(solved.out, SmallSolved);
        EXPECT_TRUE(solved.out.startsWith(QStringLiteral("1 # 3\n2 2 3\n\n")));
        EXPECT_TRUE(solved.out.contains(QStringLiteral("(0, 0) (1, 1) (2, 1)")));
        // A refusal, translated, in the locale's encoding.
        const Outcome refused = RunProgram({"--language", code, "--count", "3"});
        EXPECT_EQ(refused.code, 2);
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("ripplewalk: --count ")));
        EXPECT_FALSE(refused.err.contains(QStringLiteral("goes with")));
        EXPECT_FALSE(refused.err.contains(QChar::ReplacementCharacter));
    }
    // An argument quoted among translated words reads as it was typed.
    for (const char* language : {"en", "ru"}) {
        const Outcome quoted =
            RunProgram({"--language", language, "--generate", "d", "--difficulty", "schwör"});
        EXPECT_EQ(quoted.code, 2);
        EXPECT_TRUE(quoted.err.contains(QStringLiteral("schwör"))) << quoted.err.toStdString();
    }
    const Outcome unknown = RunProgram({"--language", "xx"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral(
        "ripplewalk: --language takes one of de, en, es, fr, ru, zh_CN, not 'xx'.")));
}

// The text of each page of a PDF as pdftotext reads it, every run of blanks made one.
QStringList PdfPages(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << path.toStdString();
        return {};
    }
    // Every page ends with a form feed.
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    pages.removeLast();
    for (QString& page : pages) {
        page = page.simplified();
    }
    return pages;
}

// The digits of the numbers that stand alone on a page, the field's labels and numbers among
// them, in order: pdftotext runs the numbers of neighbouring cells together where the digits
// are large and the gaps small.
QString Digits(const QString& page) {
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    QString digits;
    for (const QString& word : page.split(QLatin1Char(' '))) {
        if (number.match(word).hasMatch()) {
            digits += word;
        }
    }
    std::sort(digits.begin(), digits.end());
    return digits;
}

QString Digits(const std::vector<int>& numbers) {
    QString digits;
    for (const int n : numbers) {
        digits += QString::number(n);
    }
    std::sort(digits.begin(), digits.end());
    return digits;
}

// A page's words with its numbers apart, as Digits gives them.
QString WordsAndDigits(const QString& page) {
    static const QRegularExpression number(QStringLiteral("(^| )[0-9]+(?= |$)"));
    return QString(page).remove(number) + QStringLiteral(" | ") + Digits(page);
}

QSizeF PdfPageSize(const QByteArray& pdf) {
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(pdf));
    return page.hasMatch() ? QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble())
                           : QSizeF();
}

// The k-th task page and the k-th answer page hold the field --generate writes for the same
// series, and the answer --solve gives for it: the path, its length, the cells in the order
// the wave takes them from the queue and every wave number; the task page's field holds none.
TEST_F(Answers, WorksheetHasTheTaskPagesThenTheAnswerPagesOfTheGeneratedFields) {
    const QStringList series = {"--count", "3", "--difficulty", "medium", "--seed", "41"};
    const Outcome sheet =
        RunProgram(QStringList{"--worksheet", "w.pdf"} + series, {}, folder.path());
    ASSERT_TRUE(sheet.exited);
    EXPECT_EQ(sheet.code, 0);
    EXPECT_EQ(sheet.out, "");
    EXPECT_EQ(sheet.err, "");
    ASSERT_EQ(RunProgram(QStringList{"--generate", "g"} + series, {}, folder.path()).code, 0);
    const QStringList pages = PdfPages(folder.filePath(QStringLiteral("w.pdf")));
    ASSERT_EQ(pages.size(), 6);
    const auto cell = [](const QJsonValue& c) {
        return QStringLiteral("(%1, %2)").arg(c[0].toInt()).arg(c[1].toInt());
    };
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const int seed = 40 + k;
        const Outcome solved = RunProgram(
            {"--solve", "--json", "--steps", QStringLiteral("g/medium-41-000%1.field").arg(k)}, {},
            folder.path());
        ASSERT_EQ(solved.code, 0) << solved.err.toStdString();
        const QJsonObject answer = QJsonDocument::fromJson(solved.out.toUtf8()).object();
        std::vector<int> labels;
        for (const char* side : {"width", "height"}) {
            for (int i = 0; i < answer[QLatin1String(side)].toInt(); ++i) {
                labels.push_back(i);
            }
        }
        ASSERT_GE(labels.size(), 16U);

        const QString& task = pages[k - 1];
        EXPECT_TRUE(task.startsWith(QStringLiteral("Wave algorithm worksheet Exercise %1 "
                                                   "Difficulty: Medium · Seed: %2 Name: ")
                                        .arg(k)
                                        .arg(seed)))
            << task.toStdString();
        for (const QString& words :
             {QStringLiteral("S marks the start %1, E the end %2.")
                  .arg(cell(answer["start"]), cell(answer["end"])),
              QStringLiteral("write its wave number in every cell the wave reaches"),
              QStringLiteral("List the first ten cells in the order they leave the queue"),
              QStringLiteral("Draw a shortest path from the end back to the start.")}) {
            EXPECT_TRUE(task.contains(words)) << words.toStdString();
        }
        // The labels, the exercise and its seed; not one wave number in the field.
        std::vector<int> shown = labels;
        shown.insert(shown.end(), {k, seed});
        EXPECT_EQ(Digits(task), Digits(shown));

        const QString& key = pages[3 + k - 1];
        EXPECT_TRUE(key.startsWith(
            QStringLiteral("Wave algorithm worksheet Answers to exercise %1 Difficulty: Medium · "
                           "Seed: %2 ")
                .arg(k)
                .arg(seed)))
            << key.toStdString();
        QStringList taken;
        const QJsonArray steps = answer["steps"].toArray();
        // Step 0 seeds the wave; each step after it takes a cell, until the queue is empty.
        for (int i = 1; i < steps.size() && taken.size() < 10; ++i) {
            if (steps[i]["taken"].isArray()) {
                taken << QStringLiteral("%1. %2").arg(i).arg(cell(steps[i]["taken"]));
            }
        }
        ASSERT_EQ(taken.size(), 10);
        QStringList path;
        for (const QJsonValue c : answer["path"].toArray()) {
            path << cell(c);
        }
        const int length = answer["length"].toInt();
        EXPECT_TRUE(key.contains(QStringLiteral("The first ten cells taken from the queue: %1 "
                                                "The path the program traces, from the start "
                                                "to the end: %2 Length: %3")
                                     .arg(taken.join(' '), path.join(' '))
                                     .arg(length)))
            << key.toStdString();
        shown = labels;
        shown.insert(shown.end(), {k, seed, length});
        for (const QJsonValue row : answer["numbers"].toArray()) {
            for (const QJsonValue n : row.toArray()) {
                if (n.toInt() > 0) {
                    shown.push_back(n.toInt());
                }
            }
        }
        EXPECT_EQ(Digits(key), Digits(shown));
    }
}

// The rules' answers on two fields small enough to number by hand: an open corner, and a start
// whose only way out is a diagonal between two walls. Every rule answers in the same text and
// JSON, and tells its steps in its own words.
const QByteArray Corner = "2 2\r\n0 0 \r\n-1 0 \r\n0 0\r\n1 1\r\n";
const QByteArray Squeeze = "3 2\r\n0 -1 0 \r\n-1 0 0 \r\n0 0\r\n2 1\r\n";

TEST_F(Answers, SolveAnswersByTheRuleAskedFor) {
    Write(QStringLiteral("corner.txt"), Corner);
    Write(QStringLiteral("squeeze.txt"), Squeeze);
    const QString seeding = QStringLiteral(
        "Seeding: the start (0, 0) gets 1 and is put in the queue, where it waits alone.\n\n");
    const QString reached = QStringLiteral(
        "From (1, 0), which holds 2, the path goes to (0, 0), the only neighbour holding 1. "
        "(0, 0) holds 1: the path has reached the start.\n");
    const QString traced = QStringLiteral(
        "The path is traced from the end back to the start, each time to a neighbour holding "
        "one less.\n\n");
    struct Case {
        QStringList arguments;
        int code;
        QString out;
    };
    const Case cases[] = {
        {{"--solve", "--rule", "8", "corner.txt"},
         0,
         "1 2\n# 2\n\npath: (0, 0) (1, 1)\nlength: 1\n"},
        // By the sides only, round the wall: one step more.
        {{"--solve", "--rule", "4", "corner.txt"},
         0,
         "1 2\n# 3\n\npath: (0, 0) (1, 0) (1, 1)\nlength: 2\n"},
        {{"--rule=4", "--json", "--solve", "corner.txt"},
         0,
         "{\n  \"width\": 2,\n  \"height\": 2,\n  \"start\": [0, 0],\n  \"end\": [1, 1],\n"
         "  \"numbers\": [\n    [1, 2],\n    [-1, 3]\n  ],\n"
         "  \"path\": [[0, 0], [1, 0], [1, 1]],\n  \"length\": 2\n}\n"},
        // Four neighbours a step, left, up, down, right.
        {{"--solve", "--steps", "--rule", "4", "corner.txt"},
         0,
         "1 2\n# 3\n\npath: (0, 0) (1, 0) (1, 1)\nlength: 2\n\n" + seeding +
             "Step 1 took (0, 0), which holds 1, from the queue. It numbered (1, 0) with 2 and "
             "queued it; (0, 1) is a wall; (-1, 0) and (0, -1) lie outside the field.\n\n"
             "Step 2 took (1, 0), which holds 2, from the queue. It numbered (1, 1) with 3 and "
             "queued it; (0, 0) already holds 1; (1, -1) and (2, 0) lie outside the field.\n\n"
             "Step 3 took (1, 1), which holds 3, from the queue. It numbered no cell; (0, 1) is "
             "a wall; (1, 0) already holds 2; (1, 2) and (2, 1) lie outside the field.\n\n"
             "Step 4 found the queue empty: the wave is done.\n\n" +
             traced +
             "From (1, 1), which holds 3, the path goes to (1, 0), the only neighbour holding "
             "2.\n\n" +
             reached},
        // The same numbers as 8, the neighbours told clockwise from the one above.
        {{"--solve", "--steps", "--rule", "8-clockwise", "corner.txt"},
         0,
         "1 2\n# 2\n\npath: (0, 0) (1, 1)\nlength: 1\n\n" + seeding +
             "Step 1 took (0, 0), which holds 1, from the queue. It numbered (1, 0) and (1, 1) "
             "with 2 and queued them; (0, 1) is a wall; (0, -1), (1, -1), (-1, 1), (-1, 0) and "
             "(-1, -1) lie outside the field.\n\n"
             "Step 2 took (1, 0), which holds 2, from the queue. It numbered no cell; (1, 1) "
             "already holds 2; (0, 1) is a wall; (0, 0) already holds 1; (1, -1), (2, -1), "
             "(2, 0), (2, 1) and (0, -1) lie outside the field.\n\n"
             "Step 3 took (1, 1), which holds 2, from the queue. It numbered no cell; (1, 0) "
             "already holds 2; (0, 1) is a wall; (0, 0) already holds 1; (2, 0), (2, 1), (2, 2), "
             "(1, 2) and (0, 2) lie outside the field.\n\n"
             "Step 4 found the queue empty: the wave is done.\n\n" +
             traced +
             "From (1, 1), which holds 2, the path goes to (0, 0), the only neighbour holding 1. "
             "(0, 0) holds 1: the path has reached the start.\n"},
        // Newest first: the same numbers here, the steps in another order, and a word on
        // the stack's numbers before the trace.
        {{"--solve", "--steps", "--rule", "stack", "corner.txt"},
         0,
         "1 2\n# 2\n\npath: (0, 0) (1, 1)\nlength: 1\n\n" + seeding +
             "Step 1 took the newest cell (0, 0), which holds 1, from the queue. It numbered "
             "(1, 0) and (1, 1) with 2 and queued them; (0, 1) is a wall; (-1, -1), (-1, 0), "
             "(-1, 1), (0, -1) and (1, -1) lie outside the field.\n\n"
             "Step 2 took the newest cell (1, 1), which holds 2, from the queue. It numbered no "
             "cell; (0, 0) already holds 1; (0, 1) is a wall; (1, 0) already holds 2; (0, 2), "
             "(1, 2), (2, 0), (2, 1) and (2, 2) lie outside the field.\n\n"
             "Step 3 took the newest cell (1, 0), which holds 2, from the queue. It numbered no "
             "cell; (0, 0) already holds 1; (0, 1) is a wall; (1, 1) already holds 2; (0, -1), "
             "(1, -1), (2, -1), (2, 0) and (2, 1) lie outside the field.\n\n"
             "Step 4 found the queue empty: the wave is done.\n\n"
             "The path is traced from the end back to the start, each time to a neighbour "
             "holding one less. The stack's numbers are not distances, so this path need not be "
             "a shortest one.\n\n"
             "From (1, 1), which holds 2, the path goes to (0, 0), the only neighbour holding 1. "
             "(0, 0) holds 1: the path has reached the start.\n"},
        // Both ends seeded; the start's first step meets the end, the end's step finishes
        // that level, and the run stops with (1, 0) still waiting.
        {{"--solve", "--steps", "--rule", "bidirectional", "corner.txt"},
         0,
         "1 2\n# 1\n\npath: (0, 0) (1, 1)\nlength: 1\n\n"
         "Seeding: the start (0, 0) and the end (1, 1) get 1 and are put in the queue, where "
         "they wait, the start first.\n\n"
         "Step 1 took (0, 0), which holds 1 counted from the start, from the queue. It numbered "
         "(1, 0) with 2 and queued it; (0, 1) is a wall; (1, 1) holds 1 from the other wave: the "
         "waves meet here; (-1, -1), (-1, 0), (-1, 1), (0, -1) and (1, -1) lie outside the "
         "field. The waves have met: the run takes the other waiting cells that hold 1, then "
         "stops at the shortest meeting.\n\n"
         "Step 2 took (1, 1), which holds 1 counted from the end, from the queue. It numbered no "
         "cell; (0, 0) holds 1 from the other wave: the waves meet here; (0, 1) is a wall; "
         "(1, 0) holds 2 from the other wave: the waves meet here; (0, 2), (1, 2), (2, 0), "
         "(2, 1) and (2, 2) lie outside the field.\n\n"
         "Step 3: the waves have met and every cell of the level they met in has been taken: "
         "the run is done, with cells still waiting.\n\n"
         "The waves met between the start (0, 0) and the end (1, 1), which are neighbours: the "
         "path is these two cells.\n"},
        {{"--solve", "--json", "--steps", "--rule", "bidirectional", "corner.txt"},
         0,
         "{\n  \"width\": 2,\n  \"height\": 2,\n  \"start\": [0, 0],\n  \"end\": [1, 1],\n"
         "  \"numbers\": [\n    [1, 2],\n    [-1, 1]\n  ],\n"
         "  \"path\": [[0, 0], [1, 1]],\n  \"length\": 1,\n  \"steps\": [\n"
         "    {\"taken\": null, \"number\": 1, \"queued\": [0, 0], \"alsoQueued\": [1, 1], "
         "\"neighbours\": []},\n"
         "    {\"taken\": [0, 0], \"number\": 1, \"met\": true, \"neighbours\": [{\"cell\": "
         "[-1, -1], \"found\": \"outside\"}, {\"cell\": [-1, 0], \"found\": \"outside\"}, "
         "{\"cell\": [-1, 1], \"found\": \"outside\"}, {\"cell\": [0, -1], \"found\": "
         "\"outside\"}, {\"cell\": [0, 1], \"found\": \"wall\"}, {\"cell\": [1, -1], "
         "\"found\": \"outside\"}, {\"cell\": [1, 0], \"found\": \"queued\", \"number\": 2}, "
         "{\"cell\": [1, 1], \"found\": \"numbered\", \"otherWave\": true}]},\n"
         "    {\"taken\": [1, 1], \"number\": 1, \"fromEnd\": true, \"neighbours\": "
         "[{\"cell\": [0, 0], \"found\": \"numbered\", \"otherWave\": true}, {\"cell\": "
         "[0, 1], \"found\": \"wall\"}, {\"cell\": [0, 2], \"found\": \"outside\"}, "
         "{\"cell\": [1, 0], \"found\": \"numbered\", \"otherWave\": true}, {\"cell\": "
         "[1, 2], \"found\": \"outside\"}, {\"cell\": [2, 0], \"found\": \"outside\"}, "
         "{\"cell\": [2, 1], \"found\": \"outside\"}, {\"cell\": [2, 2], \"found\": "
         "\"outside\"}]},\n"
         "    {\"taken\": null, \"number\": null, \"neighbours\": []}\n  ]\n}\n"},
        {{"--solve", "--rule", "bidirectional", "squeeze.txt"},
         0,
         "1 # 2\n# 2 1\n\npath: (0, 0) (1, 1) (2, 1)\nlength: 2\n"},
        {{"--solve", "--rule", "8", "squeeze.txt"},
         0,
         "1 # 3\n# 2 3\n\npath: (0, 0) (1, 1) (2, 1)\nlength: 2\n"},
        {{"--solve", "--rule", "8-no-squeeze", "squeeze.txt"},
         1,
         "1 # .\n# . .\n\nNo valid path exists!\n"},
        // The free diagonal neighbour is said to be refused, not numbered.
        {{"--solve", "--steps", "--rule", "8-no-squeeze", "squeeze.txt"},
         1,
         "1 # .\n# . .\n\nNo valid path exists!\n\n" + seeding +
             "Step 1 took (0, 0), which holds 1, from the queue. It numbered no cell; (0, 1) is "
             "a wall; (1, 0) is a wall; (1, 1) is free, but the diagonal step to it passes "
             "between two walls, which this rule forbids; (-1, -1), (-1, 0), (-1, 1), (0, -1) "
             "and (1, -1) lie outside the field.\n\n"
             "Step 2 found the queue empty: the wave is done.\n\n"
             "The path: the end (2, 1) holds no wave number, so there is no path.\n"},
        {{"--solve", "--json", "--steps", "--rule", "8-no-squeeze", "squeeze.txt"},
         1,
         "{\n  \"width\": 3,\n  \"height\": 2,\n  \"start\": [0, 0],\n  \"end\": [2, 1],\n"
         "  \"numbers\": [\n    [1, -1, 0],\n    [-1, 0, 0]\n  ],\n"
         "  \"path\": null,\n  \"length\": null,\n  \"steps\": [\n"
         "    {\"taken\": null, \"number\": 1, \"queued\": [0, 0], \"neighbours\": []},\n"
         "    {\"taken\": [0, 0], \"number\": 1, \"neighbours\": [{\"cell\": [-1, -1], \"found\": "
         "\"outside\"}, {\"cell\": [-1, 0], \"found\": \"outside\"}, {\"cell\": [-1, 1], "
         "\"found\": \"outside\"}, {\"cell\": [0, -1], \"found\": \"outside\"}, {\"cell\": "
         "[0, 1], \"found\": \"wall\"}, {\"cell\": [1, -1], \"found\": \"outside\"}, {\"cell\": "
         "[1, 0], \"found\": \"wall\"}, {\"cell\": [1, 1], \"found\": \"refused\"}]},\n"
         "    {\"taken\": null, \"number\": null, \"neighbours\": []}\n  ]\n}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = RunProgram(c.arguments, {}, folder.path());
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

// --rule 8 is the program's own rule: every answer, picture and series is byte for byte the
// one given without --rule, on every example.
TEST_F(Answers, RuleEightIsThePrograms) {
    const QDir examples(QStringLiteral(RIPPLEWALK_EXAMPLES));
    const QStringList fields = examples.entryList({"*.field"}, QDir::Files, QDir::Name);
    ASSERT_GE(fields.size(), 5);
    const QStringList eight = {"--rule", "8"};
    for (const QString& name : fields) {
        const QString file = examples.filePath(name);
        for (const QStringList& task :
             {QStringList{"--solve"}, QStringList{"--solve", "--json"},
              QStringList{"--solve", "--steps"}, QStringList{"--solve", "--json", "--steps"}}) {
            SCOPED_TRACE((name + " " + task.join(' ')).toStdString());
            const Outcome plain = RunProgram(task + QStringList{file});
            const Outcome ruled = RunProgram(task + eight + QStringList{file});
            EXPECT_EQ(ruled.code, plain.code);
            EXPECT_EQ(ruled.outBytes, plain.outBytes);
            EXPECT_EQ(ruled.errBytes, plain.errBytes);
            EXPECT_FALSE(plain.outBytes.isEmpty());
        }
        for (const QStringList& picture :
             {QStringList{"--run"}, QStringList{"--step", "4", "--classroom"}}) {
            SCOPED_TRACE((name + " " + picture.join(' ')).toStdString());
            const Outcome plain =
                RunProgram(QStringList{"--export", "a.svg", file} + picture, {}, folder.path());
            const Outcome ruled = RunProgram(
                QStringList{"--export", "b.svg", file} + picture + eight, {}, folder.path());
            EXPECT_EQ(ruled.code, plain.code);
            EXPECT_EQ(Read(QStringLiteral("b.svg")), Read(QStringLiteral("a.svg")));
        }
    }
    for (const char* difficulty : {"easy", "medium", "hard"}) {
        SCOPED_TRACE(difficulty);
        const QStringList series = {"--count", "4", "--seed", "42", "--difficulty", difficulty};
        const Outcome plain =
            RunProgram(QStringList{"--generate", "a"} + series, {}, folder.path());
        const Outcome ruled =
            RunProgram(QStringList{"--generate", "b"} + eight + series, {}, folder.path());
        EXPECT_EQ(plain.code, 0);
        EXPECT_EQ(ruled.out, QString(plain.out).replace(QLatin1String("a/"), QLatin1String("b/")));
        for (const QString& written : QDir(folder.filePath("a")).entryList(QDir::Files)) {
            EXPECT_EQ(Read("b/" + written), Read("a/" + written)) << written.toStdString();
        }
    }
    const QStringList sheet = {"--count", "2", "--seed", "9", "--difficulty", "medium"};
    ASSERT_EQ(RunProgram(QStringList{"--worksheet", "a.pdf"} + sheet, {}, folder.path()).code, 0);
    ASSERT_EQ(
        RunProgram(QStringList{"--worksheet", "b.pdf"} + sheet + eight, {}, folder.path()).code, 0);
    const QStringList pages = PdfPages(folder.filePath(QStringLiteral("a.pdf")));
    EXPECT_EQ(pages.size(), 4);
    EXPECT_EQ(PdfPages(folder.filePath(QStringLiteral("b.pdf"))), pages);
    EXPECT_FALSE(pages.join(' ').contains(QLatin1String("Rule")));
}

// --export draws the rule's run: its numbers and path, and no path where the rule finds none.
TEST_F(Answers, ExportDrawsTheRulesRun) {
    Write(QStringLiteral("corner.txt"), Corner);
    Write(QStringLiteral("squeeze.txt"), Squeeze);
    ASSERT_EQ(RunProgram({"--export", "8.svg", "--run", "corner.txt"}, {}, folder.path()).code, 0);
    ASSERT_EQ(
        RunProgram({"--export", "4.svg", "--run", "--rule", "4", "corner.txt"}, {}, folder.path())
            .code,
        0);
    const QByteArray eight = Read(QStringLiteral("8.svg"));
    const QByteArray four = Read(QStringLiteral("4.svg"));
    // The path's cells after its start in red: (1, 1) by 8; (1, 0) and (1, 1) by 4, whose end
    // holds 3.
    EXPECT_EQ(eight.count("fill=\"#ff0000\""), 1);
    EXPECT_EQ(four.count("fill=\"#ff0000\""), 2);
    EXPECT_FALSE(eight.contains(">3</text>"));
    EXPECT_TRUE(four.contains(">3</text>"));

    // Stepped, the same steps of another rule: after the start's step, 8 has numbered the end.
    ASSERT_EQ(
        RunProgram({"--export", "8s.svg", "--step", "1", "squeeze.txt"}, {}, folder.path()).code,
        0);
    ASSERT_EQ(
        RunProgram({"--export", "ns.svg", "--step", "1", "--rule", "8-no-squeeze", "squeeze.txt"},
                   {}, folder.path())
            .code,
        0);
    EXPECT_TRUE(Read(QStringLiteral("8s.svg")).contains(">2</text>"));
    EXPECT_FALSE(Read(QStringLiteral("ns.svg")).contains(">2</text>"));

    // No path by the rule: the picture is written, and the answer ends with 1.
    const Outcome closed = RunProgram(
        {"--export", "n.png", "--run", "--rule", "8-no-squeeze", "squeeze.txt"}, {}, folder.path());
    ASSERT_TRUE(closed.exited);
    EXPECT_EQ(closed.code, 1);
    EXPECT_EQ(closed.err, "ripplewalk: squeeze.txt: No valid path exists!\n");
    EXPECT_FALSE(QImage::fromData(Read(QStringLiteral("n.png")), "PNG").isNull());
}

// --generate measures its exercises by the rule it is given: each one's end lies as far from
// the start as the profile asks by that rule's path, and the files say the rule in their names.
TEST_F(Answers, GenerateMeasuresTheExercisesByTheRule) {
    for (const char* rule : {"4", "bidirectional", "stack"}) {
        SCOPED_TRACE(rule);
        const QString folder = QStringLiteral("g-%1").arg(QLatin1String(rule));
        const Outcome run =
            RunProgram({"--generate", folder, "--rule", rule, "--count", "10", "--seed", "1"}, {},
                       this->folder.path());
        ASSERT_TRUE(run.exited);
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QStringList names = run.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(names.size(), 10);
        for (int k = 1; k <= 10; ++k) {
            const QString& name = names[k - 1];
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(name, QStringLiteral("%1/easy-%2-1-%3.field")
                                .arg(folder, QLatin1String(rule))
                                .arg(k, 4, 10, QLatin1Char('0')));
            const Outcome solved =
                RunProgram({"--solve", "--json", "--rule", rule, name}, {}, this->folder.path());
            ASSERT_EQ(solved.code, 0);
            const QJsonObject answer = QJsonDocument::fromJson(solved.out.toUtf8()).object();
            const int longer = std::max(answer["width"].toInt(), answer["height"].toInt());
            // Easy: from half the longer side to the longer side.
            EXPECT_GE(answer["length"].toInt(), (longer + 1) / 2);
            EXPECT_LE(answer["length"].toInt(), longer);
        }
    }
}

// The worksheet's exercises are the rule's: the fields --generate writes by it, their answers
// --solve gives by it, and the rule said on every page.
TEST_F(Answers, WorksheetSetsAndAnswersTheExercisesByTheRule) {
    const QStringList series = {"--count", "2", "--difficulty", "medium", "--seed", "41"};
    for (const char* rule : {"4", "stack"}) {
        SCOPED_TRACE(rule);
        const QStringList ruled = {"--rule", rule};
        ASSERT_EQ(
            RunProgram(QStringList{"--worksheet", "w.pdf"} + ruled + series, {}, folder.path())
                .code,
            0);
        ASSERT_EQ(
            RunProgram(QStringList{"--generate", "g"} + ruled + series, {}, folder.path()).code, 0);
        const QStringList pages = PdfPages(folder.filePath(QStringLiteral("w.pdf")));
        ASSERT_EQ(pages.size(), 4);
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(k);
            const Outcome solved = RunProgram(
                {"--solve", "--json", "--rule", rule,
                 QStringLiteral("g/medium-%1-41-000%2.field").arg(QLatin1String(rule)).arg(k)},
                {}, folder.path());
            ASSERT_EQ(solved.code, 0) << solved.err.toStdString();
            const QJsonObject answer = QJsonDocument::fromJson(solved.out.toUtf8()).object();
            QStringList path;
            for (const QJsonValue c : answer["path"].toArray()) {
                path << QStringLiteral("(%1, %2)").arg(c[0].toInt()).arg(c[1].toInt());
            }
            const QString line = QStringLiteral("Difficulty: Medium · Seed: %1 · Rule: %2 ")
                                     .arg(40 + k)
                                     .arg(QLatin1String(rule));
            EXPECT_TRUE(pages[k - 1].contains(line)) << pages[k - 1].toStdString();
            EXPECT_TRUE(pages[1 + k].contains(line)) << pages[1 + k].toStdString();
            EXPECT_TRUE(pages[1 + k].contains(
                QStringLiteral("The path the program traces, from the start to the end: %1 "
                               "Length: %2")
                    .arg(path.join(' '))
                    .arg(answer["length"].toInt())))
                << pages[1 + k].toStdString();
        }
        const QString& task = pages[0];
        if (QLatin1String(rule) == QLatin1String("4")) {
            EXPECT_TRUE(task.contains("Rule 4: the four side neighbours: left, up, down, right"));
            EXPECT_TRUE(task.contains("Draw a shortest path from the end back to the start."));
        } else {
            // The stack's path is the trace's, which need not be a shortest one.
            EXPECT_TRUE(task.contains(
                "Rule stack: the queue used as a stack; its numbers are not distances"));
            EXPECT_TRUE(
                task.contains("Draw a path from the end back to the start, each step to "
                              "a neighbour holding one less."));
        }
    }
}

// The same series gives the same pages on either paper and under any title; another seed
// gives other exercises.
TEST_F(Answers, WorksheetGivesTheSameExercisesForTheSameSeries) {
    const QStringList series = {"--count", "2", "--seed", "5"};
    ASSERT_EQ(RunProgram(QStringList{"--worksheet", "a.pdf"} + series, {}, folder.path()).code, 0);
    ASSERT_EQ(RunProgram(series + QStringList{"--paper", "letter", "--title", "Class 7b",
                                              "--worksheet", "b.pdf"},
                         {}, folder.path())
                  .code,
              0);
    ASSERT_EQ(RunProgram({"--worksheet", "c.pdf", "--seed", "6"}, {}, folder.path()).code, 0);
    const QStringList a = PdfPages(folder.filePath(QStringLiteral("a.pdf")));
    const QStringList b = PdfPages(folder.filePath(QStringLiteral("b.pdf")));
    const QStringList c = PdfPages(folder.filePath(QStringLiteral("c.pdf")));
    ASSERT_EQ(a.size(), 4);
    ASSERT_EQ(b.size(), 4);
    ASSERT_EQ(c.size(), 2);
    for (int i = 0; i < 4; ++i) {
        QString retitled = a[i];
        retitled.replace(QLatin1String("Wave algorithm worksheet"), QLatin1String("Class 7b"));
        EXPECT_EQ(WordsAndDigits(b[i]), WordsAndDigits(retitled));
    }
    // One exercise, the first of seed 6: the second of seed 5 with another number and seed.
    EXPECT_TRUE(c[0].contains("Exercise 1 Difficulty: Easy · Seed: 6 "));
    const auto field = [](const QString& task) {
        return WordsAndDigits(task.section(QLatin1String("Name: "), 1));
    };
    EXPECT_EQ(field(c[0]), field(a[1]));
    EXPECT_NE(field(c[0]), field(a[0]));
    // A4 and letter, in points.
    const QSizeF a4 = PdfPageSize(Read(QStringLiteral("a.pdf")));
    EXPECT_NEAR(a4.width(), 595.3, 0.5);
    EXPECT_NEAR(a4.height(), 841.9, 0.5);
    EXPECT_EQ(PdfPageSize(Read(QStringLiteral("b.pdf"))), QSizeF(612, 792));
}

// Without a seed, one is drawn from the clock and printed once the worksheet is written;
// given back, it makes the same worksheet.
TEST_F(Answers, WorksheetWithoutASeedPrintsTheOneItDrew) {
    const Outcome drawn = RunProgram({"--worksheet", "a.pdf"}, {}, folder.path());
    ASSERT_EQ(drawn.code, 0) << drawn.err.toStdString();
    ASSERT_TRUE(drawn.out.startsWith("seed: ") && drawn.out.endsWith('\n'));
    const QString seed = drawn.out.mid(6).trimmed();
    const Outcome given = RunProgram({"--worksheet", "b.pdf", "--seed", seed}, {}, folder.path());
    EXPECT_EQ(given.out, "");
    const QStringList a = PdfPages(folder.filePath(QStringLiteral("a.pdf")));
    ASSERT_EQ(a.size(), 2);
    EXPECT_TRUE(a[0].contains("Seed: " + seed + " "));
    EXPECT_EQ(PdfPages(folder.filePath(QStringLiteral("b.pdf"))), a);
}

TEST_F(Answers, AWorksheetThatCannotBeWrittenLeavesNoFileAndTheOldOneAsItWas) {
    Write(QStringLiteral("old.pdf"), "old worksheet");
    const Outcome limited = RunProgram(
        {QStringLiteral("ulimit -f 1; exec \"$0\" --worksheet old.pdf --seed 1 --count 3")}, {},
        folder.path(), true);
    ASSERT_TRUE(limited.exited);
    EXPECT_EQ(limited.code, 2);
    EXPECT_EQ(limited.out, "");
    EXPECT_EQ(limited.err, "ripplewalk: cannot write 'old.pdf': Disk full.\n");
    EXPECT_EQ(Read(QStringLiteral("old.pdf")), "old worksheet");

    const Outcome nowhere = RunProgram({"--worksheet", "nosuch/w.pdf"}, {}, folder.path());
    ASSERT_TRUE(nowhere.exited);
    EXPECT_EQ(nowhere.code, 2);
    EXPECT_EQ(nowhere.out, "");
    EXPECT_EQ(nowhere.err, "ripplewalk: cannot write 'nosuch/w.pdf': Invalid filename.\n");
    EXPECT_EQ(Files(), QStringList{"old.pdf"});
}

// --title with two dashes is the worksheet's; -title with one stays X11's window title, which
// any command accepts, --worksheet too.
TEST_F(Answers, TitleWithOneDashIsStillQtsOwn) {
    Write(QStringLiteral("small.txt"), Small);
    const Outcome run = RunProgram({"--solve", "small.txt", "-title", "T"}, {}, folder.path());
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, SmallSolved);

    const Outcome sheet =
        RunProgram({"--worksheet", "a.pdf", "--seed", "1", "-title", "X11"}, {}, folder.path());
    ASSERT_TRUE(sheet.exited);
    EXPECT_EQ(sheet.code, 0) << sheet.err.toStdString();
    const QStringList pages = PdfPages(folder.filePath(QStringLiteral("a.pdf")));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].startsWith("Wave algorithm worksheet Exercise 1 "))
        << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains("X11"));
}

// The words of each page of a PDF with the bottom of each, in points from the page's top, and
// the page's height, as pdftotext -bbox gives them.
struct PdfWord {
    QString text;
    double bottom = 0;
};
struct PdfPage {
    double height = 0;
    std::vector<PdfWord> words;
};

std::vector<PdfPage> PdfWordBoxes(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << path.toStdString();
        return {};
    }
    static const QRegularExpression page(
        QStringLiteral("<page width=\"[0-9.]+\" height=\"([0-9.]+)\">"));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfPage> pages;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
        if (const QRegularExpressionMatch m = page.match(line); m.hasMatch()) {
            pages.push_back({m.captured(1).toDouble(), {}});
        } else if (const QRegularExpressionMatch w = word.match(line);
                   w.hasMatch() && !pages.empty()) {
            pages.back().words.push_back({w.captured(2), w.captured(1).toDouble()});
        }
    }
    return pages;
}

// However long the title, every page keeps its heading, its field and its tasks within the
// margins: the title takes two lines at most, smaller or cut short with an ellipsis.
TEST_F(Answers, ALongTitleLeavesEveryPageItsFieldAndTasks) {
    const auto repeated = [](int times) {
        QStringList words;
        for (int i = 0; i < times; ++i) {
            words << QStringLiteral("Wellenalgorithmus");
        }
        return words.join(' ');
    };
    struct Case {
        QString title;
        bool cut;
    };
    const Case cases[] = {{repeated(40), true},
                          {repeated(300), true},
                          {QString(3000, 'W'), true},
                          {"Klasse 7b", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.size());
        const Outcome run = RunProgram(
            {"--worksheet", "t.pdf", "--seed", "3", "--difficulty", "hard", "--title", c.title}, {},
            folder.path());
        ASSERT_TRUE(run.exited);
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QString pdf = folder.filePath(QStringLiteral("t.pdf"));
        const QStringList pages = PdfPages(pdf);
        ASSERT_EQ(pages.size(), 2);
        const QString start = c.title.left(c.title.indexOf(' ') < 0 ? 20 : c.title.indexOf(' '));
        for (const QString& page : pages) {
            EXPECT_TRUE(page.startsWith(start)) << page.left(200).toStdString();
            EXPECT_EQ(page.contains(QChar(0x2026)), c.cut) << page.left(200).toStdString();
        }
        for (const char* words :
             {"Exercise 1 Difficulty: Hard · Seed: 3 Name:", "Tasks", "1. Run the wave",
              "3. Draw a shortest path from the end back to the start."}) {
            EXPECT_TRUE(pages[0].contains(QString::fromUtf8(words))) << words;
        }
        for (const char* words : {"Answers to exercise 1 Difficulty: Hard · Seed: 3",
                                  "The first ten cells taken from the queue:", "Length:"}) {
            EXPECT_TRUE(pages[1].contains(QString::fromUtf8(words))) << words;
        }
        // Nothing below the bottom margin of 51 points; the field's labels count 0 up, so a
        // field shrunk out of sight would leave too few of them.
        for (const PdfPage& page : PdfWordBoxes(pdf)) {
            ASSERT_FALSE(page.words.empty());
            double lowest = 0;
            for (const PdfWord& w : page.words) {
                lowest = std::max(lowest, w.bottom);
            }
            EXPECT_LE(lowest, page.height - 51 + 1);
        }
        EXPECT_TRUE(pages[0].contains(" 0 1 2 3 4 5 6 7 8 9 10 11 "));
    }
}

// A platform that loads but cannot start (eglfs without a graphics device, minimalegl without
// an EGL display) ends every command with one line and the command's code, not with Qt's abort.
TEST_F(Answers, APlatformThatCannotStartIsSaidInOneLine) {
    Write(QStringLiteral("small.txt"), Small);
    // eglfs looks for the graphics device this names, which is not there.
    Write(QStringLiteral("kms.json"), R"({"device": "/nonexistent/dri/card0"})");
    const QStringList eglfs = {"QT_QPA_EGLFS_INTEGRATION=eglfs_kms",
                               "QT_QPA_EGLFS_KMS_CONFIG=" + folder.filePath("kms.json")};
    struct Case {
        QStringList arguments;
        QStringList environment;
        int code;
        const char* platform;
    };
    const Case cases[] = {
        {{"--export", "x.png", "-platform", "eglfs", "small.txt"}, eglfs, 2, "eglfs"},
        {{"--worksheet", "w.pdf", "--seed", "1", "-platform", "eglfs"}, eglfs, 2, "eglfs"},
        {{"-platform", "eglfs", "small.txt"}, eglfs, 1, "eglfs"},
        {{"small.txt"}, eglfs + QStringList{"QT_QPA_PLATFORM=eglfs"}, 1, "eglfs"},
        {{"--export", "x.png", "-platform", "minimalegl", "small.txt"}, {}, 2, "minimalegl"},
        {{"--worksheet", "w.pdf", "-platform", "minimalegl"}, {}, 2, "minimalegl"},
        {{}, {"QT_QPA_PLATFORM=minimalegl"}, 1, "minimalegl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.environment.join(' ') + ' ' + c.arguments.join(' ')).toStdString());
        const Outcome run = RunProgram(c.arguments, c.environment, folder.path());
        ASSERT_TRUE(run.exited) << "ended by a signal";
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.startsWith(
            QStringLiteral("ripplewalk: cannot open the window: Qt's platform \"%1\" could not "
                           "start: ")
                .arg(QLatin1String(c.platform))))
            << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
    EXPECT_EQ(Files(), (QStringList{"kms.json", "small.txt"}));
}

// Under a locale whose character set is not UTF-8 the program prints that set's bytes, and reads
// its arguments in it: the refusal quotes the argument as typed, the worksheet's title reads as
// given. The locales are made for the test, since a system need not have them.
TEST_F(Answers, TheLocalesCharacterSetIsSpokenAndRead) {
    QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    struct Case {
        const char* source;
        const char* codeSet;
        const char* language;
        QString word;  // quoted in a refusal
    };
    const Case cases[] = {{"de_DE", "ISO-8859-1", "de", "schwör für"},
                          {"ru_RU", "KOI8-R", "ru", "шёлк"}};
    // The set's bytes for UTF-8 text, by the iconv program rather than the program's own.
    const auto encode = [](const QByteArray& utf8, const char* codeSet) {
        QProcess iconv;
        iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                              QStringLiteral("-t"), QString::fromLatin1(codeSet)});
        iconv.write(utf8);
        iconv.closeWriteChannel();
        EXPECT_TRUE(iconv.waitForFinished(10000));
        EXPECT_EQ(iconv.exitCode(), 0) << utf8.toStdString();
        return iconv.readAllStandardOutput();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codeSet);
        const QString locale =
            QStringLiteral("%1.%2").arg(QLatin1String(c.source), QLatin1String(c.codeSet));
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QLatin1String(c.source), QStringLiteral("-f"),
                         QLatin1String(c.codeSet), locales.filePath(locale)});
        if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0) {
            GTEST_SKIP() << "localedef cannot make " << locale.toStdString()
                         << " (the Debian package locales has its sources): "
                         << localedef.readAllStandardError().toStdString();
        }
        const QStringList environment = {"LOCPATH=" + locales.path(), "LC_ALL=" + locale};
        // The word in the set's bytes, put on the command line by the shell.
        const QByteArray word = encode(c.word.toUtf8(), c.codeSet);
        QString octal;
        for (const char byte : word) {
            octal += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8,
                                                QLatin1Char('0'));
        }
        const Outcome utf8 =
            RunProgram({"--language", c.language, "--generate", "d", "--difficulty", c.word});
        ASSERT_EQ(utf8.code, 2);
        const Outcome local = RunProgram(
            {QStringLiteral(
                 "exec \"$0\" --language %1 --generate d --difficulty \"$(printf '%2')\"")
                 .arg(QLatin1String(c.language), octal)},
            environment, folder.path(), true);
        ASSERT_TRUE(local.exited);
        EXPECT_EQ(local.code, 2);
        EXPECT_EQ(local.errBytes, encode(utf8.errBytes, c.codeSet));

        if (QLatin1String(c.codeSet) == QLatin1String("ISO-8859-1")) {
            const Outcome sheet =
                RunProgram({QStringLiteral("exec \"$0\" --worksheet t.pdf --seed 1 --title "
                                           "\"$(printf '\\334bung f\\374r Sch\\374ler')\"")},
                           environment, folder.path(), true);
            ASSERT_EQ(sheet.code, 0) << sheet.err.toStdString();
            const QStringList pages = PdfPages(folder.filePath(QStringLiteral("t.pdf")));
            ASSERT_FALSE(pages.isEmpty());
            EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Übung für Schüler ")))
                << pages[0].toStdString();
        }
    }
}

}  // namespace
