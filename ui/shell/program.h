#pragma once

#include <QIcon>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "about.h"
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

// The window: the main window for `program` (argv[0]), started with Qt's own options in the
// language chosen (none: the user's), with the field file `file`, by its bytes, opened once it
// is shown. `furnish` completes the main window before it shows, with what the layers above
// give it (the handouts' dialogs). Ends when the main window closes, with 0.
int RunWindow(const char* program, const std::vector<std::string>& qtArguments,
              const std::optional<std::string>& language, const std::optional<std::string>& file,
              const std::function<void(TmainForm&)>& furnish = {});
