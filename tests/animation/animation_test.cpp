extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "animation.h"
#include "fieldcolours.h"
#include "readablelook.h"

// Lets failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Kind = AnimationFrame::Kind;
using Frames = AnimateOptions::Frames;

const QString Program = QStringLiteral(RIPPLEWALK_PROGRAM);
const QString Maze = QStringLiteral(RIPPLEWALK_EXAMPLES_DIR "/maze.field");
const QString Usage = QStringLiteral(
    "\nUsage: ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] "
    "[--delay MS] [--scale F] [--classroom] FILE\n");

// Start (0, 0), end (2, 1), a wall between them. Its steps: the seeding; (0, 0) taken, which
// numbers two cells 2; the two taken, the second numbering two cells 3; those two taken; the
// queue found empty.
const QByteArray Small = "3 2\r\n0 -1 0 \r\n0 0 0 \r\n0 0\r\n2 1\r\n";
const RunShape SmallShape{{0, 1, 2, 2, 3, 3, 0}, true};

struct Outcome {
    int code = -1;
    QString err;
};

Outcome RunProgram(const QStringList& arguments, const QString& folder, bool shell = false) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        variables.remove(QString::fromLatin1(name));
    }
    variables.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    variables.remove(QStringLiteral("LANGUAGE"));
    QProcess program;
    program.setProcessEnvironment(variables);
    program.setWorkingDirectory(folder);
    if (shell) {
        program.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"), arguments.front(), Program});
    } else {
        program.start(Program, arguments);
    }
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

// Each frame of a GIF as a player shows it, each area drawn over the frames before, with the
// time it stays up.
struct Played {
    std::vector<QImage> frames;
    std::vector<int> delays;
    int loops = 0;
};

Played PlayGif(const QString& name) {
    Played played;
    QImageReader reader(name, "gif");
    played.loops = reader.loopCount();
    while (reader.canRead()) {
        QImage frame = reader.read();
        if (frame.isNull()) {
            break;
        }
        played.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
        // The delay of the frame just read.
        played.delays.push_back(reader.nextImageDelay());
    }
    return played;
}

// Each frame of the video's first stream, as RGB, with its time in milliseconds.
struct Decoded {
    std::vector<QImage> frames;
    std::vector<int64_t> times;
    int width = 0, height = 0;
    AVPixelFormat format = AV_PIX_FMT_NONE;
    AVCodecID codec = AV_CODEC_ID_NONE;
};

Decoded DecodeVideo(const QString& name) {
    Decoded decoded;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, QFile::encodeName(name).constData(), nullptr, nullptr) < 0) {
        return decoded;
    }
    avformat_find_stream_info(input, nullptr);
    const int index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        avformat_close_input(&input);
        return decoded;
    }
    const AVStream* stream = input->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, stream->codecpar);
    avcodec_open2(context, codec, nullptr);
    decoded.width = context->width;
    decoded.height = context->height;
    decoded.format = context->pix_fmt;
    decoded.codec = context->codec_id;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    const auto receive = [&] {
        while (avcodec_receive_frame(context, frame) == 0) {
            QImage image(frame->width, frame->height, QImage::Format_RGB32);
            scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), frame->width,
                                          frame->height, AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr,
                                          nullptr, nullptr);
            const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
            sws_setColorspaceDetails(scaler, bt709, 0, bt709, 1, 0, 1 << 16, 1 << 16);
            uint8_t* target[] = {image.bits()};
            const int stride[] = {static_cast<int>(image.bytesPerLine())};
            sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, target, stride);
            decoded.frames.push_back(image);
            decoded.times.push_back(
                av_rescale_q(frame->best_effort_timestamp, stream->time_base, AVRational{1, 1000}));
        }
    };
    while (av_read_frame(input, packet) >= 0) {
        if (packet->stream_index == index) {
            avcodec_send_packet(context, packet);
            receive();
        }
        av_packet_unref(packet);
    }
    avcodec_send_packet(context, nullptr);
    receive();
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&input);
    return decoded;
}

