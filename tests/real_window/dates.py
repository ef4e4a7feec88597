"""The dates oracle: the reference arithmetic of the three cycles and the texts the program
should show for it, written apart from the program's so that a test compares two separate
workings. It needs nothing of the window or the accessibility bus."""

import datetime
import math
import re
import struct

# Radians a day, each rounded to a float, as the program keeps them.
RATES = [struct.unpack("f", struct.pack("f", 2 * math.pi / period))[0] for period in (23, 28, 33)]
# Days are counted from 30 December 1899.
EPOCH = datetime.date(1899, 12, 30)


def day(text):
    """The day number of a date written month/day/year."""
    month, d, year = map(int, text.split("/"))
    return (datetime.date(year, month, d) - EPOCH).days


def us_date(value):
    """A date, or the day a day number falls on, written month/day/year as en_US writes it."""
    date = value if isinstance(value, datetime.date) else \
        EPOCH + datetime.timedelta(days=math.floor(value))
    return f"{date.month}/{date.day}/{date.year}"


def scores(a):
    """The physical, emotional and cognitive scores a days after birth."""
    return [math.floor(math.sin(rate * a) * 100) for rate in RATES]


def readout(date, a):
    """The status line for a date as the locale writes it, a days after birth."""
    p, e, c = scores(a)
    return f"{date}  Physical: {p}  Emotional: {e}  Cognitive: {c}"


def plain_spaces(text):
    """The text with a narrow no-break space between a time and its AM or PM (what newer CLDR
    writes, where older writes a plain space) as a plain space, so that one expected text holds
    under both Qt versions. A narrow space anywhere else is left, and so still fails a test."""
    return re.sub(r"(?<=\d)\u202f(?=[^\W\d_])", " ", text)
