"""The days that matter and the chart as sound, in a real window: N and Shift+N move the readout
to the rows where a cycle peaks, bottoms out or crosses zero, the row's name over AT-SPI says
which, and the chart's description sums them up; Space plays the chart through a PulseAudio of
the test's own with a null sink, whose monitor parec records, and a second Space silences it.
With no sound server the program says so in the description and goes on; the sound machinery
loads in the background once the window shows, with no Space."""

import subprocess

import pyatspi

from dates import day
from days_that_matter import row_events, row_name
from program import WindowTest, main
from sound_server import PulseAudio
from waits import poll, settle

BIRTH, START, END = day("3/15/1960"), day("1/1/1998"), day("3/31/1998")
# Loudness, as the root mean square of the loudest 50 ms: what silence stays below and what the
# chart's sound rises above.
QUIET, LOUD = 30, 500


class ChartTest(WindowTest):

    def chart(self):
        return self.trivane.find(pyatspi.ROLE_LIST, name="Chart")

    def draw_and_focus_the_chart(self):
        t = self.trivane
        subprocess.run(["xdotool", "windowfocus", "--sync", t.window], check=True)
        # A click and Ctrl+A in each box: a click in a box that has the focus already puts the
        # caret in its text rather than selecting it.
        for caption, text in (("Date of Birth:", "3/15/1960"), ("Start Date:", "1/1/1998"),
                              ("End Date:", "3/31/1998")):
            self.click_logical(*t.box_place(caption).centre())
            t.key("ctrl+a")
            t.type(text)
        t.key("Return")
        self.assertEqual(poll(lambda: t.date_label(0), lambda text: text == "1/1/1998"),
                         "1/1/1998")
        t.key("Tab", "Tab")  # Calculate, then the chart
        chart = self.chart()
        poll(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED), bool)
        before = t.status()
        t.key("End", "Home")
        t.wait_status(lambda text: text != before and text.startswith("1/1/1998  "))
        return chart


class DaysThatMatter(ChartTest):

    def test_n_and_shift_n_reach_the_rows_where_something_happens(self):
        t = self.trivane
        chart = self.draw_and_focus_the_chart()
        rows = t.chart_place().height
        events = row_events(BIRTH, START, END, rows)
        # The readout starts on row 0, and N goes on from there.
        marked = sorted(row for row in events if row > 0)
        self.assertGreater(len(marked), 20)

        # Forward from the top through the first rows that matter, then back again.
        path = [(key, row) for key, row in
                [("n", marked[0]), ("n", marked[1]), ("n", marked[2]), ("shift+n", marked[1])]]
        for key, row in path:
            before = t.status()
            t.key(key)
            status = t.wait_status(lambda text, before=before: text != before)
            item = chart.getChildAtIndex(row)
            self.assertIsNotNone(item, (row, chart.childCount, status))
            name = item.name
            self.assertEqual(name, row_name(status, events[row]), (key, row))
            # The status line keeps its own text: the readout alone.
            self.assertNotIn("—", status)

        # From the last row back to the one before it that matters, on to the last that
        # does, and past that N goes nowhere.
        t.key("End")
        t.wait_status(lambda text: text.startswith("3/31/1998"))
        before_end = max(row for row in marked if row < rows - 1)
        t.key("shift+n")
        status = t.wait_status(lambda text: not text.startswith("3/31/1998"))
        self.assertEqual(chart.getChildAtIndex(before_end).name,
                         row_name(status, events[before_end]))
        t.key("n")
        if marked[-1] != before_end:
            status = t.wait_status(lambda text, before=status: text != before)
        self.assertEqual(chart.getChildAtIndex(marked[-1]).name,
                         row_name(status, events[marked[-1]]))
        t.key("n", "n")
        self.assertEqual(t.status_stays(status, 0.3), status)

        # A row where nothing happens is named by its readout alone.
        quiet = next(row for row in range(rows) if row not in events)
        self.assertNotIn("—", chart.getChildAtIndex(quiet).name)

    def test_the_description_sums_up_each_cycle(self):
        chart = self.draw_and_focus_the_chart()
        description = poll(lambda: chart.description, lambda d: "Physical:" in d)
        # Counted apart, in whole days: the quarter from 1 January to 31 March 1998. The start
        # is itself a physical high (99, more than either neighbour), and the emotional days fall
        # the day after the moment the single-precision rate gives, seconds before midnight.
        for sentence in (
                "Physical: highs 4, the first on 1/1/1998; lows 4, the first on 1/12/1998; "
                "critical days 8, the first on 1/6/1998.",
                "Emotional: highs 4, the first on 1/6/1998; lows 3, the first on 1/20/1998; "
                "critical days 6, the first on 1/13/1998.",
                "Cognitive: highs 2, the first on 1/30/1998; lows 3, the first on 1/14/1998; "
                "critical days 6, the first on 1/5/1998."):
            self.assertIn(sentence, description)