int PdfPages(const QString& name) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {name});
    info.waitForFinished();
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromLatin1(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The largest mean difference, per colour channel, of any 8 x 8 block of `a` from the same block of
// `b`, over the part they share: a cell drawn differently shows as a block far off, while the
// video's compression only blurs edges a little.
double WorstBlock(const QImage& a, const QImage& b) {
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    double worst = 0;
    for (int by = 0; by + 8 <= height; by += 8) {
        for (int bx = 0; bx + 8 <= width; bx += 8) {
            int sum = 0;
            for (int y = by; y < by + 8; ++y) {
                for (int x = bx; x < bx + 8; ++x) {
                    const QRgb p = a.pixel(x, y);
                    const QRgb q = b.pixel(x, y);
                    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                           std::abs(qBlue(p) - qBlue(q));
                }
            }
            worst = std::max(worst, sum / (64.0 * 3.0));
        }
    }
    return worst;
}

// "" when the GIF's frame shows the picture within its colour table: the colours of `look`
// exactly, any other colour at most a little off (a table holds 256, and a picture with more
// numbers on more fills has more shades at their edges); else the first pixel that does not.
std::string WithinPalette(const QImage& frame, const QImage& picture,
                          const std::vector<QRgb>& look) {
    if (frame.size() != picture.size()) {
        return "another size";
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y);
            const QRgb got = frame.pixel(x, y);
            const int off =
                std::max({std::abs(qRed(want) - qRed(got)), std::abs(qGreen(want) - qGreen(got)),
                          std::abs(qBlue(want) - qBlue(got))});
            const bool exact = std::find(look.begin(), look.end(), want) != look.end();
            if (exact ? off != 0 : off > 24) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ") off by " +
                       std::to_string(off);
            }
        }
    }
    return "";
}

class Animate : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("small.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Small);
    }
    QString Path(const QString& name) const { return folder.filePath(name); }
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
    // The picture --export draws with `options` of `field`.
    QImage Exported(const QStringList& options, const QString& field) {
        const QString out = Path(QStringLiteral("exported.png"));
        EXPECT_EQ(
            RunProgram(QStringList{"--export", out} + options + QStringList{field}, folder.path())
                .code,
            0);
        QImage image(out);
        QFile::remove(out);
        return image.convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir folder;
};

void PrintFrames(const std::vector<AnimationFrame>& frames, std::ostream* os) {
    for (const AnimationFrame& f : frames) {
        *os << (f.kind == Kind::Opened ? "opened"
                : f.kind == Kind::Path ? "path"
                                       : "step ")
            << (f.kind == Kind::Step ? std::to_string(f.step) : "") << '/' << f.delay << ' ';
    }
}

}  // namespace

