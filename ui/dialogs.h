#pragma once

#include <QIcon>
#include <QString>
#include <optional>

class QWidget;

// The program's title: the program file's name without its extension, first letter upper
// case and the rest lower case ("ripplewalk" gives "Ripplewalk").
QString TitleFromProgramPath(const QString& path);
// The title of the running program; message boxes carry it as their caption.
QString ApplicationTitle();
// The program's icon in every size the package installs, decoded when the program was built.
QIcon ApplicationIcon();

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

class TQtDialogs : public TModalDialogs {
  public:
    void showMessage(QWidget* parent, const QString& caption, const QString& text) override;
    void showError(QWidget* parent, const QString& caption, const QString& text) override;
    std::optional<QString> askOpenFileName(QWidget* parent, const QString& initial) override;
    std::optional<QString> askSaveFileName(QWidget* parent, const QString& initial) override;
};
