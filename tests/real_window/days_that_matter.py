"""The days that matter worked out apart from the program: each cycle's highs, lows and critical
days between the first and the last row of a chart, as the phrases a row's name ends with."""

import math

from harness import RATES

NAMES = ("physical", "emotional", "cognitive")
KINDS = ("critical day", "high", "critical day", "low")  # by quarter turn of the phase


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
