#include "classroomwindow.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "classroomview.h"
#include "clipboard.h"
#include "companiontexts.h"
#include "field.h"
#include "fieldview.h"
#include "placement.h"
#include "practicewindow.h"
#include "queue.h"
#include "readablelook.h"
#include "rules.h"
#include "runsession.h"
#include "shownrun.h"
#include "steptext.h"
#include "waverecord.h"
#include "windowtexts.h"
#include "zoomarea.h"

namespace {

// The captions of the window; its sentences come from companiontexts.
namespace Text {
const char* const Title = QT_TRANSLATE_NOOP("Classroom", "Classroom");
const char* const FieldName = QT_TRANSLATE_NOOP("Classroom", "Classroom field");
const char* const QueueTitle = QT_TRANSLATE_NOOP("Classroom", "Queue, oldest first:");
const char* const Code = QT_TRANSLATE_NOOP("Classroom", "Pseudo-code");
// The legend, a line per kind of cell, in the order of LegendKind.
const std::array<const char*, 8> Legend = {
    QT_TRANSLATE_NOOP("Classroom", "wall"),
    QT_TRANSLATE_NOOP("Classroom", "free"),
    QT_TRANSLATE_NOOP("Classroom", "numbered by the wave"),
    QT_TRANSLATE_NOOP("Classroom", "start"),
    QT_TRANSLATE_NOOP("Classroom", "end"),
    QT_TRANSLATE_NOOP("Classroom", "path"),
    QT_TRANSLATE_NOOP("Classroom", "cell just taken"),
    QT_TRANSLATE_NOOP("Classroom", "cells just numbered"),
};
}  // namespace Text

QString Tr(const char* text) {
    return QCoreApplication::translate("Classroom", text);
}

enum class LegendKind : uint8_t { Wall, Free, Numbered, Start, End, Path, Taken, JustNumbered };

// The queue list stops here; a 50 x 50 field's wave front holds about 200.
constexpr int MostListed = 300;

// A cell's coordinates kept on one line.
QString CellOnOneLine(CellCoord cell) {
    return CellWords(cell).replace(QLatin1Char(' '), QChar(0xa0));
}

QString Marked(const QString& text, QRgb colour) {
    return QStringLiteral(
               "<span style=\"background-color:%1; color:#000000\">\u00a0%2\u00a0</span>")
        .arg(QColor(colour).name(), text.toHtmlEscaped());
}

// The swatch of one kind, drawn as the field draws it.
QPixmap Swatch(LegendKind kind, int side, qreal ratio) {
    const FieldColourTable& c = ReadableLook.colours;
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QPainter canvas(&pixmap);
    const QRect cell(0, 0, side, side);
    const auto fill = [&](QRgb colour) {
        canvas.fillRect(cell, QColor(c.line));
        canvas.fillRect(cell.adjusted(1, 1, -1, -1), QColor(colour));
    };
    const auto drawRing = [&](QRgb colour, bool dashed) {
        DrawStepRing(canvas, cell.adjusted(1, 1, -1, -1), colour, dashed,
                     {.width = std::max(2, side / 7), .edged = false, .corners = Qt::BevelJoin});
    };
    switch (kind) {
        case LegendKind::Wall:
            fill(c.wall);
            break;
        case LegendKind::Free:
            canvas.setPen(QColor(c.line));
            canvas.drawRect(cell.adjusted(0, 0, -1, -1));
            break;
        case LegendKind::Numbered:
            fill(c.numbered);
            break;
        case LegendKind::Start:
            fill(c.start);
            break;
        case LegendKind::End:
            fill(c.end);
            break;
        case LegendKind::Path: {
            fill(c.numbered);
            DrawReadablePathFrame(canvas, cell.adjusted(1, 1, -1, -1), side);
            DrawReadablePathLine(canvas,
                                 QPolygonF({QPointF(0, side / 2.0), QPointF(side, side / 2.0)}),
                                 side, c.path);
            break;
        }
        case LegendKind::Taken:
            fill(c.numbered);
            drawRing(TakenRingColour, false);
            break;
        case LegendKind::JustNumbered:
            fill(c.numbered);
            drawRing(NumberedRingColour, true);
            break;
    }
    return pixmap;
}

// What the run stands at, in one line.
QString StepLineText() {
    if (EditMode) {
        return ClassroomEditModeLine();
    }
    const int32_t now = CurrentRecordedStep();
    if (now < 0) {
        return ClassroomNoWaveLine();
    }
    const WaveStepFacts step = RecordedStep(now);
    const int32_t last = WholeRunStepCount() - 1;
    if (step.kind == WaveStepFacts::Kind::Emptied) {
        return ClassroomDoneLine(now, last);
    }
    return ClassroomStepLine(now, last, step.number, step.queueLength);
}

// The cell the last step took and the cells it numbered.
StepRings StepCells() {
    return EditMode ? StepRings{} : RingsOf(RecordedStep(CurrentRecordedStep()));
}

// The waiting cells, oldest first, the ones just numbered marked as in the field, after the
// cell just taken.
QString QueueText(CellCoord taken, const std::vector<CellCoord>& numbered) {
    QStringList parts;
    if (taken.x >= 0) {
        parts << Marked(QStringLiteral("\u25b6\u00a0") + ClassroomTaken(CellOnOneLine(taken)),
                        TakenRingColour);
    }
    const int32_t waiting = EditMode ? 0 : CellQueue.tail - CellQueue.head;
    const int32_t fresh = static_cast<int32_t>(numbered.size());
    for (int32_t i = 0; i < std::min(waiting, MostListed); ++i) {
        const CellCoord cell = CellQueue.items[CellQueue.head + i];
        const QString entry = QStringLiteral("%1.\u00a0%2").arg(i + 1).arg(CellOnOneLine(cell));
        parts << (i >= waiting - fresh ? Marked(entry, NumberedRingColour) : entry.toHtmlEscaped());
    }
    if (waiting > MostListed) {
        parts << ClassroomMore(waiting - MostListed).toHtmlEscaped();
    }
    if (waiting == 0) {
        parts << ClassroomQueueEmpty().toHtmlEscaped();
    }
    return parts.join(QStringLiteral("\u00a0 "));
}

// A word-wrapped label that remembers its heights for the widths asked since its text last
// changed. A scroll area and the window's layouts ask the same heights several times after each
// change of a long text, and a plain label lays the whole text out twice for every answer.
class TWrappedText : public QLabel {
  public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override {
        if (text() != text_ || font() != font_ || minimumWidth() != minimumWidth_ ||
            contentsMargins() != margins_) {
            text_ = text();
            font_ = font();
            minimumWidth_ = minimumWidth();
            margins_ = contentsMargins();
            heights_.clear();
        }
        for (const auto& [w, h] : heights_) {
            if (w == width) {
                return h;
            }
        }
        const int height = QLabel::heightForWidth(width);
        heights_.emplace_back(width, height);
        return height;
    }

