// Asks for what a window manager's title-bar buttons, task bar and menus ask
// of a program's window, by the standard requests they send:
//
//   wmrequest close WINDOW-ID      WM_DELETE_WINDOW of WM_PROTOCOLS, as a
//                                  close box does
//   wmrequest minimise WINDOW-ID   ICCCM's WM_CHANGE_STATE to IconicState,
//                                  as a task bar does
//   wmrequest maximise WINDOW-ID   _NET_WM_STATE with both MAXIMIZED states,
//                                  as a maximise button does
//   wmrequest lower WINDOW-ID      _NET_RESTACK_WINDOW to the bottom, as a
//                                  Lower button or menu entry does

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

constexpr uint32_t IconicState = 3;
constexpr uint32_t NetWmStateAdd = 1;
constexpr uint32_t FromPager = 2;
} // namespace

int main(int argc, char** argv)
{
    const std::string_view verb = argc == 3 ? argv[1] : "";
    if (verb != "close" && verb != "minimise" && verb != "maximise" && verb != "lower") {
        std::fprintf(stderr, "usage: wmrequest close|minimise|maximise|lower WINDOW-ID\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "wmrequest: no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(std::strtoul(argv[2], nullptr, 0));
    // The close request goes to the window itself; the others to the window
    // manager, through the root window.
    xcb_window_t to = root;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (verb == "close") {
        to = event.window;
        mask = XCB_EVENT_MASK_NO_EVENT;
        event.type = atom(c, "WM_PROTOCOLS");
        event.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
    } else if (verb == "minimise") {
        event.type = atom(c, "WM_CHANGE_STATE");
        event.data.data32[0] = IconicState;
    } else if (verb == "maximise") {
        event.type = atom(c, "_NET_WM_STATE");
        event.data.data32[0] = NetWmStateAdd;
        event.data.data32[1] = atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
        event.data.data32[2] = atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
        event.data.data32[3] = FromPager;
    } else {
        event.type = atom(c, "_NET_RESTACK_WINDOW");
        event.data.data32[0] = FromPager;
        event.data.data32[1] = XCB_NONE;
        event.data.data32[2] = XCB_STACK_MODE_BELOW;
    }
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_send_event_checked(c, false, to, mask, reinterpret_cast<const char*>(&event)));
    if (error)
        std::fprintf(stderr, "wmrequest: X error %d\n", int(error->error_code));
    std::free(error);
    xcb_disconnect(c);
    return error ? 1 : 0;
}
