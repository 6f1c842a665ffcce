#include <QApplication>

#include "about.h"
#include "appinfo.h"
#include "dialogs.h"
#include "fieldfile.h"
#include "main.h"

int main(int argc, char* argv[]) {
    IgnoreFileSizeLimitSignal();
    QApplication application(argc, argv);
    // The id the desktop entry and the metadata are installed under, so that a desktop
    // matches the running windows to the launcher.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    QApplication::setWindowIcon(ApplicationIcon());
    // Creating the window sets the field's defaults; being the first window, closing it
    // ends the program.
    TmainForm mainForm;
    // Created hidden; the About command shows it.
    TForm1 aboutForm;
    Form1 = &aboutForm;
    mainForm.show();
    // Quit leaves the loop with 0, and so does closing the main window.
    const int code = QApplication::exec();
    Form1 = nullptr;
    return code;
}
