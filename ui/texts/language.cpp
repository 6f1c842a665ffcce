#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "languages.h"

namespace {

bool IsPlainC(const QString& code) {
    return code == QLatin1String("C") || code == QLatin1String("POSIX") ||
           code.startsWith(QLatin1String("C."));
}

// One language answers another when they are the same language in the same script: German
// of Austria is German, Chinese of Taiwan is written in other characters than Simplified.
bool Answers(const QLocale& translated, const QLocale& wanted) {
    return translated.language() == wanted.language() && translated.script() == wanted.script();
}

}  // namespace

QStringList WantedLanguages(const std::optional<std::string>& chosen) {
    if (chosen) {
        return {QString::fromStdString(*chosen)};
    }
    // LC_ALL=C is how a script asks any program for its untranslated words, whatever the
    // session's LANGUAGE says; otherwise LANGUAGE comes first, as in every Qt program.
    if (IsPlainC(QString::fromLocal8Bit(qgetenv("LC_ALL")))) {
        return {QStringLiteral("C")};
    }
    return QLocale::system().uiLanguages();
}

bool IsEnglish(const QString& code) {
    return IsPlainC(code) || QLocale(code).language() == QLocale::English;
}

QString TranslationFor(const QStringList& wanted) {
    for (const QString& code : wanted) {
        if (IsEnglish(code)) {
            return {};
        }
        const QLocale locale(code);
        if (locale.language() == QLocale::C) {
            continue;  // not a language Qt knows
        }
        for (const char* translated : TranslatedLanguages()) {
            if (Answers(QLocale(QLatin1String(translated)), locale)) {
                return QLatin1String(translated);
            }
        }
    }
    return {};
}

TTranslations::TTranslations(const std::optional<std::string>& chosen)
    : language_(TranslationFor(WantedLanguages(chosen))) {
    if (language_.isEmpty()) {
        return;
    }
    if (program_.load(QStringLiteral("ripplewalk_") + language_, QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&program_);
    }
    // Qt's dialogs and buttons in the same language; without Qt's catalogue they stay
    // English rather than take another language.
    if (qt_.load(QStringLiteral("qtbase_") + language_,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

TWordsApplication::TWordsApplication(char* program, const std::optional<std::string>& chosen)
    : argv_{program, nullptr}, application_(argc_, argv_), translations_(chosen) {}
