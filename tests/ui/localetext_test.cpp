#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "localetext.h"

// The program's text in a character set other than UTF-8, and back, by iconv.
namespace {

TEST(LocaleText, TextGoesToAndFromTheCharacterSetNamed) {
    struct Case {
        const char* codeSet;
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"ISO-8859-1", QStringLiteral("Übung für Schüler"),
         "\xdc"
         "bung f\xfcr Sch\xfcler"},
        {"KOI8-R", QStringLiteral("Ошибка: 'шёлк'"),
         "\xef\xdb\xc9\xc2\xcb\xc1: '\xdb\xa3\xcc\xcb'"},
        {"UTF-8", QStringLiteral("Übung"),
         "\xc3\x9c"
         "bung"},
        {"utf8", QStringLiteral("шёлк"), QStringLiteral("шёлк").toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codeSet);
        EXPECT_EQ(EncodeText(c.text, c.codeSet), c.bytes);
        EXPECT_EQ(DecodeText(c.bytes, c.codeSet), c.text);
    }
}

TEST(LocaleText, WhatTheSetLacksIsMarked) {
    // A character the set has not becomes '?', a long text included; a byte that is no
    // character of the set U+FFFD.
    EXPECT_EQ(EncodeText(QStringLiteral("中 ä ё"), "KOI8-R"), QByteArray("? ? \xa3"));
    const QString many = QString(3000, QChar(0x4e2d)) + QStringLiteral("ё");
    EXPECT_EQ(EncodeText(many, "ISO-8859-1"), QByteArray(3001, '?'));
    EXPECT_EQ(DecodeText("a\x80"
                         "b",
                         "ASCII"),
              QStringLiteral("a\ufffdb"));
    EXPECT_EQ(DecodeText("caf\xe9", "UTF-8"), QStringLiteral("caf\ufffd"));
    // A set iconv does not know: UTF-8 rather than nothing.
    EXPECT_EQ(EncodeText(QStringLiteral("für"), "NO-SUCH-SET"), QStringLiteral("für").toUtf8());
}

}  // namespace
