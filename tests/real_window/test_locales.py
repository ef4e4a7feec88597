"""The program in six locales (LC_ALL set for it): the boxes open with a hint in the locale's
order, dates typed in the locale's conventions give the right chart, the labels show its short
dates with four-digit years, and the readout its date and its 12- or 24-hour time."""

from dates import readout
from program import WindowTest, main
from waits import poll

A0 = 13806  # days from 15 March 1960 to 1 January 1998


class InLocale:
    """Mixed into one test class a locale; each class has its own X server and program."""

    LOCALE = None
    HINT = None                             # what the boxes open with
    BIRTH = START = END = NEXT_DAY = None   # as typed
    FIRST = LAST = NOON = None              # as shown

    def test_hint_typed_dates_labels_and_readout(self):
        for caption in ("Date of Birth:", "Start Date:", "End Date:"):
            self.assertEqual(self.trivane.box_text(caption), self.HINT)

        self.enter_dates(self.BIRTH, self.START, self.END)
        labels = poll(lambda: [self.trivane.date_label(i) for i in range(12)],
                      lambda names: names[0] == self.FIRST)
        self.assertEqual((labels[0], labels[11]), (self.FIRST, self.LAST))

        chart = self.trivane.chart_place()
        self.move_logical(*chart.row(0))
        expected = readout(self.FIRST, A0)
        self.assertEqual(self.trivane.wait_readout(expected), expected)

        # A one-day chart: half way down is noon, in the locale's clock.
        self.enter_dates(self.BIRTH, self.START, self.NEXT_DAY)
        poll(lambda: self.trivane.date_label(11), lambda t: t == self.FIRST)
        self.move_logical(*chart.row((chart.height - 1) // 2))
        expected = readout(self.NOON, A0 + 0.5)
        self.assertEqual(self.trivane.wait_readout(expected), expected)


class UnitedStates(InLocale, WindowTest):
    HINT = "mm/dd/yy"
    LOCALE = "en_US.UTF-8"
    BIRTH, START, END, NEXT_DAY = "March 15, 1960", "1/1/98", "3/31/1998", "1/2/1998"
    FIRST, LAST, NOON = "1/1/1998", "3/23/1998", "1/1/1998 12:00:00 PM"


class Britain(InLocale, WindowTest):
    HINT = "dd/mm/yy"
    LOCALE = "en_GB.UTF-8"
    BIRTH, START, END, NEXT_DAY = "15/03/1960", "01/01/1998", "31/3/98", "2/1/1998"
    FIRST, LAST, NOON = "01/01/1998", "23/03/1998", "01/01/1998 12:00:00"


class Germany(InLocale, WindowTest):
    HINT = "dd.mm.yy"
    LOCALE = "de_DE.UTF-8"
    BIRTH, START, END, NEXT_DAY = "15.03.1960", "1.1.1998", "31.3.98", "2.1.1998"
    FIRST, LAST, NOON = "01.01.1998", "23.03.1998", "01.01.1998 12:00:00"


class France(InLocale, WindowTest):
    HINT = "dd/mm/yy"
    LOCALE = "fr_FR.UTF-8"
    BIRTH, START, END, NEXT_DAY = "15 mars 1960", "01/01/1998", "31 mars 1998", "02/01/1998"
    FIRST, LAST, NOON = "01/01/1998", "23/03/1998", "01/01/1998 12:00:00"


class Japan(InLocale, WindowTest):
    HINT = "yy/mm/dd"
    LOCALE = "ja_JP.UTF-8"
    BIRTH, START, END, NEXT_DAY = "1960/03/15", "1998/1/1", "1998-03-31", "1998/01/02"
    FIRST, LAST, NOON = "1998/01/01", "1998/03/23", "1998/01/01 12:00:00"


class China(InLocale, WindowTest):
    HINT = "yy/mm/dd"
    LOCALE = "zh_CN.UTF-8"
    BIRTH, START, END, NEXT_DAY = "1960/3/15", "1998-1-1", "1998/03/31", "1998/1/2"
    FIRST, LAST, NOON = "1998/1/1", "1998/3/23", "1998/1/1 12:00:00"


if __name__ == "__main__":
    main()
