"""Orca, Debian's screen reader, started for a test as on a desktop, and the phrases it would
have spoken, read back from its debug log (orca_to_log.py runs it with its speech going there).

Orca allows one instance a user: the tests that use it run alone (see tests/CMakeLists.txt), and
it is started without --replace and ended by its pid, since its own --quit or --replace would end
every Orca of this user."""

import os
import re
import shutil
import subprocess
import tempfile
import time

from processes import end, start
from program import WindowTest
from waits import poll, settle

HERE = os.path.dirname(os.path.abspath(__file__))


class OrcaLog:
    """The phrases Orca would have spoken, in order, from its debug log."""

    # A phrase, then the voice it is spoken in.
    PHRASE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$")

    # What Orca logs on a timer when it has nothing to do: it empties its caches every two seconds.
    IDLE = re.compile(r"^$|Clearing cache\.$")

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def phrases(self):
        try:
            with open(self.path, errors="replace") as log:
                return [m.group(1) for m in map(self.PHRASE.search, log) if m]
        except FileNotFoundError:
            return []

    def lines(self):
        try:
            with open(self.path, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def new_phrases(self):
        """The phrases since the last call, each with its runs of spaces made one."""
        phrases = self.phrases()
        fresh, self.seen = phrases[self.seen:], len(phrases)
        return [" ".join(p.split()) for p in fresh]

    def _hearing(self):
        """A read for a wait: every phrase heard from the first read on, growing as Orca
        speaks."""
        heard = []

        def read():
            heard.extend(self.new_phrases())
            return heard
        return read

    def wait_for(self, wanted, timeout=10.0):
        """Waits until Orca speaks a phrase holding `wanted`, and returns every phrase heard
        meanwhile; fails the test when the time runs out, showing what Orca said instead."""
        return poll(self._hearing(), lambda heard: any(wanted in phrase for phrase in heard),
                    timeout, interval=0.1, what=f"Orca to say {wanted!r}")

    def listen(self, timeout, until=None):
        """Every phrase Orca speaks within `timeout` seconds, or until it speaks one holding
        `until`: for a phrase that may well not come, or to hear that nothing more is said.
        Running out of time is an answer here, not a failure."""
        return settle(self._hearing(),
                      lambda heard: until is not None and any(until in p for p in heard),
                      timeout, interval=0.1)

    def wait_until_caught_up(self, quiet=2.5, timeout=30.0):
        """Waits until Orca has handled every event, its log holding nothing but its timers for
        `quiet` seconds. On a busy machine Orca handles clicks and keys seconds late, after the
        next key; and what it reads of a box meanwhile (Orca 48 keeps a box's description for
        up to two seconds) it would still say of that box when the key after it marks the box.
        Fails the test when Orca is still busy at the end of `timeout`, showing its last line."""
        since, seen, last = time.monotonic(), len(self.lines()), None

        def quiet_for():
            nonlocal since, seen, last
            text = self.lines()
            busy = [line for line in text[seen:].splitlines() if not self.IDLE.search(line)]
            if busy:
                since, last = time.monotonic(), busy[-1]
            seen = len(text)
            return round(time.monotonic() - since, 2), last

        poll(quiet_for, lambda now: now[0] >= quiet, timeout, interval=0.1,
             what=f"Orca to fall quiet for {quiet:g} s (seconds quiet, its last line)")


class Orca:
    """The accessibility bus and then Orca, started as on a desktop, with a home and a log
    folder of Orca's own; `log` holds what it says. Ready once Orca says it is on."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="orca-")
        self.processes = []
        self.output = None
        try:
            self.processes.append(start(
                ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            self.log = OrcaLog(os.path.join(self.home, "orca.log"))
            # Orca's own output, kept for when it does not start.
            self.output = open(os.path.join(self.home, "orca.out"), "w+")
            orca = start(
                ["/usr/bin/python3", os.path.join(HERE, "orca_to_log.py"), self.log.path],
                env=dict(os.environ, HOME=self.home), stdout=self.output,
                stderr=subprocess.STDOUT)
            self.processes.append(orca)
            # Ready when it says so; an Orca that ended instead will never be.
            settle(lambda: orca.poll() is not None or "Screen reader on." in self.log.lines(),
                   bool, timeout=60)
            if "Screen reader on." not in self.log.lines():
                self.output.seek(0)
                raise RuntimeError(f"Orca did not start ({orca.poll()}): "
                                   f"{self.output.read()[-2000:]}")
        except BaseException:
            self.close()
            raise

    def close(self):
        for process in reversed(self.processes):
            end(process)
        if self.output:
            self.output.close()
        shutil.rmtree(self.home, ignore_errors=True)


class ScreenReaderTest(WindowTest):
    """A WindowTest with Orca running before the program starts, as on a desktop: the
    accessibility bus first, then Orca, then the program. Orca's log is the class's `log`."""

    @classmethod
    def start_before_program(cls):
        cls.orca = Orca()
        cls.addClassCleanup(cls.orca.close)
        cls.log = cls.orca.log
