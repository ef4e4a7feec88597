"""Drives Trivane in a real window, as a person would: its own Xvfb, real X input through
xdotool, screenshots through ImageMagick, and the widgets' texts and places read over the
accessibility bus, as a screen reader reads them. Run each test file under dbus-run-session (see
run-test).

Every process a test starts is ended by its process id, never by name: ctest runs two tests side
by side, and a test that ended processes by name would end the other test's too."""

import collections
import ctypes
import datetime
import math
import os
import re
import signal
import struct
import subprocess
import tempfile
import time
import unittest

import pyatspi
from gi.repository import Gio, GLib

TRIVANE = os.environ.get("TRIVANE", "trivane")


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


def plain_spaces(text):
    """The text with a narrow no-break space between a time and its AM or PM (what newer CLDR
    writes, where older writes a plain space) as a plain space, so that one expected text holds
    under both Qt versions. A narrow space anywhere else is left, and so still fails a test."""
    return re.sub(r"(?<=\d)\u202f(?=[^\W\d_])", " ", text)


class PollTimeout(AssertionError):
    """A poll that ran out of time: a test failure, at the wait that failed."""


def settle(read, until, timeout=5.0, interval=0.05):
    """Reads until the value satisfies `until` or the time runs out, and returns the last value
    read: for a wait whose running out is an answer in itself (that nothing changes, say). AT-SPI
    events are asynchronous, so a read is polled rather than slept for."""
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if until(value) or time.monotonic() > deadline:
            return value
        time.sleep(interval)


def poll(read, until, timeout=5.0, interval=0.05, what=None):
    """Reads until the value satisfies `until` and returns it; fails the test right there when
    the time runs out, showing the last value read, as QTRY_COMPARE does."""
    value = settle(read, until, timeout, interval)
    if not until(value):
        raise PollTimeout(f"waited {timeout:g} s{f' for {what}' if what else ''}; "
                          f"last read {value!r}")
    return value


def _end_with_harness():
    """Run in a child before it starts: the kernel sends it SIGTERM should the harness itself be
    killed (a ctest timeout, say), so that no X server or program outlives its test."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def start(args, **kwargs):
    """Starts a process that ends with the harness if nothing ends it before."""
    return subprocess.Popen(args, preexec_fn=_end_with_harness, **kwargs)


def end(process, timeout=10):
    """Ends one process this test started, by its pid: SIGTERM, then SIGKILL if it lingers."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def end_pids(pids, timeout=5.0):
    """Ends processes that are not our children (daemons the bus started) by their pids."""
    def running(pid):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
        except (FileNotFoundError, ProcessLookupError):
            return False

    def signal_all(number):
        for pid in pids:
            try:
                os.kill(pid, number)
            except ProcessLookupError:
                pass

    signal_all(signal.SIGTERM)
    if settle(lambda: [pid for pid in pids if running(pid)], lambda left: not left, timeout):
        signal_all(signal.SIGKILL)


class Clipboard:
    """The X clipboard holding `data` (bytes) while the with block lasts, served by an xclip of
    the test's own that ends with the block, or with the harness."""

    def __init__(self, data):
        self.data = data
        self.process = None

    def __enter__(self):
        self.process = start(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        try:
            self.process.stdin.write(self.data)
            self.process.stdin.close()
            # xclip takes the clipboard some time after it starts; a paste before that pastes
            # nothing, or what was there before.
            poll(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"],
                                        capture_output=True, timeout=10).stdout,
                 lambda held: held == self.data, what="xclip to hold the clipboard")
        except BaseException:
            end(self.process)
            raise
        return self

    def __exit__(self, *exc):
        end(self.process)


class Display:
    """An Xvfb of our own, at 1280 x 1024 and the given dots per inch for Qt."""

    width, height = 1280, 1024

    def __init__(self, dpi=None):
        read_end, write_end = os.pipe()
        self.process = start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.width}x{self.height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            with os.fdopen(read_end) as pipe:
                number = pipe.readline().strip()
            if not number:
                raise RuntimeError(f"Xvfb did not start (exit status {self.process.poll()})")
            self.name = ":" + number
            os.environ["DISPLAY"] = self.name
            if dpi:
                subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {dpi}\n",
                               text=True, check=True, timeout=30)
        except BaseException:
            self.close()
            raise

    def close(self):
        end(self.process)


