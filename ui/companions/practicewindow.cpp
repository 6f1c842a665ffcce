#include "practicewindow.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "application.h"
#include "checktracetexts.h"
#include "companiontexts.h"
#include "exercise.h"
#include "field.h"
#include "fieldview.h"
#include "followingrun.h"
#include "placement.h"
#include "readablelook.h"
#include "runsession.h"
#include "segment.h"
#include "shownrun.h"
#include "silentview.h"
#include "steptext.h"
#include "tracejson.h"
#include "waverecord.h"
#include "windowtexts.h"

namespace {

// Narrow enough to sit left of the main window on a screen 1280 pixels wide.
constexpr int WindowWidth = 224;
constexpr int WindowHeight = 500;
// The practice field's longer side, and the cell it keeps at the least: a 50 x 50 field's
// cells are still large enough to press.
constexpr int FieldSide = 560;
constexpr int LeastCell = 11;

// The rules Practice asks about: the main window's own first.
constexpr RuleId PractisedRules[] = {RuleId::Eight, RuleId::Four};

// The field now is the one the exercise gave, whatever the run has numbered.
bool OnField(const GeneratedField& f) {
    if (FieldWidth != f.cells.columns || FieldHeight != f.cells.rows || !(StartPoint == f.start) ||
        !(EndPoint == f.end) || !FieldSizesAgree()) {
        return false;
    }
    for (std::size_t i = 0; i < f.cells.cells.size(); ++i) {
        if ((Field.cells[i] == -1) != (f.cells.cells[i] == -1)) {
            return false;
        }
    }
    return true;
}

QSettings Settings() {
    return QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk"));
}

const QString AskWhyKey = QStringLiteral("practice/askWhy");

// The orders the three choices of a "Why?" question are shown in.
constexpr std::array<std::array<int, 3>, 6> WhyOrders = {{
    {0, 1, 2},
    {1, 2, 0},
    {2, 0, 1},
    {0, 2, 1},
    {2, 1, 0},
    {1, 0, 2},
}};

QLabel* MakeText(QWidget* parent, QLayout* layout, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
}

}  // namespace

TPracticeField::TPracticeField(QWidget* parent) : TFieldWidget(ReadableLook, parent) {
    setObjectName(QStringLiteral("field"));
    setFocusPolicy(Qt::StrongFocus);
    StyleReadable(painter());
}

void TPracticeField::setShown(WaveRun* run, std::vector<CellMark> marks, QString note) {
    run_ = run;
    marks_ = std::move(marks);
    note_ = std::move(note);
    refresh();
    describe();
}

void TPracticeField::describe() {
    if (run_ == nullptr) {
        return;
    }
    const CellCoord c = cursorCell();
    QString text;
    {
        const ShownRun shown(run_);
        text = CellExplanation(c.x, c.y, markAt(c.x, c.y));
    }
    if (!note_.isEmpty()) {
        text += QLatin1Char(' ') + note_;
    }
    setAccessibleDescription(text);
    if (hasFocus()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

CellMark TPracticeField::markAt(int32_t x, int32_t y) const {
    if (!areValidCoords(x, y) || marks_.size() != Field.cells.size()) {
        return CellMark::None;
    }
    return marks_[static_cast<std::size_t>(x) * FieldHeight + y];
}

void TPracticeField::refresh() {
    if (isVisible()) {
        const ShownRun shown(run_);
        repaintChanges();
    }
}

QImage TPracticeField::shownPicture() const {
    const ShownRun shown(run_);
    return picture(devicePixelRatioF());
}

void TPracticeField::addOverlays(FieldOverlays& o) const {
    o.marks = marks_;
}

void TPracticeField::cursorChanged() {
    refresh();
    describe();
}

void TPracticeField::paintEvent(QPaintEvent* event) {
    const ShownRun shown(run_);
    TFieldWidget::paintEvent(event);
}

void TPracticeField::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) {
        TFieldWidget::keyPressEvent(event);
        return;
    }
    frame().keyUsed();
    refresh();
    // The cell's top-left pixel lies in the cell, so the press lands where the mouse's would.
    const CellCoord c = cursorCell();
    const QRect cell = cellLayout().cellRect(c.x, c.y);
    emit mouseDown(Qt::LeftButton, cell.left(), cell.top());
    emit mouseUp(Qt::LeftButton);
}

void TPracticeField::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (const CellCoord cell = CellContaining(at.x(), at.y()); cell.x >= 0) {
        setCursorCell(cell);
    }
    frame().mousePressed();
    emit mouseDown(event->button(), at.x(), at.y());
}

void TPracticeField::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMove(event->buttons(), at.x(), at.y());
}

void TPracticeField::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button());
}

