/*
 * Builds a modal form for a worksheet, previews its first pages and writes the whole as a PDF. The
 * fields are the one source of the choices: setup() turns them into a WorksheetSetup, which both
 * the preview and the writing draw from. Edits reach the preview through a timer, while writing
 * runs in one long call that lets events through at each progress report. Both kinds of drawing
 * use the global ProgramRun, so each holds a BorrowedEngine meanwhile. Choices are read from the
 * settings before the fields' signals are connected, and stored after each successful write and on
 * destruction.
 */
#include "worksheetdialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "dialogs.h"
#include "exercise.h"
#include "fielderror.h"
#include "posixfile.h"
#include "rules.h"
#include "run.h"
#include "steptext.h"
#include "windowtexts.h"
#include "worksheetdialogtexts.h"
#include "worksheettexts.h"

namespace {

// The most exercises one worksheet holds, as for --worksheet.
constexpr int MostExercises = 1000;
// The width of each preview page in pixels.
constexpr int PreviewWidth = 260;
// The least width of each field, so that the title's placeholder shows whole.
constexpr int ChoiceWidth = 240;

// recall() and remember() must open the same store, so both get it here. QSettings can be neither
// copied nor moved; the returned object is built directly in the caller's variable.
QSettings Settings() {
    return QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk"));
}

// The window's field while a worksheet borrows the engine: the worksheet's drawing sets the
// engine's field to each exercise, and the windows must go on showing the user's.
class BorrowedEngine {
  public:
    // Takes a copy, so ProgramRun still holds the user's field until the drawing replaces it.
    BorrowedEngine() : kept_(ProgramRun) {}
    // Whatever the drawing left in the engine is dropped here, also when the scope is left by an
    // exception.
    ~BorrowedEngine() { ProgramRun = std::move(kept_); }
    BorrowedEngine(const BorrowedEngine&) = delete;
    BorrowedEngine& operator=(const BorrowedEngine&) = delete;

    // Runs `visit` with the user's field in the engine, such as events that may paint it.
    template <typename F>
    void giveBack(F&& visit) {
        // The first swap parks the worksheet's half-done state in kept_, the second brings it
        // back, so the drawing goes on exactly where it stood.
        std::swap(ProgramRun, kept_);
        visit();
        std::swap(ProgramRun, kept_);
    }

  private:
    WaveRun kept_;
};

}  // namespace

// The dialog keeps a reference to `dialogs`, which is therefore declared first and destroyed last.
// The choices are stored however the dialog is closed, since its destructor does that.
void ShowWorksheetDialog(QWidget* parent) {
    TQtDialogs dialogs;
    TWorksheetDialog dialog(dialogs, parent);
    dialog.exec();
}

