#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// The one line the program ends with when Qt cannot start the window system, formed under the
// context "CommandLine", where the command line's other refusals are.

// Why Qt could not start the window system, for the one line the program then ends with.
struct WindowSystemProblem {
    enum class Kind : uint8_t {
        NoDisplay,       // no display could be reached, or none accepted the connection
        NoSuchPlatform,  // Qt has no platform of the name asked for
        PlatformFailed,  // the platform asked for could not start
    };
    Kind kind = Kind::NoDisplay;
    // The platform asked for, as given; empty when Qt chose (PlatformFailed).
    std::string platform;
    // NoSuchPlatform: the platforms Qt has, as it lists them, if it did; PlatformFailed: the
    // first line of what Qt said.
    std::string detail;
};

// That line, without the program's name, in the language of `language` (--language's code,
// or the user's when none). Needs no application object: the catalogue is read for it here,
// since the application object that would hold the translations is the one that failed.
QString WindowSystemFailureWords(const WindowSystemProblem& problem,
                                 const std::optional<std::string>& language);
