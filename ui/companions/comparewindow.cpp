/*
 * Shows several runs side by side, each under its own rule, with boxes to choose the rules and
 * keys to zoom and to drive the main run. TCompare holds the rules and, while the window is open,
 * one TFollowingRun for each, in the same order. A run's moved signal goes through follow() to
 * refresh(), which hands the view new panes, has the zoom area lay out again and then follows the
 * front. The first pane keeps the program's own rule, so the boxes begin at the second. Rules are
 * saved at each change and read when TCompare is built.
 */
#include "comparewindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "clipboard.h"
#include "comparetexts.h"
#include "field.h"
#include "followingrun.h"
#include "placement.h"
#include "queue.h"
#include "readablelook.h"
#include "waverecord.h"
#include "zoomarea.h"

namespace {

// The captions of the window; its sentences come from comparetexts.
namespace Text {
const char* const Title = QT_TRANSLATE_NOOP("Compare", "Compare");
const char* const Panes = QT_TRANSLATE_NOOP("Compare", "Panes:");
const char* const FieldName = QT_TRANSLATE_NOOP("Compare", "Compared fields");
}  // namespace Text

QString Tr(const char* text) {
    return QCoreApplication::translate("Compare", text);
}

const QString RulesKey = QStringLiteral("Compare/rules");

QSettings Settings() {
    return QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk"));
}

// A choice whose closed box shows as much of the chosen line as fits, ending in an ellipsis,
// rather than the line cut off in the middle of a word.
class TElidingChoice : public QComboBox {
  public:
    using QComboBox::QComboBox;

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        // The style says how wide the text part of the box is, so the ellipsis falls before the
        // arrow whatever the style.
        const QRect label = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, this);
        option.currentText =
            fontMetrics().elidedText(option.currentText, Qt::ElideRight, label.width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

QAction* MakeKey(QWidget* window, const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    // The key works wherever the focus is within this window, and addAction() is what makes the
    // shortcut live.
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// The rules a teacher chose last, the program's own first: two panes, 8 and 4, the first time.
std::vector<RuleId> RememberedRules() {
    std::vector<RuleId> rules{RuleId::Eight};
    const QStringList names = Settings().value(RulesKey).toStringList();
    // Starts at 1 because the first saved name is the program's own rule, already in the list. A
    // name FindRule() does not know is dropped and later ones move up: of three saved names with
    // the second unknown, two panes remain.
    for (qsizetype i = 1; i < names.size() && i < TCompareWindow::MostPanes; ++i) {
        if (const NamedRule* rule = FindRule(names[i].toStdString())) {
            rules.push_back(rule->id);
        }
    }
    if (rules.size() < TCompareWindow::FewestPanes) {
        rules = {RuleId::Eight, RuleId::Four};
    }
    return rules;
}

}  // namespace

TCompareView::TCompareView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 200);
    // Qt no longer clears the background before a paint, so picture_.paint() has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TCompareView::setPanes(std::vector<ComparePane> panes) {
    // The panes carry pointers to runs that the view does not own.
    panes_ = std::move(panes);
    update();
}

QImage TCompareView::picture(qreal pixelRatio) const {
    return picture(pixelRatio, size());
}

QImage TCompareView::picture(qreal pixelRatio, QSize size) const {
    // The image holds size times pixelRatio device pixels, 1600 by 1200 for 800 by 600 at a ratio
    // of 2. With the ratio set before the painter starts, the drawing code still works in the
    // logical size.
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    QPainter canvas(&image);
    picture_.paint(canvas, size, panes_);
    return image;
}

QRect TCompareView::cellRect(std::size_t pane, CellCoord cell) const {
    const std::vector<ComparePaneRects> rects = picture_.layOut(size(), panes_);
    // A missing pane, a pane without a run or a cell off the board gives an empty rectangle, which
    // adds nothing when followFront() unites it with others.
    if (pane >= rects.size() || panes_[pane].run == nullptr ||
        !panes_[pane].run->board.inside(cell.x, cell.y)) {
        return {};
    }
    const QRect& field = rects[pane].field;
    // The painter lays the board out from its own origin, so the cell is then shifted to where the
    // pane's field lies in the view.
    return picture_.painter(pane)
        .layout(field.size())
        .cellRect(cell.x, cell.y)
        .translated(field.topLeft());
}

