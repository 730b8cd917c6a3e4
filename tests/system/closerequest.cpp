// Asks an X window to close, as a window manager does when the pupil clicks
// the window's close box: the WM_DELETE_WINDOW message of WM_PROTOCOLS.
//
//   closerequest WINDOW-ID

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Waits for the server's reply. The false argument lets the server create a name it does not know
// yet; a failed lookup gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The reply belongs to the caller, so its atom is copied out first.
    std::free(reply);
    return a;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: closerequest WINDOW-ID\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for.
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "closerequest: no X server\n");
        return 1;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    // Base 0 accepts both notations: 0x10 and 16 name the same window.
    event.window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    event.type = atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Waiting for the check also gets the event sent before disconnecting. The empty event mask
    // addresses the client that created the window.
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_send_event_checked(c, false, event.window, XCB_EVENT_MASK_NO_EVENT,
                                  reinterpret_cast<const char*>(&event)));
    if (error)
        std::fprintf(stderr, "closerequest: X error %d\n", int(error->error_code));
    std::free(error);
    xcb_disconnect(c);
    return error ? 1 : 0;
}
