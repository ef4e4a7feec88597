"""Two windows of the program on one desktop, sharing the user's folders, each keeping a person
from its chart's menu with the keyboard at the same moment, round after round: the database holds
every one of them, and a forgetting in one window does not come back through the other."""

import os
import sqlite3
import subprocess
import tempfile

import pyatspi

from displays import window_geometry
from program import Trivane, WindowTest, main
from waits import poll, settle


class TwoWindows(WindowTest):

    @classmethod
    def prepare(cls):
        cls.config = tempfile.mkdtemp(prefix="two-", dir=os.environ["XDG_CONFIG_HOME"])
        cls.ENV = {"XDG_CONFIG_HOME": cls.config}
        cls.database = os.path.join(cls.config, "data", "trivane", "people.sqlite")
        return lambda: None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.other = Trivane(extra_env=cls.ENV)
        cls.addClassCleanup(cls.other.close)
        # Side by side, so that neither hides the other.
        subprocess.run(["xdotool", "windowmove", "--sync", cls.other.window, "700", "0"],
                       check=True)
        cls.other.x, cls.other.y, _, _ = window_geometry(cls.other.window)

    def people_kept(self):
        if not os.path.exists(self.database):
            return []
        with sqlite3.connect(self.database) as database:
            return [row[0] for row in
                    database.execute("SELECT name FROM people ORDER BY id").fetchall()]

    @staticmethod
    def focus(window):
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)

    @staticmethod
    def take_focus(program):
        """A click on the window's empty corner, as a person brings a window forward: the widget
        that had the focus in it keeps it."""
        TwoWindows.focus(program.window)
        program.click(program.width - 2, program.height - 2)

    @staticmethod
    def popups(program):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(program.process.pid)], capture_output=True, text=True)
        return [w for w in found.stdout.split() if w != program.window]

    def draw(self, program, birth):
        chart = program.find(pyatspi.ROLE_LIST, name="Chart")
        # A click in the birth box, which already has the focus when the window opens, and all of
        # its text selected.
        self.focus(program.window)
        program.click(*program.box_place("Date of Birth:").centre())
        poll(lambda: program.box("Date of Birth:").getState().contains(pyatspi.STATE_FOCUSED),
             bool, what="the birth box's focus")
        program.key("ctrl+a")
        program.type_dates(birth, "1/1/1998", "3/31/1998")
        poll(lambda: program.date_label(0), lambda text: text == "1/1/1998",
             what=f"the chart of window {program.window}")
        for _ in range(6):
            if settle(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED), bool,
                      timeout=0.5):
                return
            program.key("Tab")
        self.fail("Tab never reached the chart")

    def open_keep(self, program, name):
        """Keep This Person… from the focused chart's menu, the name typed but not yet given."""
        self.take_focus(program)
        program.key("shift+F10")
        poll(lambda: self.popups(program), lambda found: found != [], what="the menu")
        program.key("k")
        poll(lambda: program.find(pyatspi.ROLE_TEXT,
                                  name="The name of the person born on 3/15/1960:"),
             lambda found: found is not None, what="the name field")
        dialog = poll(lambda: self.popups(program), lambda found: len(found) == 1,
                      what="the dialog alone")[0]
        self.focus(dialog)
        # The bus may still hold the field of an earlier round's dialog under the same name: the
        # status line says afterwards which name the dialog was given.
        settle(lambda: program.find(pyatspi.ROLE_TEXT,
                                    name="The name of the person born on 3/15/1960:")
               .getState().contains(pyatspi.STATE_FOCUSED), bool, timeout=1)
        # The field proposes the chart's person, if any: the name typed takes its place.
        program.key("ctrl+a")
        program.type(name)
        return dialog

    def test_both_windows_keep_and_forget_at_the_same_moment(self):
        windows = (self.trivane, self.other)
        for program in windows:
            self.draw(program, "3/15/1960")
        expected = []
        for round_ in range(3):
            names = (f"Alice {round_}", f"Bob {round_}")
            dialogs = [self.open_keep(program, name) for program, name in zip(windows, names)]
            # Both dialogs open on what each window read before; both given at once.
            for dialog, program in zip(dialogs, windows):
                self.focus(dialog)
                program.key("Return")
            for program, name in zip(windows, names):
                program.wait_status(
                    lambda text, n=name: text == f"\u2068{n}\u2069 is kept, born on 3/15/1960.")
            expected += names
            self.assertEqual(sorted(self.people_kept()), sorted(expected))

        # Forget This Person in the first window forgets the chart's person, the first kept with
        # its birth; the second window's next Keep does not bring her back.
        self.take_focus(self.trivane)
        self.trivane.key("shift+F10")
        poll(lambda: self.popups(self.trivane), lambda found: found != [], what="the menu")
        self.trivane.key("t")
        self.trivane.wait_status(lambda text: text == "\u2068Alice 0\u2069 is forgotten.")
        dialog = self.open_keep(self.other, "Cy")
        self.focus(dialog)
        self.other.key("Return")
        self.other.wait_status(lambda text: text == "\u2068Cy\u2069 is kept, born on 3/15/1960.")
        self.assertEqual(sorted(self.people_kept()), sorted(expected[1:] + ["Cy"]))
        self.assertTrue(all(program.alive() for program in windows))


if __name__ == "__main__":
    main()
