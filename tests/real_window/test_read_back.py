"""In right-to-left locales with digits of their own, the dates the program writes read back: a
date label's text and the status line's date and time, copied and pasted into a box as a person
would (with the locale's digits and direction marks), draw the chart from that date."""

import re

from program import WindowTest, main
from waits import poll

RED = (255, 0, 0)
ASCII_DIGIT = re.compile("[0-9]")
ISOLATES = "\u2066\u2067\u2068\u2069"


class ReadsWhatItWrites:
    """Mixed into one test class a locale; each class has its own X server and program."""

    LOCALE = None
    BIRTH = START = END = None  # as typed, in ASCII digits and the locale's order

    def paste_text(self, caption, text):
        """Pastes the text over a box's text, as a person would."""
        self.paste(caption, text.encode())
        self.assertEqual(poll(lambda: self.trivane.box_text(caption), lambda t: t == text),
                         text)

    def first_label_becomes(self, text):
        self.assertEqual(poll(lambda: self.trivane.date_label(0), lambda t: t == text), text)

    def assert_curves_drawn(self):
        shot = self.trivane.screenshot()
        chart = self.trivane.chart_place()
        (x0, y0), (x1, y1) = self.device(chart.x, chart.y), self.device(chart.right(),
                                                                         chart.bottom())
        self.assertTrue(any(shot.pixel(x, y) == RED
                            for y in range(y0, y1, 4) for x in range(x0, x1)))

    def test_pasted_label_and_status_date_draw_their_chart(self):
        self.enter_dates(self.BIRTH, self.START, self.END)
        labels = poll(lambda: [self.trivane.date_label(i) for i in range(12)],
                      lambda texts: all(texts))
        for label in labels:
            self.assertIsNone(ASCII_DIGIT.search(label), label)

        # Two labels as the start and the end: the chart now starts at the first of them.
        self.paste_text("Start Date:", labels[3])
        self.paste_text("End Date:", labels[9])
        self.trivane.key("Return")
        self.first_label_becomes(labels[3])
        self.assert_curves_drawn()

        # The status line's date, with its time of day, as the start: copied as it stands,
        # with the isolate marks that keep it apart from the line's words.
        chart = self.trivane.chart_place()
        self.move_logical(*chart.row(chart.height // 3))
        written = self.trivane.wait_status(lambda t: "  " in t).split("  ")[0]
        day = written.strip(ISOLATES).split(" ")[0]
        self.assertIsNone(ASCII_DIGIT.search(written), written)
        self.paste_text("Start Date:", written)
        self.trivane.key("Return")
        self.first_label_becomes(day)
        self.assert_curves_drawn()
        # The readout at the top row is the pasted date and time itself.
        self.move_logical(*chart.row(0))
        self.assertEqual(self.trivane.wait_status(lambda t: t.startswith(written))
                         .split("  ")[0], written)


class Egypt(ReadsWhatItWrites, WindowTest):
    LOCALE = "ar_EG.UTF-8"
    BIRTH, START, END = "15/3/1960", "1/1/1998", "31/3/1998"


class Iran(ReadsWhatItWrites, WindowTest):
    LOCALE = "fa_IR.UTF-8"
    BIRTH, START, END = "1960/3/15", "1998/1/1", "1998/3/31"


if __name__ == "__main__":
    main()
