#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "appinfo.h"
#include "commandline.h"

namespace {

const QString Program = QStringLiteral(RIPPLEWALK_PROGRAM);
const QString Usage = QStringLiteral("Usage: ") + Program + QStringLiteral(" [options] [FILE]");

struct Outcome {
    bool exited = false;  // of itself, not killed by a signal
    int code = -1;
    QString out, err;
};

// Runs the program where no window can open: no X or Wayland display and no platform chosen,
// so that creating the application object would end it with an error.
Outcome RunProgram(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(Program, arguments);
    // Only a hang gets this far; it fails the test instead of blocking it.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit, program.exitCode(),
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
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
        EXPECT_EQ(run.out.section('\n', 0, 0), Usage);
        for (const char* line : {"-h, --help", "-v, --version", "FILE"}) {
            EXPECT_TRUE(run.out.contains(QString::fromLatin1(line))) << line;
        }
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
        const char* problem;
    };
    const Case cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"-x", "a.txt"}, "Unknown option 'x'."},
        {{"--help", "--bogus"}, "Unknown option 'bogus'."},
        {{"a.txt", "b.txt"}, "Only one FILE can be opened; 2 were given: 'a.txt', 'b.txt'."},
        // Qt's option takes its value, which is not a third file.
        {{"-platform", "offscreen", "a.txt", "b.txt"},
         "Only one FILE can be opened; 2 were given: 'a.txt', 'b.txt'."},
        {{"a.txt", "-platform"}, "Missing value after '-platform'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = RunProgram(c.arguments);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, CommandLineRefused);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, QStringLiteral("ripplewalk: %1\n%2\n").arg(c.problem, Usage));
    }
}

TEST(CommandLine, QtsOwnOptionsReachTheApplicationObject) {
    // A platform that does not exist: Qt itself refuses it when the window system starts.
    const Outcome run = RunProgram({"-platform", "nosuch", "a.txt"});
    EXPECT_FALSE(run.exited && (run.code == 0 || run.code == CommandLineRefused));
    EXPECT_TRUE(run.err.contains("\"nosuch\"")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("Usage:"));
}

}  // namespace
