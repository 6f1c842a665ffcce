/*
 * Runs the two dialogs that write the field to a file, one as a single picture and one as an
 * animation, and hooks them to the main window's actions. Each dialog takes what it needs of
 * ProgramRun in its constructor, fills its controls from QSettings, and only then connects their
 * signals and draws a first preview with refresh(). Save goes through remember(), chooseFile,
 * writeTo() and, once the file is written, accept(); a failed or cancelled write leaves the dialog
 * open. The caller sets chooseFile before exec(), since save() calls it untested, while showError
 * may stay empty.
 */
#include "exportdialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <string_view>

#include "animation.h"
#include "animationwriter.h"
#include "application.h"
#include "fielderror.h"
#include "headless.h"
#include "lessontexts.h"
#include "main.h"
#include "posixfile.h"
#include "silentview.h"
#include "windowtexts.h"

namespace {

// The context is named by hand because a free function has no class to take it from. It must match
// the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and the English text is
// shown.
QString Tr(const char* text) {
    return QCoreApplication::translate("ExportPictureDialog", text);
}

// QSettings can't be copied, so this must go on returning a temporary made in the return statement
// itself. Both names are given, so the place of the settings doesn't depend on the application
// object's names.
QSettings Settings() {
    return QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk"));
}

// The formats in the order the dialog lists them, with the ending each writes.
struct FormatEntry {
    // None in the animation table, where nothing reads it.
    PictureFormat format;
    // The untranslated text; it goes through the translation when the box is filled, since the
    // table is a constant.
    const char* caption;
    // Without the dot, which the code making the file name adds.
    const char* ending;
};
// A row's index is also the combo box's index and the number stored under "format", so a reordered
// table changes what a remembered choice means. format() limits the index to 2, which has to grow
// with the table.
constexpr FormatEntry Formats[] = {
    {PictureFormat::Png, QT_TRANSLATE_NOOP("ExportPictureDialog", "PNG picture"), "png"},
    {PictureFormat::Svg, QT_TRANSLATE_NOOP("ExportPictureDialog", "SVG drawing"), "svg"},
    {PictureFormat::Pdf, QT_TRANSLATE_NOOP("ExportPictureDialog", "PDF document"), "pdf"},
};

// The preview's room; the picture is made smaller to fit it.
constexpr QSize PreviewRoom(480, 338);

// `options` for a preview in the room at `ratio`: a large scale draws the same picture in more
// pixels than the preview shows, so it is drawn no larger than the preview or scale 1.
ExportOptions PreviewOptions(ExportOptions options, qreal ratio) {
    // The scale at which the field view is as wide as the preview in device pixels. For a view 600
    // wide, say, at ratio 2 it is 480 * 2 / 600 = 1.6: scale 8 is then drawn at 1.6, while 0.5
    // stays 0.5. Where it falls below 1, the limit is 1.
    const double fit = PreviewRoom.width() * ratio / FieldViewSize.width();
    options.scale = std::min(options.scale, std::max(1.0, fit));
    return options;
}

// The field as Save writes it: walls, the start and the end, no numbers.
Board SavedBoard(const Board& board) {
    // Only the cells of the copy are rewritten, so the points carry over from `board` as they are,
    // and the caller's board keeps its numbers.
    Board saved = board;
    for (int32_t& value : saved.cells.cells) {
        // Cells holding -1, 0 and 5 become -1, 0 and 0.
        value = value == -1 ? -1 : 0;
    }
    return saved;
}

// `image` shown in `preview`, made smaller to fit.
void ShowPreview(QLabel& preview, const QImage& image) {
    // A null image means there was no memory to draw it. The label is emptied so that a picture of
    // earlier choices doesn't stay beside the new ones.
    if (image.isNull()) {
        preview.clear();
        return;
    }
    // The picture is scaled in device pixels and then told its ratio: at ratio 2 it fits 960 x 676
    // pixels and still takes 480 x 338 on the form. Without the ratio set on the pixmap it would
    // show at twice the size.
    const qreal ratio = preview.devicePixelRatioF();
    QPixmap shown = QPixmap::fromImage(
        image.scaled(PreviewRoom * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    shown.setDevicePixelRatio(ratio);
    preview.setPixmap(shown);
}

}  // namespace

// now_ is the run as the window has it, with its numbers and its path, for "As shown now". saved_
// is the bare board, from which the other two choices run the wave afresh.
TExportPictureDialog::TExportPictureDialog(QWidget* parent)
    : QDialog(parent), now_(ProgramRun), saved_(SavedBoard(ProgramRun.board)) {
    setObjectName(QStringLiteral("exportPictureDialog"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "Export Picture")));
    // Asked of the saved board because the step and the whole run start from it; both need the two
    // points inside the field.
    pointsInside_ = saved_.pointsInside();

    formatBox = new QComboBox(this);
    formatBox->setObjectName(QStringLiteral("formatBox"));
    // Filled in the table's order, so that the box's index can be used as an index into Formats.
    for (const FormatEntry& entry : Formats) {
        formatBox->addItem(Tr(entry.caption));
    }
    lookBox = new QComboBox(this);
    lookBox->setObjectName(QStringLiteral("lookBox"));
    lookBox->addItem(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "As in the window")));
    lookBox->addItem(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "Classroom, readable")));

    shownNow =
        new QRadioButton(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "As shown &now")), this);
    shownNow->setObjectName(QStringLiteral("shownNow"));
    shownStep = new QRadioButton(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "After s&tep")), this);
    shownStep->setObjectName(QStringLiteral("shownStep"));
    shownRun = new QRadioButton(
        Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "The &whole run with its path")), this);
    shownRun->setObjectName(QStringLiteral("shownRun"));
    // The group makes the three buttons exclusive and gives one signal for all of them, which is
    // connected further down.
    auto* shownGroup = new QButtonGroup(this);
    for (QRadioButton* button : {shownNow, shownStep, shownRun}) {
        shownGroup->addButton(button);
    }
    stepSpin = new QSpinBox(this);
    stepSpin->setObjectName(QStringLiteral("stepSpin"));
    stepSpin->setAccessibleName(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "Step")));
    lastStepLabel = new QLabel(this);
    // The last step of the saved field's run, which a step beyond shows as well.
    int64_t last = 0;
    if (pointsInside_) {
        // A run of its own, carried to its end only to count the steps; the silent view keeps it
        // off the screen and now_ stays as it was.
        WaveRun whole(saved_, now_.rule);
        SilentView view;
        whole.complete(view);
        // Steps count from 0, so 12 recorded steps make 11 the last; an empty record would give
        // -1, which becomes 0.
        last = std::max<int64_t>(0, whole.recordedStepCount() - 1);
    } else {
        shownStep->setEnabled(false);
        shownRun->setEnabled(false);
    }
    // With the points outside the field the range is 0 to 0. The value then can't change, so its
    // handler doesn't check the disabled "After step" button.
    stepSpin->setRange(0, static_cast<int>(last));
    lastStepLabel->setText(PictureLastStep(last));

    scaleSpin = new QDoubleSpinBox(this);
    scaleSpin->setObjectName(QStringLiteral("scaleSpin"));
    // --scale's range.
    scaleSpin->setRange(0.5, 8);
    scaleSpin->setSingleStep(0.5);
    scaleSpin->setDecimals(2);

    preview = new QLabel(this);
    preview->setObjectName(QStringLiteral("preview"));
    // A fixed size keeps the form from moving as pictures of other sizes come and go.
    preview->setFixedSize(PreviewRoom);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setAccessibleName(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "Preview")));
    preview->setAccessibleDescription(PicturePreviewDescription());
    sizeLabel = new QLabel(this);
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));

    auto* form = new QFormLayout;
    // The buddy lets the caption's underlined letter move the focus to the control, which has no
    // caption of its own.
    const auto labelled = [&](const char* caption, QWidget* control) {
        auto* label = new QLabel(Tr(caption), this);
        label->setBuddy(control);
        form->addRow(label, control);
        // A screen reader gets the caption without its mark: "S&cale:" is read as "Scale:".
        control->setAccessibleName(QString(label->text()).remove(QLatin1Char('&')));
    };
    labelled(QT_TRANSLATE_NOOP("ExportPictureDialog", "&Format:"), formatBox);
    labelled(QT_TRANSLATE_NOOP("ExportPictureDialog", "&Look:"), lookBox);
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(shownStep);
    stepRow->addWidget(stepSpin);
    stepRow->addWidget(lastStepLabel);
    stepRow->addStretch();
    auto* shown = new QVBoxLayout;
    shown->addWidget(shownNow);
    shown->addLayout(stepRow);
    shown->addWidget(shownRun);
    form->addRow(new QLabel(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "Shows:")), this), shown);
    labelled(QT_TRANSLATE_NOOP("ExportPictureDialog", "S&cale:"), scaleSpin);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    saveButton = buttons->addButton(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "&Save…")),
                                    QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Save is answered by its own click and not by the button box's accepted signal, so the dialog
    // closes only when save() calls accept().
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addStretch();
    left->addWidget(buttons);
    top->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(preview);
    right->addWidget(sizeLabel);
    right->addStretch();
    top->addLayout(right);

    // The last choices, where they still fit.
    QSettings settings = Settings();
    settings.beginGroup(QStringLiteral("exportPicture"));
    // A stored index outside the list is brought back into it: 7 becomes 2, the last row.
    formatBox->setCurrentIndex(
        std::clamp(settings.value(QStringLiteral("format"), 0).toInt(), 0, formatBox->count() - 1));
    lookBox->setCurrentIndex(settings.value(QStringLiteral("classroom"), false).toBool() ? 1 : 0);
    const int shownIndex = settings.value(QStringLiteral("shown"), 0).toInt();
    // The numbers are those remember() writes: 1 for the step, 2 for the whole run; every other
    // number means as shown now. A choice this field has disabled falls back to "As shown now"
    // too.
    QRadioButton* chosen = shownIndex == 1 ? shownStep : shownIndex == 2 ? shownRun : shownNow;
    (chosen->isEnabled() ? chosen : shownNow)->setChecked(true);
    // The spin box limits the value to its range: a remembered step 40 becomes 11 in a field whose
    // last step is 11. Its signal isn't connected yet, so restoring the number doesn't switch the
    // choice to "After step".
    stepSpin->setValue(settings.value(QStringLiteral("step"), 0).toInt());
    scaleSpin->setValue(settings.value(QStringLiteral("scale"), 1.0).toDouble());
    settings.endGroup();

    // Connected only now, so that restoring the choices above draws no previews.
    connect(formatBox, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(lookBox, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(shownGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        // Changing the choice toggles two buttons, one off and one on; answering only the second
        // draws the preview once for the pair.
        if (on) {
            refresh();
        }
    });
    connect(stepSpin, &QSpinBox::valueChanged, this, [this] {
        // Changing the number chooses the step as well. The refresh() after it is still needed,
        // because checking a button that is already checked sends no signal.
        shownStep->setChecked(true);
        refresh();
    });
    connect(scaleSpin, &QDoubleSpinBox::valueChanged, this, [this] { refresh(); });
    refresh();
}