  private:
    mutable QString text_;
    mutable QFont font_;
    mutable int minimumWidth_ = -1;
    mutable QMargins margins_;
    mutable std::vector<std::pair<int, int>> heights_;
};

// The Classroom's field, which draws the run Practice teaches in place of the program's while
// it teaches another rule.
class TShownClassroomView : public TClassroomView {
  public:
    using TClassroomView::TClassroomView;
    std::function<WaveRun*()> shown = [] { return nullptr; };

  protected:
    void paintEvent(QPaintEvent* event) override {
        const ShownRun swapped(shown());
        TClassroomView::paintEvent(event);
    }
};

QLabel* MakeText(QWidget* parent, const char* name) {
    auto* label = new TWrappedText(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QAction* MakeKey(QWidget* window, const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

}  // namespace

TClassroomWindow::TClassroomWindow(QWidget* parent) : TCompanionWindow(parent) {
    setObjectName(QStringLiteral("ClassroomForm"));
    setWindowTitle(Tr(Text::Title));
    setMinimumSize(640, 480);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    field = new TShownClassroomView(this);
    field->setObjectName(QStringLiteral("field"));
    field->setAccessibleName(Tr(Text::FieldName));
    zoom = new TZoomArea(
        field, [this](int digits) { return field->sizeForDigits(digits); },
        [this](QSize size) { return field->digitsAt(size); }, this);
    zoom->setObjectName(QStringLiteral("zoom"));
    zoom->setScaledPart([this] {
        const FieldLayout& l = field->cellLayout();
        return QRect(QPoint(l.columns.front(), l.rows.front()),
                     QPoint(l.columns.back(), l.rows.back()));
    });
    left->addWidget(zoom, 1);
    words = MakeText(this, "words");
    left->addWidget(words);
    layout->addLayout(left, 1);

    code = new QLabel(this);
    code->setObjectName(QStringLiteral("code"));
    code->setAccessibleName(Tr(Text::Code));
    code->setTextFormat(Qt::RichText);
    code->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    code->hide();
    layout->addWidget(code);

    auto* panel = new QVBoxLayout;
    stepLine = MakeText(this, "stepLine");
    panel->addWidget(stepLine);
    notice = MakeText(this, "notice");
    notice->hide();
    panel->addWidget(notice);
    legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("legend"));
    auto* legendGrid = new QGridLayout(legend);
    legendGrid->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < Text::Legend.size(); ++i) {
        auto* swatch = new QLabel(legend);
        swatch->setObjectName(QStringLiteral("swatch%1").arg(i));
        auto* name = new QLabel(Tr(Text::Legend[i]), legend);
        name->setWordWrap(true);
        legendGrid->addWidget(swatch, static_cast<int>(i), 0);
        legendGrid->addWidget(name, static_cast<int>(i), 1);
    }
    legendGrid->setColumnStretch(1, 1);
    panel->addWidget(legend);
    auto* queueTitle = new QLabel(Tr(Text::QueueTitle), this);
    panel->addWidget(queueTitle);
    queueList = MakeText(this, "queueList");
    queueList->setTextFormat(Qt::RichText);
    queueTitle->setBuddy(queueList);
    queueArea_ = new QScrollArea(this);
    queueArea_->setWidget(queueList);
    queueArea_->setWidgetResizable(true);
    queueArea_->setFrameShape(QFrame::NoFrame);
    queueArea_->setFocusPolicy(Qt::NoFocus);
    queueArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->addWidget(queueArea_, 1);
    keys = MakeText(this, "keys");
    keys->setText(ClassroomKeys());
    panel->addWidget(keys);
    layout->addLayout(panel);

    nextStepAction = MakeKey(this, "nextStepAction", {Qt::Key_Space});
    processAction = MakeKey(this, "processAction", {Qt::Key_Return, Qt::Key_Enter});
    homeAction = MakeKey(this, "homeAction", {Qt::Key_Home});
    endAction = MakeKey(this, "endAction", {Qt::Key_End});
    fullScreenAction = MakeKey(this, "fullScreenAction", {Qt::Key_F11});
    leaveFullScreenAction = MakeKey(this, "leaveFullScreenAction", {Qt::Key_Escape});
    // Bare +, - and F for a presenter's keyboard; Ctrl++, Ctrl+- and Ctrl+0 as elsewhere.
    zoomInAction = MakeKey(this, "zoomInAction",
                           {Qt::Key_Plus, Qt::Key_Equal, QKeySequence(QKeySequence::ZoomIn)});
    zoomOutAction =
        MakeKey(this, "zoomOutAction", {Qt::Key_Minus, QKeySequence(QKeySequence::ZoomOut)});
    fitAction = MakeKey(this, "fitAction", {Qt::Key_F, Qt::CTRL | Qt::Key_0});
    codeAction = MakeKey(this, "codeAction", {Qt::Key_P});
    connect(codeAction, &QAction::triggered, this, [this] {
        code->setVisible(!code->isVisible());
        fitTexts(true);
    });
    connect(fullScreenAction, &QAction::triggered, this, &TClassroomWindow::toggleFullScreen);
    connect(leaveFullScreenAction, &QAction::triggered, this, [this] {
        if (isFullScreen()) {
            toggleFullScreen();
        }
    });
    // Zoomed by a key, the view shows the wave's front at once rather than at the next step;
    // the wheel zooms where it points.
    const auto refollow = [this] {
        const std::vector<CellCoord> numbered = followedNumbered_;
        const std::vector<CellCoord> front = followedFront_;
        followCells(followedTaken_, numbered, front);
    };
    connect(zoomInAction, &QAction::triggered, this, [this, refollow] {
        zoom->zoomIn();
        refollow();
    });
    connect(zoomOutAction, &QAction::triggered, this, [this, refollow] {
        zoom->zoomOut();
        refollow();
    });
    connect(fitAction, &QAction::triggered, zoom, &TZoomArea::fit);
    connect(field, &TClassroomView::cursorKeyed, this, [this] {
        const CellCoord c = field->cursorCell();
        if (areValidCoords(c.x, c.y)) {
            zoom->keepInView(field->cellLayout().cellRect(c.x, c.y));
        }
    });
    field->setFocus();
    fitTexts();
}

void TClassroomWindow::followCells(CellCoord taken, const std::vector<CellCoord>& numbered,
                                   const std::vector<CellCoord>& front) {
    followedTaken_ = taken;
    followedNumbered_ = numbered;
    followedFront_ = front;
    if (zoom->fitted()) {
        return;
    }
    const FieldLayout& l = field->cellLayout();
    const auto around = [&](const std::vector<CellCoord>& cells) {
        QRect area;
        for (const CellCoord c : cells) {
            if (areValidCoords(c.x, c.y)) {
                area |= l.cellRect(c.x, c.y);
            }
        }
        return area;
    };
    QRect must = around(numbered);
    if (areValidCoords(taken.x, taken.y)) {
        must |= l.cellRect(taken.x, taken.y);
    }
    zoom->follow(must, around(front));
}

void TClassroomWindow::showRunOf(std::function<WaveRun*()> run) {
    static_cast<TShownClassroomView*>(field)->shown = std::move(run);
}

void TClassroomWindow::showCode(const LitCode& lines, const NamedRule& rule) {
    if (lines.lit == litCode_.lit && lines.current == litCode_.current && &rule == codeRule_ &&
        !code->text().isEmpty()) {
        return;
    }
    litCode_ = lines;
    codeRule_ = &rule;
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (int i = 0; i < CodeLineCount; ++i) {
        const bool isLit = std::find(lines.lit.begin(), lines.lit.end(),
                                     static_cast<CodeLine>(i)) != lines.lit.end();
        const bool isCurrent = i == lines.current;
        // The same mark as the Steps window's, seen without colour and read aloud.
        QString line =
            (isCurrent ? QStringLiteral("\u25b6 ") : QStringLiteral("  ")) + RuleCodeLine(i, rule);
        line = line.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        if (isCurrent) {
            line = QStringLiteral("<b>%1</b>").arg(line);
        }
        const QString background =
            isCurrent ? QStringLiteral(" bgcolor=\"%1\"").arg(QColor(CurrentCodeColour).name())
            : isLit   ? QStringLiteral(" bgcolor=\"%1\"").arg(QColor(LitCodeColour).name())
                      : QString();
        html += QStringLiteral("<tr><td%1>%2</td></tr>").arg(background, line);
    }
    code->setText(html + QStringLiteral("</table>"));
}

void TClassroomWindow::toggleFullScreen() {
    // A maximised window comes back maximised.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TClassroomWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The code's size follows the width too, while it shows.
    fitTexts(code->isVisible());
}

void TClassroomWindow::keepWordsWhole() {
    // A longer step takes the lines it needs, and the room stays for the steps after it, so
    // that the field does not shrink and grow by turns.
    const int needed = words->heightForWidth(words->width());
    if (needed > words->height()) {
        words->setFixedHeight(needed);
    }
}

void TClassroomWindow::fitTexts(bool always) {
    const int pixels = std::clamp(height() / 42, 12, 30);
    if (pixels == textPixels_ && !always) {
        return;
    }
    textPixels_ = pixels;
    QFont text = font();
    text.setFamilies({QStringLiteral("DejaVu Sans")});
    text.setStyleHint(QFont::SansSerif);
    text.setPixelSize(pixels);
    setFont(text);
    QFont large = text;
    large.setPixelSize(pixels * 4 / 3);
    large.setBold(true);
    stepLine->setFont(large);
    notice->setFont(large);
    // The words under the field keep three lines' room, so that a longer step does not shrink
    // the field and make it draw itself again from scratch.
    words->setFixedHeight(QFontMetrics(text).lineSpacing() * 3 + 4);
    QFont small = text;
    small.setPixelSize(std::max(11, pixels * 3 / 4));
    keys->setFont(small);
    // The code as large as the window's texts, its longest line (with the current line's mark)
    // kept whole within less than half the room the panel leaves, the rest the field's.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(pixels);
    int widest = 0;
    for (const NamedRule& rule : AllRules()) {
        for (int i = 0; i < CodeLineCount; ++i) {
            widest = std::max(widest, static_cast<int>(RuleCodeLine(i, rule).size()) + 3);
        }
    }
    const int panelWidth = std::clamp(pixels * 22, 260, std::max(260, width() / 3));
    const int codeRoom = std::max(200, (width() - panelWidth) * 9 / 20);
    while (fixed.pixelSize() > 10 &&
           QFontMetrics(fixed).horizontalAdvance(QString(widest, QLatin1Char('m'))) > codeRoom) {
        fixed.setPixelSize(fixed.pixelSize() - 1);
    }
    code->setFont(fixed);
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < static_cast<int>(Text::Legend.size()); ++i) {
        if (auto* swatch = legend->findChild<QLabel*>(QStringLiteral("swatch%1").arg(i))) {
            swatch->setPixmap(Swatch(static_cast<LegendKind>(i), pixels * 3 / 2, ratio));
        }
    }
    // The panel beside the field: wide enough for the step line in a few lines.
    for (QWidget* w : {static_cast<QWidget*>(stepLine), static_cast<QWidget*>(notice), legend,
                       static_cast<QWidget*>(queueArea_), static_cast<QWidget*>(keys)}) {
        w->setFixedWidth(panelWidth);
    }
    // The panel's width changed: the words are measured again once the layout has placed them.
    QTimer::singleShot(0, this, [this] { keepWordsWhole(); });
}

