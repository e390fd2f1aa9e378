"""scripts/levels against small trees of its own."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "levels"

DOC = """# Architecture

## Levels

| level | folders |
|---|---|
| 3 | `top` |
| 2 | `low` |
| 1 | `platform/` |

| from | to | why |
|---|---|---|
| `low/up` | `top` | a reason |

## Another section, whose tables say nothing of levels

| level | folders |
|---|---|
| 9 | `low` |
"""

# A tree that passes: includes downwards, sideways, to the platform, and one listed include upwards.
TREE = {
    "docs/architecture.md": DOC,
    "platform/base/b.h": "#pragma once\n",
    "src/low/l.h": '#pragma once\n#include "base/b.h"\n',
    "src/low/up/u.cpp": '#include "low/l.h"\n#include "top/t.h"\n',
    "src/top/t.h": '#pragma once\n#include "low/l.h"\n#include <vector>\n#include "generated.h"\n',
}


def run(changes):
    with tempfile.TemporaryDirectory() as root:
        for name, text in {**TREE, **changes}.items():
            (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
            (Path(root) / name).write_text(text)
        result = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return result.returncode, result.stderr


class LevelsTest(unittest.TestCase):
    def test_a_tree_that_keeps_its_levels_passes(self):
        self.assertEqual(run({}), (0, ""))

    def test_each_fault_fails_and_names_its_file_and_line(self):
        cases = {
            "an unlisted upward include": (
                {"src/low/other.cpp": '#include "low/l.h"\n#include "top/t.h"\n'},
                "src/low/other.cpp:2: includes top/t.h, from `low` at level 2 up to `top` at level 3",
            ),
            "a listed pair in a header": (
                {"src/low/up/u.h": '#pragma once\n#include "top/t.h"\n'},
                "src/low/up/u.h:2: includes top/t.h, from `low` at level 2 up to `top` at level 3; "
                "only a .cpp file may do that",
            ),
            "the platform including the client": (
                {"platform/base/c.cpp": '#include "low/l.h"\n'},
                "platform/base/c.cpp:1: includes low/l.h, which is in src/",
            ),
            "a row that no include uses": (
                {"src/low/up/u.cpp": '#include "low/l.h"\n'},
                "docs/architecture.md:13: no .cpp file in `low/up` includes `top` upwards",
            ),
            "a folder without a level": (
                {"src/new/n.h": "#pragma once\n"},
                "src/new/n.h:1: its folder has no row in the level table",
            ),
        }
        for case, (changes, fault) in cases.items():
            with self.subTest(case):
                status, errors = run(changes)
                self.assertEqual(status, 1)
                self.assertEqual(len(errors.splitlines()), 1, errors)
                self.assertIn(fault, errors)


if __name__ == "__main__":
    unittest.main()
