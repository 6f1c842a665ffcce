#pragma once

#include <QByteArray>
#include <QString>

// Text in the user's character set. Qt 6 takes the local 8-bit encoding for UTF-8 on Unix,
// while a terminal under a locale such as ru_RU.KOI8-R or de_DE.ISO-8859-1 shows and types
// that locale's own bytes; so what the commands print, and the text they are given, goes
// through the C library's iconv.

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG) as the C library names it,
// such as "KOI8-R". "UTF-8" for the C and POSIX locales, whose ASCII UTF-8 extends, and where
// the locale named is not installed.
QByteArray LocaleCodeSet();

// `text` in the character set `codeSet`; a character the set lacks becomes '?'. A set that
// iconv does not know gives UTF-8.
QByteArray EncodeText(const QString& text, const char* codeSet);
// `bytes` in the character set `codeSet` as text; a byte that is not a character of it becomes
// U+FFFD. A set that iconv does not know is read as UTF-8.
QString DecodeText(const QByteArray& bytes, const char* codeSet);

// Both in the user's character set.
QByteArray ToLocaleBytes(const QString& text);
QString FromLocaleBytes(const QByteArray& bytes);
