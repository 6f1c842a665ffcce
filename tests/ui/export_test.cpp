#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "field.h"
#include "fieldview.h"
#include "formfixture.h"

// The picture `ripplewalk --export` writes, made by the program in a process of its own that
// chooses the offscreen platform, against what this window shows for the same state. Run on
// X (the xcb platform), and at a pixel ratio of 2, this checks that fonts, hinting and colours
// agree between the two platforms.
namespace {

struct ExportCase {
    const char* name;
    QStringList options;  // of --export
    std::string actions;  // in the window, after opening the file (see FormTest::Perform)
    bool toTheEnd;        // then ticks until the wave completes, and Hilight Path
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

// Walls, numbers of one and two digits, the start and the end, and a path through it all.
const std::vector<std::string> Maze = {
    "12 8",
    "0 0 0 0 0 0 0 0 0 0 0 0 ",
    "0 0 -1 -1 -1 -1 0 0 0 0 0 0 ",
    "0 0 -1 0 0 0 0 0 0 -1 0 0 ",
    "0 0 -1 0 -1 -1 -1 -1 0 -1 0 0 ",
    "0 0 0 0 -1 0 0 0 0 -1 0 0 ",
    "0 0 0 0 -1 0 -1 -1 -1 -1 0 0 ",
    "0 0 0 0 -1 0 0 0 0 0 0 0 ",
    "0 0 0 0 0 0 0 0 0 0 0 0 ",
    "1 2",
    "11 7",
};

class ExportPicture : public FormTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportPicture, IsWhatTheWindowShows) {
    const ExportCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString field = folder.filePath(QStringLiteral("maze.txt"));
    std::ofstream(field.toStdString(), std::ios::binary) << Lines(Maze);

    form->runHandler([&] { form->OpenFieldFile(field); });
    ASSERT_TRUE(dialogs->messages.empty());
    Perform(c.actions);
    if (c.toTheEnd) {
        while (!WaveDone) {
            Tick();
        }
        Perform("H");
        ASSERT_TRUE(PathShown);
    }
    // No keyboard cursor and no hover outline: the picture has neither. (A control disabled
    // under the focus hands it to the field view.)
    form->btnToggleEditMode->setFocus();
    Show();
    ASSERT_FALSE(form->daFieldBox->hasFocus());

    // At the window's own pixel ratio, so that a screen of ratio 2 is matched by --scale 2.
    const qreal ratio = form->devicePixelRatioF();
    const QString out = folder.filePath(QStringLiteral("field.png"));
    QProcess program;
    program.start(QStringLiteral(RIPPLEWALK_PROGRAM),
                  QStringList{QStringLiteral("--export"), out} + c.options +
                      QStringList{QStringLiteral("--scale"), QString::number(ratio), field});
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    const QImage exported(out);
    ASSERT_EQ(exported.size(), QSize(637, 448) * ratio);
    // The window has just been shown: its first paint reaches the screen once the server
    // has exposed it.
    EXPECT_EQ(SettledDifference(exported.convertToFormat(QImage::Format_RGB32)), "");
}

INSTANTIATE_TEST_SUITE_P(
    States, ExportPicture,
    ::testing::Values(ExportCase{"AsOpened", {}, "", false},
                      ExportCase{"AfterThreeSteps",
                                 {QStringLiteral("--step"), QStringLiteral("3")},
                                 "ENNNN",
                                 false},
                      ExportCase{"RunWithItsPath", {QStringLiteral("--run")}, "EP", true}),
    [](const ::testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

}  // namespace
