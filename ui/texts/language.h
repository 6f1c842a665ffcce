#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <optional>
#include <string>

// The languages to show the program in, most wanted first: `chosen` (--language) alone when
// given, else the user's interface languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt
// reads them). LC_ALL=C or POSIX asks for the program's own English.
QStringList WantedLanguages(const std::optional<std::string>& chosen);

// The catalogue code ("de", "zh_CN") of the first wanted language the program is translated
// into; empty for English: when an English language comes first, or none is translated.
QString TranslationFor(const QStringList& wanted);

// Whether `code` names the sources' own English ("en", "en_GB", "C").
bool IsEnglish(const QString& code);

// The program's translation and Qt's own (its dialogs and buttons) for the language chosen
// or wanted, installed in the application object while this lives. Needs the application
// object.
class TTranslations {
  public:
    explicit TTranslations(const std::optional<std::string>& chosen);
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // The catalogue code in use; empty for English.
    const QString& language() const { return language_; }

  private:
    QString language_;
    QTranslator program_;
    QTranslator qt_;
};

// An application object for words alone: help, refusals and the answers without a window
// need one only to hold their translations. `program` is argv[0].
class TWordsApplication {
  public:
    TWordsApplication(char* program, const std::optional<std::string>& chosen);

  private:
    int argc_ = 1;
    char* argv_[2];
    QCoreApplication application_;
    TTranslations translations_;
};
