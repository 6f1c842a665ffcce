#include "windowsystemtexts.h"

#include <QTranslator>

#include "language.h"

QString WindowSystemFailureWords(const WindowSystemProblem& problem,
                                 const std::optional<std::string>& language) {
    // Read, not installed: installing a catalogue tells the half-made application object
    // of a change of language.
    QTranslator catalogue;
    const QString code = TranslationFor(WantedLanguages(language));
    if (!code.isEmpty()) {
        (void)catalogue.load(QStringLiteral("ripplewalk_") + code, QStringLiteral(":/i18n"));
    }
    const auto words = [&catalogue](const char* source) {
        const QString translated = catalogue.translate("CommandLine", source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };
    const QString platform = QString::fromStdString(problem.platform);
    const QString detail = QString::fromStdString(problem.detail);
    switch (problem.kind) {
        case WindowSystemProblem::Kind::NoSuchPlatform:
            if (detail.isEmpty()) {
                return words(QT_TRANSLATE_NOOP("CommandLine",
                                               "cannot open the window: Qt has no platform \"%1\""))
                    .arg(platform);
            }
            //: %1 is the platform asked for, %2 those Qt has, as Qt lists them.
            return words(QT_TRANSLATE_NOOP(
                             "CommandLine",
                             "cannot open the window: Qt has no platform \"%1\" (installed: %2)"))
                .arg(platform, detail);
        case WindowSystemProblem::Kind::PlatformFailed:
            if (platform.isEmpty()) {
                //: %1 is what Qt said, in English.
                return words(QT_TRANSLATE_NOOP(
                                 "CommandLine",
                                 "cannot open the window: the window system could not start: %1"))
                    .arg(detail);
            }
            //: %1 is the platform asked for, such as eglfs; %2 what Qt said, in English.
            return words(QT_TRANSLATE_NOOP(
                             "CommandLine",
                             "cannot open the window: Qt's platform \"%1\" could not start: %2"))
                .arg(platform, detail);
        case WindowSystemProblem::Kind::NoDisplay:
            break;
    }
    return words(
        QT_TRANSLATE_NOOP("CommandLine",
                          "cannot open the window: no display could be reached (see DISPLAY and "
                          "WAYLAND_DISPLAY); --solve and --export need no display"));
}
