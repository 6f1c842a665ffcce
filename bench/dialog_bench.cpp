// Resident memory of the main window's file dialogs: File > Open (and then File > Save) run
// and cancelled many times over, as a user browsing for a file and changing their mind
// would, with VmRSS read from /proc/self/status before and after.
//
// Runs under the offscreen platform unless QT_QPA_PLATFORM says otherwise. Each figure is
// printed beside its target; a missed target is reported, not treated as a failure.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "application.h"
#include "main.h"
#include "procstatus.h"

namespace {

constexpr int Warmup = 5;
constexpr int Rounds = 80;
constexpr int FilesInFolder = 200;

long ResidentKiB() {
    return StatusKiB("VmRSS");
}

void Settle() {
    for (int pass = 0; pass < 20; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Cancels every file dialog that comes up once it has been painted with the folder it
// shows listed whole, as a user who has looked at it would.
class Canceller : public QObject {
  public:
    Canceller() {
        qApp->installEventFilter(this);
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() || !painted_) {
                return;
            }
            const auto* model = dialog->findChild<QFileSystemModel*>();
            if (model != nullptr &&
                model->rowCount(model->index(dialog->directory().absolutePath())) < FilesInFolder) {
                return;
            }
            ++cancelled;
            painted_ = false;
            dialog->reject();
        });
        poll_.start(2);
    }
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint && target->isWidgetType() &&
            qobject_cast<QFileDialog*>(static_cast<QWidget*>(target)->window()) != nullptr) {
            painted_ = true;
        }
        return false;
    }
    int cancelled = 0;

  private:
    QTimer poll_;
    bool painted_ = false;
};

// Runs the command `times` times and gives the growth of resident memory in KiB.
long Growth(QAction* command, int times, Canceller& canceller) {
    Settle();
    const long before = ResidentKiB();
    const int expected = canceller.cancelled + times;
    for (int i = 0; i < times; ++i) {
        command->trigger();
        Settle();
    }
    if (canceller.cancelled != expected) {
        std::fprintf(stderr, "a dialog was not cancelled\n");
        std::exit(1);
    }
    return ResidentKiB() - before;
}

int met = 0;
int targets = 0;

void Row(const char* what, long kib, long targetKiB = -1) {
    char figure[32];
    std::snprintf(figure, sizeof figure, "%+ld KiB", kib);
    const char* verdict = "";
    std::string target;
    if (targetKiB >= 0) {
        ++targets;
        met += kib < targetKiB ? 1 : 0;
        verdict = kib < targetKiB ? "met" : "MISSED";
        target = "< " + std::to_string(targetKiB) + " KiB";
    }
    std::printf("  %-58s %14s  %-12s %s\n", what, figure, target.c_str(), verdict);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The offscreen platform says for every dialog that it ignores the size hints.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.contains(QLatin1String("propagateSizeHints"))) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
    // The dialogs keep their settings apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);

    // The dialogs open on the working directory: a folder of a few field files.
    QTemporaryDir folder;
    for (int i = 0; i < FilesInFolder; ++i) {
        QFile file(folder.filePath(QStringLiteral("field%1.txt").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write("3 2\r\n0 -1 0 \r\n0 0 0 \r\n") < 0) {
            std::fprintf(stderr, "cannot write the folder's files\n");
            return 1;
        }
    }
    QDir::setCurrent(folder.path());

    SetUpApplication();
    TmainForm form;
    form.show();
    Canceller canceller;

    std::printf("Ripplewalk file dialog memory, platform %s, Qt %s\n",
                std::getenv("QT_QPA_PLATFORM"), qVersion());
    std::printf("  %-58s %14s  %-12s %s\n", "measurement (VmRSS)", "figure", "target", "verdict");
    Row("first 5 open dialogs: caches filled once", Growth(form.Open1, Warmup, canceller));
    for (int batch = 1; batch <= 3; ++batch) {
        const std::string what = "80 more cancelled open dialogs, batch " + std::to_string(batch);
        Row(what.c_str(), Growth(form.Open1, Rounds, canceller), 1024);
    }
    Row("first 5 save dialogs", Growth(form.Save1, Warmup, canceller));
    Row("80 more cancelled save dialogs", Growth(form.Save1, Rounds, canceller), 1024);
    std::printf("%d of %d targets met\n", met, targets);
    return 0;
}
