#include "dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>

void TQtDialogs::showMessage(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void TQtDialogs::showError(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

TNameOnlyIconProvider::TNameOnlyIconProvider()
    : file_(QApplication::style()->standardIcon(QStyle::SP_FileIcon)),
      fileLink_(QApplication::style()->standardIcon(QStyle::SP_FileLinkIcon)) {
    // A folder's own icon would be read from a file inside it.
    setOptions(DontUseCustomDirectoryIcons);
}

QList<QMimeType> TNameOnlyIconProvider::typesByName(const QFileInfo& info) const {
    if (!info.isFile()) {
        return {};
    }
    return mimeTypes_.mimeTypesForFileName(info.fileName());
}

QIcon TNameOnlyIconProvider::icon(const QFileInfo& info) const {
    // A folder (the root too) keeps Qt's icon, which needs no content. A FIFO, a device or
    // a dangling link gets none, and the dialog shows the plain file icon for it.
    if (info.isDir()) {
        return QFileIconProvider::icon(info);
    }
    if (!info.isFile()) {
        return {};
    }
    // A file: its type's icon from the theme, else the style's, as Qt's provider gives them.
    const QList<QMimeType> types = typesByName(info);
    if (!types.isEmpty()) {
        QIcon themed = QIcon::fromTheme(types.front().iconName());
        if (!themed.isNull()) {
            return themed;
        }
    }
    return info.isSymLink() ? fileLink_ : file_;
}

QString TNameOnlyIconProvider::type(const QFileInfo& info) const {
    if (!info.isFile()) {
        // Drive, folder, shortcut or unknown: Qt names these from the file's kind alone.
        return QFileIconProvider::type(info);
    }
    const QList<QMimeType> types = typesByName(info);
    if (types.isEmpty()) {
        return QGuiApplication::translate("QAbstractFileIconProvider", "File");
    }
    const QMimeType& type = types.front();
    return type.comment().isEmpty() ? type.name() : type.comment();
}

TQtDialogs::~TQtDialogs() {
    // Those whose parent window has gone have gone with it.
    delete open_;
    delete save_;
}

namespace {

QLineEdit* NameEdit(const QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Offers `initial`, runs the dialog and gives the chosen name, or nothing when cancelled.
std::optional<QString> ChooseFile(QFileDialog& dialog, const QString& initial) {
    QLineEdit* name = NameEdit(dialog);
    if (!initial.isEmpty()) {
        dialog.selectFile(initial);
    } else if (name != nullptr) {
        // Nothing chosen yet: what was typed in a cancelled run is not offered again.
        name->clear();
    }
    const int result = dialog.exec();
    // The completer's list is a window of its own, which hiding the dialog leaves on screen
    // (a name typed in full and confirmed with Enter closes the dialog with the list open).
    if (name != nullptr && name->completer() != nullptr) {
        name->completer()->popup()->hide();
    }
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

}  // namespace

QFileDialog* TQtDialogs::openDialog() const {
    return open_;
}

QFileDialog* TQtDialogs::saveDialog() const {
    return save_;
}

QFileDialog& TQtDialogs::fileDialog(QPointer<QFileDialog>& kept, QWidget* parent,
                                    QFileDialog::AcceptMode mode) {
    if (kept == nullptr) {
        if (iconProvider_ == nullptr) {
            iconProvider_ = std::make_unique<TNameOnlyIconProvider>();
        }
        kept = new QFileDialog(parent);
        // Qt's own dialog on every platform, so that the provider below is the one used:
        // a desktop's native dialog would tell the types from content again.
        kept->setOption(QFileDialog::DontUseNativeDialog);
        kept->setIconProvider(iconProvider_.get());
        kept->setAcceptMode(mode);
        if (mode == QFileDialog::AcceptSave) {
            kept->setFileMode(QFileDialog::AnyFile);
            // An existing file is replaced without a question.
            kept->setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            kept->setFileMode(QFileDialog::ExistingFile);
        }
    } else if (kept->parentWidget() != parent) {
        kept->setParent(parent, kept->windowFlags());
    }
    return *kept;
}

std::optional<QString> TQtDialogs::askOpenFileName(QWidget* parent, const QString& initial) {
    return ChooseFile(fileDialog(open_, parent, QFileDialog::AcceptOpen), initial);
}

std::optional<QString> TQtDialogs::askSaveFileName(QWidget* parent, const QString& initial) {
    return ChooseFile(fileDialog(save_, parent, QFileDialog::AcceptSave), initial);
}
