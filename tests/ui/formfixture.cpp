/*
 * Drives the main window from tests and reads back what it shows. SetUp resets the engine, builds
 * a new window and gives it fake dialogs, and the other methods work on that window. Input goes
 * through button clicks, key and mouse events and the timer's signal, so the window's own handlers
 * run; RunWaveToCompletion instead calls the engine directly. Pictures come from a widget render,
 * a direct call of the paint code or the platform's copy of the window, and Difference compares
 * two of them pixel by pixel.
 */
#include "formfixture.h"

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <sstream>

#include "fieldview.h"
#include "queue.h"

// The action blocks while its box is up, so the box is read from a timer that the modal loop
// itself serves. If no message box appears, the result keeps its defaults and `shown` stays false.
ShownBox ReadMessageBox(const std::function<void()>& action) {
    ShownBox seen;
    // Polls for the box once the action's modal loop runs, reads it, then closes it.
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        // The cast gives null both when nothing modal is up and when the modal widget is no
        // message box; the poll then waits for the next tick. Once a box has been read, later
        // ticks leave the record alone.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || seen.shown) {
            return;
        }
        // Everything is copied before accept(), because the box may be destroyed as soon as its
        // loop ends.
        seen = {true,
                box->windowTitle(),
                box->text(),
                box->icon(),
                box->standardButtons(),
                box->parentWidget(),
                box->frameGeometry()};
        box->accept();
    });
    // Must start before the action, which does not return until the box is closed.
    watcher.start();
    action();
    return seen;
}

// The function's static is built on the first call, so constants in other source files cannot read
// it before it exists.
const DesignedControlStates& DesignedControls() {
    // clang-format off
    static const DesignedControlStates designed{
        // In ControlStates' order: Width, Height, Edit Walls, Set Start, Set End, Clear Field;
        // Interval, Process Wave, Next Step, Hilight Path, Clear, Reset; Toggle Edit Mode.
        .editMode = {1, 1, 1, 1, 1, 1,  0, 0, 0, 0, 0, 0,  1, "Process Wave"},
        .viewMode = {0, 0, 0, 0, 0, 0,  1, 1, 1, 0, 1, 1,  1, "Process Wave"},
        // A timed run leaves only the interval and Process Wave, which pauses it.
        .running  = {0, 0, 0, 0, 0, 0,  1, 1, 0, 0, 0, 0,  0, "Pause Wave"},
        .paused   = {0, 0, 0, 0, 0, 0,  1, 1, 1, 1, 1, 1,  1, "Process Wave"},
        .done     = {0, 0, 0, 0, 0, 0,  1, 0, 0, 1, 1, 1,  1, "Process Wave"},
    };
    // clang-format on
    return designed;
}

// GoogleTest finds this by argument-dependent lookup and prints it when a comparison of states
// fails.
void PrintTo(const ControlStates& s, std::ostream* os) {
    const std::pair<const char*, bool> controls[] = {
        {"Width", s.width},
        {"Height", s.height},
        {"Edit Walls", s.editWalls},
        {"Set Start", s.setStart},
        {"Set End", s.setEnd},
        {"Clear Field", s.clearField},
        {"Interval", s.interval},
        {"Process Wave", s.processWave},
        {"Next Step", s.nextStep},
        {"Hilight Path", s.hilightPath},
        {"Clear", s.clear},
        {"Reset", s.reset},
        {"Toggle Edit Mode", s.toggleEditMode},
    };
    *os << "enabled {";
    // Empty until the first enabled control is written: with only Width and Interval enabled the
    // list reads "{Width, Interval}".
    const char* separator = "";
    for (const auto& [name, enabled] : controls) {
        if (enabled) {
            *os << separator << name;
            separator = ", ";
        }
    }
    *os << "}, Process Wave reads \"" << s.processWaveCaption << "\"";
}

void FormTest::SetUp() {
    ResetEngine();
    form = std::make_unique<TmainForm>();
    auto fake = std::make_unique<FakeDialogs>();
    // The window takes ownership of the fake; this plain pointer is kept so that tests can still
    // set answers and read messages.
    dialogs = fake.get();
    form->setDialogs(std::move(fake));
}

void FormTest::Show() {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void FormTest::ShowActive() {
    Show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void FormTest::TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : form.get(), key, modifiers);
}

QImage FormTest::RenderField() const {
    QImage image(form->daFieldBox->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::magenta);  // anything the view leaves unpainted stands out
    form->daFieldBox->render(&image);
    return image;
}

void FormTest::PressAt(int X, int Y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QTest::mousePress(form->daFieldBox, button, modifiers, QPoint(X, Y));
    QTest::mouseRelease(form->daFieldBox, button, modifiers, QPoint(X, Y));
}

void FormTest::PressCell(int x, int y) {
    const TFieldView* view = form->daFieldBox;
    // Halfway between the cell's own edge and the next one's: edges at 40 and 60 give 50.
    PressAt((view->ColumnEdge(x) + view->ColumnEdge(x + 1)) / 2,
            (view->RowEdge(y) + view->RowEdge(y + 1)) / 2);
}

