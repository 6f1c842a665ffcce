#include "headless.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "appinfo.h"
#include "field.h"
#include "fielderror.h"
#include "fieldfile.h"
#include "localetext.h"
#include "posixfile.h"
#include "rules.h"
#include "steptext.h"
#include "windowtexts.h"

namespace {

void SilentHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Qt ends the program after a fatal message; that one is still worth reading.
    if (type == QtFatalMsg) {
        Say(text);
    }
}

}  // namespace

void Say(const QString& message) {
    const QByteArray line = QByteArray(ProgramName) + ": " + ToLocaleBytes(message) + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void SayAboutFile(const std::string& file, const QString& message) {
    // The name by its bytes, as the user typed it.
    const QByteArray line = QByteArray(ProgramName) + ": " + QByteArray::fromStdString(file) +
                            ": " + ToLocaleBytes(message) + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void SayCannotWrite(const std::string& name, const QString& why) {
    //: %1 is a file name, %2 why it could not be written, such as "Disk full."
    const QString pattern = QCoreApplication::translate("Headless", "cannot write '%1': %2");
    // The name goes in by its bytes, which need not be text in the locale's character set.
    const qsizetype at = pattern.indexOf(QLatin1String("%1"));
    const QByteArray line = QByteArray(ProgramName) + ": " + ToLocaleBytes(pattern.left(at)) +
                            QByteArray::fromStdString(name) +
                            ToLocaleBytes(pattern.mid(at + 2).arg(why)) + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

QString PictureTitle() {
    //: The title of an exported SVG drawing.
    return QCoreApplication::translate("Headless", "Ripplewalk field");
}

QString PictureNotMadeWords() {
    return QCoreApplication::translate("Headless", "the picture could not be made.");
}

QString AnimationNotMadeWords() {
    return QCoreApplication::translate("Headless", "the animation could not be made.");
}

QString AnimationProgressWords(qint64 done, qint64 total) {
    //: %1 frames of %2 have been drawn and written.
    return QCoreApplication::translate("Headless", "frame %1 of %2").arg(done).arg(total);
}

QString FolderNotMadeWords() {
    return QCoreApplication::translate("CommandLine", "cannot make the folder.");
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
    const FieldFileError why = ErrorFromErrno(error);
    return ErrorWords(&why);
}

std::string SeedLine(uint64_t seed) {
    //: The seed drawn from the clock, printed before the files' names or once the worksheet
    //: is written.
    return ToLocaleBytes(QCoreApplication::translate("CommandLine", "seed: %1")
                             .arg(static_cast<qulonglong>(seed)))
               .toStdString() +
           "\n";
}

bool PrintAnswer(std::string_view bytes) {
    if (const std::optional<QString> failed = WriteStandardOutput(bytes)) {
        //: %1 is why, such as "Disk full."
        Say(QCoreApplication::translate("Headless", "cannot write to standard output: %1")
                .arg(*failed));
        return false;
    }
    return true;
}

void SilenceQtMessages() {
    qInstallMessageHandler(&SilentHandler);
}

std::optional<QString> ReadFieldFileWords(const std::string& name) {
    try {
        ReadFieldFile(name);
        return std::nullopt;
    } catch (const std::exception& e) {
        return ErrorWords(&e);
    } catch (...) {
        return ErrorWords(nullptr);
    }
}

QString AnswerText(const SolveOutcome& outcome) {
    QString text = QString::fromStdString(NumberedFieldText()) + QLatin1Char('\n');
    if (outcome.path.empty()) {
        return text + NoticeWords(Notice::NoValidPath) + QLatin1Char('\n');
    }
    //: Before the cells of the path, from the start to the end, each as "(x, y)".
    text += QCoreApplication::translate("Headless", "path:");
    for (const CellCoord c : outcome.path) {
        text += QLatin1Char(' ') + CellWords(c);
    }
    //: After the path: %1 is its number of steps.
    return text + QLatin1Char('\n') +
           QCoreApplication::translate("Headless", "length: %1")
               .arg(static_cast<qsizetype>(outcome.path.size()) - 1) +
           QLatin1Char('\n');
}

int SolveCommand(const CommandLineRequest& request) {
    SilenceQtMessages();
    const std::string& file = *request.file;
    if (const std::optional<QString> refused = ReadFieldFileWords(file)) {
        SayAboutFile(file, *refused);
        return RefusedExit;
    }
    const NamedRule& rule = RuleById(request.rule);
    ProgramRun.rule = *rule.rule;
    SolveOutcome outcome = SolveLoaded(ProgramRun, request.json, request.steps);
    if (outcome.fileNumber) {
        SayAboutFile(file, FileNumberText(*outcome.fileNumber));
        return outcome.code;
    }
    if (outcome.pointsNotSet) {
        SayAboutFile(file, NoticeWords(Notice::PointsNotSet));
        return outcome.code;
    }
    std::string answer = std::move(outcome.json);
    if (!request.json) {
        QString text = AnswerText(outcome);
        if (request.steps) {
            text += QString::fromStdString(StepsText(outcome, ProgramRun, rule));
        }
        answer = ToLocaleBytes(text).toStdString();
    }
    if (!PrintAnswer(answer)) {
        return RefusedExit;
    }
    return outcome.code;
}