TEST(ChooseFrames, StepsWaveNumbersAndStretches) {
    const auto options = [](Frames frames, std::optional<int64_t> from, std::optional<int64_t> to) {
        AnimateOptions o;
        o.frames = frames;
        o.from = from;
        o.to = to;
        o.delay = 100;
        return o;
    };
    const auto steps = [](const std::vector<int64_t>& entries, bool opened, bool path) {
        std::vector<AnimationFrame> frames;
        if (opened) {
            frames.push_back({Kind::Opened, 0, 100});
        }
        for (const int64_t k : entries) {
            frames.push_back({Kind::Step, k, 100});
        }
        if (path) {
            frames.push_back({Kind::Path, 0, 100});
        }
        frames.front().delay = 400;
        frames.back().delay = 400;
        return frames;
    };
    const RunShape noPath{{0, 1, 2, 2, 3, 3, 0}, false};
    struct Case {
        const char* name;
        RunShape run;
        AnimateOptions options;
        std::vector<AnimationFrame> frames;
    };
    const Case cases[] = {
        {"every step", SmallShape, options(Frames::Step, {}, {}),
         steps({0, 1, 2, 3, 4, 5, 6}, true, true)},
        {"no path", noPath, options(Frames::Step, {}, {}),
         steps({0, 1, 2, 3, 4, 5, 6}, true, false)},
        // The seeding, then the last step of each number; the empty queue closes the last.
        {"wave numbers", SmallShape, options(Frames::Wave, {}, {}),
         steps({0, 1, 3, 6}, true, true)},
        {"a stretch", SmallShape, options(Frames::Step, 2, 4), steps({2, 3, 4}, false, false)},
        {"to the end", SmallShape, options(Frames::Step, 5, {}), steps({5, 6}, false, true)},
        {"past the end", SmallShape, options(Frames::Step, 9, 12), steps({6}, false, true)},
        {"one step", SmallShape, options(Frames::Step, 3, 3), steps({3}, false, false)},
        {"wave stretch keeps its ends", SmallShape, options(Frames::Wave, 2, 5),
         steps({2, 3, 5}, false, false)},
        {"up to", SmallShape, options(Frames::Step, {}, 1), steps({0, 1}, true, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<AnimationFrame> frames = ChooseFrames(c.run, c.options);
        EXPECT_EQ(frames, c.frames) << [&] {
            std::ostringstream os;
            PrintFrames(frames, &os);
            return os.str();
        }();
    }
}

// Every format has a frame for the field as opened, one per entry of --solve --json --steps'
// steps and one for the path; wave frames and a stretch have fewer.
TEST_F(Animate, EachFormatHoldsTheFramesAsked) {
    struct Case {
        QStringList options;
        int frames;
    };
    const Case cases[] = {
        {{}, 9},
        {{"--frames", "wave"}, 6},
        {{"--from", "2", "--to", "4"}, 3},
        {{"--from", "5", "--frames", "wave"}, 3},
    };
    for (const Case& c : cases) {
        for (const QString& ending :
             {QStringLiteral("gif"), QStringLiteral("mp4"), QStringLiteral("pdf")}) {
            SCOPED_TRACE((c.options.join(' ') + ' ' + ending).toStdString());
            const QString out = Path(QStringLiteral("run.") + ending);
            const Outcome run =
                RunProgram(QStringList{"--animate", out} + c.options + QStringList{"small.txt"},
                           folder.path());
            EXPECT_EQ(run.code, 0);
            EXPECT_EQ(run.err, "");
            if (ending == QLatin1String("gif")) {
                const Played played = PlayGif(out);
                EXPECT_EQ(static_cast<int>(played.frames.size()), c.frames);
                // Played again and again.
                EXPECT_EQ(played.loops, -1);
            } else if (ending == QLatin1String("mp4")) {
                const Decoded video = DecodeVideo(out);
                EXPECT_EQ(static_cast<int>(video.frames.size()), c.frames);
                EXPECT_EQ(video.codec, AV_CODEC_ID_H264);
                EXPECT_EQ(video.format, AV_PIX_FMT_YUV420P);
                EXPECT_EQ(video.width % 2, 0);
                EXPECT_EQ(video.height % 2, 0);
            } else {
                EXPECT_EQ(PdfPages(out), c.frames);
            }
            QFile::remove(out);
        }
    }
}

// A frame for step k is --export --step k's picture: exactly in the GIF, whose colour tables
// hold every colour of it, within the compression's blur in the video; the first is the field
// as opened, the last the path as --export --run draws it. Each stays up for its delay, the
// first and the last four times as long.
TEST_F(Animate, FramesAreTheExportedPicturesForTheirTimes) {
    const std::vector<int> chosen = {0, 1, 2, 50, 150, 300};
    for (const bool classroom : {false, true}) {
        SCOPED_TRACE(classroom ? "classroom" : "window");
        const QStringList look = classroom ? QStringList{"--classroom"} : QStringList{};
        std::vector<QImage> expected{Exported(look, Maze)};
        for (const int k : chosen) {
            expected.push_back(Exported(look + QStringList{"--step", QString::number(k)}, Maze));
        }
        expected.push_back(Exported(look + QStringList{"--run"}, Maze));

        const QString gif = Path(QStringLiteral("maze.gif"));
        const QString mp4 = Path(QStringLiteral("maze.mp4"));
        for (const QString& out : {gif, mp4}) {
            ASSERT_EQ(RunProgram(QStringList{"--animate", out, "--delay", "100"} + look +
                                     QStringList{Maze},
                                 folder.path())
                          .code,
                      0);
        }
        const Played played = PlayGif(gif);
        const Decoded video = DecodeVideo(mp4);
        // The seeding, 299 steps that took a cell and the one that found the queue empty.
        ASSERT_EQ(played.frames.size(), 1U + 301U + 1U);
        ASSERT_EQ(video.frames.size(), played.frames.size());
        const auto frameOf = [&](std::size_t i) {
            return i == 0 ? 0 : i + 1 < expected.size() ? chosen[i - 1] + 1 : 302;
        };
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const std::size_t f = frameOf(i);
            const FieldColourTable& c = classroom ? ReadableLook.colours : FieldColours;
            EXPECT_EQ(WithinPalette(played.frames[f], expected[i],
                                    {expected[i].pixel(0, 0), c.line, c.numbered, c.start, c.end,
                                     c.path, TakenRingColour, NumberedRingColour}),
                      "");
            EXPECT_LT(WorstBlock(video.frames[f], expected[i]), 60);
        }
        // The comparison tells one step from the next.
        EXPECT_GT(WorstBlock(video.frames[52], expected[4]), 60);
        EXPECT_NE(WithinPalette(played.frames[52], expected[4], {}), "");
        // A picture of at most 256 colours is shown exactly.
        EXPECT_EQ(played.frames[1], expected[1]);

        EXPECT_EQ(played.delays.front(), 400);
        EXPECT_EQ(played.delays[1], 100);
        EXPECT_EQ(played.delays[301], 100);
        EXPECT_EQ(played.delays.back(), 400);
        EXPECT_EQ(video.times[0], 0);
        EXPECT_EQ(video.times[1], 400);
        EXPECT_EQ(video.times[2], 500);
        EXPECT_EQ(video.times.back(), 400 + 301 * 100);
    }
}

// By each rule the frames are that rule's run: one per entry of its steps, each the picture
// --export --rule draws of it, and its path where it finds one.
TEST_F(Animate, EachRulesRunIsAnimated) {
    const QString field = Path(QStringLiteral("rooms.txt"));
    {
        QFile file(field);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "5 4\r\n0 0 0 0 0 \r\n0 -1 -1 -1 0 \r\n0 0 0 -1 0 \r\n0 -1 0 0 0 \r\n0 0\r\n"
            "4 3\r\n");
    }
    std::vector<int> counts;
    for (const char* rule : {"8", "4", "8-no-squeeze", "8-clockwise", "bidirectional", "stack"}) {
        SCOPED_TRACE(rule);
        const QStringList ruled{"--rule", QString::fromLatin1(rule)};
        QProcess solve;
        solve.start(Program,
                    QStringList{"--solve", "--json", "--steps"} + ruled + QStringList{field});
        ASSERT_TRUE(solve.waitForFinished());
        const QJsonObject answer = QJsonDocument::fromJson(solve.readAllStandardOutput()).object();
        const auto steps = static_cast<int>(answer.value("steps").toArray().size());
        const bool path = !answer.value("path").isNull();
        ASSERT_GT(steps, 0);

        const QString gif = Path(QStringLiteral("rule.gif"));
        ASSERT_EQ(
            RunProgram(QStringList{"--animate", gif} + ruled + QStringList{field}, folder.path())
                .code,
            path ? 0 : 1);
        const Played played = PlayGif(gif);
        ASSERT_EQ(static_cast<int>(played.frames.size()), 1 + steps + (path ? 1 : 0));
        counts.push_back(steps);
        EXPECT_EQ(played.frames.front(), Exported(ruled, field));
        for (int k = 0; k < steps; ++k) {
            EXPECT_EQ(played.frames[static_cast<std::size_t>(k) + 1],
                      Exported(ruled + QStringList{"--step", QString::number(k)}, field))
                << "step " << k;
        }
        if (path) {
            EXPECT_EQ(played.frames.back(), Exported(ruled + QStringList{"--run"}, field));
        }
    }
    // The rules make runs of their own.
    EXPECT_GT(std::set<int>(counts.begin(), counts.end()).size(), 1U);
}

