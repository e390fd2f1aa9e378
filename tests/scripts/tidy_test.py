"""scripts/tidy, with the repository's .clang-tidy, against small trees of its own."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]

PRESETS = """{
  "version": 6,
  "configurePresets": [{"name": "release", "generator": "Ninja", "binaryDir": "${sourceDir}/build/release",
                        "cacheVariables": {"CMAKE_EXPORT_COMPILE_COMMANDS": true}}]
}
"""

# Every .cpp file but those named "unbuilt", with the include folders of the real build.
CMAKE = """cmake_minimum_required(VERSION 3.25)
project(tree CXX)
option(THORNWAKE_TESTS "" OFF)
set(CMAKE_CXX_STANDARD 20)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS */*.cpp)
list(FILTER sources EXCLUDE REGEX "unbuilt")
add_library(tree OBJECT ${sources})
target_include_directories(tree PRIVATE bench platform src tests tools)
"""

# A tree that passes: a source in each folder, one that includes a header of another folder, and a header that
# nothing includes.
TREE = {
    "bench/b.cpp": "int Bench() { return 1; }\n",
    "platform/base/p.h": "#pragma once\n\ninline int Platform() { return 2; }\n",
    "platform/base/p.cpp": '#include "base/p.h"\n\nint Twice() { return 2 * Platform(); }\n',
    "src/core/alone.h": "#pragma once\n\ninline int Alone() { return 3; }\n",
    "src/core/c.cpp": '#include "base/p.h"\n\nint Core() { return Platform(); }\n',
    "tests/t.cpp": "int Test() { return 4; }\n",
    "tools/r.cpp": "int Tool() { return 5; }\n",
}

EMPTY_CATCH = "inline void Drop() {\n    try {\n        throw 1;\n    } catch (int) {\n    }\n}\n"


def write_tree(root, changes):
    for name, text in {**TREE, **changes}.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text)
    for name in ("scripts/tidy", "scripts/common.sh", "scripts/processes.sh", "scripts/holds.sh", "scripts/keep",
                 "scripts/packages.txt", ".clang-tidy"):
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(REPOSITORY / name, root / name)
    (root / "CMakePresets.json").write_text(PRESETS)
    (root / "CMakeLists.txt").write_text(CMAKE)


def run(changes, arguments=(), path_first=None):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder) / "repository"
        write_tree(root, changes)
        environment = {**os.environ, "JOBS": "2"}
        if path_first:
            environment["PATH"] = f"{path_first}:{environment['PATH']}"
        result = subprocess.run([root / "scripts" / "tidy", *arguments], cwd=root, env=environment,
                                capture_output=True, text=True, timeout=120)
        return result.returncode, result.stdout + result.stderr


class TidyTest(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        status, output = run({})
        self.assertEqual(status, 0, output)
        self.assertIn("passed: 5 source files and the headers that they include; 1 headers that nothing includes",
                      output)

    def test_each_fault_fails_and_names_its_file(self):
        cases = {
            "a warning in a source": ({"src/core/c.cpp": EMPTY_CATCH}, "src/core/c.cpp: clang-tidy ended"),
            "a warning in a test": ({"tests/t.cpp": EMPTY_CATCH}, "tests/t.cpp: clang-tidy ended"),
            "a warning in a header that a source includes": (
                {"platform/base/p.h": "#pragma once\n\n" + EMPTY_CATCH + "inline int Platform() { return 2; }\n"},
                "platform/base/p.h:6:7: error: empty catch",
            ),
            "a warning in a header that nothing includes": (
                {"src/core/alone.h": "#pragma once\n\n" + EMPTY_CATCH},
                "src/core/alone.h: clang-tidy ended",
            ),
            "a warning in a header that nothing includes, though a file of another root includes its path": (
                {"bench/runner/options.h": "#pragma once\n\ninline int Options() { return 6; }\n",
                 "bench/b.cpp": '#include "runner/options.h"\n\nint Bench() { return Options(); }\n',
                 "tools/runner/options.h": "#pragma once\n\n" + EMPTY_CATCH},
                "tools/runner/options.h: clang-tidy ended",
            ),
            "a source that does not compile": (
                {"tools/r.cpp": "int Tool() { return missing; }\n"},
                "tools/r.cpp: clang-tidy ended",
            ),
            "a source that no target compiles": (
                {"src/core/unbuilt.cpp": "int Unbuilt() { return 6; }\n"},
                "src/core/unbuilt.cpp: no target compiles it",
            ),
        }
        for case, (changes, message) in cases.items():
            with self.subTest(case):
                status, output = run(changes)
                self.assertEqual(status, 1, output)
                self.assertIn("clang-tidy failed:", output)
                self.assertIn(message, output)

    def test_a_path_of_nothing_fails(self):
        for arguments, message in [(["src/none"], "No such file or folder: src/none"),
                                   (["src/core/alone.h", "./bench/b.cpp"], "passed: 1 source files"),
                                   (["platform/base/p.h"], "Nothing to check in platform/base/p.h")]:
            with self.subTest(arguments):
                status, output = run({}, arguments)
                self.assertEqual(status, 0 if "passed" in message else 1, output)
                self.assertIn(message, output)

    def test_a_package_that_cannot_be_installed_fails(self):
        with tempfile.TemporaryDirectory() as tools:
            for name, text in [("dpkg-query", "echo not-installed"), ("apt-get", "exit 100"), ("sudo", 'exec "$@"')]:
                (Path(tools) / name).write_text(f"#!/bin/sh\n{text}\n")
                (Path(tools) / name).chmod(stat.S_IRWXU)
            status, output = run({}, path_first=tools)
        self.assertEqual(status, 100, output)
        self.assertIn("Installing the Debian packages", output)
        self.assertNotIn("passed", output)


if __name__ == "__main__":
    unittest.main()
