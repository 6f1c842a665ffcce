/*
 * Carries a companion window through its life: made at the first opening, then hidden and shown
 * again by the same key, with its geometry saved at each close. Signals of the run pass through
 * changed(), which holds them back during a batch, and follow(), which ignores a closed window and
 * chooses between refresh() and between(). A derived class supplies the window and its contents,
 * and gets the run's signals once it has called followRun().
 */
#include "companion.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "placement.h"
#include "runsession.h"
#include "wayland.h"

namespace {

QSettings Settings() {
    return QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk"));
}

// Without a screen to ask, a fixed rectangle keeps the arithmetic in place() working.
QRect Room(const QScreen* screen) {
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

}  // namespace

TCompanionWindow::TCompanionWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // An open companion does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TCompanionWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Emitted while the window still shows, since Qt hides it after this handler, so remember()
    // reads the geometry as the user left it.
    emit closed();
}

void TCompanionWindow::closeWithEscape() {
    auto* close = new QAction(this);
    close->setObjectName(QStringLiteral("closeAction"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

// key_ is built from design_, so design_ must stay declared before it in the class; the parameter
// has been moved from by then.
TCompanion::TCompanion(const CompanionHost& host, CompanionDesign design)
    : host_(host),
      design_(std::move(design)),
      key_(MakeWindowKey(&host.main, design_.keyName, {design_.key})) {
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, [this] { refresh(); });
    connect(key_, &QAction::triggered, this, [this] { host_.runHandler([this] { toggle(); }); });
}

TCompanion::~TCompanion() {
    // Destroyed with its window open, the companion saves the geometry here instead of on
    // closed().
    if (active_) {
        remember();
    }
}

void TCompanion::toggle() {
    if (active_) {
        // close() ends in the closed signal, so the key and the close button share one clean-up,
        // and active_ is cleared there.
        window_->close();
    } else {
        open();
    }
}

void TCompanion::open() {
    if (!window_) {
        window_ = makeWindow(AboutWindowParent(&host_.main));
        connect(window_.get(), &TCompanionWindow::closed, this, [this] {
            remember();
            active_ = false;
            // A refresh still waiting must not fire for a closed window.
            pending_.stop();
            closing();
        });
        windowMade();
        const QByteArray geometry = design_.geometryKey.isEmpty()
                                        ? QByteArray()
                                        : Settings().value(design_.geometryKey).toByteArray();
        // Placed afresh when nothing is stored or Qt cannot read what is. This runs at the first
        // opening; later ones show the window where it was.
        if (geometry.isEmpty() || !window_->restoreGeometry(geometry)) {
            place();
        }
    }
    // Set before opening(), because a derived refresh() called from there may return early while
    // the window is inactive.
    active_ = true;
    opening();
    window_->show();
    shown();
}

void TCompanion::place() {
    QWidget& main = host_.main;
    QWidget& w = *window_;
    QScreen* home = main.screen() != nullptr ? main.screen() : QGuiApplication::primaryScreen();
    if (design_.placement == Placement::OtherScreen) {
        QScreen* other = nullptr;
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen != home) {
                other = screen;
                break;
            }
        }
        const QRect room = Room(other != nullptr ? other : home);
        // A room of 1920 by 1080 gives 1440 by 810. Set before maximising, it is also the size the
        // window returns to.
        const QSize size = (room.size() * 3 / 4).expandedTo(w.minimumSize());
        w.setGeometry(QRect(room.center() - QPoint(size.width() / 2, size.height() / 2), size));
        if (other != nullptr) {
            w.setWindowState(Qt::WindowMaximized);
        }
        return;
    }
    // So that it covers neither the field nor the controls. Its frame, not yet made, is as
    // wide as the main window's.
    const QRect beside = main.frameGeometry();
    const int frame = beside.width() - main.width();
    const QRect room = Room(home);
    // With the main frame at 700, a window 500 wide and a frame of 8, left is 700 - 500 - 8 - 4 =
    // 188.
    int left = beside.left() - w.width() - frame - 4;
    if (design_.placement == Placement::BesideOrCorner) {
        if (left >= room.left()) {
            w.move(left, beside.top());
        } else {
            w.move(std::max(room.left(), room.right() - w.width() - frame),
                   std::max(room.top(), room.bottom() - w.height() - 2 * frame));
        }
        return;
    }
    if (left < room.left()) {
        left = beside.right() + 8;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when the window is wider than the room.
    left = std::clamp(left, room.left(), std::max(room.left(), room.right() - w.width()));
    w.move(left, beside.top());
}

void TCompanion::remember() const {
    if (window_ && !design_.geometryKey.isEmpty()) {
        Settings().setValue(design_.geometryKey, window_->saveGeometry());
    }
}

void TCompanion::followRun() {
    TRunSession& s = host_.session;
    const auto moved = [this] { changed(true); };
    connect(&s, &TRunSession::stepped, this, moved);
    connect(&s, &TRunSession::steppedBack, this, moved);
    connect(&s, &TRunSession::runDiscarded, this, moved);
    connect(&s, &TRunSession::fieldReplaced, this, moved);
    connect(&s, &TRunSession::modeChanged, this, moved);
    connect(&s, &TRunSession::pathTraced, this, [this](bool shown) { changed(shown); });
    connect(&s, &TRunSession::runningChanged, this, [this] { changed(false); });
    connect(&s, &TRunSession::settled, this, [this] {
        // Cleared before following, so however many changes a batch made, they lead to one
        // follow().
        if (std::exchange(dirty_, false)) {
            follow();
        }
    });
}

void TCompanion::changed(bool moved) {
    if (moved) {
        // Called even during a batch or with the window closed, so what a derived class keeps
        // about the old run is dropped at once.
        runMoved();
    }
    if (host_.session.batching()) {
        dirty_ = true;
        return;
    }
    follow();
}

void TCompanion::follow() {
    if (!active_) {
        return;
    }
    if (TextsDueNow(pending_, host_.session.stepInterval())) {
        refresh();
    } else {
        between();
    }
}
