#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cassert>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "classroomwindow.h"
#include "comparewindow.h"
#include "field.h"
#include "fieldview.h"
#include "lessontexts.h"
#include "main.h"
#include "mistakes.h"
#include "placement.h"
#include "practicewindow.h"
#include "queuehover.h"
#include "queuemodel.h"
#include "runsession.h"
#include "stepswindow.h"
#include "windowkeys.h"
#include "windowtexts.h"
#include "worksheetdialog.h"

// The main window's controls as designed: their places, captions, names, tab order and the
// objects that work with them.

namespace {

constexpr int ClientWidth = 863;
constexpr int ClientHeight = 628;
constexpr int IntervalMin = 1;  // milliseconds; a zero interval would tick without pause
constexpr int IntervalMax = 10000;

QString LessonCaption(const char* text) {
    return QCoreApplication::translate("LessonMenu", text);
}

// The example fields by file name, with the captions the menu lists them by, in its order.
struct ExampleEntry {
    const char* file;
    const char* caption;
};
constexpr ExampleEntry Examples[] = {
    {"maze.field", QT_TRANSLATE_NOOP("LessonMenu", "&Maze")},
    {"spiral.field", QT_TRANSLATE_NOOP("LessonMenu", "&Spiral")},
    {"rooms-and-doors.field", QT_TRANSLATE_NOOP("LessonMenu", "&Rooms and doors")},
    {"two-equal-paths.field", QT_TRANSLATE_NOOP("LessonMenu", "&Two equal paths")},
    {"diagonal-between-walls.field", QT_TRANSLATE_NOOP("LessonMenu", "&Diagonal between walls")},
    {"unreachable-end.field", QT_TRANSLATE_NOOP("LessonMenu", "&Unreachable end")},
    {"largest-open-field.field", QT_TRANSLATE_NOOP("LessonMenu", "&Largest open field")},
};

// Where the package installs the example fields, beside the program's bin folder; the build
// keeps a copy at the same place under it.
QString ExamplesFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../" RIPPLEWALK_EXAMPLES_FOLDER));
}

}  // namespace

