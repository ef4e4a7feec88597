"""A print server of the test's own: Debian's CUPS scheduler, started in the foreground with a
configuration, a socket, a spool and logs in a folder of the test's own, and ended by its pid.
The program and the CUPS tools reach it through CUPS_SERVER alone, so no scheduler of the system
is asked. Its one queue writes PDF to a file in that folder, through the scheduler and CUPS's own
filter (pdftopdf, which fits the document to the queue's paper; pdf_queue.ppd). The PDF printer
of the cups-pdf driver would not do: it writes to the home folder of whoever printed, as its
configuration under /etc says, and a test may not change that."""

import os
import shutil
import subprocess
import tempfile

from processes import end, start
from waits import PollTimeout, poll, settle

QUEUE = "Trivane-Test-PDF"
DRIVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pdf_queue.ppd")


class PrintServer:
    """A CUPS scheduler of the test's own, with one PDF queue, its default."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="cups-")
        # The scheduler runs its filters as lp when started as root: they read the spool.
        os.chmod(self.folder, 0o755)
        self.socket = os.path.join(self.folder, "cups.sock")
        self.output = os.path.join(self.folder, "out", "printed.pdf")
        self.process = None
        for name in ("spool", "cache", "state", "tmp", "log", "out"):
            os.mkdir(os.path.join(self.folder, name))
        files = os.path.join(self.folder, "cups-files.conf")
        conf = os.path.join(self.folder, "cupsd.conf")
        with open(files, "w") as text:
            if os.geteuid() == 0:
                # The scheduler refuses to run its filters as root.
                shutil.chown(os.path.join(self.folder, "tmp"), "lp", "lp")
                text.write("User lp\nGroup lp\n")
            text.write(f"ServerRoot {self.folder}\n"
                       f"RequestRoot {self.folder}/spool\n"
                       f"CacheDir {self.folder}/cache\n"
                       f"StateDir {self.folder}/state\n"
                       f"TempDir {self.folder}/tmp\n"
                       f"AccessLog {self.folder}/log/access_log\n"
                       f"ErrorLog {self.folder}/log/error_log\n"
                       f"PageLog {self.folder}/log/page_log\n"
                       # A queue may write to a file: the test's own folder.
                       "FileDevice Yes\n")
        with open(conf, "w") as text:
            # This socket alone: no network port, no browsing, no web interface.
            text.write(f"Listen {self.socket}\n"
                       "Browsing No\nWebInterface No\nLogLevel info\n"
                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                       "  </Limit>\n</Policy>\n")
        # The tools' answers in English, for the test to read.
        self.env = dict(os.environ, CUPS_SERVER=self.socket, LC_ALL="C")
        try:
            self.process = start(["cupsd", "-f", "-c", conf, "-s", files],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # lpstat -r succeeds whether or not the scheduler answers; only its words tell.
            up = settle(lambda: self.tool("lpstat", "-r").stdout.strip() == "scheduler is running"
                        or self.process.poll() is not None, lambda done: done, timeout=30)
            if not up or self.process.poll() is not None:
                raise RuntimeError(f"cupsd did not start ({self.process.poll()}): "
                                   f"{self.log('error_log')}")
            for args in (["-p", QUEUE, "-E", "-v", f"file://{self.output}", "-P", DRIVER],
                         ["-d", QUEUE]):
                answer = self.tool("lpadmin", *args)
                if answer.returncode:
                    raise RuntimeError(f"lpadmin {args}: {answer.stderr}")
        except BaseException:
            self.close()
            raise

    def tool(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)

    def log(self, name):
        try:
            with open(os.path.join(self.folder, "log", name), errors="replace") as text:
                return text.read()
        except FileNotFoundError:
            return ""

    def jobs_left(self):
        return self.tool("lpstat", "-o").stdout.strip()

    def wait_for_output(self, timeout, showing=dict):
        """Waits until the queue has written its file and holds no job; fails showing what the
        queue holds, what `showing` returns (a dict of what else the test would see then) and
        the end of the scheduler's log."""
        def state():
            return {"written": os.path.exists(self.output), "jobs": self.jobs_left(),
                    **showing()}
        try:
            poll(state, lambda now: now["written"] and not now["jobs"], timeout=timeout,
                 what="the queue's PDF")
        except PollTimeout as failure:
            raise PollTimeout(f"{failure}\nthe scheduler's log ends:\n"
                              f"{self.log('error_log')[-4000:]}") from None

    def close(self):
        if self.process:
            end(self.process)
        shutil.rmtree(self.folder, ignore_errors=True)
