#!/usr/bin/python3
# Prints the middle of a control of a window on the screen, "X Y", as the accessibility tree of
# the toolkit tells it, so that a click finds the control wherever the layout puts it.
#   find-control.py <window title> <role> <name>
# for example: find-control.py "Bulk dump" "push button" "Open..."
# It needs the session's accessibility bus (take-pictures.sh runs everything under
# dbus-run-session); exits 1 when no such control is shown.
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find(accessible, role, name, depth=0):
    if accessible is None or depth > 40:
        return None
    try:
        if accessible.get_role_name() == role and accessible.get_name() == name:
            return accessible
        for i in range(accessible.get_child_count()):
            found = find(accessible.get_child_at_index(i), role, name, depth + 1)
            if found is not None:
                return found
    except gi.repository.GLib.Error:
        pass
    return None


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    title, role, name = sys.argv[1:]
    for _ in range(50):
        desktop = Atspi.get_desktop(0)
        for a in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(a)
            for w in range(application.get_child_count() if application else 0):
                window = application.get_child_at_index(w)
                if window is None or window.get_name() != title:
                    continue
                control = find(window, role, name)
                if control is None:
                    continue
                extents = control.get_extents(Atspi.CoordType.SCREEN)
                if extents.width > 0 and extents.height > 0:
                    print(extents.x + extents.width // 2, extents.y + extents.height // 2)
                    return 0
        time.sleep(0.2)
    print(f'No {role} "{name}" in a window "{title}"', file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
