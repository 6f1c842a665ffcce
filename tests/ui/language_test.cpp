#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "language.h"

namespace {

// The first wanted language that is translated wins, by language and script; an English one
// before it keeps the program's own English.
TEST(Language, TheFirstTranslatedLanguageWantedIsTaken) {
    const struct {
        QStringList wanted;
        const char* taken;
    } cases[] = {
        {{"de"}, "de"},
        {{"de-AT", "fr"}, "de"},
        {{"pt-BR", "ru-RU"}, "ru"},
        {{"fr_CA"}, "fr"},
        {{"es-419"}, "es"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-Hans-SG"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        // Traditional characters are another writing; no translation offers them.
        {{"zh-TW"}, ""},
        {{"zh-Hant-HK", "de"}, "de"},
        {{"en-US", "de"}, ""},
        {{"en"}, ""},
        {{"C"}, ""},
        {{"C.UTF-8", "de"}, ""},
        {{"xx", "es"}, "es"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TranslationFor(c.wanted), QLatin1String(c.taken))
            << c.wanted.join(' ').toStdString();
    }
}

TEST(Language, TheLanguageChosenIsTheOnlyOneWanted) {
    EXPECT_EQ(WantedLanguages(std::string("fr")), QStringList{"fr"});
    qputenv("LC_ALL", "C");
    EXPECT_EQ(WantedLanguages(std::nullopt), QStringList{"C"});
    EXPECT_EQ(WantedLanguages(std::string("ru")), QStringList{"ru"});
    qunsetenv("LC_ALL");
}

// The program's words and Qt's own, its dialogs' buttons, come in the same language, and go
// with the translations.
TEST(Language, QtsOwnButtonsFollowTheLanguage) {
    const auto cancel = [] {
        const QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    const QString english = cancel();
    {
        const TTranslations german(std::string("de"));
        ASSERT_EQ(german.language(), QStringLiteral("de"));
        EXPECT_EQ(QCoreApplication::translate("MainWindow", "Next Step"),
                  QStringLiteral("Einzelschritt"));
        EXPECT_NE(cancel(), english);
    }
    EXPECT_EQ(cancel(), english);
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Next Step"), QStringLiteral("Next Step"));
    const TTranslations none(std::string("en"));
    EXPECT_TRUE(none.language().isEmpty());
    EXPECT_EQ(cancel(), english);
}

}  // namespace
