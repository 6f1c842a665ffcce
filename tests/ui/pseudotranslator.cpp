/*
 * Rewrites source texts into accented, longer ones and finds plain English in a text. Qt calls
 * translate(), which records the request in asked_ and hands the text to Pseudo(), which keeps no
 * state of its own. EnglishLeft() works from the other end: accented letters fall outside its
 * ASCII pattern, so what it matches was not rewritten.
 */
#include "pseudotranslator.h"

#include <QRegularExpression>

namespace {

// An accented look-alike for each ASCII letter, lower case then upper case.
constexpr char16_t Lower[] = u"áƀçđéƒğĥíĵķĺɱñóƥʠŕšţúʋŵẋýž";
constexpr char16_t Upper[] = u"ÁƁÇĐÉƑĞĤÍĴĶĹṀÑÓƤǪŔŠŢÚṼŴẊÝŽ";

}  // namespace

QString PseudoTranslator::Pseudo(const QString& source) {
    QString out;
    out.reserve(source.size() * 2);
    int letters = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        // Arguments (%1, %L1, %n), markup (<b>) and entities (&amp;) keep their meaning.
        if (c == u'%' && i + 1 < source.size()) {
            qsizetype end = i + 1;
            if (source[end] == u'L') {
                ++end;
            }
            if (end < source.size() && (source[end].isDigit() || source[end] == u'n')) {
                while (end < source.size() && source[end].isDigit()) {
                    ++end;
                }
                if (source[end - 1] == u'n') {
                    ++end;
                }
                out += source.mid(i, end - i);
                // The loop's ++i then lands just past the argument: for `%12` at 0, end is 3 and i
                // becomes 2.
                i = end - 1;
                continue;
            }
        }
        // An ampersand opens an entity only if a semicolon follows within seven characters with no
        // blank between; in `&File` it is copied alone and the F is still accented.
        if (c == u'<' || (c == u'&' && i + 1 < source.size() && source[i + 1] != u' ' &&
                          source.indexOf(u';', i) > i && source.indexOf(u';', i) - i < 8 &&
                          !source.mid(i + 1, source.indexOf(u';', i) - i - 1).contains(u' '))) {
            const qsizetype end = source.indexOf(c == u'<' ? u'>' : u';', i);
            // An unclosed `<` gives -1 here and is copied like any other character.
            if (end > i) {
                out += source.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        if (c >= u'a' && c <= u'z') {
            out += QChar(Lower[c.unicode() - u'a']);
            ++letters;
        } else if (c >= u'A' && c <= u'Z') {
            out += QChar(Upper[c.unicode() - u'A']);
            ++letters;
        } else {
            out += c;
        }
    }
    // About two fifths longer, as the longer languages are.
    if (letters > 0) {
        // Rounds down but adds at least one dot: 1 letter gives 1, 12 give 4.
        out += QString(qMax(1, letters * 2 / 5), u'·');
    }
    return out;
}

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const {
    if (sourceText == nullptr || *sourceText == '\0') {
        // A null result tells Qt that this translator has no translation; nothing is recorded.
        return {};
    }
    const QString source = QString::fromUtf8(sourceText);
    asked_.emplace(QString::fromUtf8(context), source);
    return Pseudo(source);
}

QString EnglishLeft(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    return found.join(u' ');
}