TExportPictureDialog::~TExportPictureDialog() = default;

ExportOptions TExportPictureDialog::options() const {
    ExportOptions options;
    options.run = shownRun->isChecked();
    // The step stays unset for the other choices; with neither run nor step, PrepareExportRun
    // leaves a run unchanged.
    if (shownStep->isChecked()) {
        options.step = stepSpin->value();
    }
    options.scale = scaleSpin->value();
    options.classroom = lookBox->currentIndex() == 1;
    return options;
}

PictureFormat TExportPictureDialog::format() const {
    // A box with nothing chosen has index -1, which is taken for the first row.
    return Formats[std::clamp(formatBox->currentIndex(), 0, 2)].format;
}

WaveRun TExportPictureDialog::shownRun_() const {
    if (shownNow->isChecked()) {
        // Returned as it stands: PrepareExportRun expects a run with no wave begun, which this one
        // may not be.
        return now_;
    }
    // As --export reads the saved field and runs it.
    WaveRun run(saved_, now_.rule);
    // Works on the local run, so saved_ stays bare and each call starts from the same field.
    PrepareExportRun(run, options());
    return run;
}

// Draws the picture anew at the full scale, since the preview's image may have been drawn at a
// smaller one. Empty when it could not be made.
QByteArray TExportPictureDialog::picture() const {
    const WaveRun run = shownRun_();
    // As --export: the rings of the step it stops at; shown now, of the step the window is at.
    const bool rings = shownStep->isChecked() || (shownNow->isChecked() && !run.pathShown);
    return ExportedPicture(run, options(), format(), rings);
}