void FormTest::RunWaveToCompletion() {
    SeedWave(*form);
    while (!WaveDone) {
        doTheWave(*form);
    }
}

void FormTest::Press(QPushButton* button) {
    // click() does nothing on a disabled button, so without this check a test would go on as if
    // the press had happened.
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    button->click();
}

void FormTest::Tick() {
    // Emits the signal by name, so no interval has to pass and the timer need not be running.
    ASSERT_TRUE(QMetaObject::invokeMethod(form->Timer1, "timeout"));
}

void FormTest::Perform(const std::string& actions) {
    // A failed assertion in Press or Tick returns from that call only, and the loop goes on to the
    // next letter; an unknown letter ends the loop.
    for (char action : actions) {
        switch (action) {
            case 'E':
                Press(form->btnToggleEditMode);
                break;
            case 'W':
                Press(form->btnEditWalls);
                break;
            case 'P':
                Press(form->btnProcessWave);
                break;
            case 'N':
                Press(form->btnNextStep);
                break;
            case 'T':
                Tick();
                break;
            case 'H':
                Press(form->btnHilightPath);
                break;
            case 'C':
                Press(form->btnReset);
                break;
            case 'R':
                Press(form->btnPartialReset);
                break;
            default:
                FAIL() << "unknown action " << action;
        }
    }
}

ControlStates FormTest::Controls() const {
    const TmainForm& f = *form;
    // Filled by position in the order of ControlStates: two swapped entries would still compile,
    // as all but the last are bools.
    return {f.spinWidth->isEnabled(),         f.spinHeight->isEnabled(),
            f.btnEditWalls->isEnabled(),      f.btnSetStart->isEnabled(),
            f.btnSetEnd->isEnabled(),         f.btnEditClear->isEnabled(),
            f.spinInterval->isEnabled(),      f.btnProcessWave->isEnabled(),
            f.btnNextStep->isEnabled(),       f.btnHilightPath->isEnabled(),
            f.btnReset->isEnabled(),          f.btnPartialReset->isEnabled(),
            f.btnToggleEditMode->isEnabled(), f.btnProcessWave->text().toStdString()};
}

int FormTest::CountPixels(const QImage& image, QRgb colour, QRect area) {
    if (area.isEmpty()) {
        area = image.rect();
    }
    int n = 0;
    // QRect's bottom() and right() are the last pixels inside, hence <=. The colour must be opaque
    // to match an RGB32 image, whose pixels read with full alpha.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            n += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

QImage FormTest::Shown() const {
    // The whole window, cut down here: a grab of a part mixes logical and device pixels when
    // the screen is scaled.
    const TFieldView* view = form->daFieldBox;
    const qreal ratio = form->devicePixelRatioF();
    // From logical to device pixels: at ratio 2 a view at (10, 20) of 100 by 80 becomes (20, 40)
    // of 200 by 160.
    const QRect part(view->mapTo(form.get(), QPoint(0, 0)) * ratio, view->size() * ratio);
    // The offscreen platform's grab is not scaled: it returns only the top-left part of a
    // scaled window. There, what the screen shows is the window's backing store itself.
    QImage whole;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // If the backing store does not paint on a QImage, `whole` stays null and so does the
        // result.
        const auto* store = dynamic_cast<const QImage*>(form->backingStore()->paintDevice());
        if (store != nullptr) {
            whole = *store;
        }
    } else {
        whole = form->screen()->grabWindow(form->winId()).toImage();
    }
    // Converted to the format of the painted pictures, so that comparing them is not decided by
    // format.
    return whole.copy(part).convertToFormat(QImage::Format_RGB32);
}

std::string FormTest::SettledDifference(const QImage& expected) const {
    std::string difference;
    // QTRY_COMPARE's own time limit.
    (void)QTest::qWaitFor(
        [&] {
            // Each try overwrites the last, so after a timeout the text describes the final
            // reading. The wait's own result is dropped because an empty text already means
            // success.
            difference = Difference(Shown(), expected);
            return difference.empty();
        },
        5000);
    return difference;
}

QImage FormTest::FullPaint() const {
    QImage image(form->daFieldBox->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter canvas(&image);
    // Calls the view's painting code for the whole area, with no paint event or clipping to a
    // changed region.
    form->daFieldBox->paintField(canvas, image.rect());
    return image;
}

std::string FormTest::Difference(const QImage& shown, const QImage& full) {
    if (shown == full) {
        return "";
    }
    // Also keeps the pixel reads below inside both images.
    if (shown.size() != full.size()) {
        return "sizes differ";
    }
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            // The count rises only for differing pixels, and its old value is 0 just once, so
            // `first` is the topmost, then leftmost one. Differences at (5, 1) and (2, 3) give "2
            // pixels, first at (5, 1)".
            if (shown.pixel(x, y) != full.pixel(x, y) && wrong++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    std::ostringstream text;
    // Images can compare unequal through their format alone; with no differing pixel the text
    // stays empty and they count as equal.
    if (wrong > 0) {
        text << wrong << " pixels, first at (" << first.x() << ", " << first.y() << ")";
    }
    return text.str();
}
