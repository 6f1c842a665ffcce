#include "clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>
#include <stdexcept>

#include "fieldfile.h"

void CopyField(QWidget& view) {
    auto* data = new QMimeData;
    // The window system offers the image as PNG, among other formats.
    data->setImageData(view.grab().toImage());
    data->setText(QString::fromStdString(FormatFieldFile(CurrentField())));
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
