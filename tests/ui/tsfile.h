#pragma once

#include <QString>
#include <vector>

// One message of a Qt Linguist .ts file: its context, its source text and its translation,
// and whether the translation is finished.
struct TsEntry {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

// The messages of the .ts file at `path`, in its order; none when it cannot be read.
std::vector<TsEntry> ReadTsFile(const QString& path);
