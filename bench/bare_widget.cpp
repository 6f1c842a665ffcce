// The reference for the program's start-up: what any Qt Widgets program does up to its first
// paint and nothing more. One plain window, as large as the main window; the benchmark passes
// that size as "WIDTHxHEIGHT".
#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int width = 863;
    int height = 646;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        return 2;
    }
    QWidget window;
    window.resize(width, height);
    window.show();
    return QApplication::exec();
}