// Builds the chosen run from the start each time, so the preview depends only on the controls and
// not on what was shown before.
void TExportPictureDialog::refresh() {
    const WaveRun run = shownRun_();
    // The same test as in picture(), and the two must stay alike for the preview to match the
    // file. Rings are left out once the path is shown; DrawExported also needs the Classroom look
    // and a recorded step to draw them.
    const bool rings = shownStep->isChecked() || (shownNow->isChecked() && !run.pathShown);
    ShowPreview(*preview,
                ExportedImage(run, PreviewOptions(options(), preview->devicePixelRatioF()), rings));
    // Taken from the scale the user set and not from the preview's limited one, so it tells the
    // size in the file.
    const QSize size = PictureSize(scaleSpin->value());
    sizeLabel->setText(PictureSizeWords(size.width(), size.height()));
}

// Uses the group, keys and numbers the constructor reads back; a change to one needs the same
// change to the other.
void TExportPictureDialog::remember() const {
    QSettings settings = Settings();
    settings.beginGroup(QStringLiteral("exportPicture"));
    settings.setValue(QStringLiteral("format"), formatBox->currentIndex());
    settings.setValue(QStringLiteral("classroom"), lookBox->currentIndex() == 1);
    settings.setValue(QStringLiteral("shown"), shownStep->isChecked()  ? 1
                                               : shownRun->isChecked() ? 2
                                                                       : 0);
    settings.setValue(QStringLiteral("step"), stepSpin->value());
    settings.setValue(QStringLiteral("scale"), scaleSpin->value());
    settings.endGroup();
}

