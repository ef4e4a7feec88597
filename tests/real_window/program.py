"""Trivane itself, started for a test in a real window: on the test's X server (displays.py)
with real input, and read over the accessibility bus (accessibility.py); and WindowTest, the
test case that gives each test class an X server and a program of its own. Run each test file
under dbus-run-session (see run-test), through `main` below."""

import os
import subprocess
import tempfile
import unittest

from accessibility import AccessibleWindow, find_application, find_child, start_accessibility_bus
from displays import Clipboard, Display, WindowInput, stop_bus_services, window_geometry
from processes import end, run, start
from waits import settle

TRIVANE = os.environ.get("TRIVANE", "trivane")


class Trivane(WindowInput, AccessibleWindow):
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
        # The people kept are data, in the data folder: it goes with the configuration folder,
        # so that a test that hands over the one hands over the other.
        if "XDG_DATA_HOME" not in (extra_env or {}):
            env["XDG_DATA_HOME"] = os.path.join(env["XDG_CONFIG_HOME"], "data")
        # What the program writes goes to files: a sanitizer's report, say, for a test to read.
        self.stdout = tempfile.TemporaryFile()
        self.stderr = tempfile.TemporaryFile()
        start_accessibility_bus()
        self.process = start([TRIVANE], env=env, stdout=self.stdout, stderr=self.stderr)
        try:
            if not compositor:
                self._wait_for_x_window()
            self._wait_for_accessibility()
        except BaseException:
            self.close()
            raise

    def _wait_for_x_window(self):
        # Never wait for ever: a program that dies at start must fail the test, not hang it.
        try:
            # This process's own window: another program's may stand on the same display.
            self.window = run("xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid",
                              str(self.process.pid), "--name", "^Trivane$",
                              timeout=30).split()[0]
        except subprocess.TimeoutExpired:
            raise RuntimeError(f"no window; the program exited with {self.process.poll()}: "
                               f"{self.stderr_text()}") from None
        self.x, self.y, self.width, self.height = window_geometry(self.window)

    def _wait_for_accessibility(self):
        app = settle(lambda: find_application(("Trivane", "trivane"), self.process.pid),
                     lambda found: found is not None, timeout=30)
        if app is None:
            raise RuntimeError(f"Trivane did not appear on the accessibility bus; the program "
                               f"exited with {self.process.poll()}: {self.stderr_text()}")
        # Qt 6.4 gives a plain top-level widget the role of a filler, not of a frame.
        frame = settle(lambda: find_child(app, "Trivane"), lambda found: found is not None)
        if frame is None:
            raise RuntimeError("no window on the accessibility bus")
        self.attach(app, frame)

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

    def type_dates(self, *texts):
        """Types each text into a box in turn from the focused one, Tab between them, and presses
        Enter, as a person fills the form from the keyboard."""
        for i, text in enumerate(texts):
            if i:
                self.key("Tab")
            self.type(text)
        self.key("Return")


class WindowTest(unittest.TestCase):
    """One X server and one program for the test class; LOCALE, SCALE, DPI and ENV (more of the
    program's environment) may be set. What the class starts is ended by class cleanups, in the
    reverse order, however the class ends."""

    LOCALE = "en_US.UTF-8"
    SCALE = None
    DPI = None
    ENV = None

    @classmethod
    def prepare(cls):
        """Sets up what the program's environment needs before the X server starts (a sound
        server, a font folder, ENV pointing at them); returns what undoes it."""
        return lambda: None

    @classmethod
    def start_before_program(cls):
        """Starts what a desktop runs on the X server before the program (a screen reader, say),
        with a class cleanup that ends it."""

    @classmethod
    def setUpClass(cls):
        cls.addClassCleanup(cls.prepare())
        cls.display = Display(dpi=cls.DPI)
        cls.addClassCleanup(cls.display.close)
        cls.start_before_program()
        cls.trivane = Trivane(locale=cls.LOCALE, scale=cls.SCALE, extra_env=cls.ENV)
        cls.addClassCleanup(cls.trivane.close)
        cls.ratio = cls.trivane.width / cls.trivane.window_place().width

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
    """Runs the test file's tests, then ends what its session bus started for them."""
    try:
        unittest.main(verbosity=2)
    finally:
        stop_bus_services()