TClassroomWindow::~TClassroomWindow() {
    field->disconnect();
}

TClassroom::TClassroom(const CompanionHost& host, const TFieldView& mainView,
                       ClassroomCommands commands)
    : TCompanion(host, {"classroomAction", Qt::Key_F5, Placement::OtherScreen,
                        QStringLiteral("Classroom/geometry")}),
      mainView_(mainView),
      commands_(std::move(commands)) {
    followRun();
    connect(&session(), &TRunSession::fieldRepainted, this, &TClassroom::repaintField);
    connect(&session(), &TRunSession::noticeTold, this, &TClassroom::tell);
}

TClassroom::~TClassroom() {
    // The window outlives what its field asks for the run it draws.
    if (window() != nullptr) {
        window()->showRunOf([] { return nullptr; });
    }
}

std::unique_ptr<TCompanionWindow> TClassroom::makeWindow(QWidget* parent) {
    return std::make_unique<TClassroomWindow>(parent);
}

void TClassroom::windowMade() {
    TClassroomWindow& w = *window();
    w.showRunOf([this] { return taught(); });
    // The main window's keys work here too; its Ctrl+C copies this window's picture here.
    for (QAction* action : mainWindow().actions()) {
        if (action->shortcuts().contains(QKeySequence(QKeySequence::Copy))) {
            continue;
        }
        w.addAction(action);
    }
    connect(w.nextStepAction, &QAction::triggered, this, [this] { commands_.nextStep(); });
    connect(w.processAction, &QAction::triggered, this, [this] { commands_.processWave(); });
    connect(w.homeAction, &QAction::triggered, this, [this] { commands_.toSeeding(); });
    connect(w.endAction, &QAction::triggered, this, [this] { commands_.toEnd(); });
    connect(w.field, &TClassroomView::cursorMoved, this, [this] {
        TClassroomWindow& w = *window();
        QString cell;
        {
            const ShownRun shown(taught());
            cell = w.field->cursorText();
        }
        QString said = ClassroomCursor(cell) + QLatin1Char(' ') + w.stepLine->text();
        if (!w.notice->text().isEmpty()) {
            said += QLatin1Char(' ') + w.notice->text();
        }
        w.field->setAccessibleDescription(said);
        if (w.field->hasFocus()) {
            QAccessibleEvent changed(w.field, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    });
}

void TClassroom::opening() {
    refreshTexts();
}

void TClassroom::shown() {
    repaintField();
}

void TClassroom::repaintField() {
    if (!active()) {
        return;
    }
    // The rings stay on the step the texts tell until the texts move on with them.
    TClassroomView& view = *window()->field;
    view.setTreeShown(mainView_.treeShown() && !EditMode);
    const ShownRun shown(taught());
    // Zoomed, the cells grow as the numbers grow longer, so that the digits keep their height.
    window()->zoom->relayout();
    view.repaintChanges();
}

void TClassroom::tell(Notice notice) {
    notice_ = NoticeWords(notice);
    // While the box is up the handler has not ended: the texts are brought up to date now.
    if (active()) {
        refreshTexts();
    }
}

void TClassroom::refreshTexts() {
    if (window() == nullptr) {
        return;
    }
    TClassroomWindow& w = *window();
    // The texts tell the run the field shows: the one Practice teaches, or the main one.
    QString queue;
    QString line;
    QString words;
    StepRings rings;
    LitCode code;
    {
        const ShownRun shown(taught());
        rings = StepCells();
        code = LitCodeOf(RecordedStep(EditMode ? -1 : CurrentRecordedStep()), ProgramRun.pathShown);
        queue = QueueText(rings.taken, rings.numbered);
        line = StepLineText();
        const int32_t now = EditMode ? -1 : CurrentRecordedStep();
        if (now >= 0) {
            words = taught() != nullptr
                        ? StepWords(RecordedStep(now), ProgramRun, practice_->rule())
                        : StepWords(RecordedStep(now));
        }
    }
    if (taught() != nullptr) {
        line = ClassroomUnderRule(practice_->rule(), line);
    }
    // The rings on the field pick out the step the texts tell, never another. The field is
    // drawn first, at once, while no text waits to be laid out with it, the cells just
    // numbered brought into view.
    {
        const ShownRun shown(taught());
        w.zoom->relayout();
        std::vector<CellCoord> front;
        if (!EditMode) {
            front.assign(CellQueue.items.begin() + CellQueue.head,
                         CellQueue.items.begin() + CellQueue.tail);
        }
        w.followCells(rings.taken, rings.numbered, front);
    }
    w.field->setStepCells(rings.taken, std::move(rings.numbered));
    repaintField();
    SetShownText(w.stepLine, line);
    SetShownText(w.notice, notice_);
    w.notice->setVisible(!notice_.isEmpty());
    w.queueList->setText(queue);
    SetShownText(w.words, words);
    w.showCode(code, taught() != nullptr ? practice_->rule() : RuleById(RuleId::Eight));
    w.keepWordsWhole();
    emit w.field->cursorMoved();
}

void TClassroom::copy() const {
    if (window() != nullptr) {
        QImage picture;
        {
            const ShownRun shown(taught());
            // The whole field, as it shows fitted to the window, however it is zoomed.
            picture = window()->field->picture(window()->field->devicePixelRatioF(),
                                               window()->zoom->maximumViewportSize());
        }
        CopyField(picture);
    }
}

void TClassroom::followPractice(const TPractice& practice) {
    practice_ = &practice;
    // The windows go one by one as the program ends, Practice perhaps first.
    connect(&practice, &QObject::destroyed, this, [this] { practice_ = nullptr; });
    connect(&practice, &TPractice::taughtChanged, this, [this] {
        if (active()) {
            follow();
        }
    });
}

WaveRun* TClassroom::taught() const {
    return practice_ != nullptr ? practice_->taughtRun() : nullptr;
}