TEST_F(Animate, WithoutAPathTheAnimationIsWrittenAndEndsWithOne) {
    const QString field = QStringLiteral(RIPPLEWALK_EXAMPLES_DIR "/unreachable-end.field");
    const Outcome run = RunProgram({"--animate", "none.gif", field}, folder.path());
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "ripplewalk: " + field + ": No valid path exists!\n");
    const Played played = PlayGif(Path(QStringLiteral("none.gif")));
    ASSERT_FALSE(played.frames.empty());
    EXPECT_EQ(played.frames.back(),
              Exported({"--step", QString::number(played.frames.size() - 2)}, field));
}

// Refused as --export refuses: at the scale's limits it draws, beyond them it does not.
TEST_F(Animate, ARefusedCommandLineWritesNothing) {
    struct Case {
        QStringList arguments;
        QString problem;
    };
    const Case cases[] = {
        {{"--animate", "a.png", "small.txt"},
         "--animate writes a .gif, an .mp4 or a .pdf file, not 'a.png'."},
        {{"--animate", "a.gif", "--scale", "0.49", "small.txt"},
         "--scale needs a number from 0.5 to 8, not '0.49'."},
        {{"--animate", "a.gif", "--scale", "8.01", "small.txt"},
         "--scale needs a number from 0.5 to 8, not '8.01'."},
        {{"--animate", "a.gif", "--frames", "cells", "small.txt"},
         "--frames is step or wave, not 'cells'."},
        {{"--animate", "a.gif", "--from", "-1", "small.txt"},
         "--from needs a whole number from 0 up, not '-1'."},
        {{"--animate", "a.gif", "--to", "x", "small.txt"},
         "--to needs a whole number from 0 up, not 'x'."},
        {{"--animate", "a.gif", "--from", "4", "--to", "3", "small.txt"},
         "--from 4 comes after --to 3."},
        {{"--animate", "a.gif", "--delay", "19", "small.txt"},
         "--delay needs a whole number of milliseconds from 20 to 60000, not '19'."},
        {{"--animate", "a.gif", "--delay", "60001", "small.txt"},
         "--delay needs a whole number of milliseconds from 20 to 60000, not '60001'."},
        {{"--animate", "a.gif", "--step", "3", "small.txt"},
         "--step goes with --export or --compare only."},
        {{"--animate", "a.gif", "--rule", "6", "small.txt"},
         "--rule takes one of 8, 4, 8-no-squeeze, 8-clockwise, bidirectional, stack, not '6'."},
        {{"--animate", "a.gif"}, "--animate needs a FILE."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = RunProgram(c.arguments, folder.path());
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err, "ripplewalk: " + c.problem + Usage);
        EXPECT_EQ(Files(), QStringList{"small.txt"});
    }
    const Outcome other =
        RunProgram({"--export", "a.png", "--frames", "wave", "small.txt"}, folder.path());
    EXPECT_EQ(other.code, 2);
    EXPECT_TRUE(other.err.startsWith("ripplewalk: --frames goes with --animate only.\n"));

    for (const char* scale : {"0.5", "8"}) {
        SCOPED_TRACE(scale);
        ASSERT_EQ(RunProgram({"--animate", "a.gif", "--to", "1", "--scale", scale, "small.txt"},
                             folder.path())
                      .code,
                  0);
        QImageReader reader(Path(QStringLiteral("a.gif")));
        EXPECT_EQ(reader.size(), Exported({"--scale", scale}, QStringLiteral("small.txt")).size());
    }
}