void TmainForm::createControls() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    File1 = MainMenu1->addMenu(Caption(QT_TRANSLATE_NOOP("MainWindow", "File")));
    File1->setObjectName(QStringLiteral("File1"));
    Open1 = File1->addAction(Caption(QT_TRANSLATE_NOOP("MainWindow", "Open")));
    Open1->setObjectName(QStringLiteral("Open1"));
    Save1 = File1->addAction(Caption(QT_TRANSLATE_NOOP("MainWindow", "Save")));
    Save1->setObjectName(QStringLiteral("Save1"));
    Quit1 = File1->addAction(Caption(QT_TRANSLATE_NOOP("MainWindow", "Quit")));
    Quit1->setObjectName(QStringLiteral("Quit1"));
    Help1 = MainMenu1->addMenu(Caption(QT_TRANSLATE_NOOP("MainWindow", "Help")));
    Help1->setObjectName(QStringLiteral("Help1"));
    About1 = Help1->addAction(Caption(QT_TRANSLATE_NOOP("MainWindow", "About")));
    About1->setObjectName(QStringLiteral("About1"));

    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(clientArea);

    GroupBox1 = Place(new QGroupBox(Caption(QT_TRANSLATE_NOOP("MainWindow", "Field")), clientArea),
                      "GroupBox1", 4, 4, 641, 465);
    daFieldBox = Place(new TFieldView(GroupBox1), "daFieldBox", 2, 15, FieldViewSize.width(),
                       FieldViewSize.height());

    GroupBox2 =
        Place(new QGroupBox(Caption(QT_TRANSLATE_NOOP("MainWindow", "Controls")), clientArea),
              "GroupBox2", 648, 4, 209, 465);
    Label4 = MakeLabel(GroupBox2, "Label4", QT_TRANSLATE_NOOP("MainWindow", "Pathfinding Controls"),
                       8, 16, 97, 13);
    btnProcessWave = MakeButton(GroupBox2, "btnProcessWave",
                                QT_TRANSLATE_NOOP("MainWindow", "Process Wave"), 8, 32, 75, 25);
    Label5 = MakeLabel(GroupBox2, "Label5", QT_TRANSLATE_NOOP("MainWindow", "Interval:"), 96, 32,
                       42, 13);
    // The designed value 0 lies below the lower bound, so the spinner shows 1 until the first
    // switch to view mode sets 100.
    spinInterval = MakeSpin(GroupBox2, "spinInterval", 96, 48, 85, 22, IntervalMin, IntervalMax, 0);
    btnNextStep = MakeButton(GroupBox2, "btnNextStep", QT_TRANSLATE_NOOP("MainWindow", "Next Step"),
                             8, 64, 75, 25);
    btnHilightPath = MakeButton(GroupBox2, "btnHilightPath",
                                QT_TRANSLATE_NOOP("MainWindow", "Hilight Path"), 8, 100, 75, 25);
    btnPartialReset = MakeButton(GroupBox2, "btnPartialReset",
                                 QT_TRANSLATE_NOOP("MainWindow", "Reset"), 8, 132, 75, 25);
    btnReset =
        MakeButton(GroupBox2, "btnReset", QT_TRANSLATE_NOOP("MainWindow", "Clear"), 8, 164, 75, 25);
    Label3 = MakeLabel(GroupBox2, "Label3", QT_TRANSLATE_NOOP("MainWindow", "Edit Contorls:"), 8,
                       268, 65, 13);
    btnToggleEditMode =
        MakeButton(GroupBox2, "btnToggleEditMode",
                   QT_TRANSLATE_NOOP("MainWindow", "Toggle Edit Mode"), 4, 288, 89, 25);
    btnEditWalls = MakeButton(GroupBox2, "btnEditWalls",
                              QT_TRANSLATE_NOOP("MainWindow", "Edit Walls"), 4, 320, 89, 25);
    btnEditClear = MakeButton(GroupBox2, "btnEditClear",
                              QT_TRANSLATE_NOOP("MainWindow", "Clear Field"), 100, 320, 75, 25);
    spinWidth = MakeSpin(GroupBox2, "spinWidth", 4, 352, 89, 22, MinFieldSide, MaxFieldSide,
                         DefaultFieldSide);
    Label1 =
        MakeLabel(GroupBox2, "Label1", QT_TRANSLATE_NOOP("MainWindow", "Width"), 96, 356, 28, 13);
    spinHeight = MakeSpin(GroupBox2, "spinHeight", 4, 376, 89, 22, MinFieldSide, MaxFieldSide,
                          DefaultFieldSide);
    Label2 =
        MakeLabel(GroupBox2, "Label2", QT_TRANSLATE_NOOP("MainWindow", "Height"), 96, 380, 31, 13);
    btnSetStart = MakeButton(GroupBox2, "btnSetStart", QT_TRANSLATE_NOOP("MainWindow", "Set Start"),
                             4, 404, 89, 25);
    btnSetEnd = MakeButton(GroupBox2, "btnSetEnd", QT_TRANSLATE_NOOP("MainWindow", "Set End"), 4,
                           432, 89, 25);

    // The size spinners take their arrows and arrow keys only.
    for (QSpinBox* spin : {spinWidth, spinHeight}) {
        spin->findChild<QLineEdit*>()->setReadOnly(true);
    }

    // Every control that a mode or a run state sets, in the order Tab visits them.
    const std::pair<Control, QWidget*> controlTable[] = {
        {Control::Height, spinHeight},
        {Control::Width, spinWidth},
        {Control::EditWalls, btnEditWalls},
        {Control::SetStart, btnSetStart},
        {Control::SetEnd, btnSetEnd},
        {Control::ToggleEditMode, btnToggleEditMode},
        {Control::ProcessWave, btnProcessWave},
        {Control::Interval, spinInterval},
        {Control::NextStep, btnNextStep},
        {Control::HilightPath, btnHilightPath},
        {Control::Clear, btnReset},
        {Control::Reset, btnPartialReset},
        {Control::EditClear, btnEditClear},
    };
    static_assert(std::extent_v<decltype(controlTable)> == ControlCount,
                  "every Control has its widget in the table");
    for (const auto& [control, widget] : controlTable) {
        controls_.at(static_cast<std::size_t>(control)) = widget;
    }
    // As many entries as controls, and none left empty: each Control is in it once.
    assert(std::ranges::find(controls_, nullptr) == controls_.end());
    // The run controls start disabled, as edit mode has them.
    apply(ControlSettings::EditMode);

    Queue = Place(new QGroupBox(Caption(QT_TRANSLATE_NOOP("MainWindow", "Queue")), clientArea),
                  "Queue", 4, 468, 853, 141);
    queueVis = Place(new QTableView(Queue), "queueVis", 4, 15, 845, 122);
    queueModel = SetUpQueueStrip(*queueVis);

    StatusBar1 = Place(new QStatusBar(clientArea), "StatusBar1", 0, 609, ClientWidth, 19);
    StatusBar1->setSizeGripEnabled(false);
    // A permanent widget: a status tip (menu hovering) shows beside it instead of wiping it.
    statusPanel = new QLabel(StatusBar1);
    statusPanel->setObjectName(QStringLiteral("statusPanel"));
    StatusBar1->addPermanentWidget(statusPanel, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(DefaultInterval);
    session_ = std::make_unique<TRunSession>(
        *this, *this, *Timer1, *daFieldBox, [this] { fieldRestored(); },
        [this](const QString& text) { setStatusText(text); });
    // Window-wide keys that no menu shows, so the menus keep their items as they are.
    undoAction = MakeWindowKey(this, "undoAction", {Qt::CTRL | Qt::Key_Z});
    redoAction =
        MakeWindowKey(this, "redoAction", {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
    copyAction = MakeWindowKey(this, "copyAction", {Qt::CTRL | Qt::Key_C});
    pasteAction = MakeWindowKey(this, "pasteAction", {Qt::CTRL | Qt::Key_V});
    treeAction = MakeWindowKey(this, "treeAction", {Qt::Key_F3});

    // The windows that follow the run, each with its key.
    const CompanionHost host{*this, *session_,
                             [this](const std::function<void()>& handler) { runHandler(handler); }};
    practice_ = addCompanion<TPractice>(host, *daFieldBox);
    practice_->setExerciseLoader(
        [this](const GeneratedField& field) { runHandler([&] { LoadExercise(field); }); });
    steps_ = addCompanion<TSteps>(
        host, [this](int32_t step) { runHandler([this, step] { GoToStep(step); }); });
    // Each as its button would, through the event boundary. The window's keys are the wave's,
    // so in edit mode they first enter view mode as Toggle Edit Mode does, rather than do
    // nothing (or, for Home, redo an edit).
    const auto command = [this](const std::function<void()>& handler, QPushButton* button) {
        return [this, handler, button] {
            runHandler([this, &handler, button] {
                if (EditMode) {
                    btnToggleEditModeClick();
                }
                if (button == nullptr || button->isEnabled()) {
                    handler();
                }
            });
        };
    };
    const ClassroomCommands lesson{
        .nextStep = command([this] { btnNextStepClick(); }, btnNextStep),
        .processWave = command([this] { btnProcessWaveClick(); }, btnProcessWave),
        .toSeeding = command([this] { GoToStep(0); }, nullptr),
        .toEnd = command([this] { RunToEnd(); }, nullptr),
    };
    classroom_ = addCompanion<TClassroom>(host, *daFieldBox, lesson);
    compare_ = addCompanion<TCompare>(host, lesson);
    // A mistake that a rule of the program's list makes: the Compare window, where it is open,
    // shows that rule's wave beside the others, in a pane added for it (the last one, once
    // there are four).
    connect(practice_, &TPractice::mistakeNamed, this, [this](Mistake mistake) {
        const std::optional<RuleId> rule = MistakeRule(mistake);
        const std::vector<RuleId>& shown = compare_->rules();
        if (!rule || !compare_->active() ||
            std::find(shown.begin(), shown.end(), *rule) != shown.end()) {
            return;
        }
        if (shown.size() < static_cast<std::size_t>(TCompareWindow::MostPanes)) {
            compare_->setPaneCount(static_cast<int>(shown.size()) + 1);
        }
        compare_->setPaneRule(compare_->rules().size() - 1, *rule);
    });

    // What a screen reader says for each control: the spinners are named by their labels,
    // the buttons by their captions.
    for (auto [label, spin] : {std::pair{Label1, spinWidth}, std::pair{Label2, spinHeight},
                               std::pair{Label5, spinInterval}}) {
        label->setBuddy(spin);
        spin->setAccessibleName(label->text().remove(QLatin1Char(':')));
    }
    GroupBox1->setAccessibleName(GroupBox1->title());
    GroupBox2->setAccessibleName(GroupBox2->title());
    Queue->setAccessibleName(Queue->title());

    // Tab order inside each parent; the group boxes themselves take no focus. The field view
    // comes first, as its group box does, and the queue view last.
    QWidget* previous = daFieldBox;
    for (const auto& entry : controlTable) {
        setTabOrder(previous, entry.second);
        previous = entry.second;
    }
    setTabOrder(previous, queueVis);
    // The Steps and Classroom windows tell the run Practice teaches under another rule.
    steps_->followPractice(*practice_);
    classroom_->followPractice(*practice_);
    createLessonMenu();
    new TWindowKeys(*this);
    new TQueueHover(*queueVis, *queueModel, *daFieldBox);

    // The window opens with the focus where it was before the field view took part in the
    // chain: the field shows its keyboard cursor only once Tab brings the focus there.
    spinHeight->setFocus();
}

void TmainForm::createLessonMenu() {
    Lesson1 = new QMenu(LessonCaption(QT_TRANSLATE_NOOP("LessonMenu", "&Lesson")), MainMenu1);
    Lesson1->setObjectName(QStringLiteral("Lesson1"));
    MainMenu1->insertMenu(Help1->menuAction(), Lesson1);
    // The windows' own keys: the item shows the key and does what it does.
    const std::pair<QAction*, const char*> windows[] = {
        {practice_->keyAction(), QT_TRANSLATE_NOOP("LessonMenu", "&Practice")},
        {treeAction, QT_TRANSLATE_NOOP("LessonMenu", "&Tree")},
        {steps_->keyAction(), QT_TRANSLATE_NOOP("LessonMenu", "&Steps")},
        {classroom_->keyAction(), QT_TRANSLATE_NOOP("LessonMenu", "&Classroom")},
        {compare_->keyAction(), QT_TRANSLATE_NOOP("LessonMenu", "Co&mpare")},
    };
    for (const auto& [action, caption] : windows) {
        action->setText(LessonCaption(caption));
        Lesson1->addAction(action);
    }
    Lesson1->addSeparator();

    Examples1 = Lesson1->addMenu(LessonCaption(QT_TRANSLATE_NOOP("LessonMenu", "&Examples")));
    Examples1->setObjectName(QStringLiteral("Examples1"));
    const QDir folder(ExamplesFolder());
    for (const ExampleEntry& example : Examples) {
        const QString path = folder.filePath(QString::fromLatin1(example.file));
        if (!QFileInfo::exists(path)) {
            continue;
        }
        QAction* item = Examples1->addAction(LessonCaption(example.caption));
        item->setObjectName(QStringLiteral("example:") + QString::fromLatin1(example.file));
        connect(item, &QAction::triggered, this,
                [this, path] { runHandler([this, &path] { OpenExample(path); }); });
    }
    if (Examples1->isEmpty()) {
        Examples1->menuAction()->setEnabled(false);
        Examples1->menuAction()->setStatusTip(NoExamplesFound(folder.path()));
    }
    Lesson1->addSeparator();

    // The handouts' dialogs are the command line's writers behind a window: the program
    // connects them where it has those.
    ExportPicture1 =
        Lesson1->addAction(LessonCaption(QT_TRANSLATE_NOOP("LessonMenu", "Export P&icture…")));
    ExportPicture1->setObjectName(QStringLiteral("ExportPicture1"));
    ExportAnimation1 =
        Lesson1->addAction(LessonCaption(QT_TRANSLATE_NOOP("LessonMenu", "Export &Animation…")));
    ExportAnimation1->setObjectName(QStringLiteral("ExportAnimation1"));
    Worksheet1 = Lesson1->addAction(LessonCaption(QT_TRANSLATE_NOOP("LessonMenu", "&Worksheet…")));
    Worksheet1->setObjectName(QStringLiteral("Worksheet1"));
    connect(Worksheet1, &QAction::triggered, this,
            [this] { runHandler([this] { ShowWorksheetDialog(this); }); });

    // A screen reader names the menus by their captions, without the mnemonic's mark.
    for (QMenu* menu : {Lesson1, Examples1}) {
        menu->setAccessibleName(QString(menu->title()).remove(QLatin1Char('&')));
    }
}