TPracticeWindow::TPracticeWindow(QWidget* parent) : TCompanionWindow(parent) {
    setObjectName(QStringLiteral("PracticeForm"));
    setWindowTitle(PracticeText::tr("Practice"));
    ApplyFormLook(this);
    // The learner goes on in the main window: the field keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);  // the texts keep the width they were measured at
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll_);
    field = new TPracticeField(this);
    field->setAccessibleName(PracticeText::tr("Practice field"));
    field->hide();
    outer->addWidget(field, 0, Qt::AlignTop);
    body_ = new QWidget(scroll_);
    body_->setObjectName(QStringLiteral("body"));
    scroll_->setWidget(body_);

    auto* layout = new QVBoxLayout(body_);
    hint = MakeText(body_, layout, "hint");
    hint->setMinimumHeight(4 * fontMetrics().lineSpacing());

    rules = new QGroupBox(PracticeText::tr("Rule"), body_);
    rules->setObjectName(QStringLiteral("rules"));
    auto* ruleColumn = new QVBoxLayout(rules);
    auto* ruleRow = new QHBoxLayout;
    for (const RuleId id : PractisedRules) {
        const NamedRule& rule = RuleById(id);
        // A rule's short name is the same in every language.
        auto* button = new QRadioButton(
            QLatin1Char('&') +
                QString::fromLatin1(rule.name.data(), static_cast<qsizetype>(rule.name.size())),
            rules);
        button->setObjectName(QStringLiteral("rule%1").arg(ruleChoices.size()));
        button->setChecked(ruleChoices.empty());
        ruleChoices.emplace_back(id, button);
        ruleRow->addWidget(button);
    }
    ruleRow->addStretch(1);
    ruleColumn->addLayout(ruleRow);
    ruleWords = new QLabel(rules);
    ruleWords->setObjectName(QStringLiteral("ruleWords"));
    ruleWords->setWordWrap(true);
    ruleWords->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ruleColumn->addWidget(ruleWords);
    layout->addWidget(rules);

    questions = new QGroupBox(PracticeText::tr("Question"), body_);
    questions->setObjectName(QStringLiteral("questions"));
    auto* column = new QVBoxLayout(questions);
    for (const StepQuestion& step : StepQuestions) {
        auto* button = new QRadioButton(PracticeText::Caption(step.question), questions);
        button->setObjectName(QString::fromLatin1(step.name));
        button->setChecked(choices.empty());
        choices.emplace_back(step.question, button);
        column->addWidget(button);
    }
    layout->addWidget(questions);
    askWhy = new QCheckBox(PracticeText::tr("Ask &why now and then"), body_);
    askWhy->setObjectName(QStringLiteral("askWhy"));
    askWhy->setChecked(Settings().value(AskWhyKey, true).toBool());
    connect(askWhy, &QCheckBox::toggled, this, [](bool on) { Settings().setValue(AskWhyKey, on); });
    layout->addWidget(askWhy);

    report = MakeText(body_, layout, "report");
    report->setMinimumHeight(4 * fontMetrics().lineSpacing());

    why = new QGroupBox(PracticeText::tr("Why?"), body_);
    why->setObjectName(QStringLiteral("why"));
    auto* whyColumn = new QVBoxLayout(why);
    whyQuestion = MakeText(why, whyColumn, "whyQuestion");
    auto* whyGrid = new QGridLayout;
    auto* whyGroup = new QButtonGroup(why);
    for (std::size_t i = 0; i < whyChoices.size(); ++i) {
        // The words wrap beside a button of their own, which the window is too narrow for.
        auto* button = new QRadioButton(
            QStringLiteral("&%1").arg(QChar(static_cast<char16_t>(u'A' + i))), why);
        button->setObjectName(QStringLiteral("whyChoice%1").arg(i));
        whyGroup->addButton(button);
        auto* text = new QLabel(why);
        text->setObjectName(QStringLiteral("whyText%1").arg(i));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->installEventFilter(this);
        whyGrid->addWidget(button, static_cast<int>(i), 0, Qt::AlignTop);
        whyGrid->addWidget(text, static_cast<int>(i), 1);
        whyChoices.at(i) = button;
        whyTexts.at(i) = text;
    }
    whyGrid->setColumnStretch(1, 1);
    whyColumn->addLayout(whyGrid);
    whyAnswer = MakeText(why, whyColumn, "whyAnswer");
    why->hide();
    layout->addWidget(why);

    runScore = MakeText(body_, layout, "runScore");
    totals = MakeText(body_, layout, "totals");
    mistakes = MakeText(body_, layout, "mistakes");
    mistakes->hide();
    layout->addStretch(1);
    clearScore = new QPushButton(PracticeText::tr("C&lear Score"), body_);
    clearScore->setObjectName(QStringLiteral("clearScore"));
    clearScore->setAutoDefault(false);
    layout->addWidget(clearScore, 0, Qt::AlignRight);

    exercises = new QGroupBox(tr("Exercise"), body_);
    exercises->setObjectName(QStringLiteral("exercises"));
    auto* form = new QFormLayout(exercises);
    difficulty = new QComboBox(exercises);
    difficulty->setObjectName(QStringLiteral("difficulty"));
    // In the order of Difficulty.
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        difficulty->addItem(DifficultyWords(d));
    }
    form->addRow(tr("&Difficulty:"), difficulty);
    seed = new QLineEdit(exercises);
    seed->setObjectName(QStringLiteral("seed"));
    seed->setPlaceholderText(tr("from the clock"));
    seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), seed));
    seed->setToolTip(PracticeText::SeedToolTip());
    form->addRow(tr("&Seed:"), seed);
    newExercise = new QPushButton(tr("New &Exercise"), exercises);
    newExercise->setObjectName(QStringLiteral("newExercise"));
    newExercise->setAutoDefault(false);
    form->addRow(newExercise);
    exerciseShown = new QLabel(exercises);
    exerciseShown->setObjectName(QStringLiteral("exerciseShown"));
    exerciseShown->setWordWrap(true);
    exerciseShown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(exerciseShown);
    layout->addWidget(exercises);
    checkTrace = new QPushButton(PracticeText::tr("Check my program's t&race…"), body_);
    checkTrace->setObjectName(QStringLiteral("checkTrace"));
    checkTrace->setAutoDefault(false);
    layout->addWidget(checkTrace);

    // F2 is the program's own key, which reaches this window too and closes it.
    closeWithEscape();
    fitTexts();
}