class Weston:
    """A Wayland compositor of our own with no screen and no X server beside it (Weston's
    headless backend): what a program sees on a Wayland desktop, GNOME's default session among
    them, when it has no X11 to fall back to."""

    def __init__(self):
        runtime = os.environ["XDG_RUNTIME_DIR"]  # private to the test (see run-test)
        self.socket = "wayland-trivane"
        self.log = os.path.join(runtime, "weston.log")
        self.process = start(["weston", "--backend=headless-backend.so", "--no-config",
                              f"--socket={self.socket}", "--idle-time=0", f"--log={self.log}"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            path = os.path.join(runtime, self.socket)
            if not settle(lambda: os.path.exists(path), lambda ready: ready, timeout=30):
                raise RuntimeError(f"Weston did not start (exit status {self.process.poll()})")
        except BaseException:
            self.close()
            raise

    def close(self):
        # Weston starts helpers of its own (the desktop shell's panel, an on-screen keyboard);
        # they are ours too, so they are ended by pid as well rather than left to notice.
        helpers = children(self.process.pid)
        end(self.process)
        end_pids(helpers)


def children(pid):
    """The process ids of a process's children."""
    pids = []
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/children") as listed:
                pids += [int(child) for child in listed.read().split()]
    except FileNotFoundError:
        pass
    return pids


class Trivane:
    """One running program, found by its window and over AT-SPI. On an X server (DISPLAY) by
    default; given a Wayland compositor, on that alone, with Qt left to choose its platform."""

    def __init__(self, locale="en_US.UTF-8", scale=None, extra_env=None, compositor=None,
                 config=None):
        env = dict(os.environ)
        # The program remembers the dates of its last chart in its configuration folder: each
        # start opens as on a first day unless a test hands it the folder of an earlier start.
        env["XDG_CONFIG_HOME"] = config or tempfile.mkdtemp(
            prefix="config-", dir=os.environ.get("XDG_CONFIG_HOME"))
        # The window's texts stay English (LANGUAGE) unless a test asks for a language, so that
        # tests in any locale find the widgets by their English names; the dates follow LC_ALL.
        env.update(LC_ALL=locale, LANGUAGE="en", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_SCALE_FACTOR", None)
        if compositor:
            env.pop("DISPLAY", None)
            env.pop("QT_QPA_PLATFORM", None)
            env["WAYLAND_DISPLAY"] = compositor.socket
        else:
            env["QT_QPA_PLATFORM"] = "xcb"
        if scale:
            env["QT_SCALE_FACTOR"] = str(scale)
        env.update(extra_env or {})
        # What the program writes goes to files: a sanitizer's report, say, for a test to read.
        self.stdout = tempfile.TemporaryFile()
        self.stderr = tempfile.TemporaryFile()
        start_accessibility_bus()
        self.process = start([TRIVANE], env=env, stdout=self.stdout, stderr=self.stderr)
        try:
            self._found = {}
            if not compositor:
                self._wait_for_x_window()
            self._wait_for_accessibility()
        except BaseException:
            self.close()
            raise

    def _wait_for_x_window(self):
        # Never wait for ever: a program that dies at start must fail the test, not hang it.
        try:
            self.window = run("xdotool", "search", "--sync", "--onlyvisible", "--name",
                              "^Trivane$", timeout=30).split()[0]
        except subprocess.TimeoutExpired:
            raise RuntimeError(f"no window; the program exited with {self.process.poll()}: "
                               f"{self.stderr_text()}") from None
        geometry = dict(line.split("=") for line in
                        run("xdotool", "getwindowgeometry", "--shell", self.window).split())
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def _wait_for_accessibility(self):
        self.app = settle(self._find_app, lambda app: app is not None, timeout=30)
        if self.app is None:
            raise RuntimeError(f"Trivane did not appear on the accessibility bus; the program "
                               f"exited with {self.process.poll()}: {self.stderr_text()}")
        self.frame = settle(self._find_window, lambda frame: frame is not None)
        if self.frame is None:
            raise RuntimeError("no window on the accessibility bus")

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name in ("Trivane", "trivane"):
                return app
        return None

    def _find_window(self):
        # Qt 6.4 gives a plain top-level widget the role of a filler, not of a frame.
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.name == "Trivane":
                return child
        return None

    def close(self):
        end(self.process)
        self.stdout.close()
        self.stderr.close()

    def alive(self):
        return self.process.poll() is None

    def stderr_text(self):
        self.stderr.seek(0)
        return self.stderr.read().decode(errors="replace")

    def stdout_text(self):
        self.stdout.seek(0)
        return self.stdout.read().decode(errors="replace")

    def resident_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise RuntimeError("no VmRSS")

    # Input, in the window's device pixels.
    def click(self, x, y):
        self.move(x, y)
        run("xdotool", "click", "1")

    def move(self, x, y):
        # --sync waits for the pointer to move, and so for ever when it is already there.
        where = dict(item.split(":") for item in run("xdotool", "getmouselocation").split())
        if (int(where["x"]), int(where["y"])) != (self.x + x, self.y + y):
            run("xdotool", "mousemove", "--sync", "--window", self.window, str(x), str(y))

    def type(self, text):
        run("xdotool", "type", "--delay", "15", text)

    def key(self, *names):
        run("xdotool", "key", "--delay", "15", *names)

    def type_dates(self, *texts):
        """Types each text into a box in turn from the focused one, Tab between them, and presses
        Enter, as a person fills the form from the keyboard."""
        for i, text in enumerate(texts):
            if i:
                self.key("Tab")
            self.type(text)
        self.key("Return")

    def screenshot(self):
        return Image(self.window, self.width, self.height)

    # Widgets over AT-SPI. Each lookup walks the tree over D-Bus, a round trip a node, so the
    # widgets are looked up once and kept.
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


class Image:
    """A screenshot of one window, read pixel by pixel."""

    def __init__(self, window, width, height):
        self.width, self.height = width, height
        self.data = subprocess.run(["import", "-window", window, "-depth", "8", "rgb:-"],
                                   check=True, capture_output=True).stdout
        assert len(self.data) == width * height * 3, (len(self.data), width, height)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def save(self, path):
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8",
                        "rgb:-", path], input=self.data, check=True)


# The reference arithmetic of the three cycles, written apart from the program's: days counted
# from 30 December 1899, and each rate rounded to a float, as the program keeps it.
RATES = [struct.unpack("f", struct.pack("f", 2 * math.pi / period))[0] for period in (23, 28, 33)]
EPOCH = datetime.date(1899, 12, 30)


def day(text):
    """The day number of a date written month/day/year."""
    month, d, year = map(int, text.split("/"))
    return (datetime.date(year, month, d) - EPOCH).days


def us_date(value):
    """A date, or the day a day number falls on, written month/day/year as en_US writes it."""
    date = value if isinstance(value, datetime.date) else \
        EPOCH + datetime.timedelta(days=math.floor(value))
    return f"{date.month}/{date.day}/{date.year}"


def scores(a):
    """The physical, emotional and cognitive scores a days after birth."""
    return [math.floor(math.sin(rate * a) * 100) for rate in RATES]


def readout(date, a):
    """The status line for a date as the locale writes it, a days after birth."""
    p, e, c = scores(a)
    return f"{date}  Physical: {p}  Emotional: {e}  Cognitive: {c}"


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """WCAG's contrast ratio of two colours."""
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def _bus_call(connection, name, path, interface, method, args=None):
    return connection.call_sync(name, path, interface, method, args, None,
                                Gio.DBusCallFlags.NO_AUTO_START, 5000, None).unpack()


def _pids_on_bus(connection):
    """The process ids of every connection to a bus, the bus daemon's own among them."""
    bus = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")
    pids = {}
    for name in _bus_call(connection, *bus, "ListNames")[0]:
        try:
            pids[name] = _bus_call(connection, *bus, "GetConnectionUnixProcessID",
                                   GLib.Variant("(s)", (name,)))[0]
        except GLib.Error:
            pass  # gone since it was listed
    return pids


def start_accessibility_bus():
    """Has the session bus start the accessibility bus, as a desktop session does before any
    program, and waits for its address. Left to start on the program's own request, it races
    with Qt's watch of its name, and Qt then warns on stderr that the name changed owner."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                      Gio.DBusCallFlags.NONE, 30000, None)


def stop_bus_services():
    """Ends, by pid, what this test's session bus started on request: the accessibility bus
    (at-spi-bus-launcher, its own dbus-daemon and at-spi2-registryd), and anything else. They
    outlive the session bus, and all of them were started for this test, since the bus is its
    own; dbus-run-session ends the session bus itself."""
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        on_session = _pids_on_bus(session)
        pids = set(on_session.values()) - {on_session.get("org.freedesktop.DBus")}
        if "org.a11y.Bus" in on_session:
            address = _bus_call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                "GetAddress")[0]
            accessibility = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
            pids |= set(_pids_on_bus(accessibility).values())
            accessibility.close_sync(None)
    except GLib.Error as error:
        print(f"could not list the bus services to end: {error}")
        return
    end_pids(sorted(pids - {os.getpid()}))


class WindowTest(unittest.TestCase):
    """One X server and one program for the test class; LOCALE, SCALE, DPI and ENV (more of the
    program's environment) may be set."""

    LOCALE = "en_US.UTF-8"
    SCALE = None
    DPI = None
    ENV = None

    @classmethod
    def prepare(cls):
        """Sets up what the program's environment needs before it starts (a sound server, a
        font folder, ENV pointing at them); returns what undoes it, run however the class
        ends."""
        return lambda: None

    @classmethod
    def setUpClass(cls):
        cls._undo_prepare = cls.prepare()
        try:
            cls.display = Display(dpi=cls.DPI)
            try:
                cls.trivane = Trivane(locale=cls.LOCALE, scale=cls.SCALE, extra_env=cls.ENV)
            except BaseException:
                cls.display.close()
                raise
        except BaseException:
            cls._undo_prepare()
            raise
        cls.ratio = cls.trivane.width / cls.trivane.window_place().width

    @classmethod
    def tearDownClass(cls):
        try:
            cls.trivane.close()
        finally:
            try:
                cls.display.close()
            finally:
                cls._undo_prepare()

    def device(self, x, y):
        """Logical pixels of the window to device pixels."""
        return round(x * self.ratio), round(y * self.ratio)

    def click_logical(self, x, y):
        self.trivane.click(*self.device(x, y))

    def move_logical(self, x, y):
        self.trivane.move(*self.device(x, y))

    def screen_point(self, x, y):
        """A logical point of the window as the screen's device pixels, for xdotool and XTEST."""
        dx, dy = self.device(x, y)
        return self.trivane.x + dx, self.trivane.y + dy

    def select_box(self, caption):
        """Gives a box the focus with a click, from another box, so that it selects its text."""
        other = "Start Date:" if caption == "Date of Birth:" else "Date of Birth:"
        self.click_logical(*self.trivane.box_place(other).centre())
        self.click_logical(*self.trivane.box_place(caption).centre())

    def paste(self, caption, data):
        """Pastes `data` (bytes) over a box's text with Ctrl+V, as a person would; returns the
        box's text once the paste changed it, or as it stayed (a paste may change nothing)."""
        self.select_box(caption)
        with Clipboard(data):
            before = self.trivane.box_text(caption)
            self.trivane.key("ctrl+v")
            return settle(lambda: self.trivane.box_text(caption), lambda t: t != before)

    def enter_dates(self, birth, start, end, key="Return"):
        """Types into the three boxes as a person would: a click in the first, Tab between."""
        self.click_logical(*self.trivane.box_place("Date of Birth:").centre())
        self.trivane.type(birth)
        self.trivane.key("Tab")
        self.trivane.type(start)
        self.trivane.key("Tab")
        self.trivane.type(end)
        self.trivane.key(key)


def main():
    try:
        unittest.main(verbosity=2)
    finally:
        stop_bus_services()
