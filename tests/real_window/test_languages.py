"""The window in the session's language, as people start it: in German the captions, the button,
the status line's words and Qt's own context menu of the boxes; in Japanese and Chinese their
characters drawn as glyphs of a real font, not as the empty boxes that stand for missing ones;
and in ar_EG, whose dates read right to left, the date labels against the chart and the status
line in the window's direction, each cycle's name before its score."""

import collections
import os
import shutil
import tempfile

import pyatspi
from gi.repository import GLib

from processes import run
from program import WindowTest, main
from waits import poll

# No LANGUAGE of the harness's: the language comes from LC_ALL, as in a session set up that way.
SESSION_LANGUAGE = {"LANGUAGE": ""}


def coverage(image, place):
    """How far each pixel of a place stands from its background (the place's commonest colour)
    towards the colour farthest from it: 0 for background, 1 for full ink, row by row. Text of
    any colour gives the same figures."""
    pixels = [[image.pixel(x, y) for x in range(place.x, place.right())]
              for y in range(place.y, place.bottom())]
    background = collections.Counter(p for row in pixels for p in row).most_common(1)[0][0]

    def distance(p):
        return sum(abs(a - b) for a, b in zip(p, background))

    farthest = max(distance(p) for row in pixels for p in row) or 1
    return [[distance(p) / farthest for p in row] for row in pixels]


def ink(cover):
    return [[value > 0.5 for value in row] for row in cover]


def strokes_crossed(mask):
    """For each column of an ink mask, how many separate runs of ink it crosses."""
    counts = []
    for x in range(len(mask[0])):
        runs, inside = 0, False
        for row in mask:
            if row[x] and not inside:
                runs += 1
            inside = row[x]
        counts.append(runs)
    return counts


def has_glyphs(image, place):
    """A Han or kana glyph has strokes inside it: some column of it crosses three or more. The
    empty box drawn for a missing glyph is a frame, whose columns cross two at most."""
    return max(strokes_crossed(ink(coverage(image, place)))) >= 3


def trimmed(cover):
    """The part of a coverage map that holds ink."""
    mask = ink(cover)
    rows = [y for y, row in enumerate(mask) if any(row)]
    columns = [x for x in range(len(mask[0])) if any(row[x] for row in mask)]
    return [row[columns[0]:columns[-1] + 1] for row in cover[rows[0]:rows[-1] + 1]]


def text_beside_stroke(cover):
    """A legend's name: the legend starts with a short stroke in its curve's colour, and the name
    follows after a gap."""
    mask = ink(cover)
    columns = [x for x in range(len(mask[0])) if any(row[x] for row in mask)]
    gap = next(x for x, after in zip(columns, columns[1:]) if after - x > 2)
    return [row[gap + 1:] for row in cover]


def find_word(word, line):
    """Where a word's coverage map matches a line's best: (difference per unit of ink, x)."""
    height, width = len(word), len(word[0])
    weight = sum(map(sum, word))
    best = None
    for y in range(len(line) - height + 1):
        for x in range(len(line[0]) - width + 1):
            difference = sum(abs(line[y + i][x + j] - word[i][j])
                             for i in range(height) for j in range(width)) / weight
            if best is None or difference < best[0]:
                best = (difference, x)
    return best


