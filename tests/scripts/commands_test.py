"""scripts/test, scripts/tidy, scripts/format and .ci/run end what they started on every signal, over small trees
in which a step never ends: a target or a test program that sleeps, or a file that is a named pipe, which the
compiler, clang-tidy or clang-format waits on as it opens it."""

import os
import shutil
import signal
import tempfile
import unittest
from pathlib import Path

import tidy_test
from script_tree import SIGNALS, SOURCES, copy_scripts, run_command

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
TESTS = f"""add_test(sleeps "{SOURCES}/tests/support/run_test" {SLEEPS})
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
    copy(root, "scripts/format", "scripts/common.sh", "scripts/processes.sh", "scripts/keep",
         "scripts/packages.txt")
    for folder in ["bench", "platform", "src", "tests", "tools"]:
        (root / folder).mkdir()
    pipe(root / "src" / "waits.cpp")


def tidy_tree(root, files):
    """The tree of scripts/tidy's own test, with a pipe that the files given include."""
    tidy_test.write_tree(root, files)
    pipe(root / "src" / "core" / "waits.inc")


def ctest_tree(root):
    copy_scripts(root, "test")
    write(root, {"CMakePresets.json": TEST_PRESETS, "build/sanitize/CTestTestfile.cmake": TESTS})


def built_tree(root):
    copy(root, "scripts/test", "scripts/common.sh", "scripts/processes.sh", "scripts/keep", "scripts/packages.txt")
    write(root, {"CMakePresets.json": BUILT_PRESETS, "CMakeLists.txt": BUILT})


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


class CommandsTest(unittest.TestCase):
    def interrupt(self, name, sent, **how):
        """The status, the output and what is left once the command has had the signal in its endless step."""
        make, command, ready = COMMANDS[name]
        root = Path(tempfile.mkdtemp()) / "repository"
        self.addCleanup(shutil.rmtree, root.parent)
        root.mkdir()
        make(root)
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


if __name__ == "__main__":
    unittest.main()
