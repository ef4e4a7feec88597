"""The days that matter worked out apart from the program: each cycle's highs, lows and critical
days over a chart, as whole days scored as the table of days scores them (each day at the start's
time of day), and the phrases a row's name ends with. It needs nothing of the window, so that
tests with no window (the calendar's) may take it too."""

import math

from dates import RATES

NAMES = ("physical", "emotional", "cognitive")


def _day_of(moment):
    """The calendar day a moment is written as, its time rounded to the second."""
    day = math.floor(moment)
    if round((moment - day) * 86400) >= 86400:
        day += 1
    return day


def days_that_matter(birth, first, last, time_of_day=0.0):
    """[(day, cycle, kind)] from day `first` to day `last`: a high is a day scoring above both
    neighbours (the first of two equal), a low one below both, and of two days between which the
    sign changes the one nearer zero is the critical day."""
    found = []
    for cycle, rate in enumerate(RATES):
        def value(day):
            return math.sin(rate * (day + time_of_day - birth))
        for day in range(first - 1, last + 2):
            inside = first <= day <= last
            if inside and value(day) > value(day - 1) and value(day) >= value(day + 1):
                found.append((day, cycle, "high"))
            if inside and value(day) < value(day - 1) and value(day) <= value(day + 1):
                found.append((day, cycle, "low"))
            if (value(day) < 0) != (value(day + 1) < 0):
                nearer = day + 1 if abs(value(day + 1)) < abs(value(day)) else day
                if first <= nearer <= last:
                    found.append((nearer, cycle, "critical day"))
    return sorted(found)


def row_events(birth, start, end, rows):
    """{row: [phrase, ...]} for a chart of `rows` rows from `start` to `end`: each event on the
    first row that reads its day or, where a row spans days, the row that holds it."""
    per_row = (end - start) / (rows - 1)
    row_days = [_day_of(start + per_row * row) for row in range(rows)]
    rows_found = {}
    for day, cycle, kind in days_that_matter(birth, row_days[0], row_days[-1],
                                             start - math.floor(start)):
        row = next(r for r in range(rows) if row_days[r] >= day)
        if row_days[row] != day:
            row -= 1
        rows_found.setdefault(row, []).append(f"{NAMES[cycle]} {kind}")
    return rows_found


def row_name(status, phrases):
    """A row's accessible name: its readout, then what happens there."""
    return f"{status} — {', '.join(phrases)}" if phrases else status


def label_day(start, end, index, rows):
    """The day date label `index` names, for a chart of `rows` rows from `start` to `end` (days
    as numbers): a twelfth of the span on where a row lasts a day or less, else the day its tick's
    row reads."""
    per_row = (end - start) / (rows - 1)
    if per_row <= 1:
        return _day_of(start + (end - start) * index / 12)
    return _day_of(start + per_row * round(index * (rows - 1) / 12))