class German(WindowTest):
    LOCALE = "de_DE.UTF-8"
    ENV = SESSION_LANGUAGE

    def test_texts_and_context_menu_in_german(self):
        trivane = self.trivane
        for caption in ("Geboren am:", "Startdatum:", "Enddatum:"):
            self.assertIsNotNone(trivane.box(caption), caption)
        self.assertIsNotNone(trivane.find(pyatspi.ROLE_PUSH_BUTTON, name="Berechnen"))

        self.click_logical(*trivane.box_place("Geboren am:").centre())
        trivane.type("15.03.1960")
        trivane.key("Tab")
        trivane.type("1.1.1998")
        trivane.key("Tab")
        trivane.type("1.1.1998")
        trivane.key("Return")
        chart = trivane.place(trivane.find(pyatspi.ROLE_UNKNOWN, name="Diagramm")
                              or pyatspi.findDescendant(trivane.app, lambda n: n.name == "Diagramm"))
        self.move_logical(*chart.inset(1).row(0))
        status = trivane.find(pyatspi.ROLE_STATUS_BAR, description="Statusleiste")
        expected = "01.01.1998  Körperlich: 99  Seelisch: 43  Geistig: 75"
        self.assertEqual(poll(lambda: status.name, lambda t: t == expected), expected)

        # Qt's own menu of the box, from Qt's translations. A popup menu is no child of the
        # application on the accessibility bus; it is reached, as a screen reader reaches it,
        # through the item that takes the focus.
        focused = []

        def on_focus(event):
            if event.source is not None and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
                focused.append(event.source)

        def events():
            while GLib.MainContext.default().iteration(False):
                pass
            return focused

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        try:
            trivane.move(*self.device(*trivane.box_place("Startdatum:").centre()))
            run("xdotool", "click", "3")
            item = poll(lambda: (trivane.key("Down"), events())[1], bool)
        finally:
            pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
        self.assertTrue(item, "no menu item took the focus")
        menu = item[0].parent
        names = [menu.getChildAtIndex(i).name.split("\t")[0] for i in range(menu.childCount)]
        trivane.key("Escape")
        self.assertEqual([name for name in names if name],
                         ["Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                          "Einfügen", "Löschen", "Alles auswählen"])


class InCjk:
    """Mixed into a test class with a Chinese or Japanese session."""

    TEXTS = None  # the labels' and the button's texts in that language

    def test_characters_are_real_glyphs(self):
        trivane = self.trivane
        image = trivane.screenshot()
        for text in self.TEXTS:
            node = trivane.find(pyatspi.ROLE_LABEL, name=text) or trivane.find(
                pyatspi.ROLE_PUSH_BUTTON, name=text)
            self.assertIsNotNone(node, text)
            # Inside the widget's edges, which may touch a neighbour or be the button's frame.
            place = trivane.place(node).inset(3 if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                              else 1)
            self.assertEqual(has_glyphs(image, place), self.GLYPHS, text)


class Japanese(InCjk, WindowTest):
    LOCALE = "ja_JP.UTF-8"
    ENV = SESSION_LANGUAGE
    TEXTS = ("生年月日：", "開始日：", "終了日：", "計算", "身体", "感情", "知性")
    GLYPHS = True


class Chinese(InCjk, WindowTest):
    LOCALE = "zh_CN.UTF-8"
    ENV = SESSION_LANGUAGE
    TEXTS = ("出生日期：", "开始日期：", "结束日期：", "计算", "体力", "情绪", "智力")
    GLYPHS = True


class JapaneseWithoutAFont(InCjk, WindowTest):
    """The check itself, shown to see the difference: with no font that has the characters, the
    same window draws empty boxes, and the check says so."""

    LOCALE = "ja_JP.UTF-8"
    TEXTS = Japanese.TEXTS
    GLYPHS = False

    @classmethod
    def prepare(cls):
        cls.fonts = tempfile.mkdtemp()
        config = os.path.join(cls.fonts, "fonts.conf")
        with open(config, "w") as file:
            file.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd">'
                       "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                       f"<cachedir>{cls.fonts}</cachedir></fontconfig>")
        cls.ENV = dict(SESSION_LANGUAGE, FONTCONFIG_FILE=config)
        return lambda: shutil.rmtree(cls.fonts)


class Arabic(WindowTest):
    """ar_EG writes its dates and numbers in Arabic-Indic digits with right-to-left marks; the
    window stays English and left to right."""

    LOCALE = "ar_EG.UTF-8"

    def test_labels_against_chart_and_status_line_in_window_direction(self):
        trivane = self.trivane
        self.enter_dates("15/03/1960", "01/01/1998", "31/03/1998")
        poll(lambda: trivane.date_label(11), lambda text: text != "")
        chart = trivane.chart_place()
        self.move_logical(*chart.row(chart.height // 2))
        poll(trivane.status, lambda text: text != "")
        image = trivane.screenshot()

        # Each date label's text ends at the label's right edge, the side that faces the chart.
        for i in range(12):
            place = trivane.label_place(description=f"Chart date {i + 1} of 12")
            self.assertLess(place.right(), chart.x)
            mask = ink(coverage(image, place.inset(1)))
            columns = [x for x in range(len(mask[0])) if any(row[x] for row in mask)]
            self.assertTrue(columns, i)
            self.assertGreaterEqual(columns[-1], len(mask[0]) - 1 - 3, (i, columns))
            self.assertGreater(columns[0], 3, (i, columns))

        # In the status line the cycles' names stand left to right in their order, the date
        # before them and each score between its name and the next.
        where = trivane.status_place().inset(1)
        line = coverage(image, where)
        found = []
        for name in ("Physical", "Emotional", "Cognitive"):
            word = trimmed(text_beside_stroke(
                coverage(image, trivane.label_place(name=name).inset(1))))
            difference, x = find_word(word, line)
            self.assertLess(difference, 0.7, name)
            found.append((x, x + len(word[0])))
        self.assertEqual(found, sorted(found), found)
        columns = [x for x in range(len(line[0])) if any(row[x] > 0.5 for row in line)]
        self.assertLess(columns[0], found[0][0] - 20, "no date before the first name")
        for (_, end), (start, _) in zip(found, found[1:] + [(len(line[0]), None)]):
            self.assertTrue(any(end + 2 < x < start for x in columns), "no score after a name")


if __name__ == "__main__":
    main()
