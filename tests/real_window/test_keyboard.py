"""The window from the keyboard alone, in a real window at scales 1 and 2: Tab and Shift+Tab reach
the chart, its keys read the same status line as the pointer at the same rows, and every control
shows that it has the focus."""

import subprocess

import pyatspi

from colours import contrast
from program import WindowTest, main
from waits import poll



class KeyboardAlone(WindowTest):

    def setUp(self):
        # The window manager's part: give the window the focus. Everything after is keys.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.trivane.window], check=True)

    def has_focus(self, node):
        return poll(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), bool)

    def chart(self):
        return self.trivane.find(pyatspi.ROLE_LIST, name="Chart")

    def device_rect(self, node):
        place = self.trivane.place(node)
        return self.device(place.x, place.y) + self.device(place.right(), place.bottom())

    def pixels(self, shot, rect):
        left, top, right, bottom = rect
        return [shot.pixel(x, y) for y in range(top, bottom) for x in range(left, right)]

    def test_keys_read_the_rows_the_pointer_reads(self):
        t = self.trivane
        chart = self.chart()
        # Shift+Tab from the date of birth reaches the chart, Tab goes back.
        self.assertTrue(self.has_focus(t.box("Date of Birth:")))
        t.key("shift+Tab")
        self.assertTrue(self.has_focus(chart))
        t.key("Tab")
        self.assertTrue(self.has_focus(t.box("Date of Birth:")))

        t.type_dates("3/15/1960", "1/1/1998", "3/31/1998")
        poll(lambda: t.date_label(0), lambda text: text == "1/1/1998")
        frame = self.device_rect(chart)
        unfocused = self.pixels(t.screenshot(), frame)

        drawing = t.chart_place()
        last, page = drawing.height - 1, round(drawing.height / 12)  # a page: a date label
        pointer = {}
        for row in (0, 1, page, last):
            before = t.status()
            self.move_logical(*drawing.row(row))
            pointer[row] = t.wait_status(lambda text, before=before: text != before)
        self.assertTrue(pointer[0].startswith("1/1/1998  Physical: 99"), pointer[0])
        self.assertTrue(pointer[last].startswith("3/31/1998  Physical: "), pointer[last])

        # Tab from Calculate, the last of the controls, reaches the chart.
        t.key("Tab")
        self.assertTrue(self.has_focus(t.find(pyatspi.ROLE_PUSH_BUTTON, name="Calculate")))
        t.key("Tab")
        self.assertTrue(self.has_focus(chart))
        for keys, row in ((["End", "Home"], 0), (["Down"], 1), (["Home", "Page_Down"], page),
                          (["End"], last)):
            t.key(*keys)
            self.assertEqual(t.wait_status(lambda text, row=row: text == pointer[row]),
                             pointer[row], keys)

        # The focus frame and the row marker stand over the chart only while it has the focus.
        focused = self.pixels(t.screenshot(), frame)
        self.assertIn((0xB0, 0x00, 0xB0), focused)
        t.key("Tab")
        self.assertTrue(self.has_focus(t.box("Date of Birth:")))
        after = poll(lambda: self.pixels(t.screenshot(), frame), lambda p: p == unfocused)
        self.assertTrue(after == unfocused, "the chart changed after the focus left it")

    def test_every_control_shows_its_focus(self):
        t = self.trivane
        boxes_and_button = [t.box("Date of Birth:"), t.box("Start Date:"), t.box("End Date:"),
                            t.find(pyatspi.ROLE_PUSH_BUTTON, name="Calculate")]
        chart = self.chart()
        # Each control without the focus, then with it, as Tab walks the chain from the chart.
        t.key("shift+Tab")
        self.assertTrue(self.has_focus(chart))
        without = {id(node): t.screenshot() for node in boxes_and_button}
        t.key("Tab")
        without[id(chart)] = t.screenshot()
        for node in boxes_and_button + [chart]:
            self.assertTrue(self.has_focus(node), node.name)
            rect = self.device_rect(node)
            changed = [(a, b) for a, b in zip(self.pixels(without[id(node)], rect),
                                              self.pixels(t.screenshot(), rect)) if a != b]
            self.assertTrue(changed, f"{node.name}: the focus does not show")
            # Not by a change of hue alone: some pixel changes in lightness as text does.
            self.assertGreaterEqual(max(contrast(a, b) for a, b in changed), 3, node.name)
            t.key("Tab")
        self.assertTrue(self.has_focus(t.box("Date of Birth:")))


class KeyboardAtScale2(KeyboardAlone):
    SCALE = 2


if __name__ == "__main__":
    main()
