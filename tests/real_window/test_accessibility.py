"""What a screen reader finds over AT-SPI, and a whole Calculate done from the keyboard alone."""

import subprocess

import pyatspi

from program import WindowTest, main
from waits import poll


class Accessibility(WindowTest):

    def test_window_and_controls_are_named(self):
        app = self.trivane.app
        frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
        self.assertIn("Trivane", [f.name for f in frames if f is not None])

        for caption in ("Date of Birth:", "Start Date:", "End Date:"):
            box = self.trivane.box(caption)
            self.assertIsNotNone(box, caption)
            self.assertTrue(box.getState().contains(pyatspi.STATE_EDITABLE))
            self.assertTrue(box.getState().contains(pyatspi.STATE_FOCUSABLE))

        button = self.trivane.find(pyatspi.ROLE_PUSH_BUTTON, name="Calculate")
        self.assertIsNotNone(button)
        self.assertTrue(button.getState().contains(pyatspi.STATE_IS_DEFAULT))

        chart = pyatspi.findDescendant(self.trivane.app, lambda node: node.name == "Chart")
        self.assertIsNotNone(chart)
        for word in ("red", "green", "blue", "start date", "end date"):
            self.assertIn(word, chart.description)

        for name, colour in (("Physical", "red"), ("Emotional", "green"), ("Cognitive", "blue")):
            legend = self.trivane.find(pyatspi.ROLE_LABEL, name=name)
            self.assertIsNotNone(legend, name)
            self.assertIn(colour, legend.description)

    def test_calculate_from_the_keyboard_alone(self):
        # The window manager's part: give the window the focus. Everything after is keys.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.trivane.window], check=True)
        selection = poll(lambda: self.trivane.box_selection("Date of Birth:"),
                         lambda s: s is not None)
        self.assertEqual(tuple(selection), (0, 8))
        self.trivane.type_dates("3/15/1960", "1/1/1998", "3/31/1998")

        labels = poll(lambda: [self.trivane.date_label(i) for i in range(12)],
                      lambda names: names[0] == "1/1/1998")
        self.assertEqual(labels[0], "1/1/1998")
        self.assertEqual(labels[11], "3/23/1998")
        self.assertTrue(all(labels), labels)

        # Tab reaches the button, and Enter on it runs Calculate again.
        self.trivane.key("Tab")
        button = self.trivane.find(pyatspi.ROLE_PUSH_BUTTON, name="Calculate")
        self.assertTrue(poll(lambda: button.getState().contains(pyatspi.STATE_FOCUSED),
                             lambda focused: focused))
        self.trivane.key("shift+Tab", "shift+Tab")
        self.trivane.type("2/1/1998")
        self.trivane.key("Tab", "Tab", "KP_Enter")
        self.assertEqual(poll(lambda: self.trivane.date_label(0), lambda t: t == "2/1/1998"),
                         "2/1/1998")

        # The status line is read as text too.
        self.move_logical(*self.trivane.chart_place().row(0))
        status = self.trivane.wait_status(lambda t: t != "")
        self.assertTrue(status.startswith("2/1/1998  Physical: "), status)


if __name__ == "__main__":
    main()