// The clock's seed is drawn once here and kept, so that with an empty seed field the repeated
// previews and the file written after them show the same exercises.
TWorksheetDialog::TWorksheetDialog(TModalDialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      dialogs_(dialogs),
      previewTimer_(new QTimer(this)),
      clockSeed_(SeedFromClock()) {
    setObjectName(QStringLiteral("worksheetDialog"));
    setWindowTitle(tr("Worksheet"));

    count = new QSpinBox(this);
    count->setObjectName(QStringLiteral("count"));
    count->setRange(1, MostExercises);
    difficulty = new QComboBox(this);
    difficulty->setObjectName(QStringLiteral("difficulty"));
    // Each entry carries its enum value as data. setup() and the settings go by that value, not by
    // the entry's place, so entries can be reordered without changing a stored choice.
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        difficulty->addItem(DifficultyWords(d), static_cast<int>(d));
    }
    rule = new QComboBox(this);
    rule->setObjectName(QStringLiteral("rule"));
    for (const NamedRule& r : AllRules()) {
        rule->addItem(QString::fromLatin1(r.name.data(), static_cast<qsizetype>(r.name.size())),
                      static_cast<int>(r.id));
        // The item just added is the last one, at count() - 1.
        rule->setItemData(rule->count() - 1, RuleWords(r), Qt::ToolTipRole);
    }
    seed = new QLineEdit(this);
    seed->setObjectName(QStringLiteral("seed"));
    seed->setPlaceholderText(tr("From the clock"));
    // Twenty digits are as many as the largest 64-bit number has, but the pattern can't check the
    // value: 99999999999999999999 passes here and is refused in setup(). An empty field is
    // acceptable too and means the clock's seed.
    seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), seed));
    paper = new QComboBox(this);
    paper->setObjectName(QStringLiteral("paper"));
    paper->addItem(tr("A4"), static_cast<int>(WorksheetPaper::A4));
    paper->addItem(tr("Letter"), static_cast<int>(WorksheetPaper::Letter));
    title = new QLineEdit(this);
    title->setObjectName(QStringLiteral("title"));
    title->setPlaceholderText(DefaultWorksheetTitle());

    for (QWidget* field :
         std::initializer_list<QWidget*>{count, difficulty, rule, seed, paper, title}) {
        field->setMinimumWidth(ChoiceWidth);
    }
    auto* form = new QFormLayout;
    form->addRow(tr("C&ount:"), count);
    form->addRow(tr("&Difficulty:"), difficulty);
    form->addRow(tr("&Rule:"), rule);
    form->addRow(tr("&Seed:"), seed);
    form->addRow(tr("&Paper:"), paper);
    form->addRow(tr("&Title:"), title);

    const auto pageLabel = [this](const QString& name, const QString& caption) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setAccessibleName(caption);
        label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        label->setFrameShape(QFrame::Box);
        return label;
    };
    taskPreview = pageLabel(QStringLiteral("taskPreview"), tr("First task page"));
    answerPreview = pageLabel(QStringLiteral("answerPreview"), tr("Its answer page"));
    auto* pages = new QHBoxLayout;
    for (QLabel* page : {taskPreview, answerPreview}) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(page->accessibleName(), this), 0, Qt::AlignHCenter);
        column->addWidget(page, 1);
        pages->addLayout(column);
    }

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = buttons_ = new QDialogButtonBox(this);
    write = buttons->addButton(tr("&Write…"), QDialogButtonBox::AcceptRole);
    write->setObjectName(QStringLiteral("write"));
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(write, &QPushButton::clicked, this, &TWorksheetDialog::askAndWrite);

    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addSpacing(12);
    top->addLayout(pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(status);
    layout->addWidget(buttons);

    // Must come after the boxes are filled, as it looks stored values up in them, and before the
    // connections below, so that restoring the fields does not start the preview timer.
    recall();

    // With a zero interval the timer fires once control is back in the event loop, so several
    // changes made in one go lead to a single drawing.
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(0);
    connect(previewTimer_, &QTimer::timeout, this, &TWorksheetDialog::updatePreview);
    connect(count, &QSpinBox::valueChanged, this, &TWorksheetDialog::changed);
    for (QComboBox* box : {difficulty, rule, paper}) {
        connect(box, &QComboBox::currentIndexChanged, this, &TWorksheetDialog::changed);
    }
    for (QLineEdit* line : {seed, title}) {
        connect(line, &QLineEdit::textChanged, this, &TWorksheetDialog::changed);
    }
    updatePreview();
}

TWorksheetDialog::~TWorksheetDialog() {
    remember();
}