// Finds how large the whole picture must be for its numbers to stand `digits` pixels high,
// starting from the size of `room`. It doubles the scale until the digits are high enough, then
// halves the interval. The last answer is kept in sized_.
QSize TCompareView::sizeForDigits(int digits, QSize room) const {
    int32_t length = 0;
    for (const ComparePane& pane : panes_) {
        if (pane.run != nullptr) {
            length = std::max(length, WidestNumberLength(pane.run->board));
        }
    }
    // The widest number's length stands for the boards here: a step that adds no longer number
    // reuses the size, and one that does makes the search run again.
    if (sized_.digits == digits && sized_.room == room && sized_.panes == panes_.size() &&
        sized_.length == length) {
        return sized_.size;
    }
    // The room scaled by a whole percentage: the smallest that gives the digits their height.
    const auto at = [&](int percent) {
        // Multiplied in 64 bits so that the product cannot overflow an int. A room of 1000 by 600
        // at 250 percent gives 2500 by 1500.
        return QSize(static_cast<int>(static_cast<qint64>(room.width()) * percent / 100),
                     static_cast<int>(static_cast<qint64>(room.height()) * percent / 100));
    };
    const auto reaches = [&](int percent) {
        return picture_.digitPixels(at(percent), panes_) >= digits;
    };
    int low = 100;
    int high = 200;
    // The doubling stops at 6400 percent even if the digits are still too small there, which
    // bounds the picture's size.
    while (high < 6400 && !reaches(high)) {
        low = high;
        high *= 2;
    }
    // low is taken as too small and high as enough, until they are neighbours. If 330 is needed,
    // 200 and 400 close in through 300, 350, 325, 337, 331, 328 and 329 to 330. This relies on
    // digits not shrinking as the picture grows.
    while (low + 1 < high) {
        const int mid = low + (high - low) / 2;
        (reaches(mid) ? high : low) = mid;
    }
    sized_ = {digits, room, panes_.size(), length, at(high)};
    return sized_.size;
}

void TCompareView::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    picture_.paint(canvas, size(), panes_);
}