bool TPracticeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (std::size_t i = 0; i < whyTexts.size(); ++i) {
            if (watched == whyTexts.at(i) && whyChoices.at(i)->isEnabled()) {
                whyChoices.at(i)->click();
                return true;
            }
        }
    }
    return TCompanionWindow::eventFilter(watched, event);
}

QRadioButton* TPracticeWindow::choice(Question question) const {
    for (const auto& [asked, button] : choices) {
        if (asked == question) {
            return button;
        }
    }
    return nullptr;
}

const NamedRule& TPracticeWindow::chosenRule() const {
    for (const auto& [id, button] : ruleChoices) {
        if (button->isChecked()) {
            return RuleById(id);
        }
    }
    return RuleById(RuleId::Eight);
}

QSize TPracticeWindow::fieldSize() const {
    // The readable look's labels along the edges take some room besides the cells.
    const int cells = std::max({FieldWidth, FieldHeight, 1});
    const int cell = std::max(LeastCell, FieldSide / cells);
    const int room = std::max(28, 2 * cell);
    return {std::max(FieldWidth, 1) * cell + room, std::max(FieldHeight, 1) * cell + room};
}

Question TPracticeWindow::chosen() const {
    for (const auto& [question, button] : choices) {
        if (button->isChecked()) {
            return question;
        }
    }
    return StepQuestions[0].question;
}

