#include "program.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include "application.h"
#include "fontwarmup.h"
#include "language.h"
#include "wayland.h"
#include "windowsystem.h"

TProgramWindows::TProgramWindows()
    : aboutForm(AboutWindowParent(&mainForm)), icon_(ApplicationIcon()) {
    // The window's own icon, and the application's only once the window is shown: set before,
    // the application's would be sent to the window system twice as the window is created.
    mainForm.setWindowIcon(icon_);
    Form1 = &aboutForm;
}

TProgramWindows::~TProgramWindows() {
    Form1 = nullptr;
}

void TProgramWindows::show() {
    mainForm.show();
    QApplication::setWindowIcon(icon_);
}

int RunWindow(const char* program, const std::vector<std::string>& qtArguments,
              const std::optional<std::string>& language, const std::optional<std::string>& file,
              const std::function<void(TmainForm&)>& furnish) {
    TFontWarmUp fonts;
    // Qt sees only its own options; without a display the program says so in one line.
    TWindowSystemStart windowSystem(program, qtArguments, language);
    QApplication application(windowSystem.argc(), windowSystem.argv());
    windowSystem.started();
    fonts.wait();
    SetUpApplication();
    const TTranslations translations(language);
    // Creating the main window sets the field's defaults; being the first window, closing it
    // ends the program. The About window is created hidden; the About command shows it.
    TProgramWindows windows;
    TmainForm& mainForm = windows.mainForm;
    if (furnish) {
        furnish(mainForm);
    }
    windows.show();
    if (file) {
        // Read as Open reads a chosen file, once the loop runs: an error box then has the
        // shown window under it.
        QTimer::singleShot(0, &mainForm, [&mainForm, &file] {
            mainForm.runHandler(
                [&] { mainForm.OpenFieldFile(QFile::decodeName(file->c_str()), *file); });
        });
    }
    // Quit leaves the loop with 0, and so does closing the main window.
    return QApplication::exec();
}