TCompareWindow::TCompareWindow(QWidget* parent) : TCompanionWindow(parent) {
    setObjectName(QStringLiteral("CompareForm"));
    setWindowTitle(Tr(Text::Title));
    setMinimumSize(640, 480);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    auto* panesLabel = new QLabel(Tr(Text::Panes), this);
    choices->addWidget(panesLabel);
    paneCount = new QComboBox(this);
    paneCount->setObjectName(QStringLiteral("paneCount"));
    for (int n = FewestPanes; n <= MostPanes; ++n) {
        // The count is stored as the item's data, and setPaneCount() and showRules() go by that
        // data, so the position in the list does not matter.
        paneCount->addItem(QString::number(n), n);
    }
    panesLabel->setBuddy(paneCount);
    paneCount->setAccessibleName(panesLabel->text().remove(QLatin1Char(':')));
    choices->addWidget(paneCount);
    choices->addSpacing(16);
    firstPane = new QLabel(this);
    firstPane->setObjectName(QStringLiteral("firstPane"));
    firstPane->setText(CompareFirstPane(RuleById(RuleId::Eight)));
    choices->addWidget(firstPane);
    for (std::size_t i = 0; i < ruleChoices.size(); ++i) {
        auto* choice = new TElidingChoice(this);
        // Box i belongs to pane i + 1 counted from zero; people count from one, so the first box
        // is rule2.
        choice->setObjectName(QStringLiteral("rule%1").arg(i + 2));
        choice->setAccessibleName(ComparePaneChoiceName(static_cast<int>(i) + 2));
        for (const NamedRule& rule : AllRules()) {
            choice->addItem(CompareRuleChoice(rule), static_cast<int>(rule.id));
        }
        // Closed, the choice shows the start of the rule's line, so that three fit beside the
        // pane count; open, its list shows each line whole.
        choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        choice->setMinimumContentsLength(16);
        // Measured after the items are in, since the column's width comes from the lines it holds.
        choice->view()->setMinimumWidth(choice->view()->sizeHintForColumn(0) + 24);
        choices->addWidget(choice);
        ruleChoices[i] = choice;
    }
    choices->addStretch(1);
    layout->addLayout(choices);

    view = new TCompareView(this);
    view->setObjectName(QStringLiteral("view"));
    view->setAccessibleName(Tr(Text::FieldName));
    // The zoom area gets two conversions, from a digit height to a picture size and from a size
    // back to the digit height. The first reads zoom itself, so it must not be called before the
    // constructor has returned and the member is set.
    zoom = new TZoomArea(
        view,
        [this](int digits) { return view->sizeForDigits(digits, zoom->maximumViewportSize()); },
        [this](QSize size) { return view->comparison().digitPixels(size, view->panes()); }, this);
    zoom->setObjectName(QStringLiteral("zoom"));
    layout->addWidget(zoom, 1);
    legend = new QLabel(CompareLegend(), this);
    legend->setObjectName(QStringLiteral("legend"));
    legend->setWordWrap(true);
    layout->addWidget(legend);
    keys = new QLabel(CompareKeys(), this);
    keys->setObjectName(QStringLiteral("keys"));
    keys->setWordWrap(true);
    layout->addWidget(keys);

    // The window just makes these four actions; TCompare::windowMade() ties them to the main
    // window's commands. The zoom and full screen keys are handled here, as they concern this
    // window alone.
    nextStepAction = MakeKey(this, "nextStepAction", {Qt::Key_Space});
    processAction = MakeKey(this, "processAction", {Qt::Key_Return, Qt::Key_Enter});
    homeAction = MakeKey(this, "homeAction", {Qt::Key_Home});
    endAction = MakeKey(this, "endAction", {Qt::Key_End});
    fullScreenAction = MakeKey(this, "fullScreenAction", {Qt::Key_F11});
    leaveFullScreenAction = MakeKey(this, "leaveFullScreenAction", {Qt::Key_Escape});
    zoomInAction = MakeKey(this, "zoomInAction",
                           {Qt::Key_Plus, Qt::Key_Equal, QKeySequence(QKeySequence::ZoomIn)});
    zoomOutAction =
        MakeKey(this, "zoomOutAction", {Qt::Key_Minus, QKeySequence(QKeySequence::ZoomOut)});
    fitAction = MakeKey(this, "fitAction", {Qt::Key_F, Qt::CTRL | Qt::Key_0});
    // Zoomed by a key, the view shows the first pane's front at once.
    const auto refollow = [this] {
        // Copied first because followFront() takes references and assigns to these same members.
        const std::vector<CellCoord> numbered = followedNumbered_;
        const std::vector<CellCoord> front = followedFront_;
        followFront(followedTaken_, numbered, front);
    };
    connect(zoomInAction, &QAction::triggered, this, [this, refollow] {
        zoom->zoomIn();
        refollow();
    });
    connect(zoomOutAction, &QAction::triggered, this, [this, refollow] {
        zoom->zoomOut();
        refollow();
    });
    // No following is needed after this one: followFront() has nothing to scroll while the picture
    // is fitted.
    connect(fitAction, &QAction::triggered, zoom, &TZoomArea::fit);
    connect(fullScreenAction, &QAction::triggered, this, &TCompareWindow::toggleFullScreen);
    connect(leaveFullScreenAction, &QAction::triggered, this, [this] {
        // Escape leaves full screen and does nothing otherwise; it does not close this window.
        if (isFullScreen()) {
            toggleFullScreen();
        }
    });
    view->setFocus();
    fitTexts();
}

