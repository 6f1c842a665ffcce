/*
 * Streams through the XML, carrying the last context name forward to the messages after it and
 * filling in the newest entry as its child elements arrive.
 */
#include "tsfile.h"

#include <QFile>
#include <QXmlStreamReader>

std::vector<TsEntry> ReadTsFile(const QString& path) {
    std::vector<TsEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // False also comes at a closing tag, so it must not end the loop; atEnd() does, on a parse
        // error too.
        if (!xml.readNextStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.push_back({context, {}, {}, true});
        } else if (xml.name() == QLatin1String("source") && !entries.empty()) {
            entries.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
            // Attributes must be read before readElementText() moves past the start tag.
            entries.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entries.back().translation = xml.readElementText();
        }
    }
    return entries;
}
