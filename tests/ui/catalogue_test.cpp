#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <string>

#include "languages.h"

// Each translation is whole: every text of the program is translated, and a translation keeps
// the arguments that the program fills in, each as often as its source has it.

namespace {

struct Entry {
    QString context, source, translation;
    bool finished = true;
};

std::vector<Entry> ReadCatalogue(const QString& path) {
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.push_back({context, {}, {}, true});
        } else if (xml.name() == QLatin1String("source")) {
            entries.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entries.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entries.back().translation = xml.readElementText();
        }
    }
    return entries;
}

// How often each argument (%1 ... %9) occurs.
std::map<QString, int> Arguments(const QString& text) {
    static const QRegularExpression argument(QStringLiteral("%[1-9]"));
    std::map<QString, int> found;
    for (const QRegularExpressionMatch& m : argument.globalMatch(text)) {
        ++found[m.captured()];
    }
    return found;
}

TEST(Catalogue, EveryTranslationIsWholeAndKeepsItsArguments) {
    for (const char* language : TranslatedLanguages()) {
        SCOPED_TRACE(language);
        const std::vector<Entry> entries =
            ReadCatalogue(QStringLiteral(RIPPLEWALK_SOURCE_DIR "/translations/ripplewalk_%1.ts")
                              .arg(QLatin1String(language)));
        ASSERT_FALSE(entries.empty());
        for (const Entry& e : entries) {
            const std::string where = e.context.toStdString() + ": " + e.source.toStdString();
            EXPECT_TRUE(e.finished && !e.translation.isEmpty()) << "unfinished: " << where;
            EXPECT_EQ(Arguments(e.translation), Arguments(e.source)) << where;
        }
    }
}

// A text that lost an argument is found.
TEST(Catalogue, ALostArgumentIsFound) {
    EXPECT_NE(Arguments(QStringLiteral("Schritt %1")), Arguments(QStringLiteral("Step %1 of %2")));
    EXPECT_EQ(Arguments(QStringLiteral("%2 von %1")), Arguments(QStringLiteral("%1 of %2")));
}

}  // namespace
