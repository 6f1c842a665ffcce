#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Start-up of a program to its first paint, measured from outside on an X server: the watcher
// is an X client of its own that has the server report the first drawing into any window the
// new process creates. Nothing in the measured program knows it is being measured.
struct FirstPaint {
    double ms = 0;        // from the spawn to the server's report of the first drawing
    long peakKiB = 0;     // the process's peak resident set (VmHWM) at that moment
    double cpuMs = 0;     // processor time of all its threads by then
    long pageFaults = 0;  // and the page faults it took
    int width = 0;        // the area of that first drawing
    int height = 0;
};

class StartUpWatch {
  public:
    StartUpWatch();
    ~StartUpWatch();
    StartUpWatch(const StartUpWatch&) = delete;
    StartUpWatch& operator=(const StartUpWatch&) = delete;

    // Connects to the X server that DISPLAY names; false, with the reason, when there is none
    // or it lacks the DAMAGE extension.
    bool open(std::string& why);

    // Starts `command` (the program and its arguments) with QT_QPA_PLATFORM=xcb and its output
    // discarded, waits for the first drawing into one of its windows (at most 20 s), then
    // kills it. Nothing when it exits, fails to start or draws nothing in time.
    std::optional<FirstPaint> run(const std::vector<std::string>& command);

  private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};
