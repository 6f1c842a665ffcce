/*
 * Puts up the program's modal message boxes and file choosers, and derives its title and icon.
 * Each dialog lives on the stack and runs its own event loop, so a call returns only once the user
 * has closed it. The two file questions differ in how they set up their dialog, then share one
 * helper that runs it.
 */
#include "dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>

#include "iconpixels.h"

QString TitleFromProgramPath(const QString& path) {
    // Only the last suffix is dropped: "/opt/myTool.v2.bin" gives "myTool.v2", which becomes
    // "Mytool.v2" below.
    const QString name = QFileInfo(path).completeBaseName();
    if (name.isEmpty()) {
        return name;
    }
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return TitleFromProgramPath(QCoreApplication::applicationFilePath());
}

QIcon ApplicationIcon() {
    QIcon icon;
    // The images only borrow these pixels, so the table must outlive every pixmap made from it.
    for (const IconPixels& size : ApplicationIconPixels) {
        // Kept in the window system's own format, the pixmaps share the built-in pixels:
        // nothing is decoded or converted at start.
        icon.addPixmap(QPixmap::fromImage(
            QImage(reinterpret_cast<const uchar*>(size.argb), size.width, size.height,
                   qsizetype{size.width} * 4, QImage::Format_ARGB32),
            Qt::NoFormatConversion));
    }
    return icon;
}

void TQtDialogs::showMessage(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void TQtDialogs::showError(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

namespace {

// Offers `initial`, runs the dialog and gives the chosen name, or nothing when cancelled.
std::optional<QString> ChooseFile(QFileDialog& dialog, const QString& initial) {
    if (!initial.isEmpty()) {
        dialog.selectFile(initial);
    }
    // An accepted dialog may still list no file; testing for that here keeps front() below valid.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

}  // namespace

std::optional<QString> TQtDialogs::askOpenFileName(QWidget* parent, const QString& initial) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ChooseFile(dialog, initial);
}

std::optional<QString> TQtDialogs::askSaveFileName(QWidget* parent, const QString& initial) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Unlike ExistingFile, this mode accepts a name that does not exist yet, as a first save
    // needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    // An existing file is replaced without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return ChooseFile(dialog, initial);
}
