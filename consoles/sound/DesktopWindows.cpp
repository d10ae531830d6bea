/*
 * Finds, checks and raises another process's windows over Qt's own X11 connection.
 * topLevelWindowOf() takes the list from topLevels(), matches process ids through pidOf() and
 * prefers a viewable window; the id it returns can later go to belongsTo() and then to activate().
 * The calls share no state: connection, root and atoms are fetched anew each time. A failed
 * request turns into an empty list, 0 or false, so a window that vanishes between two calls is
 * simply not found. Without CUSTOVAR_HAVE_XCB the same four functions are built as stubs that find
 * nothing.
 */
#include "consoles/sound/DesktopWindows.h"

#ifdef CUSTOVAR_HAVE_XCB

#include <QGuiApplication>
#include <QVector>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// XCB replies are allocated with malloc, so they must be released with free() and not with delete.
struct FreeReply
{
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

// Null without an application object or when Qt runs on a platform other than X11. The connection
// belongs to Qt: use it, but never disconnect it.
xcb_connection_t* connection()
{
    if (!qGuiApp)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Takes the first screen of the display only; XCB_WINDOW_NONE when the server reports none.
xcb_window_t rootOf(xcb_connection_t* c)
{
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem > 0 && it.data ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The 0 passed as only_if_exists lets the server create an unknown atom, so XCB_ATOM_NONE comes
// back only when the request itself fails.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), &error));
    // On failure the error is allocated for the caller, who must free it; on success it is still
    // null and free() does nothing.
    std::free(error);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit items; empty when the window or the property is not there.
QVector<quint32> property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                            xcb_atom_t type)
{
    QVector<quint32> out;
    if (property == XCB_ATOM_NONE)
        return out;
    xcb_generic_error_t* error = nullptr;
    // The length 4096 counts 32-bit units, not bytes, so at most 4096 items are read.
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 4096), &error));
    std::free(error);
    // A missing property comes back as a valid reply of format 0, so a non-null reply alone does
    // not prove that there is data.
    if (!r || r->format != 32)
        return out;
    const auto* v = static_cast<const quint32*>(xcb_get_property_value(r.get()));
    // The length is in bytes: a reply of 12 bytes holds 3 items.
    const int n = xcb_get_property_value_length(r.get()) / 4;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << v[i];
    return out;
}

// The managed top-level windows: the window manager's client list, or the
// root's children when no window manager keeps one.
QVector<quint32> topLevels(xcb_connection_t* c, xcb_window_t root)
{
    QVector<quint32> list = property32(c, root, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    if (!list.isEmpty())
        return list;
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), &error));
    std::free(error);
    if (!tree)
        return list;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int n = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < n; ++i)
        list << children[i];
    return list;
}

// Gives 0 for a window that carries no process id or is gone. Callers must therefore rule out pid
// 0 before comparing, or every such window would match it.
qint64 pidOf(xcb_connection_t* c, xcb_window_t w)
{
    const QVector<quint32> pid = property32(c, w, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
    return pid.isEmpty() ? 0 : qint64(pid.first());
}

// Viewable means that the window and all its ancestors are mapped; a window that is itself
// unmapped, as minimised ones usually are, does not count.
bool viewable(xcb_connection_t* c, xcb_window_t w)
{
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), &error));
    std::free(error);
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Two conditions must hold: the root names a window manager's check window, and the list of
// supported features contains the activation message. Otherwise activate() acts on the window
// directly.
bool windowManagerActivates(xcb_connection_t* c, xcb_window_t root)
{
    if (property32(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).isEmpty())
        return false;
    return property32(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM)
        .contains(atom(c, "_NET_ACTIVE_WINDOW"));
}

} // namespace

namespace DesktopWindows {

bool available()
{
    return connection() != nullptr;
}

// Walks the list once. A viewable main window ends the search; the first one that is not viewable
// is only remembered. With a hidden A, a dialog B and a viewable C of the same process, in that
// order, the result is C; without C it is A.
quint64 topLevelWindowOf(qint64 pid)
{
    xcb_connection_t* c = connection();
    if (!c || pid <= 0)
        return 0;
    const xcb_window_t root = rootOf(c);
    quint64 hidden = 0;
    for (quint32 w : topLevels(c, root)) {
        if (pidOf(c, w) != pid)
            continue;
        // A dialog belongs to its main window.
        if (!property32(c, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).isEmpty())
            continue;
        if (viewable(c, w))
            return w;
        if (!hidden)
            hidden = w;
    }
    return hidden;
}

// Window ids can be reused after a window is destroyed, so a stored id is checked against the
// process again. A destroyed window yields process id 0, which pid > 0 keeps from matching.
bool belongsTo(quint64 window, qint64 pid)
{
    xcb_connection_t* c = connection();
    return c && window && pid > 0 && pidOf(c, xcb_window_t(window)) == pid;
}

void activate(quint64 window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const xcb_window_t root = rootOf(c);
    const auto w = xcb_window_t(window);
    if (windowManagerActivates(c, root)) {
        // Source 2: the request comes from the user's own action, as a
        // pager's does, so that focus-stealing rules let it through.
        xcb_client_message_event_t ev;
        // Clears the unused data items too, so no stray stack bytes are sent to the window
        // manager.
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = atom(c, "_NET_ACTIVE_WINDOW");
        ev.data.data32[0] = 2;
        ev.data.data32[1] = XCB_CURRENT_TIME;
        // The message goes to the root window, not to the target: the two substructure masks are
        // what deliver it to the window manager. The target is named in ev.window.
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
    } else {
        // No window manager: shown and put on top directly.
        xcb_map_window(c, w);
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
    // XCB buffers requests and nothing here waits for a reply, so without the flush the request
    // could stay unsent.
    xcb_flush(c);
}

} // namespace DesktopWindows

#else

namespace DesktopWindows {
// Stubs for a build without XCB: the answers are the same as when no X11 connection exists.
bool available()
{
    return false;
}
quint64 topLevelWindowOf(qint64)
{
    return 0;
}
bool belongsTo(quint64, qint64)
{
    return false;
}
void activate(quint64) {}
} // namespace DesktopWindows

#endif
