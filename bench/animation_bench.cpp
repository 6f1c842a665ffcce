// One frame of --animate against the same frame drawn to PNG alone, side by side: the maze's
// run stepped one step a frame, as --animate steps it, each frame drawn by the painter in
// the window's look at scale 1 and handed to the GIF, MP4 or PDF writer, or encoded to PNG.
// The run starts again once it is done, so that every benchmark draws the same frames.
//
// Runs under the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "animationwriter.h"
#include "application.h"
#include "export.h"
#include "field.h"
#include "fieldpainter.h"
#include "headless.h"
#include "silentview.h"
#include "solve.h"
#include "wave.h"

namespace {

const std::string Maze = RIPPLEWALK_EXAMPLES_DIR "/maze.field";

// The next state of the maze's run: the next step, or the field as opened again once the
// wave is done.
void NextStep(SilentView& engine) {
    if (!WaveStarted || WaveDone) {
        if (ReadFieldFileWords(Maze)) {
            std::abort();
        }
        ResetWave();
        SeedWave(engine);
        return;
    }
    doTheWave(engine);
}

void BM_FrameToPng(benchmark::State& state) {
    FieldPainter painter(WindowLook);
    StylePicture(painter, false);
    SilentView engine;
    for (auto _ : state) {
        NextStep(engine);
        const QByteArray png = DrawPicture(painter, PictureFormat::Png, 1);
        benchmark::DoNotOptimize(png.constData());
    }
}
BENCHMARK(BM_FrameToPng)->Unit(benchmark::kMillisecond);

void BM_FrameToAnimation(benchmark::State& state) {
    const auto format = static_cast<AnimationFormat>(state.range(0));
    FieldPainter painter(WindowLook);
    StylePicture(painter, false);
    SilentView engine;
    // The encoders' output is thrown away; the video's writer needs a file it can seek in.
    const std::string path = "/tmp/ripplewalk-animation-bench.mp4";
    const int fd = ::open(format == AnimationFormat::Mp4 ? path.c_str() : "/dev/null",
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::unique_ptr<AnimationWriter> writer = MakeAnimationWriter(format, fd, path, 1);
    for (auto _ : state) {
        NextStep(engine);
        writer->add(painter, {}, 400);
    }
    writer.reset();
    ::close(fd);
    ::unlink(path.c_str());
}
BENCHMARK(BM_FrameToAnimation)
    ->ArgName("gif1_mp42_pdf3")
    ->Arg(static_cast<int>(AnimationFormat::Gif))
    ->Arg(static_cast<int>(AnimationFormat::Mp4))
    ->Arg(static_cast<int>(AnimationFormat::Pdf))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    SetUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
