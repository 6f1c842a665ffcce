#include "program.h"

#include <QApplication>

#include "application.h"
#include "wayland.h"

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
