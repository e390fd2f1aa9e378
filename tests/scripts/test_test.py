"""scripts/test over a small tree of test programs made by the repository's thornwake_test, each of whose tests
fails as its name says, or passes."""

import os
import shutil
import signal as signal_module
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]

# The preset that scripts/test builds and runs, without sanitizers or precompiled headers, which would only slow
# the build of the tree.
PRESETS = """{
  "version": 6,
  "configurePresets": [{"name": "sanitize", "generator": "Ninja", "binaryDir": "${sourceDir}/build/sanitize",
                        "cacheVariables": {"CMAKE_DISABLE_PRECOMPILE_HEADERS": true}}],
  "buildPresets": [{"name": "sanitize", "configurePreset": "sanitize"}],
  "testPresets": [{"name": "sanitize", "configurePreset": "sanitize", "output": {"outputOnFailure": true},
                   "execution": {"noTestsAction": "error"}}]
}
"""

CMAKE = """cmake_minimum_required(VERSION 3.25)
project(tree CXX)
set(CMAKE_CXX_STANDARD 20)
set(THORNWAKE_TESTS ON)
include(cmake/targets.cmake)
enable_testing()
thornwake_add_subfolders()
"""

PROGRAMS = {
    "sound": """#include <gtest/gtest.h>

TEST(Sound, Passes) { EXPECT_TRUE(true); }
""",
    # A test that checks nothing must not pass for one that did.
    "skips": """#include <gtest/gtest.h>

TEST(Skips, WhatItCannotCheck) {
    GTEST_SKIP() << "this process may not";
}
""",
    # Each test fails an expectation, then ends the process with 0 in its own way.
    "ends": """#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

TEST(Ends, WithExit) {
    ADD_FAILURE() << "a fault of the test";
    std::exit(0);
}

TEST(Ends, WithUnderscoreExit) {
    ADD_FAILURE() << "a fault of the test";
    _exit(0);
}

TEST(Ends, WithQuickExit) {
    ADD_FAILURE() << "a fault of the test";
    std::quick_exit(0);
}

TEST(Ends, AfterItsVerdict) {
    std::atexit([] { _exit(0); });
    ADD_FAILURE() << "a fault of the test";
}

TEST(Ends, AfterASuccessWithAnotherStatus) {
    std::atexit([] { _exit(3); });
}
""",
}

NO_TEST = {"holds_no_test": "int Nothing() { return 0; }\n"}

# What scripts/test says of each test that fails.
FAULTS = {
    "Ends.WithExit": "ends_test ended with 0 before its verdict",
    "Ends.WithUnderscoreExit": "ends_test ended with 0 before its verdict",
    "Ends.WithQuickExit": "ends_test ended with 0 before its verdict",
    "Ends.AfterItsVerdict": "ends_test ended with 0 though 1 of its tests failed",
    "Ends.AfterASuccessWithAnotherStatus": "",
}


def write_tree(root, programs):
    for name, text in programs.items():
        (root / name).mkdir(parents=True, exist_ok=True)
        (root / name / f"{name}.cpp").write_text(text)
        (root / name / "CMakeLists.txt").write_text(f"thornwake_test({name})\n")
    for name in ("scripts/test", "scripts/common.sh", "scripts/processes.sh", "scripts/packages.txt",
                 "cmake/targets.cmake", "tests/support/run_test"):
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(REPOSITORY / name, root / name)
    (root / "CMakePresets.json").write_text(PRESETS)
    (root / "CMakeLists.txt").write_text(CMAKE)


class TestTest(unittest.TestCase):
    def test_a_test_that_ends_before_its_verdict_and_a_program_that_holds_none_fail_and_are_named(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            write_tree(root, PROGRAMS)

            def test():
                result = subprocess.run([root / "scripts" / "test"], cwd=root, env={**os.environ, "JOBS": "2"},
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=240)
                return result.returncode, result.stdout

            status, output = test()
            self.assertNotEqual(status, 0, output)
            failed = output.partition("The following tests FAILED:")[2]
            self.assertRegex(output, r"Sound\.Passes \.+ +Passed")
            self.assertNotIn("Sound", failed)
            self.assertRegex(output, r"Skips\.WhatItCannotCheck \.+\**Skipped")
            self.assertNotIn("Skips", failed)
            for name, message in FAULTS.items():
                with self.subTest(name):
                    self.assertIn(name, failed)
                    self.assertIn(message, output)

            write_tree(root, {**PROGRAMS, **NO_TEST})
            status, output = test()
            self.assertNotEqual(status, 0, output)
            self.assertIn("holds_no_test_test holds no test", output)

    def test_a_signal_to_the_launcher_ends_the_test_program_with_it(self):
        for signal in (signal_module.SIGINT, signal_module.SIGTERM, signal_module.SIGHUP):
            with self.subTest(signal.name), tempfile.TemporaryDirectory() as folder:
                started = Path(folder) / "started"
                program = f"echo $$ > {started}; exec sleep 60"
                launcher = subprocess.Popen([REPOSITORY / "tests" / "support" / "run_test", "sh", "-c", program],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                deadline = time.monotonic() + 30
                while not started.exists() or not started.read_text().strip():
                    self.assertLess(time.monotonic(), deadline, "the program never started")
                    time.sleep(0.05)
                child = int(started.read_text())
                launcher.send_signal(signal)
                self.assertEqual(launcher.wait(timeout=30), 128 + signal)
                with self.assertRaises(ProcessLookupError):
                    os.kill(child, 0)


if __name__ == "__main__":
    unittest.main()
