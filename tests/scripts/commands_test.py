"""scripts/test, scripts/tidy, scripts/format, scripts/run, scripts/bench, scripts/soak and .ci/run end what they
started on every signal, SIGKILL included, over small trees in which a step never ends: a target or a test program
that sleeps, or a file that is a named pipe, which the compiler, clang-tidy or clang-format waits on as it opens it.
Two runs on one build folder take turns."""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import tidy_test
from script_tree import SIGNALS, SOURCES, Mark, copy_scripts, kill_marked, run_command

# The build that scripts/test runs the tests of: one test, through the launcher, whose program sleeps, with a child
# in a group of its own, as a test's server is.
TEST_PRESETS = """{
  "version": 6,
  "configurePresets": [{"name": "sanitize", "binaryDir": "${sourceDir}/build/sanitize"}],
  "testPresets": [{"name": "sanitize", "configurePreset": "sanitize"}]
}
"""
SLEEP = "sleep 600"
SLEEPS = f'sh -c "setsid {SLEEP} & exec {SLEEP}"'
# The same, but deaf to SIGTERM, as `cmake --build` is once it has passed the signal on, and as a test may be.
STUBBORN = f"sh -c \"trap '' TERM; setsid {SLEEP} & exec {SLEEP}\""
# The build's tests/support/run_test.
LAUNCHER = os.environ.get("THORNWAKE_RUN_TEST", "")
TESTS = f"""add_test(sleeps "{LAUNCHER}" {SLEEPS})
"""

# A project that scripts/test builds, whose one target sleeps in the same way.
BUILT_PRESETS = """{
  "version": 6,
  "configurePresets": [{"name": "sanitize", "generator": "Ninja", "binaryDir": "${sourceDir}/build/sanitize"}],
  "buildPresets": [{"name": "sanitize", "configurePreset": "sanitize"}]
}
"""
BUILT = f"""cmake_minimum_required(VERSION 3.25)
project(tree NONE)
add_custom_target(sleeps ALL COMMAND {SLEEPS})
"""
# The same for scripts/run and scripts/bench, whose targets ignore SIGTERM. CMake would quote the quotes of a
# command of its own.
RELEASE_PRESETS = BUILT_PRESETS.replace("sanitize", "release")
RELEASE = """cmake_minimum_required(VERSION 3.25)
project(tree NONE)
add_custom_target(sample ALL COMMAND sh ${CMAKE_SOURCE_DIR}/stubborn.sh)
add_custom_target(benchmarks COMMAND sh ${CMAKE_SOURCE_DIR}/stubborn.sh)
"""


def copy(root, *names):
    """Copies the repository's files named into the tree."""
    for name in names:
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(SOURCES / name, root / name)


def write(root, files):
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text)


