"""scripts/test over a small tree of test programs made by the repository's thornwake_test, each of whose tests
fails as its name says, or passes."""

import fcntl
import os
import re
import shutil
import signal as signal_module
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from script_tree import run_command

REPOSITORY = Path(__file__).resolve().parents[2]
# The build's tests/support/run_test.
LAUNCHER = os.environ.get("THORNWAKE_RUN_TEST", "")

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
add_subdirectory(tests/support/main)
add_subdirectory(tests/support/run_test)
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

TEST(Ends, WithTheStatusOfASkip) {
    _exit(77);
}

// Before the static destructors that come after it could report.
TEST(Ends, InAStaticDestructor) {
    static const struct Ender {
        ~Ender() { _exit(0); }
    } ender;
}
""",
    # Failures that come once the verdict is written, as the program ends.
    "late": """#include <gmock/gmock.h>

TEST(Late, AStaticDestructorFails) {
    static const struct Checker {
        ~Checker() { ADD_FAILURE() << "a fault found at the end"; }
    } checker;
}

struct Door {
    virtual ~Door() = default;
    virtual void Open() = 0;
};

struct MockDoor : Door {
    MOCK_METHOD(void, Open, (), (override));
};

// The mock checks what it expected as it is destroyed, at the program's exit.
TEST(Late, AStaticMockIsNeverCalled) {
    static MockDoor door;
    EXPECT_CALL(door, Open());
}

// Its destructor may come after the mock library's check at exit, which then takes it for a leak and ends the
// process with 1: either way, the test fails.
MockDoor frontDoor;

TEST(Late, AGlobalMockIsNeverCalled) {
    EXPECT_CALL(frontDoor, Open());
}
""",
    # A child that a test forks, and that goes on in the test's code rather than ending.
    "forks": """#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

TEST(Forks, AndTheChildFails) {
    const pid_t child = fork();
    if (child == 0) {
        ADD_FAILURE() << "a fault of the child";
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

TEST(Forks, AndTheChildRunsOn) {
    const pid_t child = fork();
    if (child == 0) {
        return;
    }
    waitpid(child, nullptr, 0);
}

// Its parent ends first, while the child still runs the test's code, and could fail after the verdict.
TEST(Forks, AndTheChildOutlivesIt) {
    int never[2];
    ASSERT_EQ(pipe(never), 0);
    if (fork() == 0) {
        char byte = 0;
        EXPECT_EQ(read(never[0], &byte, 1), 1);
        return;
    }
}
""",
    # GoogleTest rates the tests of a suite whose set-up fails as skipped.
    "sets_up": """#include <gtest/gtest.h>

struct SetsUp : testing::Test {
    static void SetUpTestSuite() { FAIL() << "a fault of the suite"; }
};

TEST_F(SetsUp, AndFails) {}
""",
    "prints": """#include <gtest/gtest.h>

#include <cstdio>

TEST(Prints, WhatASkipPrints) {
    std::puts("[  SKIPPED ] it did not");
    ADD_FAILURE() << "a fault of the test";
}
""",
    # Failures outside every test, which GoogleTest's own reports leave out, and then a status of 0.
    "tears_down": """#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

struct TearsDown : testing::Test {
    static void TearDownTestSuite() {
        std::atexit([] { _exit(0); });
        ADD_FAILURE() << "a fault of the suite";
    }
};

TEST_F(TearsDown, AndFails) {}
""",
    "environment": """#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

struct Failing : testing::Environment {
    void TearDown() override {
        std::atexit([] { _exit(0); });
        ADD_FAILURE() << "a fault of the environment";
    }
};
const auto* const environment = testing::AddGlobalTestEnvironment(new Failing);

TEST(Environment, TearsDownAndFails) {}
""",
    # A child that holds the output open must not keep CTest waiting once the test has ended.
    "child": """#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>

void StartAChild() {
    if (fork() == 0) {
        setsid();
        execlp("sleep", "sleep", "120", nullptr);
        _exit(1);
    }
}

TEST(Child, OutlivesACrash) {
    StartAChild();
    std::abort();
}

TEST(Child, OutlivesASigterm) {
    StartAChild();
    std::raise(SIGTERM);
}
""",
    # What a test leaves in its temporary folder goes with it, however it ends, and a program that it starts
    # finds no descriptor of the verdict's to write into.
    "scratch": """#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

TEST(Scratch, CrashesAndLeavesItsFiles) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "left" / "behind";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "file") << "bytes";
    std::abort();
}