void TPracticeWindow::fitTexts() {
    // Laying the texts out again costs more than a step of a timed run: only when one changed.
    QStringList texts;
    for (const QLabel* label : body_->findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    texts.append(newExercise->text());
    texts.append(why->isVisibleTo(this) ? QStringLiteral("why") : QString());
    texts.append(mistakes->isVisibleTo(this) ? QStringLiteral("mistakes") : QString());
    const QSize fieldShown = field->isVisibleTo(this) ? fieldSize() : QSize(0, 0);
    if (texts == fitted_ && isVisible() == fittedShown_ && fieldShown == fittedField_) {
        return;
    }
    fitted_ = std::move(texts);
    fittedShown_ = isVisible();
    fittedField_ = fieldShown;
    if (!fieldShown.isEmpty()) {
        field->setFixedSize(fieldShown);
    }
    // A text inside a group box reaches the window's layout only through the box's own
    // layout request, which is posted: the box's size is measured again now.
    for (QWidget* box : body_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (box->layout() != nullptr) {
            box->layout()->activate();
            box->updateGeometry();
        }
    }
    QLayout& layout = *body_->layout();
    layout.activate();
    const int textWidth = std::max(WindowWidth, layout.minimumSize().width());
    const int width = textWidth + fieldShown.width();
    const int needed =
        std::max({WindowHeight, layout.totalHeightForWidth(textWidth), fieldShown.height()});
    const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect room = shownOn != nullptr ? shownOn->availableGeometry() : QRect(0, 0, 1280, 1024);
    // The frame of a window already shown, which the screen must hold too.
    const int frame = isVisible() ? std::max(0, frameGeometry().height() - height()) : 0;
    const int highest = std::max(WindowHeight, room.height() - frame);
    const QRect before = frameGeometry();
    if (needed <= highest) {
        setFixedSize(width, needed);
    } else {
        // Too low a screen: the texts scroll, beside a scroll bar of their own width.
        setFixedSize(width + scroll_->verticalScrollBar()->sizeHint().width(), highest);
    }
    if (isVisible() && frameGeometry().width() != before.width()) {
        // The practice field comes or goes: the window grows and shrinks away from the main
        // window it was placed beside (on the left of the screen, its right edge stays; on
        // the right, its left edge), and the screen holds it whole.
        int left = before.center().x() < room.center().x()
                       ? before.right() + 1 - frameGeometry().width()
                       : before.left();
        left = std::max(room.left(), std::min(left, room.right() + 1 - frameGeometry().width()));
        move(x() + left - frameGeometry().left(), y());
    }
    if (isVisible() && frameGeometry().bottom() > room.bottom()) {
        move(x(), std::max(room.top(), y() - (frameGeometry().bottom() - room.bottom())));
    }
}

TPractice::TPractice(const CompanionHost& host, TFieldView& view)
    : TCompanion(host, {"practiceAction", Qt::Key_F2, Placement::BesideOrRight, {}}), view_(view) {
    connectSession();
}

TPractice::~TPractice() {
    // The window outlives the taught run, which goes first with the members: its field,
    // which may still repaint as the window goes, shows nothing of it from now on.
    if (window() != nullptr) {
        window()->field->setShown(nullptr, {});
    }
}

void TPractice::connectSession() {
    for (const QMetaObject::Connection& link : sessionLinks_) {
        disconnect(link);
    }
    sessionLinks_.clear();
    TRunSession& s = session();
    sessionLinks_.push_back(connect(&s, &TRunSession::aboutToStep, this, &TPractice::aboutToStep));
    sessionLinks_.push_back(connect(&s, &TRunSession::stepped, this, &TPractice::stepped));
    sessionLinks_.push_back(connect(&s, &TRunSession::pathTraced, this, &TPractice::pathTraced));
    for (auto signal :
         {&TRunSession::steppedBack, &TRunSession::runDiscarded, &TRunSession::fieldReplaced}) {
        sessionLinks_.push_back(connect(&s, signal, this, &TPractice::moved));
    }
    sessionLinks_.push_back(connect(&s, &TRunSession::modeChanged, this, &TPractice::moved));
    // A pause or a resume alone leaves the run as it was.
    sessionLinks_.push_back(connect(&s, &TRunSession::runningChanged, this, &TPractice::followed));
}

const NamedRule& TPractice::rule() const {
    return window() != nullptr ? window()->chosenRule() : RuleById(RuleId::Eight);
}

WaveRun* TPractice::taughtRun() const {
    return following_ != nullptr ? &shown_ : nullptr;
}

const WaveRun& TPractice::asked() const {
    return following_ != nullptr ? shown_ : ProgramRun;
}

const TFieldWidget& TPractice::markedField() const {
    if (following_ != nullptr) {
        return *window()->field;
    }
    return view_;
}

void TPractice::ruleChosen() {
    const NamedRule& chosen = rule();
    const bool other = active() && chosen.id != RuleId::Eight;
    if (other && following_ == nullptr) {
        following_ = std::make_unique<TFollowingRun>(session(), chosen);
        connect(following_.get(), &TFollowingRun::moved, this, &TPractice::taughtMoved);
        connectSession();
    } else if (other) {
        following_->setRule(chosen);
    } else {
        following_.reset();
        shown_ = WaveRun();
    }
    drag_.active = false;
    pending_.reset();
    pathGraded_ = false;
    marks_.clear();
    report_.clear();
    lastMistake_.reset();
    why_.reset();
    if (window() != nullptr) {
        window()->field->setVisible(other);
    }
    if (other) {
        view_.setMarks({}, QString());  // the main field is left as it is without practice
    }
    taughtMoved();
}

void TPractice::taughtMoved() {
    if (following_ != nullptr) {
        shown_ = following_->run();
        // The path shows once Hilight Path is pressed on the completed wave, and not before:
        // it is the answer to the last question.
        if (shown_.done && (PathShown || pathGraded_)) {
            if (!shown_.pathShown) {
                SilentView silent;
                shown_.trace(silent);
            }
        } else {
            shown_.pathShown = false;
        }
    }
    showMarks();
    emit taughtChanged();
}

std::unique_ptr<TCompanionWindow> TPractice::makeWindow(QWidget* parent) {
    return std::make_unique<TPracticeWindow>(parent);
}

void TPractice::windowMade() {
    TPracticeWindow& w = *window();
    connect(w.clearScore, &QPushButton::clicked, this, [this] {
        run_ = {};
        totals_ = {};
        mistakeCounts_ = {};
        refresh();
    });
    for (std::size_t i = 0; i < w.whyChoices.size(); ++i) {
        connect(w.whyChoices.at(i), &QRadioButton::clicked, this,
                [this, i] { chooseWhy(static_cast<int>(i)); });
    }
    connect(w.newExercise, &QPushButton::clicked, this, &TPractice::newExercise);
    connect(w.checkTrace, &QPushButton::clicked, this, &TPractice::checkTrace);
    connect(w.seed, &QLineEdit::returnPressed, this, &TPractice::newExercise);
    // Another rule: the guesses and the report were about the run of the one before.
    for (const auto& choice : w.ruleChoices) {
        connect(choice.second, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                ruleChosen();
                refresh();
            }
        });
    }
    connect(w.field, &TPracticeField::mouseDown, this,
            [this](Qt::MouseButton button, int X, int Y) { markAt(button, X, Y); });
    connect(w.field, &TPracticeField::mouseMove, this,
            [this](Qt::MouseButtons buttons, int X, int Y) { dragTo(buttons, X, Y); });
    connect(w.field, &TPracticeField::mouseUp, this, &TPractice::release);
    // A new question: the guesses made for the other one go.
    for (const auto& step : w.choices) {
        connect(step.second, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {  // once per change, when the choice before is already off
                marks_.clear();
                showMarks();
                refresh();
            }
        });
    }
}

