/*
 * Reaches below wxWidgets to the GTK widgets and the X server, to read the text that a menu item
 * or a tool tip really shows and to post a close request to a window. The GTK, GDK and GLib
 * functions are looked up by name at run time, so their callers check for null and fall back to an
 * empty text, null, zero or false. Xlib is called directly, over a connection opened for the one
 * request.
 */
#include "support/ToolkitWindows.h"

#include <cstring>

#include <dlfcn.h>

#include <X11/Xlib.h>

#include <wx/menuitem.h>
#include <wx/toplevel.h>

namespace
{
// The toolkit calls these checks need, found in the toolkit that wxWidgets loaded (its headers
// and link names are not among the build's).
template <typename Function>
Function* Toolkit(const char* name)
{
    // The cast is unchecked: Function has to match the C signature of the named symbol. A name
    // that no loaded library exports gives null.
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

void* WidgetWindow(GtkWidget* widget)
{
    auto* get = Toolkit<void*(GtkWidget*)>("gtk_widget_get_window");
    return get != nullptr ? get(widget) : nullptr;
}

unsigned long XWindowOf(void* window)
{
    auto* get = Toolkit<unsigned long(void*)>("gdk_x11_window_get_xid");
    return get != nullptr ? get(window) : 0;
}
// A node of the toolkit's lists.
struct ListNode
{
    // The nodes are read in place from GLib's GList, so the order and types of these pointers must
    // stay as they are there.
    void* data;
    ListNode* next;
    ListNode* prev;
};

bool IsOfType(void* object, const char* typeName)
{
    auto* name = Toolkit<const char*(void*)>("g_type_name_from_instance");
    const char* type = name != nullptr && object != nullptr ? name(object) : nullptr;
    // The name must match exactly, so an object of a derived type is not recognised.
    return type != nullptr && std::strcmp(type, typeName) == 0;
}

// The text of the first label inside the widget, depth first.
const char* FindLabelText(GtkWidget* widget)
{
    if (IsOfType(widget, "GtkLabel"))
    {
        auto* labelText = Toolkit<const char*(GtkWidget*)>("gtk_label_get_text");
        return labelText != nullptr ? labelText(widget) : nullptr;
    }
    auto* isContainer = Toolkit<int(void*, unsigned long)>("g_type_check_instance_is_a");
    auto* containerType = Toolkit<unsigned long()>("gtk_container_get_type");
    auto* children = Toolkit<ListNode*(GtkWidget*)>("gtk_container_get_children");
    auto* freeList = Toolkit<void(ListNode*)>("g_list_free");
    // A widget that is no container ends this branch of the search, since the call for the
    // children accepts containers only.
    if (isContainer == nullptr || containerType == nullptr || children == nullptr || freeList == nullptr ||
        !isContainer(widget, containerType()))
        return nullptr;
    ListNode* list = children(widget);
    const char* text = nullptr;
    for (ListNode* node = list; node != nullptr && text == nullptr; node = node->next)
        text = FindLabelText(static_cast<GtkWidget*>(node->data));
    // Only the list's nodes are freed. The widgets stay with their container, and the text belongs
    // to its label, so it can still be returned.
    freeList(list);
    return text;
}
} // namespace

wxString ShownToolTipText()
{
    auto* toplevels = Toolkit<ListNode*()>("gtk_window_list_toplevels");
    auto* mapped = Toolkit<int(GtkWidget*)>("gtk_widget_get_mapped");
    auto* freeList = Toolkit<void(ListNode*)>("g_list_free");
    if (toplevels == nullptr || mapped == nullptr || freeList == nullptr)
        return wxString();
    ListNode* list = toplevels();
    wxString text;
    for (ListNode* node = list; node != nullptr; node = node->next)
    {
        auto* window = static_cast<GtkWidget*>(node->data);
        // The list of top-level windows includes hidden ones, so a tool-tip window counts only
        // while it is mapped.
        if (!IsOfType(window, "GtkTooltipWindow") || !mapped(window))
            continue;
        const char* shown = FindLabelText(window);
        text = shown != nullptr ? wxString::FromUTF8(shown) : wxString();
        break;
    }
    freeList(list);
    return text;
}

bool RequestClose(wxTopLevelWindow& window)
{
    void* gdkWindow = window.GetHandle() != nullptr ? WidgetWindow(window.GetHandle()) : nullptr;
    const Window target = gdkWindow != nullptr ? XWindowOf(gdkWindow) : 0;
    if (target == 0)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes Xlib read the data as longs, hence data.l.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // True means the request was sent, not that the window has closed.
    const bool sent = XSendEvent(display, target, False, NoEventMask, &event) != 0;
    XCloseDisplay(display); // flushes the request
    return sent;
}

wxString ShownMenuText(const wxMenuItem& item)
{
    auto* child = Toolkit<GtkWidget*(GtkWidget*)>("gtk_bin_get_child");
    auto* labelText = Toolkit<const char*(GtkWidget*)>("gtk_label_get_text");
    GtkWidget* widget = item.GetMenuItem();
    GtkWidget* label = widget != nullptr && child != nullptr ? child(widget) : nullptr;
    const char* text = label != nullptr && labelText != nullptr ? labelText(label) : nullptr;
    return text != nullptr ? wxString::FromUTF8(text) : wxString();
}
