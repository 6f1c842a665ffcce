#pragma once

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "commandline.h"
#include "export.h"
#include "run.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TmainForm;

// The Export Picture dialog: --export's choices for the field the main window shows, with a
// preview that the painter draws as --export would, written by --export's writers, so that the
// same choices give the same bytes. It remembers its choices between runs of the program.
class TExportPictureDialog : public QDialog {
  public:
    // What the picture shows.
    enum class Shown : uint8_t { Now, Step, Run };

    // Of the program's run as it stands when the dialog is made.
    explicit TExportPictureDialog(QWidget* parent);
    ~TExportPictureDialog() override;

    // The choices as --export's options, and the format.
    ExportOptions options() const;
    PictureFormat format() const;
    // The picture's bytes for the choices made.
    QByteArray picture() const;
    // Writes the picture to `file` through a temporary file; on failure, says why in a box
    // and leaves no file. True when written.
    bool writeTo(const QString& file);

    // Asks for the file to write, starting from `initial`; nothing when cancelled. A file
    // dialog unless a test answers.
    std::function<std::optional<QString>(QWidget* parent, const QString& initial)> chooseFile;
    // Shows a failure; a message box unless a test answers.
    std::function<void(QWidget* parent, const QString& text)> showError;

    QComboBox* formatBox;
    QComboBox* lookBox;
    QRadioButton* shownNow;
    QRadioButton* shownStep;
    QRadioButton* shownRun;
    QSpinBox* stepSpin;
    QLabel* lastStepLabel;
    QDoubleSpinBox* scaleSpin;
    QLabel* preview;
    // The picture's size in pixels, which the preview shows smaller.
    QLabel* sizeLabel;
    QPushButton* saveButton;

  private:
    // The run the choices draw: a copy of the window's, or the field as saved, run as asked.
    WaveRun shownRun_() const;
    void refresh();
    void remember() const;
    void save();

    // The program's run as it was when the dialog opened, and its field as Save writes it.
    WaveRun now_;
    Board saved_;
    bool pointsInside_ = false;
};

// The Export Animation dialog: --animate's choices for the field the main window shows, as
// Save writes it, with its first frame previewed, written by --animate's writers through a
// temporary file, with progress and a cancel that leaves no file. It remembers its choices.
class TExportAnimationDialog : public QDialog {
  public:
    explicit TExportAnimationDialog(QWidget* parent);
    ~TExportAnimationDialog() override;

    // The choices as --animate's options (with the look's and the scale's), and the ending.
    CommandLineRequest options() const;
    QString ending() const;
    // Writes the animation to `file`; on failure says why, on a cancel says nothing, and
    // leaves no file either way. True when written.
    bool writeTo(const QString& file);

    std::function<std::optional<QString>(QWidget* parent, const QString& initial)> chooseFile;
    std::function<void(QWidget* parent, const QString& text)> showError;
    // Hears how many frames of how many are written; false cancels. A progress dialog with
    // a Cancel button unless a test answers.
    std::function<bool(std::size_t done, std::size_t total)> progress;

    QComboBox* formatBox;
    QComboBox* lookBox;
    QComboBox* framesBox;
    QSpinBox* delaySpin;
    QDoubleSpinBox* scaleSpin;
    QLabel* preview;
    QPushButton* saveButton;

  private:
    void refresh();
    void remember() const;
    void save();

    Board saved_;
    WaveRule rule_;
};

// Connects the main window's Export Picture and Export Animation items to their dialogs.
void ConnectExportDialogs(TmainForm& window);
