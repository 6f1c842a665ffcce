/*
 * Puts the current field on the system clipboard as a picture and as text in one go, and reads
 * text back, telling an empty clipboard from an owner that stays silent by how long the read took.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <stdexcept>

#include "fieldfile.h"
#include "fieldview.h"

void CopyField(const TFieldView& view) {
    CopyField(view.picture(view.devicePixelRatio()));
}

void CopyField(const QImage& picture) {
    auto* data = new QMimeData;
    // The window system offers the image as PNG, among other formats.
    data->setImageData(picture);
    data->setText(QString::fromStdString(FormatFieldFile(CurrentField())));
    // The clipboard takes ownership of the data object, so nothing is deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string ClipboardText() {
    QElapsedTimer waited;
    waited.start();
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty() && waited.elapsed() >= ClipboardAnswerMilliseconds) {
        throw std::runtime_error(
            QCoreApplication::translate("Clipboard", "The clipboard did not answer.")
                .toStdString());
    }
    return text.toStdString();
}
