#pragma once

#include <QIcon>

#include "about.h"
#include "commandline.h"
#include "main.h"

// The program's two windows as start-up creates them: the main window with its icon, and the
// About window hidden, reachable as Form1 while they live.
class TProgramWindows {
  public:
    TProgramWindows();
    ~TProgramWindows();
    TProgramWindows(const TProgramWindows&) = delete;
    TProgramWindows& operator=(const TProgramWindows&) = delete;

    // Shows the main window, then gives the application the icon too.
    void show();

    TmainForm mainForm;
    TForm1 aboutForm;

  private:
    QIcon icon_;
};

// The window task: the main window, with the request's file opened once it is shown; ends when
// the main window closes, with 0.
int RunWindow(int argc, char* argv[], const CommandLineRequest& request);
