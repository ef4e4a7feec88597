"""A kept person's name that looks like markup, read over AT-SPI in a real window: the question
before a kept name takes a new date of birth, the status line, the birth box's description and
the chart's description all hold the name as typed, in its isolate. A label that took it for
markup would name itself without the tags."""

import os
import subprocess
import tempfile

import pyatspi

from program import WindowTest, main
from waits import poll, settle

NAME = "<b>Ann</b> & <i>Lee</i>"
SHOWN = "\u2068" + NAME + "\u2069"
# Kept with another date of birth than the chart drawn at the start, so that keeping her for
# that chart asks first.
SETTINGS = ("[LastChart]\nbirth=1960-03-15\nstart=1998-01-01\nend=1998-03-31\n"
            f"[People]\n1\\name={NAME}\n1\\birth=1970-04-01\nsize=1\n")


class Names(WindowTest):

    @classmethod
    def prepare(cls):
        config = tempfile.mkdtemp(prefix="names-", dir=os.environ["XDG_CONFIG_HOME"])
        os.makedirs(os.path.join(config, "trivane"))
        with open(os.path.join(config, "trivane", "trivane.conf"), "w") as settings:
            settings.write(SETTINGS)
        cls.ENV = {"XDG_CONFIG_HOME": config}
        return lambda: None

    def popups(self):
        """The program's visible windows besides the main one."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.trivane.process.pid)], capture_output=True, text=True)
        return [w for w in found.stdout.split() if w != self.trivane.window]

    def tab_to(self, node):
        for _ in range(6):
            if settle(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), bool,
                      timeout=0.5):
                return
            self.trivane.key("Tab")
        self.fail(f"Tab never reached {node.name}")

    def test_a_name_like_markup_reads_as_typed(self):
        t = self.trivane
        subprocess.run(["xdotool", "windowfocus", "--sync", t.window], check=True)
        chart = t.find(pyatspi.ROLE_LIST, name="Chart")
        poll(lambda: t.date_label(0), lambda text: text == "1/1/1998", what="the chart")

        # Keep This Person for the chart of 3/15/1960, under the name kept for 4/1/1970.
        self.tab_to(chart)
        t.key("shift+F10", "k")
        field = poll(lambda: t.find(pyatspi.ROLE_TEXT,
                                    name="The name of the person born on 3/15/1960:"),
                     lambda found: found is not None, what="the name field")
        poll(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), bool,
             what="the name field's focus")
        t.type(NAME)
        t.key("Return")
        question = (f"{SHOWN} is kept with the date of birth 4/1/1970. "
                    "Replace it with 3/15/1960?")
        poll(lambda: t.find(pyatspi.ROLE_LABEL, name=question), lambda found: found is not None,
             what="the question, naming her as typed")
        t.key("Return")
        t.wait_status(lambda text: text == f"{SHOWN} is kept, born on 3/15/1960.")
        subprocess.run(["xdotool", "windowfocus", "--sync", t.window], check=True)
        poll(lambda: chart.description, lambda text: f"Drawn for {SHOWN}." in text,
             what="the chart's description")

        # Chosen from the birth box's list, she is named by the box as typed. (The list's rows,
        # item text that is never markup, are read in the in-process tests: the popup is not in
        # the application's tree on the bus.)
        self.tab_to(t.box("Date of Birth:"))
        t.key("ctrl+a", "alt+Down")
        poll(self.popups, lambda found: found != [], what="the list")
        t.key("Down", "Return")
        poll(lambda: t.box("Date of Birth:").description,
             lambda text: text == f"The date of birth of {SHOWN}", what="the box's description")
        self.assertTrue(t.alive())


if __name__ == "__main__":
    main()
