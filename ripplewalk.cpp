#include <QApplication>

#include "main.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Creating the window sets the field's defaults; being the first window, closing it
    // ends the program.
    TmainForm mainForm;
    mainForm.show();
    return application.exec();
}
