"""The window under real X input: what only a real window proves."""

import pyatspi

from program import WindowTest, main
from waits import poll

INITIAL = "mm/dd/yy"


class WindowBehaviour(WindowTest):

    def test_1_opens_with_birth_box_focused_and_selected(self):
        selection = poll(lambda: self.trivane.box_selection("Date of Birth:"),
                         lambda s: s is not None)
        self.assertEqual(tuple(selection), (0, len(INITIAL)))
        for caption in ("Date of Birth:", "Start Date:", "End Date:"):
            self.assertEqual(self.trivane.box_text(caption), INITIAL)

    def test_click_selects_the_whole_text_so_typing_replaces_it(self):
        self.click_logical(*self.trivane.box_place("Start Date:").at(0.25, 0.5))
        selection = poll(lambda: self.trivane.box_selection("Start Date:"),
                         lambda s: s is not None and s[1] > 0)
        text = self.trivane.box_text("Start Date:")
        self.assertEqual(tuple(selection), (0, len(text)))
        self.trivane.type("7/4/76")
        self.assertEqual(poll(lambda: self.trivane.box_text("Start Date:"),
                              lambda t: t == "7/4/76"), "7/4/76")

    def test_enter_from_each_box_and_from_the_button(self):
        # Each press draws a chart whose start date differs, so each one shows on Label(0).
        self.enter_dates("3/15/1960", "1/1/1998", "3/31/1998")
        self.assertEqual(poll(lambda: self.trivane.date_label(0), lambda t: t == "1/1/1998"),
                         "1/1/1998")
        places = [("Date of Birth:", "Return"), ("Start Date:", "KP_Enter"),
                  ("End Date:", "Return"), ("Calculate", "Return"), ("Calculate", "KP_Enter")]
        for day, (place, key) in enumerate(places, start=2):
            with self.subTest(place=place, key=key):
                # Into the start box by Tab, which selects its text whatever had the focus.
                self.click_logical(*self.trivane.box_place("Date of Birth:").centre())
                self.trivane.key("Tab")
                self.trivane.type(f"1/{day}/1998")
                if place == "Calculate":
                    self.trivane.key("Tab", "Tab")
                elif place == "Date of Birth:":
                    self.trivane.key("shift+Tab")
                elif place == "End Date:":
                    self.trivane.key("Tab")
                self.trivane.key(key)
                expected = f"1/{day}/1998"
                self.assertEqual(poll(lambda: self.trivane.date_label(0),
                                      lambda t: t == expected), expected)

    def test_button_click_runs_calculate(self):
        self.enter_dates("3/15/1960", "2/1/1998", "3/31/1998", key="Tab")
        self.click_logical(*self.trivane.button_place().centre())
        self.assertEqual(poll(lambda: self.trivane.date_label(0), lambda t: t == "2/1/1998"),
                         "2/1/1998")

    def test_escape_leaves_the_window_open(self):
        self.click_logical(*self.trivane.box_place("Date of Birth:").centre())
        self.trivane.key("Escape")
        self.click_logical(*self.trivane.button_place().centre())
        self.trivane.key("Escape")
        self.assertTrue(self.trivane.alive())
        self.assertTrue(self.trivane.find(pyatspi.ROLE_TEXT, name="Date of Birth:"))

    def test_status_line_emptied_by_bare_window_kept_over_controls(self):
        self.enter_dates("3/15/1960", "1/1/1998", "3/31/1998")
        poll(lambda: self.trivane.date_label(0), lambda t: t == "1/1/1998")
        chart = self.trivane.chart_place().at(0.5, 0.25)
        controls = {"caption": self.trivane.label_place(name="Date of Birth:"),
                    "box": self.trivane.box_place("Date of Birth:"),
                    "date label": self.trivane.label_place(description="Chart date 2 of 12"),
                    "button": self.trivane.button_place(),
                    "status line": self.trivane.status_place()}
        for name, place in controls.items():
            with self.subTest(over=name):
                self.move_logical(*chart)
                reading = self.trivane.wait_status(lambda t: t != "")
                self.assertTrue(reading.startswith("1/"), reading)
                self.move_logical(*place.centre())
                self.move_logical(*place.at(0.6, 0.5))
                self.assertEqual(self.trivane.status_stays(reading, 0.5), reading)
        self.move_logical(*chart)
        self.trivane.wait_status(lambda t: t != "")
        # Bare window: right of the boxes and left of the date labels, below the button.
        box, label = controls["box"], controls["date label"]
        legend = self.trivane.label_place(name="Physical")
        self.move_logical((box.right() + label.x) // 2,
                          (controls["button"].bottom() + legend.y) // 2)
        self.assertEqual(self.trivane.wait_status(lambda t: t == ""), "")


if __name__ == "__main__":
    main()
