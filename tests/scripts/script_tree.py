"""What the tests of scripts/ share: a copy of the scripts that builds nothing, and a mark that finds every process
that a command has started."""

import contextlib
import os
import shutil
import signal
import subprocess
import threading
import time
import uuid
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2]

# The signals that end a command, and the status that it then has.
SIGNALS = [(signal.SIGINT, 130), (signal.SIGTERM, 143), (signal.SIGHUP, 129)]

# In place of scripts/common.sh, whose `build` would build a preset: the programs are built.
COMMON = """set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/processes.sh"
source "$root/scripts/holds.sh"
jobs=${JOBS:-$(nproc)}
build() { :; }
"""


def copy_scripts(root, *names):
    """Copies the scripts named, and what they source, into root/scripts."""
    (root / "scripts").mkdir()
    for name in [*names, "processes.sh", "holds.sh", "keep"]:
        shutil.copy(SOURCES / "scripts" / name, root / "scripts")
    (root / "scripts" / "common.sh").write_text(COMMON)


class Mark:
    """A variable of the environment that every process that a command starts inherits, whatever session or group
    it makes for itself, so that the process table shows what the command has left."""

    NAME = "THORNWAKE_TEST_MARK"

    def __init__(self):
        self.value = uuid.uuid4().hex

    def environment(self, **extra):
        return {**os.environ, self.NAME: self.value, **extra}

    def left(self):
        """The process ids and command lines of the marked processes that run: a zombie has no environment."""
        wanted = f"{self.NAME}={self.value}".encode()
        found = {}
        for process in Path("/proc").iterdir():
            try:
                if process.name.isdigit() and wanted in (process / "environ").read_bytes().split(b"\0"):
                    found[int(process.name)] = (process / "cmdline").read_bytes().replace(b"\0", b" ").decode()
            except OSError:  # It has ended, or is not ours.
                pass
        return found


def kill_marked(mark):
    """Kills what runs with the mark, of which some may end meanwhile, as their reaper kills them."""
    for pid in mark.left():
        with contextlib.suppress(OSError):
            os.kill(pid, signal.SIGKILL)


def run_command(test, command, *, ready=None, sent=None, group=False, timeout=120, cwd=None, linger=0,
                **environment):
    """Runs the command, and sends it the signal, if given, once it is ready: once its output ends with the text
    `ready`, or once `ready`, a function, holds for the command lines of the processes that it runs. The signal goes
    to its process, or to the whole job, as a terminal's Ctrl-C does. Gives its status and output, and the command
    lines of the processes that it has left running `linger` seconds after it ended, which are then killed."""
    mark = Mark()
    run = subprocess.Popen(command, env=mark.environment(**environment), stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True, start_new_session=True, cwd=cwd)
    test.addCleanup(lambda: run.poll() is not None or os.killpg(run.pid, signal.SIGKILL))
    output = ""
    while isinstance(ready, str) and not output.endswith(ready):
        line = run.stdout.readline()
        test.assertTrue(line, output)
        output += line
    # What is left would hold the output open: it is read beside the wait, and killed before the end.
    rest = []
    reader = threading.Thread(target=lambda: rest.append(run.stdout.read()))
    reader.start()

    def end():
        """Kills what is left, once the command has ended or has had its time, and gives its command lines."""
        deadline = time.monotonic() + linger
        while (left := mark.left()) and time.monotonic() < deadline:
            time.sleep(0.05)
        for pid in left:
            with contextlib.suppress(OSError):
                os.kill(pid, signal.SIGKILL)
        reader.join()
        run.stdout.close()
        return sorted(left.values())

    deadline = time.monotonic() + timeout
    while callable(ready) and not ready(list(mark.left().values())):
        if run.poll() is not None or time.monotonic() > deadline:
            end()
            test.fail(f"The command never got ready, and ended with {run.poll()}:\n{output}{''.join(rest)}")
        time.sleep(0.05)
    if sent is not None and group:
        os.killpg(run.pid, sent)
    elif sent is not None:
        run.send_signal(sent)
    try:
        run.wait(timeout)
    finally:
        left = end()
    return run.returncode, output + "".join(rest), left
