/*
 * Runs the built program as a separate process and checks its `--compare` command from outside, by
 * exit code, error text and the file left behind. The fixture writes small field files into a
 * temporary folder, and each test passes one of them with a picture path to the helper that starts
 * the program. One test covers refusals, the other the pictures written. Nothing is shared with
 * the program in memory, so a fault there shows up only through these results.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "exitcodes.h"

namespace {

struct Ran {
    int code = -1;
    QString err;
};

// The program as a user runs it for a slide: no display, English.
Ran Compare(const QStringList& arguments) {
    // Starts from the caller's environment and takes out what could supply a display or a Qt
    // platform, so the result does not depend on the desktop the tests run on. LANGUAGE goes too,
    // as it can outrank LC_ALL when a translation is chosen.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"}) {
        variables.remove(QString::fromLatin1(name));
    }
    // Static, so every run shares one folder, which is removed when the test process ends.
    static const QTemporaryDir runtime;
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    variables.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(RIPPLEWALK_PROGRAM), arguments);
    EXPECT_TRUE(program.waitForFinished(60000));
    // A crash becomes -1, so it cannot pass for an exit code a test expects.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

class CompareCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The end is walled in: no rule finds a path.
        field = Write("walled.field", "3 3\r\n0 0 0 \r\n0 -1 -1 \r\n0 -1 0 \r\n0 0\r\n2 2\r\n");
        // Size, values row by row, start, end: 4 columns by 3 rows with one wall at (1, 1), from
        // (0, 0) to (3, 2).
        open = Write("open.field", "4 3\r\n0 0 0 0 \r\n0 -1 0 0 \r\n0 0 0 0 \r\n0 0\r\n3 2\r\n");
        // The start, (-1, -1), lies outside the field.
        unset = Write("unset.field", "2 2\r\n0 0 \r\n0 0 \r\n-1 -1\r\n1 1\r\n");
    }
    // The file closes on return, which flushes the text before a program is started to read it.
    QString Write(const char* name, const char* text) const {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
    // Only builds the path and creates nothing, so a test can check that the program left no file
    // there.
    QString Out(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
    QString field, open, unset;
};

// Every refusal ends with 2, says why, and leaves no file.
TEST_F(CompareCommand, RefusesWhatItCannotDraw) {
    const QString names = QStringLiteral("8, 4, 8-no-squeeze, 8-clockwise, bidirectional, stack");
    struct Case {
        QStringList arguments;
        QString said;
    };
    const std::vector<Case> cases{
        {{"--rules", "8,5"}, "--rules takes names from " + names + ", not '5'."},
        {{"--rules", "8,Four"}, "--rules takes names from " + names + ", not 'Four'."},
        {{"--rules", "8"}, "--rules names two to four rules separated by commas, not '8'."},
        {{"--rules", "8,4,4,4,4"},
         "--rules names two to four rules separated by commas, not '8,4,4,4,4'."},
        {{}, "--compare needs --rules."},
        {{"--rules", "8,4", "--run", "--step", "3"}, "--run and --step cannot be used together."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        const QString out = Out("refused.png");
        const Ran ran = Compare(QStringList{"--compare", out} + c.arguments + QStringList{open});
        EXPECT_EQ(ran.code, RefusedExit);
        EXPECT_TRUE(ran.err.contains(c.said)) << ran.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    // A picture it cannot write, and a run without its points.
    const Ran text = Compare({"--compare", Out("slide.txt"), "--rules", "8,4", open});
    EXPECT_EQ(text.code, RefusedExit);
    EXPECT_TRUE(text.err.contains("--compare writes a .png, an .svg or a .pdf file"))
        << text.err.toStdString();
    const Ran points = Compare({"--compare", Out("unset.png"), "--rules", "8,4", "--run", unset});
    EXPECT_EQ(points.code, RefusedExit);
    EXPECT_FALSE(QFile::exists(Out("unset.png")));
}

// Each format is written, as its writer makes it; a field without a path is drawn too.
TEST_F(CompareCommand, WritesEachFormat) {
    struct Case {
        const char* name;
        QStringList arguments;
        QByteArray starts;
    };
    const std::vector<Case> cases{
        {"slide.png", {"--rules", "8,4", "--run", open}, QByteArray("\x89PNG", 4)},
        {"slide.svg", {"--rules", "8,4,stack", "--step", "2", open}, "<?xml"},
        {"slide.pdf", {"--rules", "8,bidirectional,8-clockwise,4", field}, "%PDF"},
        {"walled.png", {"--rules", "4,8", "--run", field}, QByteArray("\x89PNG", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = Out(c.name);
        const Ran ran = Compare(QStringList{"--compare", out} + c.arguments);
        // The walled field must give SolvedExit as well: here the code tells that the picture was
        // drawn, not that a path exists.
        EXPECT_EQ(ran.code, SolvedExit) << ran.err.toStdString();
        EXPECT_EQ(ran.err, QString());
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Reads just as many bytes as the signature has, 5 for "<?xml"; a shorter file compares
        // unequal.
        EXPECT_TRUE(file.read(c.starts.size()) == c.starts);
    }
    // At the slide's size, scaled.
    const QString scaled = Out("scaled.png");
    EXPECT_EQ(Compare({"--compare", scaled, "--rules", "8,4", "--scale", "0.5", open}).code,
              SolvedExit);
    // Half of 1920 by 1080. An image that cannot be loaded has size 0 by 0 and fails here too.
    EXPECT_EQ(QImage(scaled).size(), QSize(960, 540));
}

}  // namespace