def pipe(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    os.mkfifo(path)


def format_tree(root):
    """scripts/format, with what it sources, over the folders that it formats, whose one .cpp file is a pipe."""
    copy(root, "scripts/format", "scripts/common.sh", "scripts/processes.sh", "scripts/holds.sh",
         "scripts/keep", "scripts/packages.txt")
    for folder in ["bench", "platform", "src", "tests", "tools"]:
        (root / folder).mkdir()
    pipe(root / "src" / "waits.cpp")


def tidy_tree(root, files):
    """The tree of scripts/tidy's own test, with a pipe that the files given include."""
    tidy_test.write_tree(root, files)
    pipe(root / "src" / "core" / "waits.inc")


def ctest_tree(root, program=SLEEPS):
    copy_scripts(root, "test")
    write(root, {"CMakePresets.json": TEST_PRESETS,
                 "build/sanitize/CTestTestfile.cmake": TESTS.replace(SLEEPS, program)})


def built_tree(root, command="test"):
    copy(root, f"scripts/{command}", "scripts/common.sh", "scripts/processes.sh", "scripts/holds.sh",
         "scripts/keep", "scripts/packages.txt")
    if command == "test":
        write(root, {"CMakePresets.json": BUILT_PRESETS, "CMakeLists.txt": BUILT})
    else:
        write(root, {"CMakePresets.json": RELEASE_PRESETS, "CMakeLists.txt": RELEASE,
                     "stubborn.sh": STUBBORN.removeprefix('sh -c "').removesuffix('"')})


def running(text, count=1):
    """Whether as many processes as given run with the text in their command lines."""
    return lambda lines: sum(text in line for line in lines) >= count


# The name alone would match the check of the packages too.
FORMATTING = running("clang-format --dry-run --Werror src/waits.cpp")

# For each command, how to make its tree, what it runs, and when it runs the step that never ends.
COMMANDS = {
    "scripts/format": (format_tree, ["scripts/format", "--check"], FORMATTING),
    "scripts/tidy, in the headers that the compiler finds": (
        lambda root: tidy_tree(root, {"src/core/c.cpp": '#include "core/waits.inc"\n'}),
        ["scripts/tidy"], running(" -MM ")),
    "scripts/tidy, in clang-tidy": (
        lambda root: tidy_tree(root, {"src/core/alone.h": '#pragma once\n\n#include "core/waits.inc"\n'}),
        ["scripts/tidy"], running("clang-tidy-19 -p build/tidy --quiet --extra-arg=-w src/core/alone.h")),
    "scripts/test, in its build": (built_tree, ["scripts/test"], running(SLEEP, 2)),
    "scripts/test, in CTest": (ctest_tree, ["scripts/test"], running(SLEEP, 2)),
    ".ci/run, in its first step": (lambda root: (format_tree(root), copy(root, ".ci/run")), [".ci/run"],
                                   FORMATTING),
}


# Each command of the README and of .ci/run, killed outright in a step whose programs may ignore SIGTERM.
KILLED = {
    **COMMANDS,
    "scripts/test, in its build": (built_tree, ["scripts/test"], running(SLEEP, 2)),
    "scripts/test, in CTest": (lambda root: ctest_tree(root, STUBBORN), ["scripts/test"], running(SLEEP, 2)),
    "scripts/run, in its build": (lambda root: built_tree(root, "run"), ["scripts/run"], running(SLEEP, 2)),
    "scripts/bench, in its build": (lambda root: built_tree(root, "bench"), ["scripts/bench"], running(SLEEP, 2)),
    "scripts/soak, in its build": (lambda root: built_tree(root, "soak"), ["scripts/soak"], running(SLEEP, 2)),
    # Before keep can ask to hear of the command's end.
    "scripts/test, as keep starts": (built_tree, ["scripts/test"], running("scripts/keep --group --parent")),
}


class CommandsTest(unittest.TestCase):
    def tree(self, make):
        root = Path(tempfile.mkdtemp()) / "repository"
        self.addCleanup(shutil.rmtree, root.parent)
        root.mkdir()
        make(root)
        return root

    def interrupt(self, name, sent, commands=COMMANDS, **how):
        """The status, the output and what is left once the command has had the signal in its endless step."""
        make, command, ready = commands[name]
        root = self.tree(make)
        return run_command(self, [root / command[0], *command[1:]], cwd=root, ready=ready, sent=sent, timeout=60,
                           JOBS="2", **how)

    def test_a_signal_to_the_command_alone_ends_all_that_it_started(self):
        for name in COMMANDS:
            for sent, status in SIGNALS:
                with self.subTest(name, signal=sent.name):
                    ended, output, left = self.interrupt(name, sent)
                    self.assertEqual((ended, left), (status, []), output)

    def test_a_signal_to_the_whole_job_ends_all_that_it_started(self):
        for name in COMMANDS:
            with self.subTest(name):
                ended, output, left = self.interrupt(name, signal.SIGINT, group=True)
                self.assertEqual((ended, left), (130, []), output)

    def test_sigkill_to_the_command_or_its_whole_job_leaves_nothing_running_after_a_few_seconds(self):
        """What the command started gets SIGTERM when it is killed, and SIGKILL 2 seconds later."""
        for name in KILLED:
            for group in (False, True):
                with self.subTest(name, group=group):
                    ended, output, left = self.interrupt(name, signal.SIGKILL, KILLED, group=group, linger=5)
                    self.assertEqual((ended, left), (-signal.SIGKILL, []), output)

    def test_a_second_run_on_a_folder_says_which_holds_it_and_waits_for_all_that_the_first_started(self):
        root = self.tree(lambda root: built_tree(root, "run"))
        building = running(SLEEP, 2)
        first, second = Mark(), Mark()
        runs = []
        for mark in (first, second):
            runs.append(subprocess.Popen([root / "scripts" / "run"], cwd=root, env=mark.environment(JOBS="2"),
                                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                         start_new_session=True))
            self.addCleanup(lambda run=runs[-1]: run.poll() is not None or os.killpg(run.pid, signal.SIGKILL))
            self.addCleanup(lambda mark=mark: [os.kill(pid, signal.SIGKILL) for pid in mark.left()])
            deadline = time.monotonic() + 60
            while mark is first and not building(list(first.left().values())):
                self.assertLess(time.monotonic(), deadline, "the first run never built")
                time.sleep(0.05)
        line = runs[1].stdout.readline()
        self.assertEqual(line, f"build/release is in use by scripts/run (process {runs[0].pid}); waiting for it to "
                               "end\n")
        time.sleep(1)
        self.assertFalse(any(SLEEP in line for line in second.left().values()))

        # The first's build goes on after SIGTERM; the second builds only once nothing of the first is left.
        os.kill(runs[0].pid, signal.SIGKILL)
        runs[0].wait(10)
        deadline = time.monotonic() + 30
        while not building(list(second.left().values())):
            self.assertLess(time.monotonic(), deadline, "the second run never built")
            time.sleep(0.05)
        self.assertEqual(first.left(), {})
        runs[1].send_signal(signal.SIGINT)
        self.assertEqual(runs[1].wait(30), 130)
        self.assertEqual(second.left(), {})
        for run in runs:
            run.stdout.close()

    def test_while_a_run_holds_its_folder_nothing_in_the_folder_lets_another_in(self):
        """The lock is on the folder itself: whatever takes the place of the holder's note, or gives it a second name,
        a second run waits, and names the first only where the note still names it and the first holds the lock."""
        def link(note, outside):
            outside.write_text("scripts/run (process 1)\n")
            note.symlink_to(outside)

        def dangling_link(note, outside):
            note.symlink_to(outside)

        def named_pipe(note, outside):
            os.mkfifo(note)

        def folder(note, outside):
            note.mkdir()

        def hard_link(note, outside):
            outside.write_text("scripts/run (process 1)\n")
            os.link(outside, note)

        def removal(note, outside):
            pass

        def another_process(note, outside):
            note.write_text(f"scripts/run (process {os.getpid()})\n")

        root = self.tree(lambda root: built_tree(root, "run"))
        note = root / "build" / "release" / ".lock"
        first = Mark()
        run = subprocess.Popen([root / "scripts" / "run"], cwd=root, env=first.environment(JOBS="2"),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(kill_marked, first)
        self.addCleanup(lambda: run.poll() is not None or (os.killpg(run.pid, signal.SIGKILL), run.wait(10)))
        deadline = time.monotonic() + 60
        while not running(SLEEP, 2)(list(first.left().values())):
            self.assertLess(time.monotonic(), deadline, "the first run never built")
            time.sleep(0.05)
        named = f"scripts/run (process {run.pid})"
        self.assertEqual(note.read_text(), named + "\n")

        def copy_of_the_folder(note, outside):
            note.write_text(named + "\n")
            subprocess.run(["cp", "-al", note.parent, outside], check=True)

        for plant, holder in [(link, None), (dangling_link, None), (named_pipe, None), (folder, None),
                              (hard_link, None), (removal, None), (another_process, None),
                              (copy_of_the_folder, named)]:
            with self.subTest(plant.__name__):
                outside = Path(tempfile.mkdtemp()) / "outside"
                self.addCleanup(shutil.rmtree, outside.parent)
                if note.is_dir() and not note.is_symlink():
                    note.rmdir()
                else:
                    note.unlink(missing_ok=True)
                plant(note, outside)
                second = Mark()
                waiting = subprocess.Popen([root / "scripts" / "run"], cwd=root, env=second.environment(JOBS="2"),
                                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                           start_new_session=True)
                said = select.select([waiting.stdout], [], [], 30)[0] and waiting.stdout.readline()
                self.assertEqual(said,
                                 f"build/release is in use by {holder or 'another command'}; waiting for it to end\n")
                time.sleep(1)
                self.assertFalse(any(SLEEP in line for line in second.left().values()))
                os.killpg(waiting.pid, signal.SIGKILL)
                waiting.wait(10)
                waiting.stdout.close()
                kill_marked(second)
        self.assertTrue(running(SLEEP, 2)(list(first.left().values())), "the first still builds")

    def test_whatever_stands_in_place_of_the_lock_file_is_made_anew_and_nothing_outside_is_written(self):
        """Each way to plant it, and what the file outside then holds: None for none there."""
        def folder(lock, outside):
            lock.mkdir()

        def link(lock, outside):
            outside.write_text("kept")
            lock.symlink_to(outside)

        def dangling_link(lock, outside):
            lock.symlink_to(outside)

        def hard_link(lock, outside):
            outside.write_text("kept")
            os.link(outside, lock)

        for plant, kept in [(folder, None), (link, "kept"), (dangling_link, None), (hard_link, "kept")]:
            with self.subTest(plant.__name__):
                root = self.tree(built_tree)
                outside, lock = root.parent / "outside", root / "build" / "sanitize" / ".lock"
                lock.parent.mkdir(parents=True)
                plant(lock, outside)
                ended, output, left = run_command(self, [root / "scripts" / "test"], cwd=root,
                                                  ready=running(SLEEP, 2), sent=signal.SIGINT, JOBS="2")
                self.assertEqual((ended, left), (130, []), output)
                self.assertTrue(lock.is_file() and not lock.is_symlink())
                self.assertEqual(outside.read_text() if outside.exists() else None, kept)

if __name__ == "__main__":
    unittest.main()
