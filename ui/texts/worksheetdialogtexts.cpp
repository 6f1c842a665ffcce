#include "worksheetdialogtexts.h"

#include <QCoreApplication>

QString WorksheetWrittenWords(const QString& fileName, uint64_t seed) {
    //: Once the Worksheet dialog has written the file: %1 is the file's name, %2 the seed,
    //: which gives the same worksheet again.
    return QCoreApplication::translate("WorksheetDialog", "Written to %1 with seed %2.")
        .arg(fileName)
        .arg(static_cast<qulonglong>(seed));
}

QString WorksheetNotWrittenWords(const QString& fileName, const QString& reason) {
    //: %1 is the file's name, %2 the reason, e.g. "Disk full."
    return QCoreApplication::translate("WorksheetDialog", "Could not write %1: %2")
        .arg(fileName, reason);
}

QString WorksheetCancelledWords() {
    return QCoreApplication::translate("WorksheetDialog", "Cancelled: no file was written.");
}

QString WorksheetSeedRefusedWords() {
    return QCoreApplication::translate(
        "WorksheetDialog", "The seed is a whole number from 0 to 18446744073709551615.");
}

QString WorksheetProgressWords() {
    return QCoreApplication::translate("WorksheetDialog", "Making the worksheet…");
}
