#include "windowsystem.h"

#include <unistd.h>

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "appinfo.h"
#include "localetext.h"

namespace {

// What Qt said while the application object was being created, to pass on afterwards.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

// What is watched while the application object is created; only one is ever created at a
// time, and the message handler is a plain function, so it lives here.
struct Watch {
    std::vector<HeldMessage> held;
    const std::vector<std::string>* chosen = nullptr;
    const std::optional<std::string>* language = nullptr;
    QtMessageHandler previous = nullptr;
    std::FILE* capture = nullptr;  // standard error meanwhile
    int stderrCopy = -1;           // the real one
    int failureCode = NoWindowSystem;
};
Watch Active;

// Gives standard error back; with `pass`, what was written to it meanwhile is passed on.
void StopCapture(bool pass) {
    if (Active.capture == nullptr) {
        return;
    }
    std::fflush(stderr);
    if (Active.stderrCopy >= 0) {
        ::dup2(Active.stderrCopy, STDERR_FILENO);
        ::close(Active.stderrCopy);
        Active.stderrCopy = -1;
    }
    if (pass) {
        std::rewind(Active.capture);
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, Active.capture)) > 0) {
            std::fwrite(buffer, 1, n, stderr);
        }
        std::fflush(stderr);
    }
    std::fclose(Active.capture);
    Active.capture = nullptr;
}

std::vector<std::string> ChosenPlatforms(const std::vector<std::string>& qtArguments) {
    std::string names;
    if (const char* variable = std::getenv("QT_QPA_PLATFORM")) {
        names = variable;
    }
    // The command line's wins over the environment's, as in Qt.
    for (std::size_t i = 0; i + 1 < qtArguments.size(); ++i) {
        if (qtArguments[i] == "-platform") {
            names = qtArguments[i + 1];
        }
    }
    // Qt tries a list separated by ';', each name perhaps followed by ':' and its options.
    std::vector<std::string> chosen;
    std::size_t begin = 0;
    while (begin <= names.size()) {
        std::size_t end = names.find(';', begin);
        if (end == std::string::npos) {
            end = names.size();
        }
        const std::string entry = names.substr(begin, end - begin);
        const std::string name = entry.substr(0, entry.find(':'));
        if (!name.empty()) {
            chosen.push_back(name);
        }
        begin = end + 1;
    }
    return chosen;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

WindowSystemProblem WindowSystemFailure(const std::string& said,
                                        const std::vector<std::string>& chosen) {
    const std::string missing = "Could not find the Qt platform plugin \"";
    for (std::size_t at = said.find(missing); at != std::string::npos;
         at = said.find(missing, at + 1)) {
        const std::size_t begin = at + missing.size();
        const std::size_t end = said.find('"', begin);
        const std::string name = said.substr(begin, end - begin);
        for (const std::string& asked : chosen) {
            if (Lower(asked) != Lower(name)) {
                continue;
            }
            WindowSystemProblem problem{WindowSystemProblem::Kind::NoSuchPlatform, asked, {}};
            const std::string available = "Available platform plugins are: ";
            const std::size_t list = said.find(available);
            if (list != std::string::npos) {
                const std::size_t from = list + available.size();
                std::string names = said.substr(from, said.find('\n', from) - from);
                if (!names.empty() && names.back() == '.') {
                    names.pop_back();
                }
                problem.detail = names;
            }
            return problem;
        }
    }
    return {};
}

TWindowSystemStart::TWindowSystemStart(const char* program,
                                       const std::vector<std::string>& qtArguments,
                                       const std::optional<std::string>& language, Purpose purpose)
    : chosenPlatforms_(ChosenPlatforms(qtArguments)), language_(language), purpose_(purpose) {
    storage_.emplace_back(program);
    storage_.insert(storage_.end(), qtArguments.begin(), qtArguments.end());
    for (std::string& argument : storage_) {
        pointers_.push_back(argument.data());
    }
    argc_ = static_cast<int>(storage_.size());
    // argv ends with a null pointer, as the system's does.
    pointers_.push_back(nullptr);

    Active = Watch{};
    Active.chosen = &chosenPlatforms_;
    Active.language = &language_;
    Active.failureCode = purpose == Purpose::Picture ? FailedForPicture : NoWindowSystem;
    // Libraries beneath Qt (the Wayland client's, say) write to standard error themselves;
    // what they write goes to a file until it is known whether the start failed.
    std::fflush(stderr);
    Active.capture = std::tmpfile();
    if (Active.capture != nullptr) {
        Active.stderrCopy = ::dup(STDERR_FILENO);
        if (Active.stderrCopy < 0 || ::dup2(::fileno(Active.capture), STDERR_FILENO) < 0) {
            StopCapture(false);
        }
    }
    Active.previous = qInstallMessageHandler(&TWindowSystemStart::watch);
    watching_ = true;
}

TWindowSystemStart::~TWindowSystemStart() {
    started();
}

void TWindowSystemStart::started() {
    if (!watching_) {
        return;
    }
    watching_ = false;
    qInstallMessageHandler(Active.previous);
    const bool passOn = purpose_ == Purpose::Window;
    StopCapture(passOn);
    const std::vector<HeldMessage> held =
        passOn ? std::move(Active.held) : std::vector<HeldMessage>{};
    Active = Watch{};
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(),
                                         m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
}

void TWindowSystemStart::watch(QtMsgType type, const QMessageLogContext& context,
                               const QString& text) {
    if (type != QtFatalMsg) {
        Active.held.push_back({type, context.file != nullptr ? context.file : "", context.line,
                               context.function != nullptr ? context.function : "",
                               context.category != nullptr ? context.category : "", text});
        return;
    }
    // A fatal error while the application object is made is the window system's: Qt itself
    // says no platform plugin could start, or a plugin that loaded fails on its own terms
    // ("Could not find DRM device!", "EGL error"). Qt would abort next.
    const std::vector<std::string> chosen =
        Active.chosen != nullptr ? *Active.chosen : std::vector<std::string>{};
    WindowSystemProblem problem;
    if (text.contains(QLatin1String("platform plugin"))) {
        // Qt names the plugins it could not find in warnings just before.
        QString said;
        for (const HeldMessage& m : Active.held) {
            said += m.text + QLatin1Char('\n');
        }
        said += text;
        problem = WindowSystemFailure(said.toStdString(), chosen);
    } else {
        problem.kind = WindowSystemProblem::Kind::PlatformFailed;
        // Qt tries the platforms of a list in turn; which one failed is known of one alone.
        if (chosen.size() == 1) {
            problem.platform = chosen.front();
        }
        problem.detail = text.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed().toStdString();
    }
    StopCapture(false);
    const QByteArray line =
        QByteArray(ProgramName) + ": " +
        ToLocaleBytes(WindowSystemFailureWords(
            problem, Active.language != nullptr ? *Active.language : std::nullopt)) +
        '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    // Qt is half set up and would abort next; nothing of the program's needs closing.
    std::_Exit(Active.failureCode);
}