void TPractice::opening() {
    marks_.clear();
    pathGraded_ = false;
    rightSteps_ = 0;
    why_.reset();
    if (rule().id != RuleId::Eight) {
        ruleChosen();  // the run of the rule chosen before the window was closed
    }
    refresh();
}

void TPractice::shown() {
    window()->fitTexts();  // now with its frame, which the screen must hold too
}

void TPractice::closing() {
    drag_.active = false;
    pending_.reset();
    marks_.clear();
    why_.reset();
    showMarks();
    // Closed, practice asks nothing: the other windows show the main run again.
    following_.reset();
    shown_ = WaveRun();
    emit taughtChanged();
}

Question TPractice::question() const {
    return CurrentQuestion(asked(),
                           window() != nullptr ? window()->chosen() : StepQuestions[0].question);
}

void TPractice::press(Qt::MouseButton button, int X, int Y) {
    // Under another rule the marks go on the practice field, and the main window's field
    // stays exactly as it is without practice.
    if (following_ != nullptr) {
        drag_.active = false;
        return;
    }
    markAt(button, X, Y);
}

void TPractice::move(Qt::MouseButtons buttons, int X, int Y) {
    if (following_ == nullptr) {
        dragTo(buttons, X, Y);
    }
}

void TPractice::markAt(Qt::MouseButton button, int X, int Y) {
    drag_.active = false;
    if (!active() || EditMode || WaveRunning || button != Qt::LeftButton) {
        return;
    }
    const CellCoord cell = markedField().CellContaining(X, Y);
    if (!mayMark(question(), cell)) {
        return;
    }
    const bool guessed = marks_.at(cell.x, cell.y) != CellMark::Guess;
    markCell(cell, guessed);
    drag_ = Drag{.active = true, .guessed = guessed, .current = cell, .last = QPoint(X, Y)};
    showMarks();
}

void TPractice::dragTo(Qt::MouseButtons buttons, int X, int Y) {
    if (!drag_.active || !(buttons & Qt::LeftButton) || !active() || EditMode || WaveRunning) {
        return;
    }
    const QPoint from = std::exchange(drag_.last, QPoint(X, Y));
    bool changed = false;
    const TFieldWidget& marked = markedField();
    const QRect area = marked.rect();
    WalkSegment(from, QPoint(X, Y), [&](QPoint p) {
        const CellCoord cell =
            area.contains(p) ? marked.CellContaining(p.x(), p.y()) : CellCoord{-1, -1};
        if (cell == drag_.current) {
            return;
        }
        drag_.current = cell;
        if (cell.x >= 0) {
            changed = markCell(cell, drag_.guessed) || changed;
        }
    });
    if (changed) {
        showMarks();
    }
}

void TPractice::release(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        drag_.active = false;
    }
}

bool TPractice::mayMark(Question question, CellCoord cell) const {
    const WaveRun& run = asked();
    if (question == Question::NumberedNext && !run.done) {
        return run.board.inside(cell);
    }
    return Markable(run, question, cell.x, cell.y);
}