// Scrolls a zoomed picture after the first pane's wave. The cells are stored before the test for a
// fitted picture, so that a later zoom by key can go to them without waiting for the next step.
void TCompareWindow::followFront(CellCoord taken, const std::vector<CellCoord>& numbered,
                                 const std::vector<CellCoord>& front) {
    followedTaken_ = taken;
    followedNumbered_ = numbered;
    followedFront_ = front;
    if (zoom->fitted()) {
        return;
    }
    const auto around = [&](const std::vector<CellCoord>& cells) {
        QRect area;
        for (const CellCoord c : cells) {
            area |= view->cellRect(0, c);
        }
        return area;
    };
    // The cells of the last step and the waiting front go in as separate rectangles, so that the
    // zoom area can tell the one from the other when both do not fit.
    zoom->follow(around(numbered) | view->cellRect(0, taken), around(front));
}

void TCompareWindow::toggleFullScreen() {
    // Flips the full screen bit alone, so a maximised window is still maximised when it comes
    // back.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TCompareWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTexts();
}

void TCompareWindow::fitTexts() {
    // The picture sizes its own words; the controls and the lines under it follow the window.
    const int pixels = std::clamp(height() / 42, 12, 30);
    // Most small changes of height end here, which spares the window a new font and the layout
    // that follows from it.
    if (pixels == textPixels_) {
        return;
    }
    textPixels_ = pixels;
    QFont text = font();
    text.setFamilies({QStringLiteral("DejaVu Sans")});
    text.setStyleHint(QFont::SansSerif);
    text.setPixelSize(pixels);
    setFont(text);
    QFont small = text;
    small.setPixelSize(std::max(11, pixels * 3 / 4));
    // The keys line has a smaller font of its own, 18 pixels where the rest has 25, so it must be
    // set again whenever the window's font changes.
    keys->setFont(small);
}

// followRun() is not called: the window is refreshed by its own runs, through the moved signal
// connected in addRun().
TCompare::TCompare(const CompanionHost& host, ClassroomCommands commands)
    : TCompanion(host, {"compareAction", Qt::Key_F6, Placement::OtherScreen,
                        QStringLiteral("Compare/geometry")}),
      commands_(std::move(commands)),
      rules_(RememberedRules()) {}

TCompare::~TCompare() = default;

std::unique_ptr<TCompanionWindow> TCompare::makeWindow(QWidget* parent) {
    return std::make_unique<TCompareWindow>(parent);
}

void TCompare::windowMade() {
    TCompareWindow& w = *window();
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
    // activated comes from the user's choice and not from setCurrentIndex(), so showRules() can
    // set the boxes without calling back into here.
    connect(w.paneCount, &QComboBox::activated, this,
            [this](int index) { setPaneCount(window()->paneCount->itemData(index).toInt()); });
    for (std::size_t i = 0; i < w.ruleChoices.size(); ++i) {
        QComboBox* choice = w.ruleChoices[i];
        connect(choice, &QComboBox::activated, this, [this, i, choice](int index) {
            // i and choice are captured by value, as the loop's variables are gone when the signal
            // comes.
            setPaneRule(i + 1, static_cast<RuleId>(choice->itemData(index).toInt()));
        });
    }
    showRules();
}

void TCompare::opening() {
    // The runs live while the window is open: a closed window costs the main run nothing.
    runs_.clear();
    for (const RuleId rule : rules_) {
        addRun(rule);
    }
    // Fills the view before it is shown, so the first paint already has its panes. refresh() would
    // return at once if active_ were not yet set.
    refresh();
}

void TCompare::addRun(RuleId rule) {
    auto run = std::make_unique<TFollowingRun>(session(), RuleById(rule));
    // Goes through follow() rather than refresh(), so that a fast timed run is throttled here as
    // in other companions.
    connect(run.get(), &TFollowingRun::moved, this, [this] { follow(); });
    runs_.push_back(std::move(run));
}

void TCompare::closing() {
    runs_.clear();
}

