// te_first_window <program> [arguments...]: starts the program on $DISPLAY and prints the seconds
// from its start to the moment its first top-level window is mapped, then stops it. Exits 1 when
// no window appears within 30 s.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

bool IsNamedTopLevel(Display* display, const XMapEvent& map)
{
    if (map.override_redirect)
        return false; // menus, tool tips
    char* name = nullptr;
    const bool named = XFetchName(display, map.window, &name) != 0 && name != nullptr && name[0] != '\0';
    if (name != nullptr)
        XFree(name);
    return named;
}

void Stop(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 50; ++i)
    {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        usleep(100000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s program [arguments...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    // Without a window manager every top-level window is a child of the root window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0)
    {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    bool mapped = false;
    while (!mapped && Clock::now() < deadline)
    {
        while (!mapped && XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify && IsNamedTopLevel(display, event.xmap);
        }
        if (mapped)
            break;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
        if (waitpid(child, nullptr, WNOHANG) == child)
        {
            std::fprintf(stderr, "%s: %s ended without a window\n", argv[0], argv[1]);
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Stop(child);
    XCloseDisplay(display);
    if (!mapped)
    {
        std::fprintf(stderr, "%s: no window within 30 s\n", argv[0]);
        return 1;
    }
    std::printf("%.3f\n", seconds);
    return 0;
}
