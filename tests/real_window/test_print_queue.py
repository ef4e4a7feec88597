"""Printing the chart to a print queue, from the keyboard alone, through a print server of the
test's own: Ctrl+P on the chart, Tab to the preview's Print (which Orca speaks), Enter, and Enter
again in Qt's print dialog, which offers the test's queue as the default. The page the queue writes
is rendered: one page, the whole picture, nothing cut at its edges. With no printer at all, Ctrl+P
in the preview and Enter write a PDF under the chart's dated name in the documents folder.

The print server is Debian's CUPS scheduler, the test's own (print_server.py), with one queue
that writes PDF to a file in the server's folder."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from displays import visible_windows, wait_for_window
from print_server import QUEUE, PrintServer
from processes import run
from program import WindowTest, main
from screen_reader import ScreenReaderTest
from waits import poll

DATES = ("3/15/1960", "1/1/1998", "3/31/1998")


def render(pdf, prefix):
    """The PDF's pages rendered at 40 dpi, as (width, height, rows of RGB bytes) each."""
    run("pdftoppm", "-r", "40", pdf, prefix)
    folder, stem = os.path.split(prefix)
    pages = []
    for name in sorted(n for n in os.listdir(folder) if n.startswith(stem + "-")):
        with open(os.path.join(folder, name), "rb") as ppm:
            data = ppm.read()
        # P6, width, height, 255, then the pixels.
        magic, width, height, maximum, pixels = data.split(maxsplit=4)
        assert magic == b"P6" and maximum == b"255", magic
        pages.append((int(width), int(height), pixels))
    return pages


def ink_box(page):
    """The smallest rectangle (left, top, right, bottom) holding every pixel that is not white,
    and whether each of the curves' three colours is there."""
    width, height, pixels = page
    left, top, right, bottom = width, height, -1, -1
    colours = set()
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        for x in range(width):
            r, g, b = row[3 * x:3 * x + 3]
            if min(r, g, b) < 200:
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
                for colour, (cr, cg, cb) in (("red", (255, 0, 0)), ("green", (0, 255, 0)),
                                             ("blue", (0, 0, 255))):
                    if abs(r - cr) < 70 and abs(g - cg) < 70 and abs(b - cb) < 70:
                        colours.add(colour)
    return (left, top, right, bottom), colours


class PrintToFile(WindowTest):
    """With no printer at all, Qt's print dialog prints to a PDF file: Ctrl+P in the preview and
    Enter in the dialog write it under the chart's dated name in the documents folder."""

    @classmethod
    def prepare(cls):
        home = tempfile.mkdtemp()
        os.mkdir(os.path.join(home, "Documents"))
        # A print server that is not there: no printer, whatever the machine has.
        cls.ENV = {"HOME": home, "CUPS_SERVER": os.path.join(home, "no-server.sock")}
        return lambda: shutil.rmtree(home, ignore_errors=True)

    def test_ctrl_p_and_enter_write_the_pdf_in_the_documents_folder(self):
        t = self.trivane
        subprocess.run(["xdotool", "windowfocus", "--sync", t.window], check=True)
        t.type_dates(*DATES)
        poll(lambda: t.date_label(0), lambda text: text == DATES[1])
        t.key("Tab", "Tab", "ctrl+p")
        wait_for_window("Print Chart")
        # Ctrl+P again prints from the preview.
        t.key("ctrl+p")
        wait_for_window("Print")
        t.key("Return")
        pdf = os.path.join(self.ENV["HOME"], "Documents", "cycles-1998-01-01-to-1998-03-31.pdf")
        # The preview closes once the pages are written.
        poll(lambda: os.path.exists(pdf) and not visible_windows("Print Chart"), bool, timeout=30,
             what=pdf)
        self.assertEqual(len(render(pdf, os.path.join(self.ENV["HOME"], "page"))), 1)


