#include "localetext.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstring>

namespace {

bool IsUtf8(const QByteArray& codeSet) {
    const QByteArray name = codeSet.toUpper();
    return name == "UTF-8" || name == "UTF8";
}

// Converts `in` from `from` to `to` with iconv; where the input holds a sequence that cannot
// be converted, `stand` goes out instead and `skip` tells how many input bytes it stood for.
// False when iconv does not know one of the sets.
bool Convert(const QByteArray& in, const char* from, const char* to, const QByteArray& stand,
             std::size_t (*skip)(const char*), QByteArray& out) {
    const iconv_t converter = ::iconv_open(to, from);
    // iconv_open says so with (iconv_t)-1.
    if (reinterpret_cast<std::intptr_t>(converter) == -1) {
        return false;
    }
    QByteArray input = in;
    char* next = input.data();
    std::size_t left = static_cast<std::size_t>(input.size());
    char buffer[1024];
    while (left > 0) {
        char* write = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = ::iconv(converter, &next, &left, &write, &room);
        out.append(buffer, write - buffer);
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: a sequence the other set lacks, or one cut off at the end.
            const std::size_t n = std::min(left, skip(next));
            out.append(stand);
            next += n;
            left -= n;
        }
    }
    // The shift state back to the initial one, for sets that have one.
    char* write = buffer;
    std::size_t room = sizeof buffer;
    ::iconv(converter, nullptr, nullptr, &write, &room);
    out.append(buffer, write - buffer);
    ::iconv_close(converter);
    return true;
}

// The bytes of the UTF-8 character that starts at `at`.
std::size_t Utf8Length(const char* at) {
    const auto lead = static_cast<unsigned char>(*at);
    return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
}

std::size_t OneByte(const char*) {
    return 1;
}

}  // namespace

QByteArray LocaleCodeSet() {
    static const QByteArray codeSet = [] {
        // The character set follows the process's locale, which the application object sets
        // from the environment; where nothing has set it yet, it is set here the same way.
        // (A locale of one's own, newlocale's, would keep memory that is never given back.)
        const char* current = std::setlocale(LC_CTYPE, nullptr);
        if (current == nullptr || std::strcmp(current, "C") == 0) {
            std::setlocale(LC_CTYPE, "");
        }
        QByteArray name = ::nl_langinfo(CODESET);
        const QByteArray upper = name.toUpper();
        if (name.isEmpty() || upper == "ANSI_X3.4-1968" || upper == "ASCII" ||
            upper == "US-ASCII") {
            return QByteArray("UTF-8");
        }
        return name;
    }();
    return codeSet;
}

QByteArray EncodeText(const QString& text, const char* codeSet) {
    QByteArray utf8 = text.toUtf8();
    if (IsUtf8(codeSet)) {
        return utf8;
    }
    QByteArray out;
    if (!Convert(utf8, "UTF-8", codeSet, "?", Utf8Length, out)) {
        return utf8;
    }
    return out;
}

QString DecodeText(const QByteArray& bytes, const char* codeSet) {
    if (IsUtf8(codeSet)) {
        return QString::fromUtf8(bytes);
    }
    QByteArray utf8;
    if (!Convert(bytes, codeSet, "UTF-8", "\xef\xbf\xbd", OneByte, utf8)) {
        return QString::fromUtf8(bytes);
    }
    return QString::fromUtf8(utf8);
}

QByteArray ToLocaleBytes(const QString& text) {
    return EncodeText(text, LocaleCodeSet().constData());
}

QString FromLocaleBytes(const QByteArray& bytes) {
    return DecodeText(bytes, LocaleCodeSet().constData());
}
