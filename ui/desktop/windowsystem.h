#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "windowsystemtexts.h"

// The arguments the application object is created with, and a watch over its creation.
//
// The application object gets the program's name and Qt's own options only. Creating it
// connects to the window system; where that fails (no display, one that refuses the
// connection, a platform that is not installed or cannot start, such as eglfs without a
// graphics device) Qt would end the program with an abort and several lines about plugins.
// Instead the program says in one line, in the user's language, what is missing and ends
// with code 1. Anything else Qt says while the object is created is passed on once it exists.
class TWindowSystemStart {
  public:
    // What the window system is started for. A picture drawn without a window (--export)
    // ends with FailedForPicture where it cannot start, and keeps what Qt and the libraries
    // beneath it say to themselves, since that command prints only its own messages.
    enum class Purpose : uint8_t { Window, Picture };

    // `program` is argv[0]; `qtArguments` Qt's options with their values; `language`
    // --language's code, for the line said where the start fails.
    TWindowSystemStart(const char* program, const std::vector<std::string>& qtArguments,
                       const std::optional<std::string>& language,
                       Purpose purpose = Purpose::Window);
    // Stops watching, if started() was not called.
    ~TWindowSystemStart();
    TWindowSystemStart(const TWindowSystemStart&) = delete;
    TWindowSystemStart& operator=(const TWindowSystemStart&) = delete;

    // For the application object, which keeps both for its lifetime.
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

    // Call once the application object exists: stops watching and passes on what Qt said.
    void started();

  private:
    static void watch(QtMsgType type, const QMessageLogContext& context, const QString& text);

    std::vector<std::string> storage_;
    std::vector<char*> pointers_;
    int argc_ = 0;
    // The platforms asked for by -platform or QT_QPA_PLATFORM; empty for Qt's default.
    std::vector<std::string> chosenPlatforms_;
    std::optional<std::string> language_;
    bool watching_ = false;
    Purpose purpose_;
};

// Why Qt could not start the window system: that the window needs a display, or, for a
// platform asked for by name, that there is no such platform. `said` is what Qt said while
// starting, ending in its fatal message about the platform plugin; `chosen` the platforms
// asked for by name.
WindowSystemProblem WindowSystemFailure(const std::string& said,
                                        const std::vector<std::string>& chosen);

// The exit code then; for a picture, the code of the answers without a window that could not
// be given.
inline constexpr int NoWindowSystem = 1;
inline constexpr int FailedForPicture = 2;