std::optional<WorksheetSetup> TWorksheetDialog::setup() const {
    WorksheetSetup s;
    s.count = count->value();
    s.difficulty = static_cast<Difficulty>(difficulty->currentData().toInt());
    s.rule = static_cast<RuleId>(rule->currentData().toInt());
    s.paper = static_cast<WorksheetPaper>(paper->currentData().toInt());
    const QString typed = title->text();
    // Trimming serves the test alone: a title of blanks gives the default, while any other keeps
    // its spaces as typed.
    s.title = typed.trimmed().isEmpty() ? DefaultWorksheetTitle() : typed;
    if (seed->text().isEmpty()) {
        s.seed = clockSeed_;
    } else {
        bool ok = false;
        // Conversion fails above 18446744073709551615, the largest 64-bit value; one more than
        // that gives no setup rather than a wrapped seed.
        s.seed = seed->text().toULongLong(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    return s;
}

// Starting a timer that already runs restarts it, so changes do not pile up.
void TWorksheetDialog::changed() {
    previewTimer_->start();
}

void TWorksheetDialog::updatePreview() {
    // Drops a drawing still pending from changed(), which would only repeat this one.
    previewTimer_->stop();
    const std::optional<WorksheetSetup> s = setup();
    write->setEnabled(s.has_value());
    if (!s) {
        status->setText(WorksheetSeedRefusedWords());
        return;
    }
    // Clears nothing but the refusal of a seed, so that the report of a written or cancelled
    // worksheet outlives a redrawn preview.
    if (status->text() == WorksheetSeedRefusedWords()) {
        status->clear();
    }
    const BorrowedEngine engine;
    const qreal ratio = devicePixelRatioF();
    // Draws in device pixels: at a ratio of 1.5 the page is 260 * 1.5 = 390 pixels wide and still
    // takes up 260 on the screen, but sharp.
    const WorksheetPreview preview = DrawWorksheetPreview(*s, qRound(PreviewWidth * ratio), ratio);
    taskPreview->setPixmap(QPixmap::fromImage(preview.task));
    answerPreview->setPixmap(QPixmap::fromImage(preview.answer));
}

// Takes the setup once at the start, so the whole file comes from one set of values. Each way of
// failing after that leaves its reason in `status`, and lastFile_ changes only on success.
bool TWorksheetDialog::writeTo(const QString& fileName) {
    const std::optional<WorksheetSetup> s = setup();
    if (!s) {
        return false;
    }
    // At most 1000 * 3 = 3000 steps, so the casts to int below lose nothing.
    const int64_t total = int64_t{s->count} * 3;
    // The box's range is an int's; a worksheet's steps are well within it.
    QProgressDialog progress(WorksheetProgressWords(), tr("Cancel"), 0, static_cast<int>(total),
                             this);
    progress.setObjectName(QStringLiteral("worksheetProgress"));
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    // Without these two, the box would reset and hide itself on reaching its maximum; it is to
    // stay until close() below.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QByteArray pdf;
    bool cancelled = false;
    // The progress box takes the events while it works, before it shows too.
    enableControls(false);
    writing_ = true;
    cancelAsked_ = false;
    {
        BorrowedEngine engine;
        try {
            pdf = DrawWorksheet(*s, [&](int64_t done, int64_t) {
                engine.giveBack([&] {
                    // For a window-modal box, setValue() itself handles events, so it too must run
                    // inside giveBack(): a repaint of the main window here has to find the user's
                    // field.
                    progress.setValue(static_cast<int>(done));
                    QCoreApplication::processEvents();
                });
                // There are two ways to cancel: the box's own button, and reject() on this dialog.
                // Returning false tells the drawing to stop.
                cancelled = progress.wasCanceled() || cancelAsked_;
                return !cancelled;
            });
        } catch (const std::bad_alloc&) {
            pdf.clear();
        }
    }
    // From here the engine holds the user's field again, as the block above has ended, and
    // reject() closes the dialog once more.
    writing_ = false;
    enableControls(true);
    progress.close();
    // Tested before the empty PDF, so that a cancelled worksheet is reported as cancelled and not
    // as one that could not be made.
    if (cancelled) {
        status->setText(WorksheetCancelledWords());
        return false;
    }
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (pdf.isEmpty()) {
        status->setText(WorksheetNotWrittenWords(shownName, WorksheetNotMade()));
        return false;
    }
    try {
        // The view points into `pdf`, which outlives the call, and carries its length, so zero
        // bytes within the PDF do not cut it short.
        ReplaceFileContent(QFile::encodeName(fileName).toStdString(),
                           std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    } catch (const std::exception& e) {
        status->setText(WorksheetNotWrittenWords(shownName, ErrorWords(&e)));
        return false;
    }
    lastFile_ = fileName;
    status->setText(WorksheetWrittenWords(shownName, s->seed));
    // Comes after the status line, which names the seed the file was really made with. A typed
    // seed stays, and writing again gives the same exercises.
    if (seed->text().isEmpty()) {
        // The next worksheet from the clock is another one.
        clockSeed_ = SeedFromClock();
        updatePreview();
    }
    remember();
    return true;
}

// Escape and the window's close button both end up here. Closing during a write would end exec()
// and destroy the dialog while writeTo() still runs events, so the wish is only noted and the next
// progress report acts on it.
void TWorksheetDialog::reject() {
    if (writing_) {
        cancelAsked_ = true;
        return;
    }
    QDialog::reject();
}

// Disabling the button box takes Write and Close with it. On the way back Write depends on the
// seed as well, so its state is worked out afresh.
void TWorksheetDialog::enableControls(bool enabled) {
    for (QWidget* control :
         {static_cast<QWidget*>(count), static_cast<QWidget*>(difficulty),
          static_cast<QWidget*>(rule), static_cast<QWidget*>(seed), static_cast<QWidget*>(paper),
          static_cast<QWidget*>(title), static_cast<QWidget*>(buttons_)}) {
        control->setEnabled(enabled);
    }
    if (enabled) {
        write->setEnabled(setup().has_value());
    }
}

void TWorksheetDialog::askAndWrite() {
    // Offers the last file written, also one from an earlier session, or worksheet.pdf in the home
    // folder when there is none.
    const QString initial =
        lastFile_.isEmpty() ? QDir::home().filePath(QStringLiteral("worksheet.pdf")) : lastFile_;
    std::optional<QString> name = dialogs_.askSaveFileName(this, initial);
    if (!name || name->isEmpty()) {
        return;
    }
    if (!name->endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        *name += QLatin1String(".pdf");
    }
    writeTo(*name);
}

// Stored values may be absent or out of date, so each is brought into range: the spin box clamps
// the count to 1 to 1000, and text that is no number reads as 0 and becomes 1.
void TWorksheetDialog::recall() {
    QSettings settings = Settings();
    settings.beginGroup(QStringLiteral("worksheet"));
    count->setValue(settings.value(QStringLiteral("count"), 1).toInt());
    const auto choose = [&settings](QComboBox* box, const QString& key) {
        // An absent key falls back to the first entry's value. A value no entry has gives -1,
        // which the next line turns into the first entry.
        const int at = box->findData(settings.value(key, box->itemData(0)).toInt());
        box->setCurrentIndex(std::max(at, 0));
    };
    choose(difficulty, QStringLiteral("difficulty"));
    choose(rule, QStringLiteral("rule"));
    choose(paper, QStringLiteral("paper"));
    seed->setText(settings.value(QStringLiteral("seed")).toString());
    // setText() bypasses the validator, so stored text that breaks the pattern, such as "12a", is
    // emptied here and the clock's seed used.
    if (!seed->hasAcceptableInput()) {
        seed->clear();
    }
    title->setText(settings.value(QStringLiteral("title")).toString());
    lastFile_ = settings.value(QStringLiteral("file")).toString();
}

// Group and keys must match those in recall(). The seed is stored as typed: an empty field stays
// empty, and the next dialog draws a new seed from the clock.
void TWorksheetDialog::remember() const {
    QSettings settings = Settings();
    settings.beginGroup(QStringLiteral("worksheet"));
    settings.setValue(QStringLiteral("count"), count->value());
    settings.setValue(QStringLiteral("difficulty"), difficulty->currentData());
    settings.setValue(QStringLiteral("rule"), rule->currentData());
    settings.setValue(QStringLiteral("paper"), paper->currentData());
    settings.setValue(QStringLiteral("seed"), seed->text());
    settings.setValue(QStringLiteral("title"), title->text());
    settings.setValue(QStringLiteral("file"), lastFile_);
}
