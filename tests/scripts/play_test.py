"""scripts/run and sample/play, on the built programs given on the command line, end what they started on every
signal."""

import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from script_tree import SIGNALS, SOURCES, Mark, copy_scripts, kill_marked, run_command

BUILD = Path(sys.argv.pop(1)).resolve() if __name__ == "__main__" else None
# What the runner says when a second signal cuts its shutdown short, as one passed on twice would.
ENDED_AT_ONCE = "a signal came while the run was ending"


class PlayTest(unittest.TestCase):
    def setUp(self):
        """A tree for scripts/run: its build/release holds the built programs, and a copy of the packed sample that
        a play copies in turn: `cp -r` would copy a link as a link, and the play would change the build's."""
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        copy_scripts(self.root, "run")
        (self.root / "sample").symlink_to(SOURCES / "sample")
        release = self.root / "build" / "release"
        (release / "sample").mkdir(parents=True)
        (release / "bin").symlink_to(BUILD / "bin")
        for name in ["package", "site"]:
            shutil.copytree(BUILD / "sample" / name, release / "sample" / name)

    def interrupt(self, command, sent, **how):
        """The status, the output and what is left running once the command has had the signal, when the game had
        started."""
        return run_command(self, [*command, "--step", "0.02", "--seed", "1", "--screen", "320x180"],
                           ready="Started version 1.0.0\n", sent=sent, **how)

    def test_a_signal_to_the_command_alone_ends_all_that_it_started(self):
        commands = {"scripts/run": lambda data: [self.root / "scripts" / "run"],
                    "sample/play": lambda data: [SOURCES / "sample" / "play", self.root / "build" / "release",
                                                 "--data", data]}
        for name, command in commands.items():
            for sent, status in SIGNALS:
                with self.subTest(name, signal=sent.name), tempfile.TemporaryDirectory() as data:
                    ended, output, left = self.interrupt(command(data), sent)
                    self.assertEqual((ended, left), (status, []), output)
                    self.assertNotIn(ENDED_AT_ONCE, output)

    def test_sigkill_leaves_nothing_running_after_a_few_seconds(self):
        """The runner, the servers and the copy of the errors get SIGTERM, and SIGKILL 2 seconds later."""
        commands = {"scripts/run": lambda data: [self.root / "scripts" / "run"],
                    "sample/play": lambda data: [SOURCES / "sample" / "play", self.root / "build" / "release",
                                                 "--data", data]}
        for name, command in commands.items():
            for group in (False, True):
                with self.subTest(name, group=group), tempfile.TemporaryDirectory() as data:
                    ended, output, left = self.interrupt(command(data), signal.SIGKILL, group=group, linger=5)
                    self.assertEqual((ended, left), (-signal.SIGKILL, []), output)

    def test_a_signal_to_the_whole_job_takes_the_ordinary_shutdown(self):
        status, output, left = self.interrupt([self.root / "scripts" / "run"], signal.SIGINT, group=True)
        self.assertEqual((status, left), (130, []), output)
        self.assertNotIn(ENDED_AT_ONCE, output)
        self.assertTrue(output.endswith("Shut down on a signal, with status 130; the logs are in "
                                        f"{self.root}/build/release/sample/data/gamedata\n"), output)

    def test_a_script_that_is_no_file_to_read_is_refused_before_anything_is_built_or_removed(self):
        """The last run's data folder stays; the build, which this tree's scripts/common.sh leaves out, says
        nothing."""
        data = self.root / "build" / "release" / "sample" / "data"
        (data / "gamedata").mkdir(parents=True)
        (data / "Screenshot").write_text("the last run's")
        pipe = self.root / "script.pipe"
        os.mkfifo(pipe)
        unreadable = self.root / "unreadable.lua"
        unreadable.write_text("print(1)")
        unreadable.chmod(0)
        cases = [([], "--script takes a file\n"), ([""], '--script takes a file, not ""\n'),
                 (["missing.lua"], '--script takes a file, and there is none at "missing.lua"\n'),
                 (["sample"], '--script takes a file, and "sample" is a folder\n'),
                 ([str(pipe)], f'--script takes a file, and "{pipe}" is no plain file\n')]
        if os.geteuid() != 0:  # Which reads every file.
            cases.append(([str(unreadable)],
                          f'--script takes a file, and "{unreadable}" cannot be read: Permission denied\n'))
        for command in [[self.root / "scripts" / "run"], [SOURCES / "sample" / "play", self.root / "build" / "release"]]:
            for arguments, message in cases:
                with self.subTest(command[0].name, arguments=arguments):
                    status, output, left = run_command(self, [*command, "--script", *arguments], cwd=self.root,
                                                       timeout=30)
                    self.assertEqual((status, output, left), (2, message, []))
                    self.assertEqual((data / "Screenshot").read_text(), "the last run's")

        # The run removes its data folder first, with a script that lies inside it, by whatever name.
        (self.root / "view").symlink_to(data)
        for path in [data / "gamedata" / "mine.lua", self.root / "view" / "mine.lua"]:
            with self.subTest(path=path):
                path.write_text("print(1)")
                status, output, left = run_command(self, [self.root / "scripts" / "run", "--script", path],
                                                   cwd=self.root, timeout=30)
                self.assertEqual((status, output, left),
                                 (2, f'--script takes a file outside "{data}", which the run removes first\n', []))
                self.assertEqual(path.read_text(), "print(1)")

        # A script that goes while the game builds is refused before the data folder goes.
        vanishing = self.root / "vanishing.lua"
        vanishing.write_text("print(1)")
        common = self.root / "scripts" / "common.sh"
        common.write_text(common.read_text().replace("build() { :; }", f'build() {{ rm "{vanishing}"; }}'))
        status, output, left = run_command(self, [self.root / "scripts" / "run", "--script", vanishing],
                                           cwd=self.root, timeout=30)
        self.assertEqual((status, output, left),
                         (2, f'--script takes a file, and there is none at "{vanishing}"\n', []))
        self.assertEqual((data / "Screenshot").read_text(), "the last run's")

    def test_a_run_of_the_game_that_plays_in_the_data_folder_keeps_all_of_it(self):
        """scripts/run takes the game's own lock before it empties its data folder: while a run plays there, it names
        the run, ends with 2 and removes nothing, and the run plays on."""
        data = self.root / "build" / "release" / "sample" / "data"
        script = self.root / "plays.lua"
        script.write_text('print("playing")\n')
        mark = Mark()
        playing = subprocess.Popen([SOURCES / "sample" / "play", self.root / "build" / "release", "--script", script,
                                    "--data", data], env=mark.environment(), stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        self.addCleanup(kill_marked, mark)
        self.addCleanup(playing.stdout.close)
        self.addCleanup(lambda: playing.poll() is not None or (os.killpg(playing.pid, signal.SIGKILL), playing.wait()))
        while (line := playing.stdout.readline()) != "playing\n":
            self.assertTrue(line, "the run never played")
        runner = next(pid for pid, line in mark.left().items() if line.split(" ")[0].endswith("bin/thornwake"))
        before = set(data.rglob("*"))
        self.assertIn(data / "gamedata" / "applog.txt", before)
        status, output, left = run_command(self, [self.root / "scripts" / "run"], cwd=self.root)
        self.assertEqual((status, output, left),
                         (2, f'scripts/run: "{data}" is in use by another run of the game (process {runner})\n', []))
        self.assertLessEqual(before, set(data.rglob("*")))
        self.assertEqual((data / "gamedata" / "client.lock").read_text(), f"{runner}\n")
        self.assertIsNone(playing.poll())
        playing.send_signal(signal.SIGTERM)
        self.assertEqual(playing.wait(30), 143)

    def test_the_data_folder_that_is_emptied_is_the_one_locked(self):
        """scripts/run empties the folder that it holds the lock on: when that folder is renamed between the lock and
        the removal, and a new one takes its name, which a run of the game holds, nothing of the new one goes."""
        data = self.root / "build" / "release" / "sample" / "data"
        (data / "gamedata").mkdir(parents=True)
        (data / "gamedata" / "engine.txt").write_text("the last run's")
        tools = self.root / "tools"
        tools.mkdir()
        # The only `find` of the command's: it makes the swap, and a holder that lives on.
        (tools / "find").write_text(f"""#!/bin/sh
mv "{data}" "{data}.old" && mkdir -p "{data}/gamedata" && echo held >"{data}/gamedata/engine.txt"
flock "{data}" sleep 600 </dev/null >/dev/null 2>&1 &
until grep -q " FLOCK .*:$(stat -c %i "{data}") " /proc/locks; do :; done
exec {shutil.which("find")} "$@"
""")
        (tools / "find").chmod(0o755)
        status, output, left = run_command(self, [self.root / "scripts" / "run"], cwd=self.root,
                                           PATH=f"{tools}:{os.environ['PATH']}")
        self.assertEqual(status, 2, output)
        self.assertIn(f'"{data}" is in use by another run of the game', output)
        self.assertEqual((data / "gamedata" / "engine.txt").read_text(), "held\n")
        self.assertEqual(list(data.with_name("data.old").iterdir()), [])

    def test_plays_take_turns_on_the_folder_of_plays_whatever_stands_for_its_note(self):
        """A play in its turn finds and makes play folders: another, even once a link, a FIFO or a folder stands in
        place of the note that used to be locked, waits for the turn, removing nothing that the first has just made
        and not yet locked, and then takes it."""
        plays = self.root / "build" / "release" / "sample" / "plays"
        script = self.root / "plays.lua"
        script.write_text('print("playing")\n')
        for name, stand_in in [("link", lambda lock: lock.symlink_to(self.root / "elsewhere")),
                               ("FIFO", os.mkfifo), ("folder", Path.mkdir)]:
            with self.subTest(name):
                shutil.rmtree(plays, ignore_errors=True)
                made = plays / "justmade"
                made.mkdir(parents=True)
                stand_in(plays / ".lock")
                turn = os.open(plays, os.O_RDONLY | os.O_DIRECTORY)
                fcntl.flock(turn, fcntl.LOCK_EX)
                mark = Mark()
                playing = subprocess.Popen([SOURCES / "sample" / "play", self.root / "build" / "release", "--script",
                                            script, "--data", self.root / name], env=mark.environment(),
                                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                           start_new_session=True)
                self.addCleanup(kill_marked, mark)
                self.addCleanup(playing.stdout.close)
                self.addCleanup(lambda run=playing: run.poll() is not None or (os.killpg(run.pid, signal.SIGKILL),
                                                                               run.wait()))
                waiting = f":{os.stat(plays).st_ino} "
                while not any("->" in line and waiting in line
                              for line in Path("/proc/locks").read_text().splitlines()):
                    self.assertTrue(made.exists() and playing.poll() is None, "the play did not wait for its turn")
                self.assertTrue(made.exists())
                os.close(turn)
                while (line := playing.stdout.readline()) != "playing\n":
                    self.assertTrue(line, "the run never played")
                self.assertFalse(made.exists())
                playing.send_signal(signal.SIGTERM)
                self.assertEqual(playing.wait(30), 143)


if __name__ == "__main__":
    unittest.main()
