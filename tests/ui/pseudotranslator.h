#pragma once

#include <QString>
#include <QTranslator>
#include <set>
#include <utility>

// A translation into no language: every letter of every text becomes an accented look-alike
// and the text grows by about two fifths, while `%1`-style arguments, markup and entities
// stay as they are. A text the program shows that still holds plain English words did not
// go through Qt's translation functions. It also remembers what it was asked to translate,
// so that a test can compare that with what lupdate finds in the sources.
class PseudoTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    // The pseudo-translation of one text.
    static QString Pseudo(const QString& source);

    // Every (context, source text) asked for so far.
    const std::set<std::pair<QString, QString>>& asked() const { return asked_; }

  private:
    mutable std::set<std::pair<QString, QString>> asked_;
};

// The English words (two or more ASCII letters in a row) left in a text, joined by blanks;
// empty when there are none.
QString EnglishLeft(const QString& text);
