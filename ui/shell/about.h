#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The About window: a small modeless window that start-up creates hidden and the About
// command shows. Closing it, by "Okay" or by the title bar, only hides it, and it comes
// back where it was. It never keeps the program running once the main window has closed.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button1Click();

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;
};

// The program's About window, set by start-up; null until then.
extern TForm1* Form1;
