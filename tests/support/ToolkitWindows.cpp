#include "support/ToolkitWindows.h"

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
} // namespace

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
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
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