// True only when the file is written. On failure the reason is told through showError, if one is
// set.
bool TExportPictureDialog::writeTo(const QString& file) {
    const QByteArray bytes = picture();
    QString why;
    if (bytes.isEmpty()) {
        why = PictureNotMadeWords();
    } else {
        try {
            // The name is turned into the file system's own encoding, which the byte string has to
            // carry for names with letters beyond ASCII.
            ReplaceFileContent(
                QFile::encodeName(file).toStdString(),
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            return true;
        } catch (const FieldFileError& e) {
            why = ErrorWords(&e);
        }
    }
    if (showError) {
        showError(this, PictureNotWritten(file, why));
    }
    return false;
}

void TExportPictureDialog::save() {
    // Done before the file is asked for, so the choices are kept even when the user then cancels.
    remember();
    QSettings settings = Settings();
    const QString ending = QString::fromLatin1(Formats[formatBox->currentIndex()].ending);
    // No group is opened here, so the key carries its group's name in front.
    QString initial = settings.value(QStringLiteral("exportPicture/file")).toString();
    if (initial.isEmpty()) {
        initial = QDir::current().filePath(QStringLiteral("field.") + ending);
    } else {
        // Keeps the folder and swaps only the last ending: "maze.v2.png" is offered as
        // "maze.v2.svg" when SVG is chosen.
        const QFileInfo info(initial);
        initial = info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + ending);
    }
    const std::optional<QString> file = chooseFile(this, initial);
    if (!file) {
        return;
    }
    // Stored before writing, so a name whose writing failed is offered again at the next try.
    settings.setValue(QStringLiteral("exportPicture/file"), *file);
    if (writeTo(*file)) {
        accept();
    }
}

