"""The days that matter worked out apart from the program: each cycle's highs, lows and critical
days between the first and the last row of a chart, as the phrases a row's name ends with."""

import datetime
import math
import struct

# 2 pi / period in single precision, as the program stores the rates.
RATES = [struct.unpack("f", struct.pack("f", 2 * math.pi / period))[0] for period in (23, 28, 33)]
NAMES = ("physical", "emotional", "cognitive")
KINDS = ("critical day", "high", "critical day", "low")  # by quarter turn of the phase


def day(year, month, date):
    """Days since 30 December 1899."""
    return (datetime.date(year, month, date) - datetime.date(1899, 12, 30)).days


def row_events(birth, start, end, rows):
    """{row: [phrase, ...]} for a chart of `rows` rows from `start` to `end`, in time order."""
    per_row = (end - start) / (rows - 1)
    found = []
    for cycle, rate in enumerate(RATES):
        quarter = math.floor((start - birth) * rate / (math.pi / 2))
        while True:
            when = birth + quarter * (math.pi / 2) / rate
            if when > end:
                break
            if when >= start:
                found.append((when, cycle, round((when - start) / per_row),
                              f"{NAMES[cycle]} {KINDS[quarter % 4]}"))
            quarter += 1
    rows_found = {}
    for _, _, row, phrase in sorted(found):
        rows_found.setdefault(row, []).append(phrase)
    return rows_found


def row_name(status, phrases):
    """A row's accessible name: its readout, then what happens there."""
    return f"{status} — {', '.join(phrases)}" if phrases else status
