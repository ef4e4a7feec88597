"""The chart heard through a real screen reader: Debian's Orca drives the window, and what it would
have spoken is read back from its own log (orca_to_log.py). Orca allows one instance a user, so
the suite runs this test alone among the tests that use Orca."""

import subprocess

from dates import day
from days_that_matter import row_events, row_name
from program import main
from screen_reader import ScreenReaderTest
from waits import poll


class ScreenReader(ScreenReaderTest):

    def test_orca_names_the_chart_and_speaks_each_row_the_keys_reach(self):
        t = self.trivane
        subprocess.run(["xdotool", "windowfocus", "--sync", t.window], check=True)
        self.log.wait_for("Date of Birth")
        t.type_dates("3/15/1960", "1/1/1998", "3/31/1998")
        poll(lambda: t.date_label(0), lambda text: text == "1/1/1998")

        # Tab from Calculate, the last control, reaches the chart.
        t.key("Tab", "Tab")
        self.log.wait_for("Chart")

        readouts = []
        for key in ("Down", "Page_Down", "End", "Home"):
            before = t.status()
            t.key(key)
            status = t.wait_status(lambda text, before=before: text != before)
            self.assertNotEqual(status, before, key)
            spoken = " ".join(status.split())
            readouts.append(spoken)
            self.log.wait_for(spoken)

        # N goes on to the next row where a cycle peaks, bottoms out or crosses zero, and Orca
        # speaks what happens there after the readout.
        events = row_events(day("3/15/1960"), day("1/1/1998"), day("3/31/1998"),
                            t.chart_place().height)
        first = min(row for row in events if row > 0)
        before = t.status()
        t.key("n")
        status = t.wait_status(lambda text: text != before)
        spoken = " ".join(row_name(status, events[first]).split())
        self.log.wait_for(spoken)

        # Enter on the chart draws it again, here for another span, and the chart's description
        # changes with it while it has the focus; Orca goes on speaking the rows.
        t.key("shift+Tab", "shift+Tab")
        t.type("2/28/1998")
        t.key("Tab", "Tab", "Return")
        # The last label stands 11/12 of the way through the 58 days: 23 February.
        poll(lambda: t.date_label(11), lambda text: text == "2/23/1998")
        before = t.status()
        t.key("End")
        status = t.wait_status(lambda text: text != before)
        self.assertTrue(status.startswith("2/28/1998  Physical:"), status)
        spoken = " ".join(status.split())
        self.log.wait_for(spoken)

        # Each row the keys reached was spoken once, not again with every later event.
        everything = [" ".join(phrase.split()) for phrase in self.log.phrases()]
        for readout in readouts:
            self.assertEqual(sum(readout in phrase for phrase in everything), 1, readout)

    def test_orca_speaks_a_marked_box_with_its_reason(self):
        """The box that Calculate marks takes the focus, and Orca speaks it with its reason; the
        same reason standing in the status line is not spoken over it."""
        t = self.trivane
        subprocess.run(["xdotool", "windowfocus", "--sync", t.window], check=True)
        # A two-digit year read in this century puts the birth after the start.
        for caption, text in (("Date of Birth:", "3/15/29"), ("Start Date:", "1/1/2026"),
                              ("End Date:", "12/31/2026")):
            t.click(*t.box_place(caption).centre())
            t.key("ctrl+a")
            t.type(text)
            # Orca takes its time over each key; the next click waits until the box holds all.
            poll(lambda: t.box_text(caption), lambda typed: typed == text, what=caption)
        self.log.wait_until_caught_up()
        t.key("Return")
        reason = "This is before the date of birth, 3/15/2029."
        heard = self.log.wait_for(reason, timeout=30)
        box = [i for i, phrase in enumerate(heard) if "Start Date" in phrase]
        said = [i for i, phrase in enumerate(heard) if reason in phrase]
        self.assertTrue(box and said and box[0] <= said[0], heard)
        self.assertEqual(t.wait_status(lambda text: text == reason), reason)
        # Two seconds more in which the reason may not be said again.
        heard += self.log.listen(2)
        self.assertEqual(sum(reason in phrase for phrase in heard), 1, heard)


if __name__ == "__main__":
    main()
