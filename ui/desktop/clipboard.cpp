#include "clipboard.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fieldfile.h"
#include "fieldview.h"
#include "windowtexts.h"

void CopyField(const TFieldView& view) {
    CopyField(view.picture(view.devicePixelRatio()));
}

void CopyField(const QImage& picture) {
    auto* data = new QMimeData;
    // The window system offers the image as PNG, among other formats.
    data->setImageData(picture);
    data->setText(QString::fromStdString(FormatFieldFile(CurrentField())));
    QGuiApplication::clipboard()->setMimeData(data);
}

namespace {

[[noreturn]] void NoAnswer() {
    throw std::runtime_error(ClipboardSilentWords().toStdString());
}

// Asks another X client for the clipboard's text, from a window of its own on Qt's
// connection. Qt's own clipboard would wait for the answer without handling any other event,
// for several seconds a request, so a silent owner froze every window; here the wait is an
// event loop that goes on with everything but the user's input (the windows repaint and
// answer the window manager's pings) and ends once the owner has been silent for the bound.
class XClipboardReader : public QAbstractNativeEventFilter {
  public:
    explicit XClipboardReader(xcb_connection_t* connection) : c_(connection) {
        std::array<xcb_intern_atom_cookie_t, Names.size()> cookies{};
        for (size_t i = 0; i < Names.size(); ++i) {
            cookies[i] =
                xcb_intern_atom(c_, 0, static_cast<uint16_t>(Names[i].size()), Names[i].data());
        }
        for (size_t i = 0; i < Names.size(); ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c_, cookies[i], nullptr);
            atoms_[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        window_ = xcb_generate_id(c_);
        // The owner's pieces of a long text arrive as changes of the window's property.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~XClipboardReader() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_destroy_window(c_, window_);
        xcb_flush(c_);
    }
    XClipboardReader(const XClipboardReader&) = delete;
    XClipboardReader& operator=(const XClipboardReader&) = delete;

    // The text in the first of the text formats that the owner gives; empty when there is no
    // owner or it gives none. Raises the error of no answer when the owner stays silent.
    std::string text() {
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            c_, xcb_get_selection_owner(c_, atom(Clipboard)), nullptr);
        const bool owned = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
        if (!owned) {
            return {};
        }
        for (const Name target : {Utf8String, TextPlainUtf8, String, TextPlain}) {
            if (std::optional<std::string> text = convert(atom(target))) {
                return *text;
            }
        }
        return {};
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7F) {
            case XCB_SELECTION_NOTIFY: {
                const auto* notify = static_cast<const xcb_selection_notify_event_t*>(message);
                if (notify->requestor != window_ || notify->selection != atom(Clipboard)) {
                    return false;
                }
                arrived({Event::Converted, notify->target, notify->property});
                return true;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
                if (notify->window != window_) {
                    return false;
                }
                if (notify->atom == atom(Property) && notify->state == XCB_PROPERTY_NEW_VALUE) {
                    arrived({Event::NewValue, XCB_ATOM_NONE, notify->atom});
                }
                return true;
            }
            default:
                return false;
        }
    }

  private:
    enum Name { Clipboard, Utf8String, TextPlainUtf8, String, TextPlain, Incr, Property, Count };
    static constexpr std::array<std::string_view, Count> Names = {
        "CLIPBOARD",  "UTF8_STRING", "text/plain;charset=utf-8", "STRING",
        "text/plain", "INCR",        "RIPPLEWALK_PASTE"};

    struct Event {
        enum Kind { Converted, NewValue } kind;
        xcb_atom_t target;
        xcb_atom_t property;
    };
    struct Value {
        xcb_atom_t type = XCB_ATOM_NONE;
        std::string bytes;
    };

    xcb_atom_t atom(Name name) const { return atoms_[name]; }

    void arrived(const Event& event) {
        events_.push_back(event);
        if (waiting_ != nullptr) {
            waiting_->quit();
        }
    }

