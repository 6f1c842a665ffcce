#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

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
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}
