#include "headless.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>

#include "field.h"
#include "fielderror.h"
#include "posixfile.h"
#include "steptext.h"

namespace {

void SilentHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Qt ends the program after a fatal message; that one is still worth reading.
    if (type == QtFatalMsg) {
        Say(text);
    }
}

}  // namespace

void Say(const QString& message) {
    const QByteArray line = "ripplewalk: " + message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void SayAboutFile(const std::string& file, const QString& message) {
    // The name by its bytes, as the user typed it.
    const QByteArray line =
        "ripplewalk: " + QByteArray::fromStdString(file) + ": " + message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void SayCannotWrite(const std::string& name, const QString& why) {
    //: %1 is a file name, %2 why it could not be written, such as "Disk full."
    const QString pattern = QCoreApplication::translate("Headless", "cannot write '%1': %2");
    // The name goes in by its bytes, which need not be text in the locale's encoding.
    const qsizetype at = pattern.indexOf(QLatin1String("%1"));
    const QByteArray line = "ripplewalk: " + pattern.left(at).toLocal8Bit() +
                            QByteArray::fromStdString(name) +
                            pattern.mid(at + 2).arg(why).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

QString FileNumberText(const FileNumber& number) {
    //: %1 and %2 are the cell's column and row, %3 the number the field file put there.
    return QCoreApplication::translate(
               "Headless",
               "(%1, %2) holds %3 from the file, not a number the wave gave; the path cannot "
               "be traced through it.")
        .arg(number.cell.x)
        .arg(number.cell.y)
        .arg(number.value);
}

std::optional<QString> WriteStandardOutput(std::string_view bytes) {
    errno = 0;
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // A full disk often shows only when the buffer reaches the file.
    if (std::fflush(stdout) == 0 && written == bytes.size() && std::ferror(stdout) == 0) {
        return std::nullopt;
    }
    const int error = errno != 0 ? errno : EIO;
    return QString::fromStdString(ErrorBoxText(ErrorFromErrno(error).what()));
}

void SilenceQtMessages() {
    qInstallMessageHandler(&SilentHandler);
}

int SolveCommand(const CommandLineRequest& request) {
    SilenceQtMessages();
    const std::string& file = *request.file;
    SolveOutcome outcome = SolveFile(file, request.json, request.steps);
    if (request.steps && !request.json) {
        outcome.out += StepsText(outcome, EndPoint);
    }
    if (outcome.fileNumber) {
        SayAboutFile(file, FileNumberText(*outcome.fileNumber));
        return outcome.code;
    }
    if (!outcome.err.empty()) {
        std::string message = outcome.err;
        if (message.back() == '\n') {
            message.pop_back();
        }
        SayAboutFile(file, QString::fromStdString(message));
    }
    if (const std::optional<QString> failed = WriteStandardOutput(outcome.out)) {
        //: %1 is why, such as "Disk full."
        Say(QCoreApplication::translate("Headless", "cannot write to standard output: %1")
                .arg(*failed));
        return RefusedExit;
    }
    return outcome.code;
}
