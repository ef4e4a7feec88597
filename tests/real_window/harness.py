"""The names the real-window tests once took from this one module, now each in the module named
for what it drives: displays.py (Xvfb, Weston, X input, screenshots, the clipboard, the session
bus), accessibility.py (AT-SPI), program.py (the program and WindowTest), screen_reader.py
(Orca), sound_server.py (PulseAudio), print_server.py (CUPS), with processes.py, waits.py,
dates.py and colours.py beside them. A test file written against this module still runs; a new
one imports from those modules instead."""

from accessibility import CHART_FRAME, Place, start_accessibility_bus
from colours import contrast, luminance
from dates import EPOCH, RATES, day, plain_spaces, readout, scores, us_date
from displays import Clipboard, Display, Image, Weston, stop_bus_services
from processes import children, end, end_pids, run, start
from program import TRIVANE, Trivane, WindowTest, main
from waits import PollTimeout, poll, settle

__all__ = ["CHART_FRAME", "Place", "start_accessibility_bus", "contrast", "luminance", "EPOCH",
           "RATES", "day", "plain_spaces", "readout", "scores", "us_date", "Clipboard", "Display",
           "Image", "Weston", "stop_bus_services", "children", "end", "end_pids", "run", "start",
           "TRIVANE", "Trivane", "WindowTest", "main", "PollTimeout", "poll", "settle"]
