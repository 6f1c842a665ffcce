#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own. Reading it takes about as
// long as the application's connection to the display, and the window needs it for its first
// caption: started before the application is created, it is ready by then. Qt reads the same
// configuration through the same library and finds it loaded.
class TFontWarmUp {
  public:
    TFontWarmUp();
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

    // Waits until the configuration is read. Call it before the first font is used, so that
    // Qt does not start reading the configuration a second time meanwhile.
    void wait();

  private:
    std::thread thread_;
};
