"""The servers a test's windows live on, each the test's own: an Xvfb, with the real input
(xdotool), the screenshots (ImageMagick) and the clipboard (xclip) that reach a window there; a
Weston for a Wayland desktop; and the session bus the test runs in (see run-test), whose services
are ended with the test."""

import os
import subprocess
import time

from gi.repository import Gio, GLib

from processes import children, end, end_pids, run, start
from waits import poll, settle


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


def visible_windows(title):
    """The ids of the visible windows of exactly that title (Qt's dialogs are windows of their
    own)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True)
    return found.stdout.split()


def wait_for_window(title, timeout=30):
    """The ids of the visible windows of that title, once there is one."""
    return poll(lambda: visible_windows(title), bool, timeout=timeout,
                what=f"the window {title!r}")


class WindowInput:
    """Real X input to one top-level window, and its screenshots, in the window's device pixels.
    Mixed into a class that sets `window` (the X window's id) and its geometry `x`, `y`, `width`
    and `height`."""

    # Qt's double-click time on a desktop that sets none, with a margin for the X server's clock.
    DOUBLE_CLICK_SECONDS = 0.5
    _last_click = (None, 0.0)

    def click(self, x, y):
        """One click: a second click on the same place within the double-click time would be a
        double click (a box then selects a word rather than its whole text), so it comes after."""
        self.move(x, y)
        place, when = self._last_click
        if place == (x, y):
            time.sleep(max(0.0, when + self.DOUBLE_CLICK_SECONDS - time.monotonic()))
        run("xdotool", "click", "1")
        self._last_click = ((x, y), time.monotonic())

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


def window_geometry(window):
    """An X window's place and size on the screen, in device pixels: x, y, width, height."""
    geometry = dict(line.split("=") for line in
                    run("xdotool", "getwindowgeometry", "--shell", window).split())
    return tuple(int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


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
