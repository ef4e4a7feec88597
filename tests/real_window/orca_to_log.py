"""Runs Debian's Orca with its speech written to its debug log instead of a sound device.

    /usr/bin/python3 orca_to_log.py LOG

With no sound device, Orca's speech-dispatcher client blocks after the first phrases and Orca then
handles no further event; a client that accepts every call and does nothing keeps it going, and
Orca still logs each phrase as a "SPEECH OUTPUT:" line. The log is written line by line, so that a
test can read it while Orca runs."""

import builtins
import functools
import runpy
import sys

import speechd

log_path = sys.argv[1]


class SilentClient:
    """Takes any call speech-dispatcher's client would, and answers None."""

    def __init__(self, *args, **kwargs):
        pass

    def __getattr__(self, name):
        return lambda *args, **kwargs: None


speechd.SSIPClient = SilentClient

_open = builtins.open


@functools.wraps(_open)
def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log_path and "b" not in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered

# Orca refuses to start while any other process of this user is named orca, even one in another
# session (another test suite's, or the user's own screen reader); this one lives in the test's
# private session and accessibility bus, where no other Orca can reach it.
sys.argv = ["/usr/bin/orca", "--debug", f"--debug-file={log_path}"]
orca = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