void TCompare::showRules() {
    if (window() == nullptr) {
        return;  // made with the rules as they are then
    }
    TCompareWindow& w = *window();
    w.paneCount->setCurrentIndex(w.paneCount->findData(static_cast<int>(rules_.size())));
    for (std::size_t i = 0; i < w.ruleChoices.size(); ++i) {
        QComboBox* choice = w.ruleChoices[i];
        // With two rules the first box shows and the others hide. A hidden box keeps its old line
        // until it is shown again.
        const bool shown = i + 1 < rules_.size();
        choice->setVisible(shown);
        if (shown) {
            choice->setCurrentIndex(choice->findData(static_cast<int>(rules_[i + 1])));
        }
    }
}

void TCompare::setPaneCount(int count) {
    count = std::clamp(count, TCompareWindow::FewestPanes, TCompareWindow::MostPanes);
    const auto wanted = static_cast<std::size_t>(count);
    // A pane that comes back takes the rule it had, or the next one not yet shown.
    while (rules_.size() < wanted) {
        // The new pane gets the first rule in the order of AllRules() that no pane shows; Four
        // stands in when each of them is already shown.
        RuleId next = RuleId::Four;
        for (const NamedRule& rule : AllRules()) {
            if (std::find(rules_.begin(), rules_.end(), rule.id) == rules_.end()) {
                next = rule.id;
                break;
            }
        }
        rules_.push_back(next);
    }
    rules_.resize(wanted);
    if (active()) {
        // The min lets resize() shrink the list but not grow it, which would add null runs. Runs
        // that stay are kept as they are, and the loop starts new ones for the added panes, so
        // runs_ and rules_ match index by index.
        runs_.resize(std::min(runs_.size(), wanted));
        while (runs_.size() < wanted) {
            addRun(rules_[runs_.size()]);
        }
    }
    showRules();
    saveRules();
    refresh();
}

void TCompare::setPaneRule(std::size_t pane, RuleId rule) {
    // Pane 0 is fixed to the program's rule, and a pane not shown has no rule to change.
    if (pane == 0 || pane >= rules_.size()) {
        return;
    }
    rules_[pane] = rule;
    saveRules();
    showRules();
    // While the window is closed there are no runs; the rule is then taken up by opening().
    if (pane < runs_.size()) {
        runs_[pane]->setRule(RuleById(rule));  // it says it moved, which shows it
    }
}

void TCompare::saveRules() const {
    QStringList names;
    for (const RuleId rule : rules_) {
        const std::string_view name = RuleById(rule).name;
        // Built from pointer and length, as a string_view need not end in a null. Saved as names,
        // the rules do not depend on the numbers behind RuleId, and the first is written too
        // because RememberedRules() skips one entry.
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    Settings().setValue(RulesKey, names);
}

void TCompare::refresh() {
    // Reached from setPaneCount() too, which may run before the window is made or while it is
    // closed.
    if (window() == nullptr || !active()) {
        return;
    }
    std::vector<ComparePane> panes;
    for (const auto& run : runs_) {
        panes.push_back({&run->run(), ComparePaneWords(run->rule(), run->figures(),
                                                       run->endFigures(), run->ended())});
    }
    // The panes go in before the zoom area lays out again, since sizeForDigits() measures the
    // view's current panes.
    window()->view->setPanes(std::move(panes));
    // Zoomed, the picture grows as the numbers grow longer, so that the digits keep their height.
    window()->zoom->relayout();
    // The first pane runs by the program's rule in step with the main run: its front is the
    // main run's.
    if (!EditMode && !runs_.empty()) {
        // Read from the main program's record and queue, where head up to but not including tail
        // are the cells still waiting. Following comes last, so the cells' rectangles are those of
        // the new layout.
        const StepRings rings = RingsOf(RecordedStep(CurrentRecordedStep()));
        const std::vector<CellCoord> front(CellQueue.items.begin() + CellQueue.head,
                                           CellQueue.items.begin() + CellQueue.tail);
        window()->followFront(rings.taken, rings.numbered, front);
    }
}

void TCompare::copy() const {
    if (window() != nullptr) {
        // The whole picture, as it shows fitted to the window, however it is zoomed.
        CopyField(window()->view->picture(window()->view->devicePixelRatioF(),
                                          window()->zoom->maximumViewportSize()));
    }
}
