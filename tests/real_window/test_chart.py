"""Calculate and the pointer readout in a real window: the curves where the arithmetic puts
them, the labels and the status line as a screen reader reads them, and a drawing that survives
another window passing over it. Run at scale 1, at 1.25 (a 120-dpi desktop) and at 2."""

import math
import subprocess

import pyatspi

from colours import contrast
from dates import RATES, day, readout, us_date
from processes import end, start
from program import WindowTest, main
from waits import poll

COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255)]
WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def column(rate, a, width):
    return (width - 1) / 2 + math.sin(rate * a) * ((width - 1) / 2)


class ChartInRealWindow(WindowTest):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.chart = cls.trivane.chart_place()

    def logical_pixels(self, shot, x, y):
        """The device pixels that show logical pixel (x, y) of the window, with a pixel's slack
        for the rounding of widget places at fractional scales."""
        r = self.ratio
        return {shot.pixel(dx, dy)
                for dy in range(max(0, math.floor(y * r) - 1), math.ceil((y + 1) * r) + 1)
                for dx in range(max(0, math.floor(x * r) - 1), math.ceil((x + 1) * r) + 1)
                if dx < shot.width and dy < shot.height}

    def draw(self, birth, start, end):
        self.enter_dates(birth, start, end)
        start_label = us_date(day(start))
        t = self.trivane
        poll(lambda: (t.date_label(0), [t.box_text(caption) for caption in
                                        ("Date of Birth:", "Start Date:", "End Date:")],
                      t.status()),
             lambda now: now[0] == start_label, what="the first date label, the boxes, the status")
        self.assertEqual(self.trivane.date_label(0), start_label)

    def test_curves_centre_line_and_labels(self):
        self.draw("3/15/1960", "1/1/1998", "3/31/1998")
        shot = self.trivane.screenshot()
        a0 = day("1/1/1998") - day("3/15/1960")
        x0, y0, w, h = self.chart
        for rate, colour in zip(RATES, COLOURS):
            x = x0 + round(column(rate, a0, w))
            self.assertIn(colour, self.logical_pixels(shot, x, y0), (rate, x))
        # Further down, each curve is where the arithmetic puts that row.
        t_per_pixel = 89 / (h - 1)
        for row in (h // 6, h // 2, h * 5 // 6):
            a = a0 + t_per_pixel * row
            for rate, colour in zip(RATES, COLOURS):
                x = x0 + round(column(rate, a, w))
                self.assertIn(colour, self.logical_pixels(shot, x, y0 + row), (row, rate))
        # The black centre line, drawn last, from the top row to the bottom one.
        for row in (0, h // 3, h * 2 // 3, h - 1):
            self.assertIn(BLACK, self.logical_pixels(shot, x0 + (w - 1) // 2, y0 + row))

        labels = [self.trivane.date_label(i) for i in range(12)]
        expected = [us_date(day("1/1/1998") + 89 / 12 * i) for i in range(12)]
        self.assertEqual(labels, expected)

    def test_lines_are_one_logical_pixel_and_sharp(self):
        self.draw("1/1/1998", "1/1/1998", "1/1/1998")  # three points and the centre line
        shot = self.trivane.screenshot()
        row = round((self.chart.y + self.chart.height // 2) * self.ratio)
        centre = round((self.chart.x + (self.chart.width - 1) / 2) * self.ratio)
        span = range(centre - 4, centre + 5)
        dark = [x for x in span if shot.pixel(x, row) == BLACK]
        self.assertEqual(len(dark), max(1, round(self.ratio)), [shot.pixel(x, row) for x in span])
        for x in span:
            self.assertIn(shot.pixel(x, row), (BLACK, WHITE))

    def test_readout_follows_the_pointer(self):
        self.draw("3/15/1960", "1/1/1998", "1/2/1998")
        a0 = day("1/1/1998") - day("3/15/1960")
        h = self.chart.height
        for row, time in ((0, ""), ((h - 1) // 2, " 12:00:00 PM")):
            self.move_logical(*self.chart.row(row, 0.4))
            expected = readout(f"1/1/1998{time}", a0 + row / (h - 1))
            self.assertEqual(self.trivane.wait_readout(expected), expected)

        self.draw("3/15/1960", "1/1/1998", "1/1/1998")
        expected = "1/1/1998  Physical: 99  Emotional: 43  Cognitive: 75"
        for row in (0, h // 2, h - 1):
            self.move_logical(*self.chart.row(row, 0.2))
            self.assertEqual(self.trivane.wait_readout(expected), expected)

    def test_drawing_survives_a_window_passing_over_it(self):
        self.draw("3/15/1960", "1/1/1998", "3/31/1998")
        before = self.trivane.screenshot()
        left, top = self.screen_point(*self.chart.at(0.2, 0.15))
        cover = start(["xmessage", "-geometry", f"200x200+{left}+{top}", "covering"])
        try:
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "xmessage"],
                           check=True, capture_output=True, timeout=10)
        finally:
            end(cover)
        after = poll(self.trivane.screenshot, lambda shot: shot.data == before.data,
                     what="the chart to come back after a repaint")
        self.assertTrue(after.data == before.data, "the chart did not come back after a repaint")

    def test_every_pixel_of_the_frame_is_painted(self):
        # Unpainted pixels show black; at scale 2 those between the frame and the drawing, along
        # the top and the left, once did. Nothing black belongs in the frame, chart or no chart.
        self.draw("3/15/1960", "1/1/1998", "3/31/1998")
        shot = self.trivane.screenshot()
        r = self.ratio
        inside = self.chart
        outside = inside.inset(-1)
        ring = [(x, y) for y in range(math.ceil(outside.y * r), math.floor(outside.bottom() * r))
                for x in range(math.ceil(outside.x * r),
                               min(math.floor(outside.right() * r), shot.width))
                if not (inside.x <= (x + 0.5) / r < inside.right()
                        and inside.y <= (y + 0.5) / r < inside.bottom())]
        self.assertGreater(len(ring), 2 * (inside.width + inside.height))
        black = [p for p in ring if shot.pixel(*p) == BLACK]
        self.assertEqual(black, [])

    def test_legend_reads_against_the_window_and_shows_its_curve_colour(self):
        shot = self.trivane.screenshot()
        background = shot.pixel(2, 2)
        for name, colour in zip(("Physical", "Emotional", "Cognitive"), COLOURS):
            x, y, w, h = self.trivane.label_place(name=name)

            def pixels(start, end):
                return {shot.pixel(dx, dy)
                        for dy in range(math.ceil(y * self.ratio), math.floor((y + h) * self.ratio))
                        for dx in range(math.ceil((x + start) * self.ratio),
                                        math.floor((x + end) * self.ratio))}
            # The stroke in the curve's own colour stands in the label's first quarter, the name
            # after it; the name's pixel that stands out most must reach WCAG's 4.5 : 1 for text.
            self.assertIn(colour, pixels(0, w / 4), name)
            text = pixels(w / 4, w)
            self.assertGreaterEqual(max(contrast(p, background) for p in text), 4.5, name)

    def test_window_keeps_its_proportions_and_no_text_is_clipped(self):
        # Qt scales by the X resources' dpi over 96, or by QT_SCALE_FACTOR.
        scale = self.SCALE or (self.DPI or 96) / 96
        window = self.trivane.window_place()
        self.assertEqual((self.trivane.width, self.trivane.height),
                         (round(window.width * scale), round(window.height * scale)))
        self.draw("3/15/1960", "12/28/1998", "12/31/1998")
        self.move_logical(*self.chart.at(0.4, 0.55))
        self.trivane.wait_status(lambda t: t != "")
        shot = self.trivane.screenshot()
        background = shot.pixel(2, 2)
        # A clipped text runs into the edge where it was cut: the right edge of a left-aligned
        # label, the left edge of a right-aligned one. Nothing but background may stand there.
        checks = [(name, "right") for name in ("Date of Birth:", "Start Date:", "End Date:",
                                               "Physical", "Emotional", "Cognitive")]
        checks += [(f"Chart date {i + 1} of 12", "left") for i in range(12)]
        checks.append(("Status line", "right"))
        for name, edge in checks:
            node = (self.trivane.find(pyatspi.ROLE_LABEL, description=name)
                    or self.trivane.find(pyatspi.ROLE_LABEL, name=name)
                    or self.trivane.find(pyatspi.ROLE_STATUS_BAR, description=name))
            self.assertIsNotNone(node, name)
            x, y, w, h = self.trivane.place(node)
            inset = 3 if name == "Status line" else 0  # inside its frame
            column = x + inset if edge == "left" else x + w - 1 - inset
            dx = min(round(column * self.ratio), shot.width - 1)
            colours = {shot.pixel(dx, round(yy * self.ratio))
                       for yy in range(math.ceil(y + 2), math.floor(y + h - 2))}
            self.assertEqual(colours, {background}, (name, node.name))


class ChartAt120Dpi(ChartInRealWindow):
    DPI = 120


class ChartAtScale2(ChartInRealWindow):
    SCALE = 2


if __name__ == "__main__":
    main()