class PrintQueue(ScreenReaderTest):
    """Printed to the print server's queue, with Orca speaking the way."""

    @classmethod
    def prepare(cls):
        cls.home = tempfile.mkdtemp()
        cls.server = PrintServer()
        cls.ENV = {"CUPS_SERVER": cls.server.socket, "HOME": cls.home}

        def undo():
            cls.server.close()
            shutil.rmtree(cls.home, ignore_errors=True)
        return undo

    def test_prints_one_whole_page_to_the_queue_from_the_keyboard(self):
        t = self.trivane
        subprocess.run(["xdotool", "windowfocus", "--sync", t.window], check=True)
        self.log.wait_for("Date of Birth")
        t.type_dates(*DATES)
        poll(lambda: t.date_label(0), lambda text: text == DATES[1])
        # Tab from Calculate, the last control, reaches the chart, whose Ctrl+P prints.
        t.key("Tab", "Tab")
        self.log.wait_for("Chart")
        t.key("ctrl+p")
        wait_for_window("Print Chart")

        # Tab goes round the preview's controls to its Print button, which Orca speaks: "Print
        # push button." in Orca 43, "Print button." in Orca 48.
        def spoken(phrases):
            return any(re.search(r"\bPrint (push )?button\b", phrase) for phrase in phrases)
        heard = []
        for _ in range(6):
            t.key("Tab")
            heard += self.log.listen(4, until="button")
            if spoken(heard):
                break
        self.assertTrue(spoken(heard), heard)
        t.key("Return")

        # Qt's print dialog, with this test's queue as its default printer: Enter prints, once
        # the dialog holds the keyboard (a key sent before would go to the preview).
        dialog = wait_for_window("Print")
        poll(lambda: run("xdotool", "getwindowfocus").strip(), lambda focus: focus in dialog,
             timeout=30, what="the print dialog's keyboard focus")
        t.key("Return")
        self.server.wait_for_output(timeout=60, showing=lambda: {
            "windows": {title: visible_windows(title) for title in ("Print", "Print Chart")},
            "program running": t.alive(), "program's standard error ends": t.stderr_text()[-2000:]})
        # The job went through this test's scheduler and its queue.
        self.assertIn(QUEUE, self.server.log("page_log"))

        pages = render(self.server.output, os.path.join(self.home, "printed"))
        self.assertEqual(len(pages), 1)
        (left, top, right, bottom), colours = ink_box(pages[0])
        width, height, _ = pages[0]
        self.assertEqual(colours, {"red", "green", "blue"})
        # Paper shows round the picture on every side: nothing runs off the page.
        margin = 0.01 * min(width, height)
        self.assertTrue(left > margin and top > margin and width - 1 - right > margin
                        and height - 1 - bottom > margin,
                        ((left, top, right, bottom), (width, height)))

        # The whole picture: its ink has the shape it has in the program's own PDF of the chart.
        direct = os.path.join(self.home, "direct.pdf")
        subprocess.run([os.environ["TRIVANE"], "--birth", DATES[0], "--start", DATES[1],
                        "--end", DATES[2], "--output", direct], check=True, timeout=60,
                       env=dict(os.environ, LC_ALL="en_US.UTF-8", LANGUAGE="en"))
        (dl, dt, dr, db), _ = ink_box(render(direct, os.path.join(self.home, "direct"))[0])
        printed_shape = (right - left + 1) / (bottom - top + 1)
        direct_shape = (dr - dl + 1) / (db - dt + 1)
        self.assertAlmostEqual(printed_shape / direct_shape, 1, delta=0.03,
                               msg=(printed_shape, direct_shape))


def load_tests(loader, tests, pattern):
    """The class without Orca first: the test's AT-SPI connection, made at its first use, stays
    with the accessibility bus it found, which must outlive both classes; the Orca class would end
    the one it starts."""
    suite = unittest.TestSuite()
    for case in (PrintToFile, PrintQueue):
        suite.addTests(loader.loadTestsFromTestCase(case))
    return suite


if __name__ == "__main__":
    main()
