"""Nothing on standard error in a normal start and use, with the accessibility bus on and with it
off: a user who starts the program from a terminal sees no noise."""

import os
import subprocess
import tempfile
import unittest

import pyatspi

from displays import Display
from processes import end, run, start
from program import TRIVANE, WindowTest, main
from waits import poll


def walk(node, depth=0):
    """Every accessible below node, as a screen reader's review of the window reads them: each
    node's name, role, state, place and children."""
    if node is None or depth > 6:
        return 0
    seen = 1
    node.name, node.getRoleName(), node.getState()
    try:
        node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        pass
    for i in range(node.childCount):
        seen += walk(node.getChildAtIndex(i), depth + 1)
    return seen


class QuietWithAccessibility(WindowTest):
    """The bus on, the tree read whole, a chart drawn and read row by row from the keyboard."""

    def test_nothing_on_standard_error(self):
        self.assertGreater(walk(self.trivane.app), 20)
        self.enter_dates("3/15/1960", "1/1/2027", "3/31/2027")
        self.assertEqual(poll(lambda: self.trivane.date_label(0), lambda t: t == "1/1/2027"),
                         "1/1/2027")
        # Tab from the button to the chart, then through its rows and back.
        self.click_logical(*self.trivane.button_place().centre())
        self.trivane.key("Tab", "Down", "Down", "Next", "End", "Home", "Up")
        chart = pyatspi.findDescendant(self.trivane.app, lambda node: node.name == "Chart")
        poll(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED), lambda focused: focused)
        self.assertGreater(walk(self.trivane.app), 100)
        self.trivane.key("Tab", "shift+Tab", "Escape")
        self.assertTrue(self.trivane.alive())
        self.assertEqual(self.trivane.stderr_text(), "")
        self.assertEqual(self.trivane.stdout_text(), "")


class QuietWithoutAccessibility(unittest.TestCase):
    """The program on an X server with no accessibility asked for."""

    @classmethod
    def setUpClass(cls):
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def test_nothing_on_standard_error(self):
        env = dict(os.environ, LC_ALL="en_US.UTF-8", LANGUAGE="en", QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=tempfile.mkdtemp(dir=os.environ.get("XDG_CONFIG_HOME")))
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        with tempfile.TemporaryFile() as output:
            process = start([TRIVANE, "--birth", "3/15/1960", "--start", "1/1/2027", "--end",
                             "3/31/2027"], env=env, stdout=output, stderr=subprocess.STDOUT)
            try:
                window = run("xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Trivane$", timeout=30).split()[0]
                run("xdotool", "mousemove", "--sync", "--window", window, "300", "100")
                run("xdotool", "key", "--window", window, "Tab", "Down", "End")
                self.assertIsNone(process.poll())
            finally:
                end(process)
            output.seek(0)
            self.assertEqual(output.read().decode(errors="replace"), "")


if __name__ == "__main__":
    main()
