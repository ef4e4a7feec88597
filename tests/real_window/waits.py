"""Waiting for a state rather than sleeping for it: the test's reads are polled until they
show what the test waits for. AT-SPI events, X input and the servers' work are all
asynchronous, so a fixed sleep would be either too short on a busy machine or too long on an
idle one."""

import time


class PollTimeout(AssertionError):
    """A poll that ran out of time: a test failure, at the wait that failed."""


def settle(read, until, timeout=5.0, interval=0.05):
    """Reads until the value satisfies `until` or the time runs out, and returns the last value
    read: for a wait whose running out is an answer in itself (that nothing changes, say). AT-SPI
    events are asynchronous, so a read is polled rather than slept for."""
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if until(value) or time.monotonic() > deadline:
            return value
        time.sleep(interval)


def poll(read, until, timeout=5.0, interval=0.05, what=None):
    """Reads until the value satisfies `until` and returns it; fails the test right there when
    the time runs out, showing the last value read, as QTRY_COMPARE does."""
    value = settle(read, until, timeout, interval)
    if not until(value):
        raise PollTimeout(f"waited {timeout:g} s{f' for {what}' if what else ''}; "
                          f"last read {value!r}")
    return value
