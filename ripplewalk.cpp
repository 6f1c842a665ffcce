#include <QApplication>

#include "about.h"
#include "dialogs.h"
#include "fontwarmup.h"
#include "main.h"

int main(int argc, char* argv[]) {
    TFontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.wait();
    // The id the desktop entry and the metadata are installed under, so that a desktop
    // matches the running windows to the launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ripplewalk.Ripplewalk"));
    const QIcon icon = ApplicationIcon();
    // Creating the window sets the field's defaults; being the first window, closing it
    // ends the program.
    TmainForm mainForm;
    // The window's own icon, and the application's only once the window exists: set before,
    // the application's would be sent to the window system twice as the window is created.
    mainForm.setWindowIcon(icon);
    // Created hidden; the About command shows it.
    TForm1 aboutForm;
    Form1 = &aboutForm;
    mainForm.show();
    QApplication::setWindowIcon(icon);
    // Quit leaves the loop with 0, and so does closing the main window.
    const int code = QApplication::exec();
    Form1 = nullptr;
    return code;
}
