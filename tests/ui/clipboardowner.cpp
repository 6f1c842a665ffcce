// An X client that takes the clipboard, for the paste tests on a real X server. It says
// "owner" on its output once it owns the clipboard and "asked" for each request it gets, and
// ends when its input closes.
//
//   clipboardowner silent [WINDOW]   never answers, as a hung program does; given a window, it
//                                    sends it a ping on each request, as a window manager
//                                    does, and says "pong" when the answer reaches the root
//   clipboardowner answer HOW TEXT   answers with TEXT: HOW is UTF8_STRING or STRING (the one
//                                    format given, and named when asked for TARGETS; every
//                                    other refused), or INCR (UTF8_STRING in pieces of a few
//                                    bytes, as long texts come)
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_connection_t* c = nullptr;

xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void Say(const char* word) {
    std::printf("%s\n", word);
    std::fflush(stdout);
}

void Send(xcb_window_t window, const void* event, uint32_t mask) {
    xcb_send_event(c, 0, window, mask, static_cast<const char*>(event));
    xcb_flush(c);
}

void Write(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, uint8_t format,
           const void* data, size_t units) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, type, format,
                        static_cast<uint32_t>(units), data);
}

// A long text's transfer in progress: the requestor deletes each piece to ask for the next.
struct Pieces {
    xcb_window_t requestor = XCB_WINDOW_NONE;
    xcb_atom_t property = XCB_ATOM_NONE;
    size_t sent = 0;
    bool done = true;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool silent = mode == "silent";
    if (!silent && !(mode == "answer" && argc == 4)) {
        std::fprintf(stderr, "usage: clipboardowner silent [WINDOW] | answer HOW TEXT\n");
        return 64;
    }
    const xcb_window_t pinged =
        silent && argc > 2 ? static_cast<xcb_window_t>(std::stoul(argv[2])) : 0;
    const std::string how = silent ? "" : argv[2];
    const std::string text = silent ? "" : argv[3];

    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "clipboardowner: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t clipboard = Atom("CLIPBOARD");
    const xcb_atom_t protocols = Atom("WM_PROTOCOLS");
    const xcb_atom_t ping = Atom("_NET_WM_PING");
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    const xcb_atom_t incr = Atom("INCR");
    const xcb_atom_t targets = Atom("TARGETS");
    const xcb_atom_t given = how == "STRING" ? xcb_atom_t{XCB_ATOM_STRING} : utf8;

    // A window's answer to a ping goes to the root window, for the window manager.
    const uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const bool owns = owner != nullptr && owner->owner == window;
    std::free(owner);
    if (!owns) {
        std::fprintf(stderr, "clipboardowner: could not take the clipboard\n");
        xcb_disconnect(c);
        return 2;
    }
    Say("owner");

    Pieces pieces;
    constexpr size_t PieceBytes = 5;
    pollfd watched[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_SELECTION_REQUEST) {
                const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
                Say("asked");
                if (silent && pinged != 0) {
                    xcb_client_message_event_t message{};
                    message.response_type = XCB_CLIENT_MESSAGE;
                    message.format = 32;
                    message.window = pinged;
                    message.type = protocols;
                    message.data.data32[0] = ping;
                    message.data.data32[1] = XCB_CURRENT_TIME;
                    message.data.data32[2] = pinged;
                    Send(pinged, &message, XCB_EVENT_MASK_NO_EVENT);
                } else if (!silent) {
                    xcb_selection_notify_event_t notify{};
                    notify.response_type = XCB_SELECTION_NOTIFY;
                    notify.time = request->time;
                    notify.requestor = request->requestor;
                    notify.selection = request->selection;
                    notify.target = request->target;
                    notify.property = XCB_ATOM_NONE;  // refused
                    if (request->target == targets) {
                        const std::array<xcb_atom_t, 2> offered = {targets, given};
                        Write(request->requestor, request->property, XCB_ATOM_ATOM, 32,
                              offered.data(), offered.size());
                        notify.property = request->property;
                    } else if (request->target == given && how == "INCR") {
                        const uint32_t size = static_cast<uint32_t>(text.size());
                        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                        xcb_change_window_attributes(c, request->requestor, XCB_CW_EVENT_MASK,
                                                     &mask);
                        Write(request->requestor, request->property, incr, 32, &size, 1);
                        pieces = {request->requestor, request->property, 0, false};
                        notify.property = request->property;
                    } else if (request->target == given) {
                        Write(request->requestor, request->property, given, 8, text.data(),
                              text.size());
                        notify.property = request->property;
                    }
                    Send(request->requestor, &notify, XCB_EVENT_MASK_NO_EVENT);
                }
            } else if (type == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (!pieces.done && notify->window == pieces.requestor &&
                    notify->atom == pieces.property && notify->state == XCB_PROPERTY_DELETE) {
                    // The last piece is an empty one.
                    const size_t length = std::min(PieceBytes, text.size() - pieces.sent);
                    Write(pieces.requestor, pieces.property, utf8, 8, text.data() + pieces.sent,
                          length);
                    xcb_flush(c);
                    pieces.sent += length;
                    pieces.done = length == 0;
                }
            } else if (type == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == protocols && message->data.data32[0] == ping &&
                    message->data.data32[2] == pinged) {
                    Say("pong");
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c) != 0) {
            return 3;
        }
        if (poll(watched, 2, -1) < 0) {
            continue;
        }
        if ((watched[1].revents & (POLLIN | POLLHUP)) != 0) {
            char byte = 0;
            if (read(STDIN_FILENO, &byte, 1) <= 0) {
                break;
            }
        }
    }
    xcb_disconnect(c);
    return 0;
}