bool TPractice::markCell(CellCoord cell, bool guessed) {
    const Question q = question();
    if (!mayMark(q, cell) || (marks_.at(cell.x, cell.y) == CellMark::Guess) == guessed) {
        return false;
    }
    marks_.setGuess(cell.x, cell.y, guessed, q);
    pathGraded_ = false;
    return true;
}

void TPractice::showMarks() {
    const QString note =
        active() && !report_.isEmpty() ? PracticeText::FieldNote(report_) : QString();
    if (following_ == nullptr) {
        view_.setMarks(marks_.cells(), note);
        if (window() != nullptr) {
            window()->field->setShown(nullptr, {});
        }
        return;
    }
    window()->field->setShown(&shown_, marks_.cells(), note);
}

void TPractice::aboutToStep() {
    pending_.reset();
    if (!active() || EditMode || WaveRunning) {
        return;
    }
    drag_.active = false;
    pending_ = PendingStep{question(), WaveMoment::Of(asked()), std::nullopt};
    // A copy of the run costs a step's worth of time: only when a mistake may be told.
    if (!marks_.guesses().empty()) {
        pending_->run = asked();
    }
}

void TPractice::stepped() {
    const std::optional<PendingStep> step = std::exchange(pending_, std::nullopt);
    // A completed wave has no next step to ask about.
    if (step && step->question != Question::Path) {
        if (const std::optional<Answer> answer =
                StepAnswer(asked(), step->question, step->before)) {
            const std::vector<CellCoord> guesses = marks_.guesses();
            const Grade grade = marks_.grade(answer->cells);
            graded(step->question, *answer, grade, guesses, step->run ? &*step->run : nullptr);
            if (grade.perfect()) {
                askWhy(*answer);
            }
            followed();
            return;
        }
    }
    // The main run steps on after the taught run has ended, which leaves that run, and the
    // guesses of its path, as they were.
    if (following_ != nullptr && step && step->before.done && asked().done) {
        followed();
        return;
    }
    moved();
}

void TPractice::pathTraced() {
    // Graded once for each set of guesses: pressed again, Hilight Path only traces. Told by a
    // flag, not by the marks: a path with no cell between its ends leaves none.
    if (active() && !EditMode && asked().done && !pathGraded_) {
        drag_.active = false;
        Answer answer;
        const std::vector<CellCoord> guesses = marks_.guesses();
        WaveRun traced = following_ != nullptr ? following_->run() : ProgramRun;
        if (following_ != nullptr) {
            // The taught run's own trace, which its field shows from now on.
            SilentView silent;
            traced.trace(silent);
            answer = PathAnswer(traced, guesses);
        } else {
            answer = PathAnswer(guesses);
        }
        pathGraded_ = true;
        graded(Question::Path, answer, marks_.grade(answer.cells, answer.alsoRight), guesses,
               &traced);
        taughtMoved();
    }
    followed();
}

void TPractice::moved() {
    drag_.active = false;
    pathGraded_ = false;
    // The last report was about that run too: a step taken back, an opened field or a reset
    // leaves it about nothing on the field.
    if (!marks_.cells().empty() || !report_.isEmpty()) {
        marks_.clear();
        report_.clear();
        lastMistake_.reset();
        showMarks();
    }
    why_.reset();
    followed();
}

void TPractice::followed() {
    if (!active()) {
        return;
    }
    if (!WaveStarted && !WaveDone) {
        run_ = {};  // no run, or a new one: its count starts again
    }
    refresh();
}

void TPractice::graded(Question question, const Answer& answer, const Grade& grade,
                       const std::vector<CellCoord>& guesses, const WaveRun* before) {
    run_.add(grade);
    totals_.add(grade);
    why_.reset();
    lastMistake_.reset();
    report_ = PracticeText::Report(question, answer, grade, rule());
    if (before != nullptr && !grade.perfect()) {
        lastMistake_ = MatchMistake(*before, question, guesses);
        if (lastMistake_) {
            report_ += QLatin1Char(' ') + PracticeMistakeWords(*lastMistake_, *before);
            const auto* at =
                std::find(std::begin(AllMistakes), std::end(AllMistakes), lastMistake_->mistake);
            ++mistakeCounts_.at(static_cast<std::size_t>(at - std::begin(AllMistakes)));
        }
        // A mark on a wall, a numbered cell or the cell taken is wrong whatever the rest
        // are: its reason is told unless the mistake named already told it.
        for (const Mistake kind :
             {Mistake::WallNumbered, Mistake::MarkedAgain, Mistake::TakenCellMarked}) {
            if (lastMistake_ && lastMistake_->mistake == kind) {
                continue;
            }
            MistakeMatch marked;
            marked.mistake = kind;
            for (const CellCoord c : guesses) {
                if (MarkMistake(*before, question, c) == kind) {
                    marked.cells.push_back(c);
                }
            }
            if (!marked.cells.empty()) {
                report_ += QLatin1Char(' ') + PracticeMistakeWords(marked, *before);
            }
        }
    }
    if (lastMistake_) {
        emit mistakeNamed(lastMistake_->mistake);
    }
    if (answer.fault.kind != RouteFault::Kind::None) {
        report_ += QLatin1Char(' ') + PracticeText::NoRoute(answer.fault);
    } else if (answer.otherThanTraced) {
        report_ += QLatin1Char(' ') + (following_ != nullptr ? PracticeOtherShortestPath(rule())
                                                             : PracticeText::OtherShortestPath());
    }
    if (question == Question::Path && exercise()) {
        offerNext_ = true;
        window()->seed->setText(QString::number(ExerciseSeed(exercise_->seed, 2)));
    }
    showMarks();
    refresh();
}

