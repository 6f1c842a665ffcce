#include "about.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "application.h"
#include "windowtexts.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QCoreApplication::translate("About", "About"));
    ApplyFormLook(this);
    // A fixed size is a single, not resizable border.
    setFixedSize(268, 81);
    // Only the main window keeps the program alive.
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = new QLabel(AboutWhat(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 12);
    Label1->adjustSize();
    Label2 = new QLabel(AboutWho(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(32, 28);
    Label2->adjustSize();
    Button1 = new QPushButton(QCoreApplication::translate("About", "Okay"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(92, 48, 75, 25);
    Button1->setAutoDefault(false);
    // Hiding cannot fail, so the click needs no error handling.
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    move(390, 202);
}

void TForm1::Button1Click() {
    hide();
}
