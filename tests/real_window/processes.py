"""Starting and ending the processes a test needs: servers, the program, recorders.

Every process a test starts is ended by its process id, never by name: ctest runs two tests side
by side, and a test that ended processes by name would end the other test's too."""

import ctypes
import os
import signal
import subprocess

from waits import settle


def run(*args, **kwargs):
    """Runs a command to its end and returns what it wrote; fails if it fails."""
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


def _end_with_harness():
    """Run in a child before it starts: the kernel sends it SIGTERM should the harness itself be
    killed (a ctest timeout, say), so that no X server or program outlives its test."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def start(args, **kwargs):
    """Starts a process that ends with the harness if nothing ends it before."""
    return subprocess.Popen(args, preexec_fn=_end_with_harness, **kwargs)


def end(process, timeout=10):
    """Ends one process this test started, by its pid: SIGTERM, then SIGKILL if it lingers."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def end_pids(pids, timeout=5.0):
    """Ends processes that are not our children (daemons the bus started) by their pids."""
    def running(pid):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
        except (FileNotFoundError, ProcessLookupError):
            return False

    def signal_all(number):
        for pid in pids:
            try:
                os.kill(pid, number)
            except ProcessLookupError:
                pass

    signal_all(signal.SIGTERM)
    if settle(lambda: [pid for pid in pids if running(pid)], lambda left: not left, timeout):
        signal_all(signal.SIGKILL)


def children(pid):
    """The process ids of a process's children."""
    pids = []
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/children") as listed:
                pids += [int(child) for child in listed.read().split()]
    except FileNotFoundError:
        pass
    return pids