void TPractice::askWhy(const Answer& answer) {
    if (window() == nullptr || answer.kind != Answer::Kind::Step || answer.cells.empty()) {
        return;
    }
    ++rightSteps_;
    if (!window()->askWhy->isChecked() || rightSteps_ % WhyEvery != 0) {
        return;
    }
    const WaveRun& run = asked();
    const std::size_t pick = static_cast<std::size_t>(rightSteps_ / WhyEvery) % answer.cells.size();
    const CellCoord cell = answer.cells.at(pick);
    if (!run.board.inside(cell) || !run.board.inside(answer.taken)) {
        return;
    }
    WhyQuestion q;
    q.cell = cell;
    q.number = run.board.cells[cell.x][cell.y];
    // Its place among every cell the run has queued, the start the first.
    int32_t order = 0;
    for (int32_t i = 0; i < run.queue.tail; ++i) {
        if (run.queue.items.at(static_cast<std::size_t>(i)) == cell) {
            order = i + 1;
        }
    }
    const std::array<QString, 3> facts = {
        PracticeWhyTaken(answer.taken, run.board.cells[answer.taken.x][answer.taken.y]),
        PracticeWhyStraightLine(q.number),
        PracticeWhyQueued(order),
    };
    // Shuffled by the step and the cell, so that the same run asks the same way.
    const std::array<int, 3>& shown = WhyOrders.at(
        static_cast<std::size_t>(answer.step * 5 + cell.x * 3 + cell.y) % WhyOrders.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        q.choices.at(i) = facts.at(static_cast<std::size_t>(shown.at(i)));
        if (shown.at(i) == 0) {
            q.right = static_cast<int>(i);
        }
    }
    const WaveStepFacts step = run.recordedStep(answer.step);
    q.model = following_ != nullptr ? StepWords(step, run, rule(), CellBreak::Never)
                                    : StepWords(step, CellBreak::Never);
    why_ = std::move(q);
}

void TPractice::chooseWhy(int index) {
    if (!why_ || why_->chosen || index < 0 || index >= static_cast<int>(why_->choices.size())) {
        return;
    }
    why_->chosen = index;
    refresh();
}

void TPractice::showWhy() {
    TPracticeWindow& w = *window();
    w.why->setVisible(why_.has_value());
    if (!why_) {
        return;
    }
    SetShownText(w.whyQuestion, PracticeWhyQuestion(why_->cell, why_->number));
    for (std::size_t i = 0; i < w.whyChoices.size(); ++i) {
        QRadioButton* button = w.whyChoices.at(i);
        SetShownText(w.whyTexts.at(i), why_->choices.at(i));
        button->setAccessibleName(why_->choices.at(i));
        button->setEnabled(!why_->chosen);
        {
            // The buttons form one exclusive group, which keeps one checked unless told.
            const QSignalBlocker quiet(button);
            button->group()->setExclusive(false);
            button->setChecked(why_->chosen && *why_->chosen == static_cast<int>(i));
            button->group()->setExclusive(true);
        }
    }
    SetShownText(w.whyAnswer, why_->chosen
                                  ? PracticeWhyGraded(*why_->chosen == why_->right, why_->model)
                                  : QString());
    w.whyAnswer->setVisible(why_->chosen.has_value());
}

void TPractice::setTraceAsker(std::function<std::optional<QString>(QWidget*)> asker) {
    askTrace_ = std::move(asker);
}

