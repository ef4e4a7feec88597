"""Drives Trivane in a real window, as a person would: its own Xvfb, real X input through
xdotool, screenshots through ImageMagick, and the widgets' texts read over the accessibility bus,
as a screen reader reads them. Run each test file under dbus-run-session (see run-test)."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

import pyatspi

TRIVANE = os.environ.get("TRIVANE", "trivane")


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


def poll(read, until, timeout=5.0, interval=0.05):
    """Reads until the value satisfies `until`; returns the last value read. AT-SPI events are
    asynchronous, so a read is polled rather than slept for."""
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if until(value) or time.monotonic() > deadline:
            return value
        time.sleep(interval)


class Display:
    """An Xvfb of our own, at 1280 x 1024 and the given dots per inch for Qt."""

    def __init__(self, dpi=None):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.name = ":" + pipe.readline().strip()
        os.environ["DISPLAY"] = self.name
        if dpi:
            subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {dpi}\n", text=True,
                           check=True)

    def close(self):
        self.process.terminate()
        self.process.wait()


class Trivane:
    """One running program, found by its window and over AT-SPI."""

    def __init__(self, locale="en_US.UTF-8", scale=None, extra_env=None):
        env = dict(os.environ)
        env.update(LC_ALL=locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        env.pop("QT_SCALE_FACTOR", None)
        if scale:
            env["QT_SCALE_FACTOR"] = str(scale)
        env.update(extra_env or {})
        # What the program writes goes to a file: a sanitizer's report, say, for a test to read.
        self.stderr = tempfile.TemporaryFile()
        self.process = subprocess.Popen([TRIVANE], env=env, stdout=subprocess.DEVNULL,
                                        stderr=self.stderr)
        # Never wait for ever: a program that dies at start must fail the test, not hang it.
        try:
            self.window = run("xdotool", "search", "--sync", "--onlyvisible", "--name",
                              "^Trivane$", timeout=30).split()[0]
        except subprocess.TimeoutExpired:
            self.close()
            raise RuntimeError(f"no window; the program exited with {self.process.returncode}")
        geometry = dict(line.split("=") for line in
                        run("xdotool", "getwindowgeometry", "--shell", self.window).split())
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        self._found = {}
        self.app = poll(self._find_app, lambda app: app is not None, timeout=15)
        if self.app is None:
            raise RuntimeError("Trivane did not appear on the accessibility bus")

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name in ("Trivane", "trivane"):
                return app
        return None

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)

    def alive(self):
        return self.process.poll() is None

    def stderr_text(self):
        self.stderr.seek(0)
        return self.stderr.read().decode(errors="replace")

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

    def screenshot(self):
        return Image(self.window, self.width, self.height)

    # Widgets over AT-SPI. Each lookup walks the tree over D-Bus, a round trip a node, so the
    # widgets are looked up once and kept.
    def find(self, role, name=None, description=None):
        key = (role, name, description)
        if key not in self._found:
            def matches(node):
                return (node.getRole() == role and (name is None or node.name == name)
                        and (description is None or node.description == description))
            self._found[key] = pyatspi.findDescendant(self.app, matches)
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
        return self.find(pyatspi.ROLE_LABEL, description="Status line").name

    def date_label(self, i):
        return self.find(pyatspi.ROLE_LABEL, description=f"Chart date {i + 1} of 12").name

    def wait_status(self, until, timeout=5.0):
        return poll(self.status, until, timeout)

    def extents(self, node):
        """A widget's place in logical pixels, relative to the window."""
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height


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


def stop_accessibility_bus():
    """at-spi-bus-launcher outlives the session bus: end it by its pid."""
    try:
        out = run("gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                  "--object-path", "/org/freedesktop/DBus", "--method",
                  "org.freedesktop.DBus.GetConnectionUnixProcessID", "org.a11y.Bus")
        os.kill(int(re.search(r"(\d+)", out).group(1)), signal.SIGTERM)
    except (subprocess.CalledProcessError, AttributeError, ProcessLookupError):
        pass


class WindowTest(unittest.TestCase):
    """One X server and one program for the test class; LOCALE, SCALE and DPI may be set."""

    LOCALE = "en_US.UTF-8"
    SCALE = None
    DPI = None

    @classmethod
    def setUpClass(cls):
        cls.display = Display(dpi=cls.DPI)
        try:
            cls.trivane = Trivane(locale=cls.LOCALE, scale=cls.SCALE)
        except Exception:
            subprocess.run(["pkill", "-f", TRIVANE])
            cls.display.close()
            raise
        cls.ratio = cls.trivane.width / 481

    @classmethod
    def tearDownClass(cls):
        cls.trivane.close()
        cls.display.close()

    def device(self, x, y):
        """Logical pixels of the window to device pixels."""
        return round(x * self.ratio), round(y * self.ratio)

    def click_logical(self, x, y):
        self.trivane.click(*self.device(x, y))

    def move_logical(self, x, y):
        self.trivane.move(*self.device(x, y))

    def enter_dates(self, birth, start, end, key="Return"):
        """Types into the three boxes as a person would: a click in the first, Tab between."""
        self.click_logical(60, 42)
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
        stop_accessibility_bus()
