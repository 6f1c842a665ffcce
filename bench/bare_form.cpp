// The fair reference for the program's start-up: a plain Qt Widgets program that shows the
// controls the main window shows, with their texts and font, at the same places, and nothing
// else: no field is drawn, nothing is read ahead and no icon is set. What the program takes
// beyond this is its own. Given catalogues (bare_form PROGRAM.qm QT.qm), it shows the texts
// translated as the program does: the reference for the start-up in another language.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTranslator>

namespace {

template <typename Widget>
Widget* At(Widget* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

QString Text(const char* source) {
    return QCoreApplication::translate("MainWindow", source);
}

void Button(QWidget* parent, const char* caption, int left, int top, int width) {
    At(new QPushButton(Text(caption), parent), left, top, width, 25);
}

void Label(QWidget* parent, const char* caption, int left, int top) {
    At(new QLabel(Text(caption), parent), left, top, 0, 0)->adjustSize();
}

void Spin(QWidget* parent, int left, int top, int width, int value) {
    At(new QSpinBox(parent), left, top, width, 22)->setValue(value);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTranslator program;
    QTranslator qt;
    if (argc > 2 && program.load(QString::fromLocal8Bit(argv[1])) &&
        qt.load(QString::fromLocal8Bit(argv[2]))) {
        QCoreApplication::installTranslator(&program);
        QCoreApplication::installTranslator(&qt);
    }
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));

    QMainWindow window;
    window.setWindowTitle(Text("Ripplewalk algorithm"));
    QFont face(QStringLiteral("Tahoma"));
    face.setPixelSize(11);
    window.setFont(face);
    QMenu* file = window.menuBar()->addMenu(Text("File"));
    file->addAction(Text("Open"));
    file->addAction(Text("Save"));
    file->addAction(Text("Quit"));
    window.menuBar()->addMenu(Text("Help"))->addAction(Text("About"));

    auto* client = new QWidget(&window);
    client->setFixedSize(863, 628);
    window.setCentralWidget(client);
    At(new QGroupBox(Text("Field"), client), 4, 4, 641, 465);
    QWidget* controls = At(new QGroupBox(Text("Controls"), client), 648, 4, 209, 465);
    Label(controls, "Pathfinding Controls", 8, 16);
    Button(controls, "Process Wave", 8, 32, 75);
    Label(controls, "Interval:", 96, 32);
    Spin(controls, 96, 48, 85, 1);
    Button(controls, "Next Step", 8, 64, 75);
    Button(controls, "Hilight Path", 8, 100, 75);
    Button(controls, "Reset", 8, 132, 75);
    Button(controls, "Clear", 8, 164, 75);
    Label(controls, "Edit Contorls:", 8, 268);
    Button(controls, "Toggle Edit Mode", 4, 288, 89);
    Button(controls, "Edit Walls", 4, 320, 89);
    Button(controls, "Clear Field", 100, 320, 75);
    Spin(controls, 4, 352, 89, 10);
    Label(controls, "Width", 96, 356);
    Spin(controls, 4, 376, 89, 10);
    Label(controls, "Height", 96, 380);
    Button(controls, "Set Start", 4, 404, 89);
    Button(controls, "Set End", 4, 432, 89);
    QWidget* queue = At(new QGroupBox(Text("Queue"), client), 4, 468, 853, 141);
    At(new QTableView(queue), 4, 15, 845, 122);
    At(new QStatusBar(client), 0, 609, 863, 19)->setSizeGripEnabled(false);

    window.show();
    return QApplication::exec();
}