TPractice::TraceReport TPractice::TraceFileReport(const QString& path, const NamedRule& rule) {
    const QString name = QFileInfo(path).fileName();
    if (!PointsInsideField()) {
        return {NoticeWords(Notice::PointsNotSet)};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {PracticeTraceRefused(name, TraceUnreadWords(file.errorString()))};
    }
    // One byte past the limit tells a file that is too large.
    const QByteArray bytes = file.read(MaxTraceBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return {PracticeTraceRefused(name, TraceUnreadWords(file.errorString()))};
    }
    // The field as it is, without the numbers of a run under way.
    Board board = ProgramRun.board;
    for (int32_t& v : board.cells.cells) {
        v = v > 0 ? 0 : v;
    }
    const WaveRun fresh(std::move(board), *rule.rule);
    const std::variant<LearnerTrace, TraceFault> read = ReadTraceJson(bytes, fresh.board);
    if (const TraceFault* fault = std::get_if<TraceFault>(&read)) {
        return {PracticeTraceRefused(name, TraceFaultWords(*fault))};
    }
    const LearnerTrace& trace = std::get<LearnerTrace>(read);
    const TraceDifference difference = CheckTrace(fresh, trace);
    if (difference.kind == TraceDifference::Kind::None) {
        return {TraceRightWords(trace, difference), true};
    }
    return {TraceDifferenceWords(fresh, difference)};
}

void TPractice::checkTrace() {
    if (window() == nullptr) {
        return;
    }
    const std::optional<QString> path =
        askTrace_ ? askTrace_(window()) : [this]() -> std::optional<QString> {
        const QString chosen =
            QFileDialog::getOpenFileName(window(), tr("Check my program's trace"), QString(),
                                         tr("Traces (*.json);;All files (*)"));
        return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
    }();
    if (!path) {
        return;
    }
    report_ = TraceFileReport(*path, rule()).words;
    why_.reset();
    // The marks graded were the last answer's, which the report no longer tells.
    if (marks_.graded()) {
        marks_.clear();
    }
    showMarks();
    refresh();
}

void TPractice::setExerciseLoader(std::function<void(const GeneratedField&)> loader) {
    loadExercise_ = std::move(loader);
}

std::optional<TPractice::Exercise> TPractice::exercise() const {
    if (exercise_ && OnField(exercise_->field)) {
        return exercise_;
    }
    return std::nullopt;
}

void TPractice::newExercise() {
    if (window() == nullptr || !loadExercise_) {
        return;
    }
    uint64_t seed = SeedFromClock();
    if (const QString typed = window()->seed->text(); !typed.isEmpty()) {
        bool whole = false;
        seed = typed.toULongLong(&whole);
        if (!whole) {
            seedRefused_ = true;
            refresh();
            return;
        }
    }
    seedRefused_ = false;
    const auto difficulty = static_cast<Difficulty>(window()->difficulty->currentIndex());
    Exercise next{seed, difficulty, GenerateField(seed, difficulty)};
    report_.clear();
    offerNext_ = false;
    loadExercise_(next.field);
    if (OnField(next.field)) {
        exercise_ = std::move(next);
        window()->seed->clear();
    }
    refresh();
}

void TPractice::refresh() {
    if (window() == nullptr) {
        return;
    }
    SetShownText(window()->hint, PracticeText::Advice(question()));
    SetShownText(window()->ruleWords, PracticeRuleWords(rule()));
    window()->questions->setEnabled(EditMode || !asked().done);
    SetShownText(window()->report, report_.isEmpty() ? PracticeText::NoAnswerYet() : report_);
    SetShownText(window()->runScore, PracticeText::RunScore(run_));
    SetShownText(window()->totals, PracticeText::AllScore(totals_));
    std::vector<std::pair<Mistake, int32_t>> counts;
    for (std::size_t i = 0; i < mistakeCounts_.size(); ++i) {
        counts.emplace_back(AllMistakes[i], mistakeCounts_.at(i));
    }
    const QString named = PracticeMistakeScore(counts);
    SetShownText(window()->mistakes, named);
    window()->mistakes->setVisible(!named.isEmpty());
    showWhy();
    const std::optional<Exercise> shown = exercise();
    if (!shown) {
        offerNext_ = false;
    }
    window()->newExercise->setText(offerNext_ ? tr("Next &Exercise") : tr("New &Exercise"));
    if (seedRefused_) {
        SetShownText(window()->exerciseShown, PracticeText::SeedRefused());
    } else if (shown && offerNext_) {
        SetShownText(window()->exerciseShown,
                     PracticeText::ExerciseDone(shown->difficulty, shown->seed,
                                                ExerciseSeed(shown->seed, 2)));
    } else if (shown) {
        SetShownText(window()->exerciseShown,
                     PracticeText::ExerciseOnField(shown->difficulty, shown->seed));
    } else {
        SetShownText(window()->exerciseShown, QString());
    }
    window()->fitTexts();
}
