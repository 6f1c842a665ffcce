#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include "fieldfile.h"

void CopyField(QWidget& view) {
    auto* data = new QMimeData;
    // The window system offers the image as PNG, among other formats.
    data->setImageData(view.grab().toImage());
    data->setText(QString::fromStdString(FormatFieldFile(CurrentField())));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}
