"""Coming back to the program, in a real window: the dates of the last chart drawn fill the boxes
and draw the chart at the next start, even after a crash; the chart's menu opens once from the
right button, the Menu key and Shift+F10, and Forget These Dates leaves no trace in the
configuration folder. Today's mark stands at today's row and T reads it."""

import datetime
import os
import signal
import tempfile
import unittest

import pyatspi

from dates import us_date
from displays import Display
from processes import run
from program import Trivane, main
from waits import poll, settle

TODAY_COLOUR = (0xB3, 0x5C, 0x00)


class Window:
    """One program on the test's display, with the helpers these tests share."""

    def __init__(self, scale=None, config=None):
        self.t = Trivane(scale=scale, config=config)
        self.ratio = self.t.width / self.t.window_place().width
        # The window manager's part: give the window the focus. Everything after is keys.
        run("xdotool", "windowfocus", "--sync", self.t.window)

    def close(self):
        self.t.close()

    def device(self, x, y):
        return round(x * self.ratio), round(y * self.ratio)

    def enter_dates(self, birth, start, end):
        t = self.t
        poll(lambda: t.box("Date of Birth:").getState().contains(pyatspi.STATE_FOCUSED), bool)
        for text, key in ((birth, "Tab"), (start, "Tab"), (end, "Return")):
            run("xdotool", "key", "ctrl+a")
            t.type(text)
            t.key(key)

    def chart(self):
        return self.t.find(pyatspi.ROLE_LIST, name="Chart")

    def focus_chart(self):
        """Shift+Tab back to the chart, which stands first in the focus order."""
        for _ in range(5):
            if settle(lambda: self.chart().getState().contains(pyatspi.STATE_FOCUSED), bool,
                      timeout=0.5):
                return True
            self.t.key("shift+Tab")
        return False

    def menus(self):
        """The program's visible windows other than the main one: its popup menus."""
        try:
            found = run("xdotool", "search", "--onlyvisible", "--pid", str(self.t.process.pid))
        except Exception:
            return []
        return [w for w in found.split() if w != self.t.window]

    def chart_pixels(self):
        """The drawing's rows of pixels in the window's screenshot, in device pixels."""
        shot = self.t.screenshot()
        place = self.t.chart_place()
        left, top = self.device(place.x, place.y)
        right, bottom = self.device(place.right(), place.bottom())
        return [[shot.pixel(x, y) for x in range(left, right)] for y in range(top, bottom)]


class ComingBack(unittest.TestCase):
    SCALE = None

    @classmethod
    def setUpClass(cls):
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def setUp(self):
        self.config = tempfile.mkdtemp(prefix="remembered-", dir=os.environ["XDG_CONFIG_HOME"])
        self.settings = os.path.join(self.config, "trivane", "trivane.conf")

    def start(self):
        window = Window(scale=self.SCALE, config=self.config)
        self.addCleanup(window.close)
        return window

    def traces(self):
        return [os.path.join(root, name) for root, folders, files in os.walk(self.config)
                for name in folders + files]

    def one_menu_opens(self, w, *keys, click=None):
        self.assertEqual(w.menus(), [])
        if click:
            run("xdotool", "mousemove", "--window", w.t.window, *map(str, click), "click", "3")
        else:
            w.t.key(*keys)
        menus = poll(w.menus, lambda found: found != [])
        self.assertEqual(len(menus), 1, f"{keys or 'right button'} opened {menus}")
        # One Escape closes it: no second menu stood behind the first.
        w.t.key("Escape")
        self.assertEqual(poll(w.menus, lambda found: found == []), [])
        self.assertTrue(w.chart().getState().contains(pyatspi.STATE_FOCUSED))

    def test_dates_come_back_after_a_crash_and_forget_leaves_no_trace(self):
        first = self.start()
        first.enter_dates("3/15/1960", "1/1/1998", "3/31/1998")
        poll(lambda: first.t.date_label(0), lambda text: text == "1/1/1998")
        with open(self.settings) as settings:
            written = settings.read()
        for line in ("birth=1960-03-15", "start=1998-01-01", "end=1998-03-31"):
            self.assertIn(line, written)
        # A crash: nothing is written at the end, and nothing needs to be.
        os.kill(first.t.process.pid, signal.SIGKILL)
        first.t.process.wait()

        w = self.start()
        t = w.t
        self.assertEqual([t.box_text(c) for c in ("Date of Birth:", "Start Date:", "End Date:")],
                         ["3/15/1960", "1/1/1998", "3/31/1998"])
        self.assertEqual(t.date_label(0), "1/1/1998")
        rows = w.chart_pixels()
        red = sum(1 for row in rows for p in row if p == (255, 0, 0))
        self.assertGreater(red, len(rows) // 2, "no chart drawn at the start")

        self.assertTrue(w.focus_chart())
        self.one_menu_opens(w, "shift+F10")
        self.one_menu_opens(w, "Menu")
        place = t.chart_place()
        self.one_menu_opens(w, click=w.device(*place.centre()))

        # Forget These Dates, from the keyboard: the menu, then its access key.
        t.key("Menu")
        poll(w.menus, lambda found: found != [])
        t.key("f")
        poll(lambda: t.box_text("Date of Birth:"), lambda text: text == "mm/dd/yy")
        self.assertEqual([t.box_text(c) for c in ("Date of Birth:", "Start Date:", "End Date:")],
                         ["mm/dd/yy"] * 3)
        self.assertEqual(t.date_label(0), "")
        self.assertEqual(self.traces(), [])

        w.close()
        last = self.start()
        self.assertEqual(last.t.box_text("Date of Birth:"), "mm/dd/yy")
        self.assertEqual(last.t.date_label(0), "")
        self.assertEqual(self.traces(), [])


class ComingBackAtScale2(ComingBack):
    SCALE = 2


class Today(unittest.TestCase):
    """On the machine's own clock: a span around today."""

    SCALE = None

    @classmethod
    def setUpClass(cls):
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def test_today_is_marked_and_t_reads_it(self):
        w = Window(scale=self.SCALE)
        self.addCleanup(w.close)
        today = datetime.date.today()
        w.enter_dates("3/15/1960", us_date(today - datetime.timedelta(days=10)),
                      us_date(today + datetime.timedelta(days=20)))
        poll(lambda: w.t.date_label(0), lambda text: text != "")
        description = poll(lambda: w.chart().description, lambda text: "today" in text)
        if datetime.date.today() != today:
            self.skipTest("midnight passed during the test")
        self.assertIn(f"A dashed line marks today, {us_date(today)}; T reads its row.",
                      description)

        rows = w.chart_pixels()
        marked = [y for y, row in enumerate(rows)
                  if sum(1 for p in row if p == TODAY_COLOUR) > len(row) // 2]
        self.assertTrue(marked, "no row marked")
        # Ten of the thirty days down: a third of the way, within a row of device pixels.
        self.assertLessEqual(max(marked) - min(marked), round(self.ratio(w)) - 1)
        self.assertAlmostEqual(marked[0] / len(rows), 10 / 30, delta=0.02)

        self.assertTrue(w.focus_chart())
        w.t.key("t")
        status = w.t.wait_status(lambda text: text.startswith(us_date(today) + " "))
        self.assertTrue(status.startswith(us_date(today) + " "), status)

    @staticmethod
    def ratio(w):
        return max(1, w.ratio)


class TodayAtScale2(Today):
    SCALE = 2


if __name__ == "__main__":
    main()
