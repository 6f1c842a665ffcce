// A worksheet of twenty exercises with their answer pages, drawn to PDF in memory: the
// exercises generated, each run and traced, and forty pages laid out and written. A new seed
// each round, so that exercises that take more attempts count as often as they come.
//
// And the Worksheet dialog's preview: from a change of the seed to both pages shown again,
// through the event loop, with a 50 × 50 field in the main window's engine.
//
// Runs under the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "application.h"
#include "dialogs.h"
#include "field.h"
#include "worksheet.h"
#include "worksheetdialog.h"

namespace {

constexpr int32_t Exercises = 20;

void BM_Worksheet20(benchmark::State& state) {
    WorksheetSetup setup;
    setup.title = DefaultWorksheetTitle();
    setup.difficulty = static_cast<Difficulty>(state.range(0));
    setup.count = Exercises;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = DrawWorksheet(setup);
        bytes = static_cast<std::size_t>(pdf.size());
        benchmark::DoNotOptimize(pdf.constData());
        setup.seed += Exercises;
    }
    state.counters["KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_Worksheet20)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Asks nothing: the preview needs no file.
class NoDialogs : public TModalDialogs {
  public:
    void showMessage(QWidget*, const QString&, const QString&) override {}
    void showError(QWidget*, const QString&, const QString&) override {}
    std::optional<QString> askOpenFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> askSaveFileName(QWidget*, const QString&) override { return {}; }
};

// Range: the difficulty; then the paper.
void BM_DialogPreview(benchmark::State& state) {
    ResizeField(MaxFieldSide, MaxFieldSide);
    NoDialogs dialogs;
    TWorksheetDialog dialog(dialogs);
    dialog.difficulty->setCurrentIndex(static_cast<int>(state.range(0)));
    dialog.paper->setCurrentIndex(static_cast<int>(state.range(1)));
    dialog.seed->setText(QStringLiteral("0"));
    dialog.updatePreview();
    uint64_t seed = 1;
    for (auto _ : state) {
        const qint64 task = dialog.taskPreview->pixmap().cacheKey();
        const qint64 answer = dialog.answerPreview->pixmap().cacheKey();
        dialog.seed->setText(QString::number(seed++));
        while (dialog.taskPreview->pixmap().cacheKey() == task ||
               dialog.answerPreview->pixmap().cacheKey() == answer) {
            QCoreApplication::processEvents();
        }
    }
}
BENCHMARK(BM_DialogPreview)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"difficulty", "paper"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    // A PDF needs fonts, not a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    SetUpApplication();
    // The dialog's choices kept apart from the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
