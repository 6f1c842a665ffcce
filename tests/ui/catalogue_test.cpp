#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <map>
#include <string>

#include "languages.h"
#include "tsfile.h"

// Each translation is whole: every text of the program is translated, and a translation keeps
// the arguments that the program fills in, each as often as its source has it.

namespace {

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
        const std::vector<TsEntry> entries =
            ReadTsFile(QStringLiteral(RIPPLEWALK_SOURCE_DIR "/translations/ripplewalk_%1.ts")
                           .arg(QLatin1String(language)));
        ASSERT_FALSE(entries.empty());
        for (const TsEntry& e : entries) {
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
