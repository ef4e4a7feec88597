"""A PulseAudio of the test's own, whose one sink plays into nothing, and recordings of what the
program plays there, taken from that sink's monitor by parec and read while they grow."""

import array
import math
import os
import subprocess
import tempfile

from processes import end, start
from waits import poll, settle


class PulseAudio:
    """A sound server whose one sink, rec, plays into nothing; point the program at `address`
    (PULSE_SERVER)."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(dir=os.environ["XDG_RUNTIME_DIR"])
        self.address = f"unix:{self.folder}/native"
        self.process = start(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
             "-L", f"module-native-protocol-unix socket={self.folder}/native auth-anonymous=1",
             "-L", "module-null-sink sink_name=rec"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not settle(lambda: os.path.exists(f"{self.folder}/native"), bool, timeout=20):
            self.close()
            raise RuntimeError(f"pulseaudio did not start ({self.process.poll()})")

    def record(self, name):
        """Records what the sink plays into a file of that name in the server's folder, until
        the with block of the Recording ends."""
        return Recording(self.address, os.path.join(self.folder, name))

    def close(self):
        end(self.process)


class Recording:
    """What the sink plays, recorded as it comes: 16-bit mono at 22,050 samples a second, so
    that a stretch of it is a range of bytes in the file."""

    RATE = 22050

    def __init__(self, address, path):
        self.path = path
        self.process = start(["parec", "-d", "rec.monitor", "--raw", "--format=s16le",
                              f"--rate={self.RATE}", "--channels=1", "--latency-msec=20", path],
                             env=dict(os.environ, PULSE_SERVER=address))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        end(self.process)

    @classmethod
    def bytes(cls, seconds):
        """The bytes that `seconds` of recording take."""
        return 2 * round(cls.RATE * seconds)

    def size(self):
        """The bytes recorded so far."""
        return os.path.getsize(self.path) if os.path.exists(self.path) else 0

    def loudness(self, start_byte, end_byte):
        """The loudest 50 ms of a stretch of the recording, as the root mean square of its
        samples."""
        with open(self.path, "rb") as raw:
            raw.seek(start_byte - start_byte % 2)
            samples = array.array("h", raw.read(max(0, end_byte - start_byte) // 2 * 2))
        window = self.RATE // 20
        loudest = 0
        for i in range(0, max(1, len(samples) - window + 1), window):
            part = samples[i:i + window]
            if part:
                loudest = max(loudest, math.sqrt(sum(s * s for s in part) / len(part)))
        return loudest

    def wait_for_length(self, after, seconds, timeout=10):
        """Waits until the recording holds `seconds` more than byte `after`; returns its size."""
        return poll(self.size, lambda size: size >= after + self.bytes(seconds), timeout,
                    what=f"{seconds:g} s of recording past byte {after}")

    def wait_for_silence(self, after, seconds, below, timeout=10):
        """Waits until the recording past byte `after` ends in `seconds` no louder than `below`,
        and returns the byte where that silence begins; fails showing the latest stretch's
        loudness."""
        span = self.bytes(seconds)

        def latest():
            end_byte = self.size()
            begin = max(after, end_byte - span)
            return begin, end_byte - begin, self.loudness(begin, end_byte)
        begin, _, _ = poll(latest, lambda now: now[1] >= span and now[2] < below, timeout,
                           what=f"{seconds:g} s of silence past byte {after} "
                                "(its first byte, bytes, loudness)")
        return begin
