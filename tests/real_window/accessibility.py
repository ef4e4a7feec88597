"""The accessibility bus, read as a screen reader reads it (AT-SPI, through pyatspi): the
program's widgets found by role, name and description, their texts and states, and their places
in the window's logical pixels.

pyatspi imports only under Debian's /usr/bin/python3 (see run-test)."""

import collections

import pyatspi
from gi.repository import Gio

from dates import plain_spaces
from waits import poll, settle


def start_accessibility_bus():
    """Has the session bus start the accessibility bus, as a desktop session does before any
    program, and waits for its address. Left to start on the program's own request, it races
    with Qt's watch of its name, and Qt then warns on stderr that the name changed owner."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                      Gio.DBusCallFlags.NONE, 30000, None)


def find_application(names, pid=None):
    """The application on the bus under one of these names, and of that process when given (two
    windows of the program are two applications of one name), or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name in names and (pid is None or
                                                      app.get_process_id() == pid):
            return app
    return None


def find_child(node, name):
    """The first child of a node of that name, or None."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and child.name == name:
            return child
    return None


def _find_descendant(node, matches):
    """The first node below `node` that matches, depth first. The chart's list of rows, one item
    a pixel row, is passed over: no test looks for a row this way, and each costs round trips."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if matches(child):
            return child
        if child.getRole() != pyatspi.ROLE_LIST:
            found = _find_descendant(child, matches)
            if found is not None:
                return found
    return None


class Place(collections.namedtuple("Place", "x y width height")):
    """A rectangle in the window's logical pixels."""

    def at(self, fx, fy):
        """The point at fractions fx, fy of the width and height: (0, 0) the top-left pixel,
        (1, 1) the bottom-right one, (0.5, 0.5) the centre."""
        return (self.x + round(fx * (self.width - 1)), self.y + round(fy * (self.height - 1)))

    def centre(self):
        return self.at(0.5, 0.5)

    def row(self, y, fx=0.5):
        """A point on row y of the place (0 its top row), at fraction fx of its width."""
        return self.at(fx, 0)[0], self.y + y

    def right(self):
        return self.x + self.width

    def bottom(self):
        return self.y + self.height

    def inset(self, d):
        return Place(self.x + d, self.y + d, self.width - 2 * d, self.height - 2 * d)


# The chart area draws a one-pixel frame around its drawing; the rest of a place comes from the
# accessibility bus.
CHART_FRAME = 1


class AccessibleWindow:
    """The program's window over AT-SPI: its widgets, their texts and their places. Mixed into a
    class that calls `attach` with the application and its window once both are on the bus."""

    def attach(self, app, frame):
        self.app, self.frame = app, frame
        self._found = {}

    # Each lookup walks the tree over D-Bus, a round trip a node, so the widgets are looked up
    # once and kept.
    def find(self, role, name=None, description=None):
        key = (role, name, description)
        if self._found.get(key) is None:
            def matches(node):
                return (node.getRole() == role and (name is None or node.name == name)
                        and (description is None or node.description == description))
            self._found[key] = _find_descendant(self.app, matches)
        return self._found[key]

    def box(self, caption):
        return self.find(pyatspi.ROLE_TEXT, name=caption)

    def box_text(self, caption):
        return self.box(caption).queryText().getText(0, -1)

    def box_selection(self, caption):
        text = self.box(caption).queryText()
        if text.getNSelections() == 0:
            return None
        return text.getSelection(0)

    def status(self):
        return self.find(pyatspi.ROLE_STATUS_BAR, description="Status line").name

    def date_label(self, i):
        return self.find(pyatspi.ROLE_LABEL, description=f"Chart date {i + 1} of 12").name

    def wait_status(self, until, timeout=5.0):
        return poll(self.status, until, timeout, what="the status line")

    def status_stays(self, text, timeout):
        """The status line as it first reads other than `text`, or `text` when it keeps it for
        `timeout` seconds: for a test that nothing changes it."""
        return settle(self.status, lambda t: t != text, timeout)

    def wait_readout(self, expected, timeout=5.0):
        """Waits for the status line to read `expected`, written with plain spaces; returns what
        it last read, in plain spaces (see plain_spaces)."""
        return plain_spaces(poll(self.status, lambda t: plain_spaces(t) == expected, timeout,
                                 what=repr(expected)))

    # Places, in the window's logical pixels, as the accessibility bus gives them: the tests
    # read where a widget stands rather than repeat the window's layout.
    def place(self, node):
        """A widget's place in logical pixels, relative to the window's top-left corner."""
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        window = self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return Place(e.x - window.x, e.y - window.y, e.width, e.height)

    def window_place(self):
        e = self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return Place(0, 0, e.width, e.height)

    def box_place(self, caption):
        return self.place(self.box(caption))

    def button_place(self):
        return self.place(self.find(pyatspi.ROLE_PUSH_BUTTON, name="Calculate"))

    def label_place(self, name=None, description=None):
        return self.place(self.find(pyatspi.ROLE_LABEL, name=name, description=description))

    def status_place(self):
        return self.place(self.find(pyatspi.ROLE_STATUS_BAR, description="Status line"))

    def chart_place(self):
        """The chart's drawing: the chart area inside its frame."""
        node = pyatspi.findDescendant(self.app, lambda n: n.name == "Chart")
        return self.place(node).inset(CHART_FRAME)
