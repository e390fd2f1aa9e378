"""scripts/bench over copies of faulty_bench, the program given on the command line, each of which fails as its
name says."""

import itertools
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from script_tree import SIGNALS, copy_scripts, run_command

PROGRAM = Path(sys.argv.pop(1)).resolve() if __name__ == "__main__" else None

HANGS_WITH_A_CHILD = "hangs_with_a_child_that_ignores_sigterm"
HANGS_WITH_A_CHILD_APART = "hangs_with_a_child_in_a_session_of_its_own"
# What the brief pass says of each, beside its name in the list of those that failed. An abort says nothing.
FAULTS = {
    "raises": "The benchmarks stopped: ArgumentError: a fault of the test",
    "logs_an_error": "The engine logged 1 failure.",
    "gives_a_wrong_result": "Subject failed: the result is wrong",
    "aborts": "",
    "hangs": "hangs ran for more than its limit of 1 s, and SIGTERM ended it",
    "ignores_sigterm": "ignores_sigterm ran for more than its limit of 1 s, and SIGKILL ended it 5 s after SIGTERM",
    HANGS_WITH_A_CHILD: f"{HANGS_WITH_A_CHILD} ran for more than its limit of 1 s, and SIGTERM ended it",
    HANGS_WITH_A_CHILD_APART: f"{HANGS_WITH_A_CHILD_APART} ran for more than its limit of 1 s, and SIGTERM ended it",
    "not_measured": 'not measured: "Renamed" did not run',
    "lacks_a_counter": '"Subject" has no counter "late"',
    "gives_an_infinite_ratio": "subject / yardstick: the ratio is inf, not a finite positive number",
    "gives_a_ratio_that_is_no_number": "nan, not a finite positive number",
    "gives_a_ratio_of_0": "subject / yardstick: the ratio is 0, not a finite positive number",
    "gives_a_negative_ratio": "subject / yardstick: the ratio is -1, not a finite positive number",
    "declares_no_ratio": "The program declares no ratio.",
    # Those that end with 0 before their verdict.
    "returns_early": "returns_early ended with 0 but did not measure every ratio that it declares: it said nothing",
    "exits": "exits ended with 0 but did not measure every ratio that it declares: it said nothing",
    "exits_at_once": "exits_at_once ended with 0 but did not measure every ratio that it declares: it said nothing",
}


class BenchTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        copy_scripts(self.root, "bench")
        programs = self.root / "build" / "release" / "bench-bin"
        programs.mkdir(parents=True)
        for name in [*FAULTS, "sound"]:
            (programs / f"{name}_bench").symlink_to(PROGRAM)

    def bench(self, *arguments, limit="1"):
        """The status, and what each program's part of the output holds, by name; "" holds what comes before the
        first, and "end" the last line. Nothing may be left running."""
        status, output, left = run_command(self, [self.root / "scripts" / "bench", *arguments], timeout=60,
                                           THORNWAKE_BENCH_LIMIT=limit)
        self.assertEqual(left, [], output)
        parts = {"": ""}
        name = ""
        for line in output.splitlines(keepends=True):
            if line.startswith("== "):
                name = line[3:].strip()
                parts[name] = ""
            else:
                parts[name] += line
        parts["end"] = output.splitlines()[-1]
        return status, parts

    def test_the_brief_pass_fails_each_fault_and_names_it(self):
        status, parts = self.bench("--brief")
        self.assertEqual(status, 1)
        self.assertEqual(set(parts), {"", "end", "sound", *FAULTS})
        for name, message in FAULTS.items():
            with self.subTest(name):
                self.assertIn(message, parts[name])
        self.assertRegex(parts["sound"], r"subject / yardstick .* \(brief run\)")
        self.assertEqual(sorted(parts["end"].removeprefix("Failed: ").split()), sorted(FAULTS), parts["end"])

    def test_the_whole_run_fails_a_ratio_not_measured(self):
        faults = ["not_measured", "lacks_a_counter", "gives_an_infinite_ratio", "returns_early", "exits"]
        status, parts = self.bench(*faults, "sound")
        self.assertEqual(status, 1)
        for name in faults:
            with self.subTest(name):
                self.assertIn(FAULTS[name], parts[name])
        self.assertIn("Not measured: 1 of 1 ratios.", parts["lacks_a_counter"])
        self.assertIn("(goal 1", parts["sound"])
        self.assertEqual(parts["end"], "Failed: " + " ".join(faults))

    def test_a_ratio_that_a_filter_leaves_out_is_only_reported(self):
        result = subprocess.run([self.root / "build/release/bench-bin/not_measured_bench", "--benchmark_filter=Y"],
                                env={**os.environ, "THORNWAKE_BENCH_BRIEF": "1"}, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(FAULTS["not_measured"], result.stdout)

    def test_a_signal_to_the_script_alone_ends_it_and_all_that_the_program_started(self):
        """In the brief pass and in the whole run, over programs with a child that SIGTERM to the program's group
        would leave: one that ignores it, and one in a session of its own."""
        for pass_, fault, (sent, status) in itertools.product([["--brief"], []],
                                                              [HANGS_WITH_A_CHILD_APART, HANGS_WITH_A_CHILD], SIGNALS):
            with self.subTest(pass_=pass_, fault=fault, signal=sent.name):
                ended, output, left = run_command(self, [self.root / "scripts" / "bench", *pass_, fault, "sound"],
                                                  ready="Hanging\n", sent=sent, THORNWAKE_BENCH_LIMIT="60")
                self.assertTrue(output.startswith(f"== {fault}\n"), output)
                self.assertEqual((ended, left), (status, []), output)
                self.assertNotIn("== sound", output)

    def test_sigkill_leaves_nothing_in_the_temporary_folder_and_the_next_run_clears_what_it_left(self):
        """The verdict and the programs' temporary files are in the build, where a killed run leaves them."""
        scratch = self.root / "build" / "release" / "bench-scratch"
        with tempfile.TemporaryDirectory() as temporary:
            ended, output, left = run_command(self, [self.root / "scripts" / "bench", "hangs", "sound"],
                                              ready="Hanging\n", sent=signal.SIGKILL, linger=5, TMPDIR=temporary)
            self.assertEqual((ended, left), (-signal.SIGKILL, []), output)
            self.assertEqual(os.listdir(temporary), [], output)
        self.assertTrue((scratch / "tmp").is_dir())
        (scratch / "tmp" / "thornwake-left").mkdir()
        status, parts = self.bench("--brief", "sound")
        self.assertEqual(status, 0, parts)
        self.assertFalse(scratch.exists())

    def test_a_limit_that_is_no_whole_number_of_seconds_is_refused(self):
        for limit in ["0", "1.5", "2m", "-1"]:
            with self.subTest(limit):
                status, parts = self.bench("--brief", "sound", limit=limit)
                self.assertEqual(status, 2)
                self.assertIn("THORNWAKE_BENCH_LIMIT takes a whole number of seconds", parts[""])


if __name__ == "__main__":
    unittest.main()