namespace {

// The animation dialog's texts have a context of their own; a text marked for one context isn't
// found through the other's function.
QString TrAnimation(const char* text) {
    return QCoreApplication::translate("ExportAnimationDialog", text);
}

constexpr FormatEntry AnimationFormats[] = {
    {PictureFormat::None, QT_TRANSLATE_NOOP("ExportAnimationDialog", "Animated GIF"), "gif"},
    {PictureFormat::None, QT_TRANSLATE_NOOP("ExportAnimationDialog", "MP4 video"), "mp4"},
    {PictureFormat::None, QT_TRANSLATE_NOOP("ExportAnimationDialog", "PDF, a page per frame"),
     "pdf"},
};

// The file to write, offered `initial`, in Qt's own save dialog.
std::optional<QString> AskFile(QWidget* parent, const QString& title, const QString& initial) {
    QFileDialog files(parent, title, initial);
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.selectFile(initial);
    // Both a cancelled dialog and an empty selection give no name, which save() takes as a reason
    // to do nothing.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return files.selectedFiles().front();
}

// `remembered`, a file's name, with the ending `ending`; in the current folder at first.
QString OfferedName(const QString& remembered, const QString& ending) {
    // Nothing is remembered until a file has been chosen once.
    if (remembered.isEmpty()) {
        return QDir::current().filePath(QStringLiteral("field.") + ending);
    }
    const QFileInfo info(remembered);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + ending);
}

}  // namespace

