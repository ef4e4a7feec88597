"""Hostile input in a real window: long and strange pasted texts, the ends of the date range,
and the pointer dragged far out of the chart. The program keeps running and answering, and
shows what it would for any other text: a chart for a date, a cleared area and empty labels for
anything else."""

import subprocess

from program import WindowTest, main
from waits import poll

BOXES = ("Date of Birth:", "Start Date:", "End Date:")


class HostileInput(WindowTest):

    def chart(self, birth, start, end):
        """Fills the boxes and presses Enter; returns the first date label once it settles."""
        for caption, value in zip(BOXES, (birth, start, end)):
            # A click that gives a box the focus selects its text; a paste or typing replaces it.
            if isinstance(value, bytes):
                self.paste(caption, value)
            else:
                self.select_box(caption)
                self.trivane.type(value)
        self.trivane.key("Return")

    def assert_answers(self):
        """Still running, and the next Calculate is drawn."""
        self.assertTrue(self.trivane.alive())
        self.chart("3/15/1960", "2/2/2002", "3/3/2002")
        self.assertEqual(poll(lambda: self.trivane.date_label(0), lambda t: t == "2/2/2002"),
                         "2/2/2002")

    def test_pasted_texts(self):
        cases = [
            ("32,767 characters", b"1" * 32767, False),
            ("a date and a newline", b"3/15/1960\n", True),
            ("direction marks", "\u200f3/15/1960\u200e".encode(), True),
            ("control characters", b"3/15\x01\x02/1960", False),
            ("a NUL", b"3/15/1960\x00junk", False),
            ("emoji", "3/15/1960 \U0001F600".encode(), False),
            ("right-to-left text", "\u05d0\u05d1\u05d2 3/15/1960".encode(), False),
        ]
        for name, data, accepted in cases:
            with self.subTest(name):
                self.assert_answers()
                self.chart(data, "1/1/2000", "3/31/2000")
                expected = "1/1/2000" if accepted else ""
                label = poll(lambda: self.trivane.date_label(0), lambda t: t == expected)
                self.assertEqual(label, expected)
        self.assert_answers()

    def test_ends_of_the_range_and_the_pointer_far_out(self):
        cases = [("1/1/100", "1/1/100", "12/31/9999 23:59:59", "1/1/0100"),
                 ("12/31/9999 23:59:59", "12/31/9999 23:59:59", "12/31/9999 23:59:59",
                  "12/31/9999"),
                 ("1/1/100", "12/31/9999", "12/31/9999 23:59:59", "12/31/9999")]
        for birth, start, end, first in cases:
            with self.subTest(birth=birth, start=start, end=end):
                self.assert_answers()
                self.chart(birth, start, end)
                self.assertEqual(poll(lambda: self.trivane.date_label(0), lambda t: t == first),
                                 first)
                # Press in the chart and drag to the top and the bottom of the screen.
                inside = self.trivane.chart_place().centre()
                self.move_logical(*inside)
                x = self.screen_point(*inside)[0]
                subprocess.run(["xdotool", "mousedown", "1"], check=True)
                try:
                    for y in (0, self.display.height - 1, 0):
                        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)],
                                       check=True)
                        status = self.trivane.wait_status(lambda t: t != "")
                        self.assertIn("  Physical: ", status)
                finally:
                    subprocess.run(["xdotool", "mouseup", "1"], check=True)
        self.assert_answers()


if __name__ == "__main__":
    main()
