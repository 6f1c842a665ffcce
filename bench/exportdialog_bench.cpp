// How long the Export Picture and Export Animation dialogs take to show a change in their
// previews, for a 50 x 50 field without walls (the largest the window holds, with the most
// numbers to draw): the preview is drawn within the handler of the change, so the time of the
// change is the time until the preview shows it. The target is 100 ms; a missed one shows in
// the figures, it is not treated as a failure.
//
// Runs under the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdlib>
#include <memory>

#include "application.h"
#include "exportdialog.h"
#include "field.h"
#include "main.h"
#include "waverecord.h"

namespace {

// The main window with the open 50 x 50 field, its wave stepped half way, in view mode.
TmainForm& Window() {
    static const std::unique_ptr<TmainForm> form = [] {
        auto made = std::make_unique<TmainForm>();
        made->spinWidth->setValue(50);
        made->spinHeight->setValue(50);
        StartPoint = {0, 0};
        EndPoint = {49, 49};
        made->btnToggleEditModeClick();
        made->btnNextStepClick();
        made->GoToStep(1250);
        // The figures would mean nothing for another field.
        if (FieldWidth != 50 || FieldHeight != 50 || CurrentRecordedStep() != 1250) {
            std::abort();
        }
        return made;
    }();
    return *form;
}

// One change an iteration: the look, back and forth, which redraws the whole preview.
void BM_PicturePreview(benchmark::State& state) {
    TExportPictureDialog dialog(&Window());
    dialog.scaleSpin->setValue(static_cast<double>(state.range(0)));
    QRadioButton* const shown[] = {dialog.shownNow, dialog.shownStep, dialog.shownRun};
    if (state.range(1) == 1) {
        dialog.stepSpin->setValue(1250);
    }
    shown[state.range(1)]->setChecked(true);
    int look = 0;
    for (auto _ : state) {
        look = 1 - look;
        dialog.lookBox->setCurrentIndex(look);
    }
}
// Scale, and what is shown (now, a step, the run).
BENCHMARK(BM_PicturePreview)->ArgsProduct({{1, 8}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

void BM_AnimationPreview(benchmark::State& state) {
    TExportAnimationDialog dialog(&Window());
    dialog.scaleSpin->setValue(static_cast<double>(state.range(0)));
    int look = 0;
    for (auto _ : state) {
        look = 1 - look;
        dialog.lookBox->setCurrentIndex(look);
    }
}
BENCHMARK(BM_AnimationPreview)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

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
