#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "fieldfile.h"
#include "fieldview.h"

void CopyField(const TFieldView& view) {
    auto* data = new QMimeData;
    // The window system offers the image as PNG, among other formats.
    data->setImageData(view.picture(view.devicePixelRatio()));
    data->setText(QString::fromStdString(FormatFieldFile(CurrentField())));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}