// Keeps only the bare board and the rule: an animation starts from the field as it opens, so the
// wave now in the window doesn't matter.
TExportAnimationDialog::TExportAnimationDialog(QWidget* parent)
    : QDialog(parent), saved_(SavedBoard(ProgramRun.board)), rule_(ProgramRun.rule) {
    setObjectName(QStringLiteral("exportAnimationDialog"));
    setWindowTitle(TrAnimation(QT_TRANSLATE_NOOP("ExportAnimationDialog", "Export Animation")));

    formatBox = new QComboBox(this);
    formatBox->setObjectName(QStringLiteral("formatBox"));
    for (const FormatEntry& entry : AnimationFormats) {
        formatBox->addItem(TrAnimation(entry.caption));
    }
    lookBox = new QComboBox(this);
    lookBox->setObjectName(QStringLiteral("lookBox"));
    // These two captions are shared with the picture dialog and are marked in its context, hence
    // Tr and not TrAnimation.
    lookBox->addItem(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "As in the window")));
    lookBox->addItem(Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "Classroom, readable")));
    framesBox = new QComboBox(this);
    framesBox->setObjectName(QStringLiteral("framesBox"));
    framesBox->addItem(TrAnimation(QT_TRANSLATE_NOOP("ExportAnimationDialog", "One per step")));
    framesBox->addItem(
        TrAnimation(QT_TRANSLATE_NOOP("ExportAnimationDialog", "One per wave number")));
    delaySpin = new QSpinBox(this);
    delaySpin->setObjectName(QStringLiteral("delaySpin"));
    delaySpin->setRange(MinFrameDelay, MaxFrameDelay);
    delaySpin->setSingleStep(50);
    delaySpin->setSuffix(TrAnimation(QT_TRANSLATE_NOOP("ExportAnimationDialog", " ms")));
    scaleSpin = new QDoubleSpinBox(this);
    scaleSpin->setObjectName(QStringLiteral("scaleSpin"));
    scaleSpin->setRange(0.5, 8);
    scaleSpin->setSingleStep(0.5);
    scaleSpin->setDecimals(2);

    preview = new QLabel(this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(PreviewRoom);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setAccessibleName(
        TrAnimation(QT_TRANSLATE_NOOP("ExportAnimationDialog", "First frame")));
    preview->setAccessibleDescription(PicturePreviewDescription());

    auto* form = new QFormLayout;
    const auto labelled = [&](const char* caption, QWidget* control) {
        auto* label = new QLabel(TrAnimation(caption), this);
        label->setBuddy(control);
        form->addRow(label, control);
        control->setAccessibleName(QString(label->text()).remove(QLatin1Char('&')));
    };
    labelled(QT_TRANSLATE_NOOP("ExportAnimationDialog", "&Format:"), formatBox);
    labelled(QT_TRANSLATE_NOOP("ExportAnimationDialog", "&Look:"), lookBox);
    labelled(QT_TRANSLATE_NOOP("ExportAnimationDialog", "F&rames:"), framesBox);
    labelled(QT_TRANSLATE_NOOP("ExportAnimationDialog", "&Delay:"), delaySpin);
    labelled(QT_TRANSLATE_NOOP("ExportAnimationDialog", "S&cale:"), scaleSpin);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    saveButton =
        buttons->addButton(TrAnimation(QT_TRANSLATE_NOOP("ExportAnimationDialog", "&Save…")),
                           QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setDefault(true);
    // --animate refuses a field whose points are not both inside it.
    saveButton->setEnabled(saved_.pointsInside());
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addStretch();
    left->addWidget(buttons);
    top->addLayout(left);
    top->addWidget(preview, 0, Qt::AlignTop);

    QSettings settings = Settings();
    settings.beginGroup(QStringLiteral("exportAnimation"));
    formatBox->setCurrentIndex(
        std::clamp(settings.value(QStringLiteral("format"), 0).toInt(), 0, formatBox->count() - 1));
    lookBox->setCurrentIndex(settings.value(QStringLiteral("classroom"), false).toBool() ? 1 : 0);
    framesBox->setCurrentIndex(settings.value(QStringLiteral("wave"), false).toBool() ? 1 : 0);
    // The fallback comes from AnimateOptions itself, so the dialog's first delay follows the
    // default set there.
    delaySpin->setValue(settings.value(QStringLiteral("delay"), AnimateOptions{}.delay).toInt());
    scaleSpin->setValue(settings.value(QStringLiteral("scale"), 1.0).toDouble());
    settings.endGroup();

    // Only the look and the scale change the first frame; the format, the frames and the delay
    // don't, so they redraw nothing.
    connect(lookBox, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(scaleSpin, &QDoubleSpinBox::valueChanged, this, [this] { refresh(); });
    refresh();
}

TExportAnimationDialog::~TExportAnimationDialog() = default;

CommandLineRequest TExportAnimationDialog::options() const {
    // Only the four choices below are filled in. The board and the rule aren't part of it and go
    // to WriteAnimationFile separately. refresh() uses the same object for its look and scale.
    CommandLineRequest options;
    options.frames = framesBox->currentIndex() == 1 ? AnimateOptions::Frames::Wave
                                                    : AnimateOptions::Frames::Step;
    options.delay = delaySpin->value();
    options.scale = scaleSpin->value();
    options.classroom = lookBox->currentIndex() == 1;
    return options;
}

QString TExportAnimationDialog::ending() const {
    return QString::fromLatin1(
        AnimationFormats[std::clamp(formatBox->currentIndex(), 0, 2)].ending);
}

// The run is made and drawn without a step taken, so there are no rings to ask for, whatever the
// look.
void TExportAnimationDialog::refresh() {
    // The first frame: the field as it opens.
    ShowPreview(*preview,
                ExportedImage(WaveRun(saved_, rule_),
                              PreviewOptions(options(), preview->devicePixelRatioF()), false));
}

void TExportAnimationDialog::remember() const {
    QSettings settings = Settings();
    settings.beginGroup(QStringLiteral("exportAnimation"));
    settings.setValue(QStringLiteral("format"), formatBox->currentIndex());
    settings.setValue(QStringLiteral("classroom"), lookBox->currentIndex() == 1);
    settings.setValue(QStringLiteral("wave"), framesBox->currentIndex() == 1);
    settings.setValue(QStringLiteral("delay"), delaySpin->value());
    settings.setValue(QStringLiteral("scale"), scaleSpin->value());
    settings.endGroup();
}

bool TExportAnimationDialog::writeTo(const QString& file) {
    const CommandLineRequest request = options();
    WaveRun opened(saved_, rule_);
    ResetWave(opened);
    // The frames are picked from the shape of a run made here for the purpose; the writer is then
    // given the bare board and the rule with that list.
    const std::vector<AnimationFrame> frames = ChooseFrames(ShapeOf(opened), request);
    QString why;
    try {
        WriteAnimationFile(QFile::encodeName(file).toStdString(), saved_, rule_, frames, request,
                           progress);
        return true;
    } catch (const AnimationCancelled&) {
        // The user stopped it, so no error is shown; false keeps the dialog open with its choices.
        return false;
    } catch (const FieldFileError& e) {
        why = ErrorWords(&e);
    } catch (const AnimationNotMade&) {
        why = AnimationNotMadeWords();
    } catch (const std::bad_alloc&) {
        // Running out of memory is told in the same words as an animation that could not be made.
        why = AnimationNotMadeWords();
    }
    if (showError) {
        showError(this, PictureNotWritten(file, why));
    }
    return false;
}

void TExportAnimationDialog::save() {
    remember();
    QSettings settings = Settings();
    const std::optional<QString> file = chooseFile(
        this,
        OfferedName(settings.value(QStringLiteral("exportAnimation/file")).toString(), ending()));
    if (!file) {
        return;
    }
    // Kept even if the writing then fails or is cancelled, so the next Save offers this name with
    // the chosen format's ending.
    settings.setValue(QStringLiteral("exportAnimation/file"), *file);
    if (writeTo(*file)) {
        accept();
    }
}

namespace {

void ConnectAnimationDialog(TmainForm& window) {
    QObject::connect(window.ExportAnimation1, &QAction::triggered, &window, [&window] {
        // Made anew for each use, so it takes the field as it is at that moment. The handlers
        // below may hold references to it and to `shown`, because exec() returns only when the
        // dialog is closed.
        TExportAnimationDialog dialog(&window);
        dialog.chooseFile = [](QWidget* parent, const QString& initial) {
            return AskFile(
                parent, TrAnimation(QT_TRANSLATE_NOOP("ExportAnimationDialog", "Export Animation")),
                initial);
        };
        dialog.showError = [](QWidget* parent, const QString& text) {
            QMessageBox::critical(parent, ApplicationTitle(), text);
        };
        QProgressDialog* shown = nullptr;
        dialog.progress = [&dialog, &shown](std::size_t done, std::size_t total) {
            // Made at the first call, when the number of frames is known. The dialog as parent
            // places the progress window over it.
            if (shown == nullptr) {
                shown = new QProgressDialog(
                    AnimationBeingWritten(),
                    TrAnimation(QT_TRANSLATE_NOOP("ExportAnimationDialog", "Cancel")), 0,
                    static_cast<int>(total), &dialog);
                shown->setWindowModality(Qt::WindowModal);
                // A file written in under half a second, or expected to be, shows no progress
                // window.
                shown->setMinimumDuration(500);
            }
            shown->setValue(static_cast<int>(done));
            // The writing holds up the event loop, so pending events are handled here; otherwise a
            // click on Cancel would not be seen. The flag is read after this for the same reason.
            QCoreApplication::processEvents();
            const bool go = !shown->wasCanceled();
            // After the last frame or a cancel the window is dropped and the pointer cleared, so
            // another Save from the same dialog starts with a new one.
            if (done == total || !go) {
                shown->deleteLater();
                shown = nullptr;
            }
            return go;
        };
        dialog.exec();
    });
}

}  // namespace

// Call it once for each window: a second call would add second handlers, and each action would
// open its dialog twice. The window is also the context of the connections, so they end with it.
void ConnectExportDialogs(TmainForm& window) {
    ConnectAnimationDialog(window);
    QObject::connect(window.ExportPicture1, &QAction::triggered, &window, [&window] {
        TExportPictureDialog dialog(&window);
        dialog.chooseFile = [](QWidget* parent, const QString& initial) {
            return AskFile(parent, Tr(QT_TRANSLATE_NOOP("ExportPictureDialog", "Export Picture")),
                           initial);
        };
        dialog.showError = [](QWidget* parent, const QString& text) {
            QMessageBox::critical(parent, ApplicationTitle(), text);
        };
        dialog.exec();
    });
}