class Sound(ChartTest):

    @classmethod
    def prepare(cls):
        cls.pulse = PulseAudio()
        cls.ENV = {"PULSE_SERVER": cls.pulse.address}
        return cls.pulse.close

    def test_space_plays_the_chart_and_space_again_silences_it(self):
        t = self.trivane
        self.draw_and_focus_the_chart()
        with self.pulse.record("heard.raw") as heard:
            # Nothing plays by itself.
            quiet_until = heard.wait_for_length(0, 0.5)
            self.assertLess(heard.loudness(0, quiet_until), QUIET)

            top = t.status()
            t.key("space")
            # The readout row goes down with the sound, and the status line with it.
            moved = t.wait_status(lambda text: text != top, timeout=10)
            self.assertNotEqual(moved, top)
            poll(lambda: heard.loudness(quiet_until, heard.size()), lambda loud: loud > LOUD,
                 timeout=10, what="the chart's sound in the recording")
            t.key("space")
            playing_until = heard.size()
            self.assertGreater(heard.loudness(quiet_until, playing_until), LOUD)

            # After the second Space: silence, once what the server and the recorder still
            # held has come through, and the readout stays where the sound stopped.
            stopped_at = heard.wait_for_silence(playing_until, 0.25, below=QUIET)
            self.assertLessEqual(stopped_at - playing_until, heard.bytes(1),
                                 "the sound went on after the second Space")
            paused = t.status()
            heard.wait_for_length(stopped_at, 1.2)
            self.assertLess(heard.loudness(stopped_at, heard.size()), QUIET)
            self.assertEqual(t.status(), paused)
            self.assertFalse(paused.startswith("1/1/1998  "), paused)

    def test_it_plays_to_the_end_and_the_readout_comes_with_it(self):
        t = self.trivane
        self.draw_and_focus_the_chart()
        # Twice the speed: the quarter takes some three and a half seconds.
        t.key("plus")
        t.key("space")
        self.assertTrue(t.wait_status(lambda text: text.startswith("3/31/1998"),
                                      timeout=15).startswith("3/31/1998"))


class NoSoundServer(ChartTest):
    ENV = {"PULSE_SERVER": "unix:/nonexistent/pulse/native"}

    def mapped(self):
        """The files the program has mapped: its libraries among them."""
        with open(f"/proc/{self.trivane.process.pid}/maps") as maps:
            return maps.read()

    def test_space_says_once_that_there_is_no_sound_and_nothing_else_changes(self):
        t = self.trivane
        chart = self.draw_and_focus_the_chart()
        top = t.status()
        note = "No sound: there is no sound output to play it through."
        # The sound machinery loads in the background once the window shows, before any Space;
        # only a Space finds that there is no sound server.
        poll(self.mapped, lambda maps: "libQt6Multimedia" in maps, timeout=10,
             what="Qt Multimedia loaded in the background")
        self.assertNotIn(note, chart.description)
        t.key("space")
        description = poll(lambda: chart.description, lambda d: note in d, timeout=10)
        self.assertIn(note, description)
        t.key("space", "space")
        # Half a second in which neither the note nor the readout may change.
        self.assertEqual(settle(lambda: (chart.description.count(note), t.status()),
                                lambda now: now != (1, top), timeout=0.5), (1, top))
        self.assertTrue(t.alive())
        # The keys go on working.
        t.key("Down")
        self.assertNotEqual(t.wait_status(lambda text: text != top), top)


if __name__ == "__main__":
    main()
