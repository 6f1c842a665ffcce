#include "wayland.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The size a fixed-size window keeps in the normal state, kept on its native window.
constexpr const char* NormalSizeProperty = "ripplewalkNormalSize";

bool Maximised(const QWindow* window) {
    return (window->windowStates() & Qt::WindowMaximized) != 0;
}

// A fixed-size window gives Qt its size as both its minimum and its maximum, and Qt holds the
// window to them whatever the compositor asks. But where the compositor leaves the title bars to
// the programs, Qt draws one with a maximise button on every window, and such a compositor may
// maximise any window itself (weston from a key); a maximised window must take exactly the size
// it is given, or the compositor ends the connection. So there the native window's maximum is
// lifted, and its size is kept here instead: a maximised window takes the size it is given, with
// its controls in their places at its top left, and one that asked for no maximise button asks
// at once to be normal again. A compositor that draws the title bars itself (KDE Plasma) honours
// the limits and offers no maximise, so they are left as they are there.
class FixedWindowFitter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType()) {
            return false;
        }
        auto* window = static_cast<QWindow*>(watched);
        switch (event->type()) {
            case QEvent::Expose:
                adopt(window);
                break;
            case QEvent::WindowStateChange:
                refuseMaximised(window);
                break;
            case QEvent::Resize:
                keepNormalSize(window);
                break;
            default:
                break;
        }
        return false;
    }

  private:
    // Whose title bar it is shows once the compositor has first configured the window, before
    // it is exposed: Qt's own gives the window a frame.
    static void adopt(QWindow* window) {
        const Qt::WindowType type = window->type();
        if (window->parent() != nullptr || (type != Qt::Window && type != Qt::Dialog) ||
            window->minimumSize() != window->maximumSize() || window->frameMargins().top() <= 0) {
            return;
        }
        window->setProperty(NormalSizeProperty, window->minimumSize());
        window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    static bool adopted(const QWindow* window) {
        return window->property(NormalSizeProperty).isValid();
    }

    // Asked once the compositor's change has been taken in full, and only if it still holds.
    static void refuseMaximised(QWindow* window) {
        if (!adopted(window) || (window->flags() & Qt::WindowMaximizeButtonHint) != 0 ||
            !Maximised(window)) {
            return;
        }
        QTimer::singleShot(0, window, [window] {
            if (Maximised(window)) {
                window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
            }
        });
    }

    // A size the compositor gives in the normal state (from a drag on the edge of Qt's title
    // bar) is taken back; a maximised or full-screen window keeps the size it was given.
    static void keepNormalSize(QWindow* window) {
        if (!adopted(window)) {
            return;
        }
        if (window->minimumSize() == window->maximumSize()) {
            // The window's own size changed, which set both limits again.
            adopt(window);
            return;
        }
        const QSize normal = window->property(NormalSizeProperty).toSize();
        if ((window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0 &&
            window->size() != normal) {
            window->resize(normal);
        }
    }
};

}  // namespace

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void FitFixedWindowsToWayland(QApplication& application) {
    if (OnWayland()) {
        application.installEventFilter(new FixedWindowFitter(&application));
    }
}

QWidget* AboutWindowParent(QWidget* mainWindow) {
    return OnWayland() ? mainWindow : nullptr;
}
