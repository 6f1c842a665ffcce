#include <QApplication>
#include <QTimer>

#include "about.h"
#include "appinfo.h"
#include "commandline.h"
#include "dialogs.h"
#include "fieldfile.h"
#include "fontwarmup.h"
#include "main.h"
#include "wayland.h"

int main(int argc, char* argv[]) {
    IgnoreFileSizeLimitSignal();
    // Before the application object, which needs a display: help, the version and a refused
    // command line end the program here, without a window.
    const CommandLineRequest request = ParseCommandLine(argc, argv);
    if (request.exitCode) {
        return *request.exitCode;
    }
    TFontWarmUp fonts;
    QApplication application(argc, argv);
    FitFixedWindowsToWayland(application);
    fonts.wait();
    // The id the desktop entry and the metadata are installed under, so that a desktop
    // matches the running windows to the launcher.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    const QIcon icon = ApplicationIcon();
    // Creating the window sets the field's defaults; being the first window, closing it
    // ends the program.
    TmainForm mainForm;
    // The window's own icon, and the application's only once the window exists: set before,
    // the application's would be sent to the window system twice as the window is created.
    mainForm.setWindowIcon(icon);
    // Created hidden; the About command shows it.
    TForm1 aboutForm(AboutWindowParent(&mainForm));
    Form1 = &aboutForm;
    mainForm.show();
    QApplication::setWindowIcon(icon);
    if (request.file) {
        // Read as Open reads a chosen file, once the loop runs: an error box then has the
        // shown window under it.
        QTimer::singleShot(0, &mainForm, [&mainForm, &request] {
            mainForm.runHandler([&] { mainForm.OpenFieldFile(*request.file); });
        });
    }
    // Quit leaves the loop with 0, and so does closing the main window.
    const int code = QApplication::exec();
    Form1 = nullptr;
    return code;
}
