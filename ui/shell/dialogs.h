#pragma once

#include <QFileDialog>
#include <QFileIconProvider>
#include <QIcon>
#include <QMimeDatabase>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

// What a file dialog keeps between two runs: the last name chosen in it, which it offers
// as the initial name the next time. Empty until a name has been chosen.
struct TFileDialog {
    QString FileName;
};

// Everything modal the main window asks of the user goes through here, so that tests can
// answer without blocking. The program uses TQtDialogs.
class TModalDialogs {
  public:
    virtual ~TModalDialogs() = default;

    // A message box with an OK button; returns once it is closed.
    virtual void showMessage(QWidget* parent, const QString& caption, const QString& text) = 0;
    // The same with an error icon.
    virtual void showError(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A file name chosen to open (an existing file) or to save, starting from `initial`;
    // nothing when the user cancels.
    virtual std::optional<QString> askOpenFileName(QWidget* parent, const QString& initial) = 0;
    virtual std::optional<QString> askSaveFileName(QWidget* parent, const QString& initial) = 0;
};

// Types and icons for the entries of a file dialog, told from their names alone. Qt's own
// provider reads the first bytes of each file whose name does not settle its type, on the
// user-interface thread, and a file whose read never returns (/proc/kmsg, say) froze the
// program with it; this one never opens a file.
class TNameOnlyIconProvider : public QFileIconProvider {
  public:
    TNameOnlyIconProvider();

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

  private:
    // The MIME types whose patterns match the name of a regular file, best first.
    QList<QMimeType> typesByName(const QFileInfo& info) const;

    QMimeDatabase mimeTypes_;
    QIcon file_;
    QIcon fileLink_;
};

class TQtDialogs : public TModalDialogs {
  public:
    ~TQtDialogs() override;

    void showMessage(QWidget* parent, const QString& caption, const QString& text) override;
    void showError(QWidget* parent, const QString& caption, const QString& text) override;
    std::optional<QString> askOpenFileName(QWidget* parent, const QString& initial) override;
    std::optional<QString> askSaveFileName(QWidget* parent, const QString& initial) override;

    // The two file dialogs, each built on its first use and kept from then on; null before.
    QFileDialog* openDialog() const;
    QFileDialog* saveDialog() const;

  private:
    // The kept dialog of one kind, built if there is none yet, on `parent`.
    QFileDialog& fileDialog(QPointer<QFileDialog>& kept, QWidget* parent,
                            QFileDialog::AcceptMode mode);

    // Declared first so that it outlives both dialogs, which use it until they are gone.
    // Built with the first dialog: its icons take the icon theme's lookup, which start-up
    // need not wait for.
    std::unique_ptr<TNameOnlyIconProvider> iconProvider_;
    QPointer<QFileDialog> open_;
    QPointer<QFileDialog> save_;
};
