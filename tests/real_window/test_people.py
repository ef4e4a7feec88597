"""People kept by name, in a real window with Debian's Orca listening: a person kept from the
chart's menu with the keyboard, offered in the birth box's list as a name is typed (or at Down
and Alt+Down) and heard there, chosen, and forgotten again, with the settings file holding the
dates of the last chart throughout and the people carried from it into their database. Orca allows one instance a user, so the suite runs this test
alone among the tests that use Orca."""

import os
import sqlite3
import subprocess
import tempfile

import pyatspi

from program import main
from screen_reader import ScreenReaderTest
from waits import poll, settle

# Kept by an earlier version before the program starts, in the settings file: she is carried into
# the database and on the list from the first letter typed.
KEPT = "[People]\n1\\name=Bea Lind\n1\\birth=1975-06-01\nsize=1\n"


class People(ScreenReaderTest):

    @classmethod
    def prepare(cls):
        cls.config = tempfile.mkdtemp(prefix="people-", dir=os.environ["XDG_CONFIG_HOME"])
        cls.settings = os.path.join(cls.config, "trivane", "trivane.conf")
        os.makedirs(os.path.dirname(cls.settings))
        with open(cls.settings, "w") as settings:
            settings.write(KEPT)
        cls.ENV = {"XDG_CONFIG_HOME": cls.config}
        cls.database = os.path.join(cls.config, "data", "trivane", "people.sqlite")
        return lambda: None

    def settings_text(self):
        with open(self.settings) as settings:
            return settings.read()

    def people_kept(self):
        """The database's rows as another program reads them: (name, birth)."""
        with sqlite3.connect(self.database) as database:
            return database.execute("SELECT name, birth FROM people ORDER BY id").fetchall()

    def popups(self):
        """The program's visible windows besides the main one: a menu, a dialog, the list."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.trivane.process.pid)], capture_output=True, text=True)
        return [w for w in found.stdout.split() if w != self.trivane.window]

    def chart(self):
        return self.trivane.find(pyatspi.ROLE_LIST, name="Chart")

    def tab_to(self, node):
        """Tab until the widget has the focus, as a person goes round the window."""
        def focused():
            return node.getState().contains(pyatspi.STATE_FOCUSED)
        for _ in range(6):
            if settle(focused, bool, timeout=0.5):
                return
            self.trivane.key("Tab")
        self.fail(f"Tab never reached {node.name}")

    def menu_entry(self, access_key):
        """Opens the chart's menu from the keyboard and takes an entry by its access key."""
        t = self.trivane
        self.tab_to(self.chart())
        t.key("shift+F10")
        poll(self.popups, lambda found: found != [], what="the menu")
        t.key(access_key)

    def hear(self, phrase):
        self.log.wait_for(phrase, timeout=20)

    def choose_first(self, name, birth):
        """Down to the first person the open list offers, heard, and Enter: the box then holds
        the date of birth and names whose it is."""
        t = self.trivane
        poll(self.popups, lambda found: found != [], what="the list")
        t.key("Down")
        # The row sets the name in an isolate, whose marks Orca may pass on or leave out.
        heard = self.log.wait_for(f"born {birth}", timeout=20)
        unmarked = [phrase.replace("\u2068", "").replace("\u2069", "") for phrase in heard]
        self.assertTrue(any(f"{name}, born {birth}" in phrase for phrase in unmarked), heard)
        t.key("Return")
        poll(lambda: t.box_text("Date of Birth:"), lambda text: text == birth)
        poll(lambda: t.box("Date of Birth:").description,
             lambda text: text == f"The date of birth of \u2068{name}\u2069",
             what="the box's description")
        poll(self.popups, lambda found: found == [], what="the list to close")

    def test_a_person_kept_offered_heard_chosen_and_forgotten(self):
        t = self.trivane
        subprocess.run(["xdotool", "windowfocus", "--sync", t.window], check=True)
        self.log.wait_for("Date of Birth")
        t.type_dates("3/15/1960", "1/1/1998", "3/31/1998")
        poll(lambda: t.date_label(0), lambda text: text == "1/1/1998")

        # Keep This Person: Tab to the chart, its menu, K, a name and Enter.
        self.menu_entry("k")
        # Orca 43 speaks the name field's label as the dialog opens; Orca 48 speaks the dialog's
        # title. Either hears the field by its label, its accessible name.
        self.hear("Keep This Person")
        label = "The name of the person born on 3/15/1960:"
        field = poll(lambda: t.find(pyatspi.ROLE_TEXT, name=label), lambda found: found is not None,
                     what="the name field, named by its label")
        poll(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), bool,
             what="the name field's focus")
        t.type("Ann Lee")
        t.key("Return")
        t.wait_status(lambda text: text == "\u2068Ann Lee\u2069 is kept, born on 3/15/1960.")
        # The window manager's part, which Xvfb has none of: the window takes the focus back from
        # the closed dialog.
        subprocess.run(["xdotool", "windowfocus", "--sync", t.window], check=True)
        poll(lambda: self.chart().description,
             lambda text: "Drawn for \u2068Ann Lee\u2069." in text, what="the chart's description")
        self.assertEqual(self.people_kept(), [("Bea Lind", "1975-06-01"),
                                              ("Ann Lee", "1960-03-15")])
        kept = self.settings_text()
        self.assertNotIn("[People]", kept)
        self.assertIn("[LastChart]", kept)

        # Typing part of a name, in any case, offers her; Down reaches her in the list, and Orca
        # speaks her there; Enter puts her date of birth in the box.
        self.tab_to(t.box("Date of Birth:"))
        self.log.wait_until_caught_up()
        t.type("LEE")
        self.choose_first("Ann Lee", "3/15/1960")

        # Alt+Down offers everyone kept; the box names the one chosen, and no longer once its
        # text changes.
        t.key("ctrl+a", "alt+Down")
        self.choose_first("Bea Lind", "6/1/1975")
        t.key("BackSpace")
        poll(lambda: t.box("Date of Birth:").description, lambda text: text == "",
             what="the box's description to go")

        # Forget This Person, for the chart of 3/15/1960 that still stands: Ann goes, Bea and
        # the last chart's dates stay.
        t.key("ctrl+a")
        t.type("3/15/1960")
        t.key("Return")
        self.menu_entry("t")
        t.wait_status(lambda text: text == "\u2068Ann Lee\u2069 is forgotten.")
        self.assertEqual(self.people_kept(), [("Bea Lind", "1975-06-01")])
        self.assertIn("birth=1960-03-15", self.settings_text())
        poll(lambda: self.chart().description, lambda text: "Drawn for" not in text,
             what="the chart's description")
        self.assertTrue(t.alive())


if __name__ == "__main__":
    main()