// A folder that does not exist, a device and a file-size limit: no file is left, an existing
// one stays as it was, and the program ends with 2.
TEST_F(Animate, AFailedWriteLeavesNoFileAndTheOldOneAsItWas) {
    for (const QString& ending :
         {QStringLiteral("gif"), QStringLiteral("mp4"), QStringLiteral("pdf")}) {
        SCOPED_TRACE(ending.toStdString());
        const QString old = QStringLiteral("old.") + ending;
        {
            QFile file(Path(old));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old animation");
        }
        // One block of file size, the signal ignored so that the write fails instead.
        const Outcome limited =
            RunProgram({QStringLiteral("ulimit -f 1; trap '' XFSZ; exec \"$0\" --animate %1 %2")
                            .arg(old, Maze)},
                       folder.path(), true);
        EXPECT_EQ(limited.code, 2);
        EXPECT_EQ(limited.err, "ripplewalk: cannot write '" + old + "': Disk full.\n");
        QFile file(Path(old));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old animation");

        const Outcome nowhere =
            RunProgram({"--animate", "nosuch/new." + ending, "small.txt"}, folder.path());
        EXPECT_EQ(nowhere.code, 2);
        EXPECT_EQ(nowhere.err,
                  "ripplewalk: cannot write 'nosuch/new." + ending + "': Invalid filename.\n");

        // A name that leads to a device, which would take the bytes and lose them.
        const QString full = QStringLiteral("full.") + ending;
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), Path(full)));
        const Outcome device = RunProgram({"--animate", full, "small.txt"}, folder.path());
        EXPECT_EQ(device.code, 2);
        EXPECT_EQ(device.err, "ripplewalk: cannot write '" + full + "': File access denied.\n");
        EXPECT_EQ(QFile::symLinkTarget(Path(full)), QStringLiteral("/dev/full"));
        EXPECT_EQ(Files(), (QStringList{full, old, "small.txt"}));
        QFile::remove(Path(old));
        QFile::remove(Path(full));
    }
}

// Without its video module beside it the program writes no video, and says so as --export
// says of a picture it could not make.
TEST_F(Animate, WithoutTheVideoModuleNoVideoIsWritten) {
    const QString bin = Path(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QFile::copy(Program, bin + QStringLiteral("/ripplewalk")));
    QFile::setPermissions(bin + QStringLiteral("/ripplewalk"),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    const Outcome run = RunProgram(
        {QStringLiteral("exec bin/ripplewalk --animate run.mp4 small.txt")}, folder.path(), true);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "ripplewalk: cannot write 'run.mp4': the animation could not be made.\n");
    EXPECT_EQ(Files(), QStringList{"small.txt"});
    // The GIF needs no module.
    EXPECT_EQ(RunProgram({QStringLiteral("exec bin/ripplewalk --animate run.gif small.txt")},
                         folder.path(), true)
                  .code,
              0);
}

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    // Qt's GIF reader needs an application object, which needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