TEST(Scratch, StartsAProgramThatWritesToWhatItInherits) {
    EXPECT_EQ(std::system("for fd in 3 4 5 6 7 8 9; do { echo written >&$fd; } 2>/dev/null; done; exit 0"), 0);
}
""",
}

NO_TEST = {"holds_no_test": "int Nothing() { return 0; }\n"}
ONLY_DISABLED = {"only_disabled": """#include <gtest/gtest.h>

TEST(OnlyDisabled, DISABLED_One) {}

TEST(DISABLED_Disabled, Two) {}
"""}

# What scripts/test says of each test that fails.
FAULTS = {
    "Ends.WithExit": "ends_test ended with 0 before its verdict",
    "Ends.WithUnderscoreExit": "ends_test ended with 0 before its verdict",
    "Ends.WithQuickExit": "ends_test ended with 0 before its verdict",
    "Ends.AfterItsVerdict": "ends_test ended with 0 though 1 failed: the test Ends.AfterItsVerdict",
    "Ends.AfterASuccessWithAnotherStatus": "ends_test ended with 3 though its tests passed",
    "Ends.WithTheStatusOfASkip": "ends_test ended with 77 before its verdict",
    "Ends.InAStaticDestructor": "ends_test ended with 0 before its exit was through",
    "Late.AStaticDestructorFails": "late_test ended with 0 though 1 failed: a failure after the verdict",
    "Late.AStaticMockIsNeverCalled": "late_test ended with 0 though 1 failed: a failure after the verdict",
    "Late.AGlobalMockIsNeverCalled": "",
    "Forks.AndTheChildFails": "forks_test ended with 0 though 1 failed: a failure in its child process ",
    "Forks.AndTheChildRunsOn": "forks_test ended with 0 though 1 failed: its child process ",
    "Forks.AndTheChildOutlivesIt": "forks_test ended with 0 though 1 failed: a process that it forked, which "
                                   "still ran",
    "SetsUp.AndFails": "",
    "Prints.WhatASkipPrints": "",
    "TearsDown.AndFails": "tears_down_test ended with 0 though 1 failed: the set-up or tear-down of the suite "
                          "TearsDown",
    "Environment.TearsDownAndFails": "environment_test ended with 0 though 1 failed: an environment's set-up or "
                                     "tear-down",
    "Child.OutlivesACrash": "",
    "Child.OutlivesASigterm": "",
    "Scratch.CrashesAndLeavesItsFiles": "scratch_test ended with 134 before its verdict",
}


def write_tree(root, programs):
    for name, text in programs.items():
        (root / name).mkdir(parents=True, exist_ok=True)
        (root / name / f"{name}.cpp").write_text(text)
        (root / name / "CMakeLists.txt").write_text(f"thornwake_test({name})\n")
    for name in ("scripts/test", "scripts/common.sh", "scripts/processes.sh", "scripts/holds.sh", "scripts/keep",
                 "scripts/packages.txt", "cmake/targets.cmake", "cmake/skip_by_status.cmake",
                 "tests/support/run_test/run_test.cpp", "tests/support/run_test/CMakeLists.txt",
                 "tests/support/main/test_main.cpp", "tests/support/main/CMakeLists.txt"):
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(REPOSITORY / name, root / name)
    (root / "CMakePresets.json").write_text(PRESETS)
    (root / "CMakeLists.txt").write_text(CMAKE)


def alive(pid):
    """Whether the process runs: it has not ended, or has ended and not yet been reaped."""
    try:
        return Path(f"/proc/{pid}/stat").read_text().rpartition(") ")[2][:1] != "Z"
    except FileNotFoundError:
        return False


class TestTest(unittest.TestCase):
    def test_each_test_that_fails_however_it_ends_and_each_program_that_holds_none_fail_and_are_named(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            write_tree(root, PROGRAMS)
            temporary = root / "temporary"
            temporary.mkdir()

            def test():
                status, output, left = run_command(self, [root / "scripts" / "test"], cwd=root, timeout=240,
                                                   JOBS="2", TMPDIR=str(temporary))
                self.assertEqual(left, [], output)
                self.assertEqual(list(temporary.iterdir()), [], output)
                return status, output

            status, output = test()
            self.assertNotEqual(status, 0, output)
            failed = output.partition("The following tests FAILED:")[2]
            self.assertRegex(output, r"Sound\.Passes \.+ +Passed")
            self.assertNotIn("Sound", failed)
            self.assertRegex(output, r"Skips\.WhatItCannotCheck \.+\**Skipped")
            self.assertNotIn("Skips", failed)
            self.assertRegex(output, r"Scratch\.StartsAProgramThatWritesToWhatItInherits \.+ +Passed")
            for name, message in FAULTS.items():
                with self.subTest(name):
                    self.assertIn(name, failed)
                    self.assertIn(message, output)
            # The test ends with its program, though its child would sleep for two minutes.
            for name in ("Child.OutlivesACrash", "Child.OutlivesASigterm"):
                with self.subTest(name):
                    seconds = re.search(rf"{re.escape(name)} \.+.*?([0-9.]+) sec", output)
                    self.assertIsNotNone(seconds, output)
                    self.assertLess(float(seconds.group(1)), 30)

            for programs, message in [(NO_TEST, "holds_no_test_test holds no test\n"),
                                      (ONLY_DISABLED, "only_disabled_test holds no test that runs: its 2 are all "
                                                      "disabled")]:
                with self.subTest(message):
                    shutil.rmtree(root / next(iter(NO_TEST)), ignore_errors=True)
                    write_tree(root, {**PROGRAMS, **programs})
                    status, output = test()
                    self.assertNotEqual(status, 0, output)
                    self.assertIn(message, output)

    def test_a_signal_to_the_launcher_ends_the_test_program_with_it(self):
        """SIGKILL, as CTest sends it at a test's time limit, ends a program that ignores SIGTERM too."""
        for signal, status in [(signal_module.SIGINT, 130), (signal_module.SIGTERM, 143),
                               (signal_module.SIGHUP, 129), (signal_module.SIGKILL, -9)]:
            with self.subTest(signal.name), tempfile.TemporaryDirectory() as folder:
                started = Path(folder) / "started"
                program = f"echo $$ > {started}; exec sleep 60"
                if signal == signal_module.SIGKILL:
                    program = "trap '' TERM; " + program
                launcher = subprocess.Popen([LAUNCHER, "sh", "-c", program],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                deadline = time.monotonic() + 30
                while not started.exists() or not started.read_text().strip():
                    self.assertLess(time.monotonic(), deadline, "the program never started")
                    time.sleep(0.05)
                child = int(started.read_text())
                launcher.send_signal(signal)
                self.assertEqual(launcher.wait(timeout=30), status)
                deadline = time.monotonic() + 5
                while alive(child):
                    self.assertLess(time.monotonic(), deadline, "the program outlived its launcher")
                    time.sleep(0.05)

    def test_what_a_program_leaves_in_its_temporary_folder_goes_with_it_however_it_ends(self):
        """And the next test removes what a launcher killed outright left, but never a folder that one holds."""
        for ending, status in [("exit 0", 1), ("kill -KILL $$", 137)]:
            with self.subTest(ending), tempfile.TemporaryDirectory() as folder:
                (Path(folder) / "thornwake-test-left" / "behind").mkdir(parents=True)
                held = Path(folder) / "thornwake-test-held"
                held.mkdir()
                descriptor = os.open(held, os.O_RDONLY | os.O_DIRECTORY)
                self.addCleanup(os.close, descriptor)
                fcntl.flock(descriptor, fcntl.LOCK_EX)
                program = f'mkdir -p "$TMPDIR/left/behind" && echo bytes >"$TMPDIR/left/behind/file" && {ending}'
                launcher = subprocess.run([LAUNCHER, "sh", "-c", program], env={**os.environ, "TMPDIR": folder},
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
                self.assertEqual(launcher.returncode, status)
                self.assertEqual(list(Path(folder).iterdir()), [held])


if __name__ == "__main__":
    unittest.main()
