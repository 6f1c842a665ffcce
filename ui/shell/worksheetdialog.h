#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "worksheet.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class TModalDialogs;

// Opens the Worksheet dialog over `parent`, modal, and returns once it is closed.
void ShowWorksheetDialog(QWidget* parent);

// A worksheet made in a window: its count, difficulty, rule, seed, paper and title, with the
// first task page and its answer page drawn beside them, written as `--worksheet` writes it
// for the same values. The choices are kept for the next time it opens.
class TWorksheetDialog : public QDialog {
    Q_OBJECT

  public:
    // `dialogs` asks for the file's name.
    explicit TWorksheetDialog(TModalDialogs& dialogs, QWidget* parent = nullptr);
    ~TWorksheetDialog() override;

    // The worksheet the fields give; an empty seed field takes the seed drawn from the clock
    // for this worksheet. Nothing while the seed field holds no seed.
    std::optional<WorksheetSetup> setup() const;
    // Writes the worksheet to `fileName` through a temporary file, with a progress box that
    // can cancel it; an existing file stays as it was unless the whole worksheet is written.
    // True when written.
    bool writeTo(const QString& fileName);
    // Draws the preview now rather than once the changes have settled.
    void updatePreview();
    // Closes the dialog; while a worksheet is being written, cancels it instead.
    void reject() override;

    QSpinBox* count;
    QComboBox* difficulty;
    QComboBox* rule;
    QLineEdit* seed;
    QComboBox* paper;
    QLineEdit* title;
    QLabel* taskPreview;
    QLabel* answerPreview;
    QLabel* status;
    QPushButton* write;

  private:
    void changed();
    void askAndWrite();
    void recall();
    void remember() const;
    // The controls that change the worksheet or start another, off while one is written.
    void enableControls(bool enabled);

    TModalDialogs& dialogs_;
    QDialogButtonBox* buttons_ = nullptr;
    QTimer* previewTimer_;
    uint64_t clockSeed_;
    QString lastFile_;
    bool writing_ = false;
    bool cancelAsked_ = false;
};