    // The next event of the request; nothing once the owner has been silent for the bound.
    std::optional<Event> next() {
        if (events_.empty()) {
            QEventLoop loop;
            waiting_ = &loop;
            // Precise: a coarse timer may end the wait a little before the bound.
            QTimer::singleShot(ClipboardAnswerMilliseconds, Qt::PreciseTimer, &loop,
                               &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            waiting_ = nullptr;
        }
        if (events_.empty()) {
            return std::nullopt;
        }
        const Event event = events_.front();
        events_.pop_front();
        return event;
    }

    // The clipboard in the format `target`; nothing when the owner refuses it.
    std::optional<std::string> convert(xcb_atom_t target) {
        events_.clear();
        xcb_convert_selection(c_, window_, atom(Clipboard), target, atom(Property),
                              XCB_CURRENT_TIME);
        xcb_flush(c_);
        std::optional<Event> event;
        do {
            event = next();
            if (!event) {
                NoAnswer();
            }
            // Changes of the property before the answer belong to the owner's writing it.
        } while (event->kind != Event::Converted || event->target != target);
        if (event->property == XCB_ATOM_NONE) {
            return std::nullopt;
        }
        Value value = take();
        if (value.type == atom(Incr)) {
            // A long text comes in pieces, each asked for by deleting the last one, until an
            // empty piece.
            value.bytes.clear();
            for (;;) {
                if (!next()) {
                    NoAnswer();
                }
                Value piece = take();
                if (piece.bytes.empty()) {
                    break;
                }
                value.type = piece.type;
                value.bytes += piece.bytes;
            }
        }
        if (value.type == XCB_ATOM_STRING) {
            return QString::fromLatin1(value.bytes.data(),
                                       static_cast<qsizetype>(value.bytes.size()))
                .toStdString();
        }
        return QString::fromUtf8(value.bytes.data(), static_cast<qsizetype>(value.bytes.size()))
            .toStdString();
    }

    // The window's property, read whole and then deleted.
    Value take() {
        Value value;
        uint32_t offset = 0;  // in 32-bit units
        for (;;) {
            constexpr uint32_t Chunk = 64 * 1024;
            xcb_get_property_reply_t* reply =
                xcb_get_property_reply(c_,
                                       xcb_get_property(c_, 0, window_, atom(Property),
                                                        XCB_GET_PROPERTY_TYPE_ANY, offset, Chunk),
                                       nullptr);
            if (reply == nullptr) {
                break;
            }
            const int length = xcb_get_property_value_length(reply);
            value.type = reply->type;
            value.bytes.append(static_cast<const char*>(xcb_get_property_value(reply)),
                               static_cast<size_t>(length));
            const uint32_t after = reply->bytes_after;
            std::free(reply);
            if (after == 0 || length <= 0) {
                break;
            }
            offset += static_cast<uint32_t>(length) / 4;
        }
        xcb_delete_property(c_, window_, atom(Property));
        xcb_flush(c_);
        return value;
    }

    xcb_connection_t* c_;
    std::array<xcb_atom_t, Count> atoms_{};
    xcb_window_t window_ = 0;
    std::deque<Event> events_;
    QEventLoop* waiting_ = nullptr;
};

}  // namespace

std::string ClipboardText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only the xcb platform's connection carries the clipboard; the offscreen one may have an
    // X connection of its own, for drawing only.
    const auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    if (x11 != nullptr && x11->connection() != nullptr && !clipboard->ownsClipboard()) {
        return XClipboardReader(x11->connection()).text();
    }
    // The program's own data, or a window system that Qt reads in its own way.
    QElapsedTimer waited;
    waited.start();
    const QString text = clipboard->text();
    if (text.isEmpty() && waited.elapsed() >= ClipboardAnswerMilliseconds) {
        NoAnswer();
    }
    return text.toStdString();
}
