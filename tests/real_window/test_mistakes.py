"""Mistakes in a real window, as a person makes them: a date that is no date, one that does not
exist, dates in the wrong order. Each marks its box where it can be seen and read (a heavy frame
in the screenshot, the reason in the box's accessible description over AT-SPI and in the status
line while the box has the focus), the focus moves there with the text selected, and nothing of
the chart before stays on the screen. Undo in a box still works after Calculate."""

import pyatspi

from program import WindowTest, main
from waits import poll

BIRTH, START, END = "Date of Birth:", "Start Date:", "End Date:"
CAPTIONS = (BIRTH, START, END)
MARK = (0xC0, 0x00, 0x00)
NOT_A_DATE = "Not a date. Type month/day/year, such as 3/15/1960."
BEFORE_BIRTH = "This is before the date of birth, 3/15/1960."
BEFORE_START = "This is before the start date, 4/1/1998."


class Mistakes(WindowTest):

    def enter(self, birth, start, end):
        """A click in each box and Ctrl+A, whether or not it had the focus, then the date."""
        for caption, text in zip(CAPTIONS, (birth, start, end)):
            self.click_logical(*self.trivane.box_place(caption).centre())
            self.trivane.key("ctrl+a")
            self.trivane.type(text)
        self.trivane.key("Return")

    def draw_a_chart(self):
        """A chart, its labels and a reading, for a mistake to take away."""
        self.enter("3/15/1960", "1/1/1998", "3/31/1998")
        self.assertEqual(poll(lambda: self.trivane.date_label(0), lambda t: t == "1/1/1998"),
                         "1/1/1998")
        self.move_logical(*self.trivane.chart_place().at(0.3, 0.3))
        self.assertNotEqual(self.trivane.wait_status(lambda t: t != ""), "")

    def focused(self, caption):
        return self.trivane.box(caption).getState().contains(pyatspi.STATE_FOCUSED)

    def description(self, caption):
        return self.trivane.box(caption).description

    def frame_pixel(self, caption):
        """The screenshot's pixel on the left edge of a box, half way down."""
        left_edge = self.trivane.box_place(caption).at(0, 0.5)
        return self.trivane.screenshot().pixel(*self.device(*left_edge))

    def test_each_mistake_marks_its_box(self):
        cases = [("not a date", ("15/3/1960", "1/1/1998", "3/31/1998"), BIRTH, NOT_A_DATE),
                 ("no such day", ("3/15/1960", "1/1/2023", "2/29/2023"), END, NOT_A_DATE),
                 ("start before birth", ("3/15/1960", "1/1/1950", "3/31/1998"), START,
                  BEFORE_BIRTH),
                 ("end before start", ("3/15/1960", "4/1/1998", "3/31/1998"), END,
                  BEFORE_START)]
        for name, dates, marked, reason in cases:
            with self.subTest(name):
                self.draw_a_chart()
                self.enter(*dates)

                self.assertTrue(poll(lambda: self.focused(marked), bool, what=f"focus in {marked}"))
                text = self.trivane.box_text(marked)
                self.assertEqual(tuple(self.trivane.box_selection(marked)), (0, len(text)))
                self.assertEqual(poll(lambda: self.description(marked), lambda d: d == reason),
                                 reason)
                if marked == END:  # Enter was pressed there: no focus to move, a notification
                    notice = self.trivane.find(pyatspi.ROLE_NOTIFICATION)
                    self.assertEqual(poll(lambda: notice.name, lambda n: n == reason), reason)
                    self.assertTrue(notice.getState().contains(pyatspi.STATE_SHOWING))
                for other in CAPTIONS:
                    if other != marked:
                        self.assertEqual(self.description(other), "", other)
                        self.assertNotEqual(self.frame_pixel(other), MARK, other)
                self.assertEqual(self.frame_pixel(marked), MARK)

                # Nothing of the chart before: no labels, no reading, no readout, a white area;
                # the status line gives the reason instead.
                self.assertEqual([self.trivane.date_label(i) for i in range(12)], [""] * 12)
                self.assertEqual(self.trivane.wait_status(lambda t: t == reason), reason)
                chart = self.trivane.chart_place()
                self.move_logical(*chart.at(0.3, 0.4))
                self.assertEqual(self.trivane.status_stays(reason, 0.5), reason)
                shot = self.trivane.screenshot()
                self.assertEqual(shot.pixel(*self.device(*chart.centre())), (255, 255, 255))

                # Typing replaces the text and takes the mark, in the picture and in words.
                self.trivane.type("1")
                self.assertNotEqual(poll(lambda: self.frame_pixel(marked), lambda p: p != MARK),
                                    MARK)
                self.assertEqual(poll(lambda: self.description(marked), lambda d: d == ""), "")
                self.assertEqual(self.trivane.wait_status(lambda t: t == ""), "")

    def test_a_calculate_that_draws_takes_every_mark(self):
        self.enter("mm/dd/yy", "4/1/1998", "3/31/1998")
        self.assertEqual(poll(lambda: self.description(END), lambda d: d == BEFORE_START),
                         BEFORE_START)
        self.assertEqual(self.description(BIRTH), NOT_A_DATE)
        self.assertTrue(poll(lambda: self.focused(BIRTH), lambda f: f))
        # Mend the birth and start boxes; the end box keeps its text and its mark till Enter.
        self.trivane.type("3/15/1960")
        self.trivane.key("Tab")
        self.trivane.type("3/1/1998")
        self.assertEqual(self.frame_pixel(END), MARK)
        self.trivane.key("Return")
        self.assertEqual(poll(lambda: self.trivane.date_label(0), lambda t: t == "3/1/1998"),
                         "3/1/1998")
        for caption in CAPTIONS:
            self.assertEqual(poll(lambda: self.description(caption), lambda d: d == ""), "",
                             caption)
            self.assertNotEqual(self.frame_pixel(caption), MARK, caption)

    def test_status_line_empties_on_every_calculate(self):
        self.draw_a_chart()
        for end in ("2/28/1998", "3/31/1998"):
            with self.subTest(end=end):
                self.move_logical(*self.trivane.chart_place().at(0.3, 0.4))
                self.assertNotEqual(self.trivane.wait_status(lambda t: t != ""), "")
                self.click_logical(*self.trivane.box_place(END).centre())
                self.trivane.key("ctrl+a")
                self.trivane.type(end)
                self.trivane.key("Return")
                last = f"{end.split('/')[0]}/"
                poll(lambda: self.trivane.date_label(11), lambda t: t.startswith(last))
                self.assertEqual(self.trivane.status(), "")

    def test_undo_after_calculate(self):
        self.draw_a_chart()
        self.click_logical(*self.trivane.box_place(START).centre())
        self.trivane.key("ctrl+a")
        self.trivane.type("2/1/1998")
        self.trivane.key("Return")
        poll(lambda: self.trivane.date_label(0), lambda t: t == "2/1/1998")
        self.trivane.key("ctrl+z")
        self.assertEqual(poll(lambda: self.trivane.box_text(START),
                              lambda t: t == "1/1/1998"), "1/1/1998")
        self.trivane.key("ctrl+shift+z")
        self.assertEqual(poll(lambda: self.trivane.box_text(START),
                              lambda t: t == "2/1/1998"), "2/1/1998")


class MistakesAtScaleTwo(Mistakes):
    """The marks at twice the size, where a frame drawn in device pixels would thin out; the
    other tests do not depend on the scale."""
    SCALE = 2
    test_a_calculate_that_draws_takes_every_mark = None
    test_status_line_empties_on_every_calculate = None
    test_undo_after_calculate = None


class MistakesInBritain(WindowTest):
    LOCALE = "en_GB.UTF-8"

    def test_reason_in_the_locale_terms(self):
        self.enter_dates("3/15/1960", "1/1/1998", "31/3/1998")  # month first, as in en_US
        reason = "Not a date. Type day/month/year, such as 15/03/1960."
        self.assertEqual(poll(lambda: self.trivane.box(BIRTH).description,
                              lambda d: d == reason), reason)
        self.assertEqual(self.trivane.box(START).description, "")


if __name__ == "__main__":
    main()
