"""A long session in a real window: many Calculate actions with changing dates and ten times as
many pointer moves, sent as real X input through XTEST, with undo and redo in the end box every
fifty actions. The resident memory after it stays within 1 MiB of what it was after the first
hundred actions, and the program then closes cleanly; in the sanitizer build, LeakSanitizer
checks it at that exit.

SOAK_CALCULATES sets the number of actions (10,000, with 100,000 moves, unless the sanitizer
build's test preset asks for fewer); SOAK_TRACE=1 prints the resident memory as it goes:
    SOAK_TRACE=1 tests/real_window/run-test build/dev/app/trivane tests/real_window/test_soak.py
"""

import datetime
import os

from Xlib import X, XK
from Xlib import display as xdisplay
from Xlib.ext import xtest
from Xlib.protocol import event

from dates import us_date
from days_that_matter import label_day
from program import WindowTest, main
from waits import poll

CALCULATES = int(os.environ.get("SOAK_CALCULATES", "10000"))
MOVES_PER_CALCULATE = 10
WARM_UP = 100
SYNC_EVERY = 50
START = datetime.date(1998, 1, 1)
SANITIZED = "ASAN_OPTIONS" in os.environ


class LongSession(WindowTest):

    def setUp(self):
        self.x = xdisplay.Display(os.environ["DISPLAY"])
        names = {c: c for c in "0123456789"}
        names["/"] = "slash"
        self.codes = {c: self.x.keysym_to_keycode(XK.string_to_keysym(n)) for c, n in names.items()}
        for name in ("Control_L", "Shift_L", "a", "z", "Return"):
            self.codes[name] = self.x.keysym_to_keycode(XK.string_to_keysym(name))

    def tearDown(self):
        self.x.close()

    def tap(self, *names):
        for name in names:
            xtest.fake_input(self.x, X.KeyPress, self.codes[name])
        for name in reversed(names):
            xtest.fake_input(self.x, X.KeyRelease, self.codes[name])

    def calculate(self, end):
        self.tap("Control_L", "a")
        for c in us_date(end):
            self.tap(c)
        self.tap("Return")

    def settle(self, end):
        """Waits until the program has drawn the chart that ends on `end`."""
        self.x.sync()
        expected = us_date(START + datetime.timedelta(
            days=label_day(0, (end - START).days, 11, self.rows)))
        label = poll(lambda: self.trivane.date_label(11), lambda t: t == expected, timeout=60)
        self.assertEqual(label, expected)

    def undo_and_redo(self, end, before):
        """Ctrl+Z brings back the end box's date before the last Calculate; Ctrl+Shift+Z the
        last one again."""
        for keys, expected in ((("Control_L", "z"), before),
                               (("Control_L", "Shift_L", "z"), end)):
            self.tap(*keys)
            self.x.sync()
            text = poll(lambda: self.trivane.box_text("End Date:"),
                        lambda t: t == us_date(expected), timeout=60)
            self.assertEqual(text, us_date(expected))

    def test_memory_stays_flat_and_the_program_exits_cleanly(self):
        self.enter_dates("3/15/1960", us_date(START), "1/2/1998")
        poll(lambda: self.trivane.date_label(0), lambda t: t == us_date(START))
        # The focus stays in the end box, where each action selects all and types a new date.
        chart = self.trivane.chart_place()
        self.rows = chart.height
        chart_left, chart_top = self.screen_point(*chart.at(0.2, 0))
        rows = round((chart.height - 1) * self.ratio)

        after_warm_up = None
        before = datetime.date(1998, 1, 2)
        for i in range(CALCULATES):
            end = START + datetime.timedelta(days=1 + i % 700)
            self.calculate(end)
            for k in range(MOVES_PER_CALCULATE):
                y = chart_top + (i * MOVES_PER_CALCULATE + k) * 37 % rows
                xtest.fake_input(self.x, X.MotionNotify, x=chart_left + k * 7, y=y)
            if (i + 1) % SYNC_EVERY == 0 or i + 1 == CALCULATES:
                self.settle(end)
                self.undo_and_redo(end, before)
                if os.environ.get("SOAK_TRACE"):
                    print(i + 1, self.trivane.resident_kib(), flush=True)
                if i + 1 == WARM_UP:
                    after_warm_up = self.trivane.resident_kib()
            before = end
        at_end = self.trivane.resident_kib()
        print(f"\n{CALCULATES} actions, {CALCULATES * MOVES_PER_CALCULATE} moves: resident "
              f"{after_warm_up} KiB after {WARM_UP}, {at_end} KiB at the end")
        self.assertTrue(self.trivane.status().endswith(tuple("0123456789")))
        if not SANITIZED:  # the sanitizer's own bookkeeping grows; its leak check stands instead
            self.assertLessEqual(at_end - after_warm_up, 1024)

        # Close the window as a window manager does, and let the program end on its own.
        window = self.x.create_resource_object("window", int(self.trivane.window))
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        window.send_event(event.ClientMessage(window=window, client_type=protocols,
                                              data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        self.x.flush()
        code = self.trivane.process.wait(timeout=120)
        report = self.trivane.stderr_text()
        self.assertNotIn("LeakSanitizer", report, report)
        self.assertNotIn("ERROR: AddressSanitizer", report, report)
        self.assertEqual(code, 0, report)


if __name__ == "__main__":
    main()
