"""The program on a Wayland desktop with no X server to fall back to: it comes up natively
through Qt's Wayland platform, draws a chart asked for over the accessibility bus, and prints
nothing. Without the Wayland platform it aborts here; beside an X server it would fall back to
X11 with a warning."""

import unittest

import pyatspi

from displays import Weston
from processes import end
from program import Trivane, main
from waits import poll

DATES = {"Date of Birth:": "3/15/1960", "Start Date:": "1/1/1998", "End Date:": "3/31/1998"}


class NativeOnWayland(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.weston = Weston()
        try:
            cls.trivane = Trivane(compositor=cls.weston)
        except BaseException:
            cls.weston.close()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            cls.trivane.close()
        finally:
            cls.weston.close()

    def test_draws_a_chart_asked_for_over_the_accessibility_bus_and_prints_nothing(self):
        # Wayland gives a client no way to move the pointer or type into another client, so
        # the texts go in as a screen reader's user would put them: through the boxes'
        # editable-text interface, and Calculate is pressed through its action.
        for caption, text in DATES.items():
            box = self.trivane.box(caption)
            self.assertIsNotNone(box, caption)
            box.queryEditableText().setTextContents(text)
            self.assertEqual(poll(lambda: self.trivane.box_text(caption), lambda t: t == text),
                             text)
        button = self.trivane.find(pyatspi.ROLE_PUSH_BUTTON, name="Calculate")
        action = button.queryAction()
        press = [action.getName(i) for i in range(action.nActions)].index("Press")
        action.doAction(press)

        labels = poll(lambda: [self.trivane.date_label(i) for i in range(12)],
                      lambda names: names[0] == "1/1/1998")
        self.assertEqual((labels[0], labels[11]), ("1/1/1998", "3/23/1998"))
        self.assertTrue(all(labels), labels)

        self.assertTrue(self.trivane.alive(), self.trivane.stderr_text())
        end(self.trivane.process)
        self.assertEqual((self.trivane.stdout_text(), self.trivane.stderr_text()), ("", ""))


if __name__ == "__main__":
    main()
