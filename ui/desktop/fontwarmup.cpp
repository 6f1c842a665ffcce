#include "fontwarmup.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

TFontWarmUp::TFontWarmUp() {
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it first needs a font.
    }
}

TFontWarmUp::~TFontWarmUp() {
    wait();
}

void TFontWarmUp::wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
