"""Orca, Debian's screen reader, started for a test, and the phrases it would have spoken, read
back from its debug log (orca_to_log.py)."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from harness import Display, Trivane, end, settle, start

HERE = os.path.dirname(os.path.abspath(__file__))


class OrcaLog:
    """The phrases Orca would have spoken, in order, from its debug log."""

    # A phrase, then the voice it is spoken in.
    PHRASE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$")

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

    def wait_for(self, wanted, timeout=10.0):
        """Waits until Orca speaks a phrase holding `wanted`; returns every phrase spoken."""
        heard = []
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            heard += self.new_phrases()
            if any(wanted in phrase for phrase in heard):
                break
            time.sleep(0.1)
        return heard

    # What Orca logs on a timer when it has nothing to do: it empties its caches every two seconds.
    IDLE = re.compile(r"^$|Clearing cache\.$")

    def wait_until_caught_up(self, quiet=2.5, timeout=30.0):
        """Waits until Orca has handled every event, its log holding nothing but its timers for
        `quiet` seconds. On a busy machine Orca handles clicks and keys seconds late, after the
        next key; and what it reads of a box meanwhile (Orca 48 keeps a box's description for
        up to two seconds) it would still say of that box when the key after it marks the box."""
        deadline = time.monotonic() + timeout
        last = time.monotonic()
        seen = len(self.lines())
        while time.monotonic() < deadline and time.monotonic() - last < quiet:
            text = self.lines()
            if any(not self.IDLE.search(line) for line in text[seen:].splitlines()):
                last = time.monotonic()
            seen = len(text)
            time.sleep(0.1)


def start_orca(home, processes):
    """Starts the accessibility bus and then Orca, as on a desktop, with `home` as Orca's home and
    log folder, and waits until Orca is ready. Appends what it starts to `processes`, for the
    caller to end by pid; returns the OrcaLog and the file that holds Orca's own output."""
    processes.append(start(
        ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    log = OrcaLog(os.path.join(home, "orca.log"))
    env = dict(os.environ, HOME=home)
    output = open(os.path.join(home, "orca.out"), "w+")
    try:
        orca = start(
            ["/usr/bin/python3", os.path.join(HERE, "orca_to_log.py"), log.path],
            env=env, stdout=output, stderr=subprocess.STDOUT)
        processes.append(orca)
        # Ready when it says so; an Orca that ended instead will never be.
        settle(lambda: None, lambda _: orca.poll() is not None
               or "Screen reader on." in log.lines(), timeout=60)
        if "Screen reader on." not in log.lines():
            output.seek(0)
            raise RuntimeError(f"Orca did not start ({orca.poll()}): {output.read()[-2000:]}")
    except BaseException:
        output.close()
        raise
    return log, output


class OrcaTestCase(unittest.TestCase):
    """A test class with a display of its own, Orca listening, and the program started after Orca,
    as on a desktop. Orca allows one instance a user, so the suite runs such tests alone among
    those that use Orca. TRIVANE holds the program's arguments (Trivane's), or
    trivane_arguments gives them."""

    TRIVANE = {}

    @classmethod
    def trivane_arguments(cls):
        """The program's arguments, once Orca's home (cls.home) is made."""
        return cls.TRIVANE

    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp()
        cls.output = None
        cls.display = Display()
        cls.processes = []
        try:
            # The accessibility bus first, then Orca, then the program.
            cls.log, cls.output = start_orca(cls.home, cls.processes)
            cls.trivane = Trivane(**cls.trivane_arguments())
        except BaseException:
            cls.stop()
            raise

    @classmethod
    def stop(cls):
        # Orca by its pid: its own --quit or --replace would end every Orca of this user.
        for process in reversed(cls.processes):
            end(process)
        if cls.output:
            cls.output.close()
        cls.display.close()
        shutil.rmtree(cls.home, ignore_errors=True)

    @classmethod
    def tearDownClass(cls):
        cls.trivane.close()
        cls.stop()
