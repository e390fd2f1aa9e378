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
            "an upward include in angle brackets": (
                {"src/low/l.h": "#pragma once\n#include <top/t.h>\n"},
                "src/low/l.h:2: includes top/t.h, from `low` at level 2 up to `top` at level 3; "
                "the table of upward includes does not list that pair",
            ),
            "an include that a backslash continues, in a header of another suffix": (
                {"src/low/l.inl": '#include \\\n  "top/t.h"\n'},
                "src/low/l.inl:1: includes top/t.h, from `low` at level 2 up to `top` at level 3; "
                "the table of upward includes does not list that pair",
            ),
            "an upward include through the digraph of #, in an #if 0 block that the digraph ends": (
                {"src/low/l.h": "#pragma once\n#if 0\n%:else\n  %:  include <top/t.h>\n%:endif\n"},
                "src/low/l.h:4: includes top/t.h, from `low` at level 2 up to `top` at level 3; "
                "the table of upward includes does not list that pair",
            ),
            "an upward #include_next": (
                {"src/low/l.h": '#pragma once\n#include_next "top/t.h"\n'},
                "src/low/l.h:2: includes top/t.h, from `low` at level 2 up to `top` at level 3",
            ),
            "an upward #import": (
                {"src/low/l.h": '#pragma once\n#import "top/t.h"\n'},
                "src/low/l.h:2: includes top/t.h, from `low` at level 2 up to `top` at level 3",
            ),
            "an include through a macro": (
                {"src/low/l.h": '#pragma once\n#define TOP "top/t.h"\n#include TOP\n'},
                "src/low/l.h:3: includes a path that a macro gives; spell the path out",
            ),
            "an include through a macro in the platform, after the digraph": (
                {"platform/base/c.cpp": "#define LOW(name) <low/name.h>\n%:include LOW(l)\n"},
                "platform/base/c.cpp:2: includes a path that a macro gives",
            ),
            "the platform including the client in angle brackets": (
                {"platform/base/c.cpp": "#include <low/l.h>\n"},
                "platform/base/c.cpp:1: includes low/l.h, which is in src/",
            ),
            "a row for a folder that does not exist": (
                {"docs/architecture.md": DOC.replace("| 3 | `top` |", "| 3 | `top`, `gone` |")},
                "docs/architecture.md:7: `gone` is no folder of sources in src/",
            ),
            "a folder at two levels": (
                {"docs/architecture.md": DOC.replace("| 2 | `low` |", "| 2 | `low`, `top` |")},
                "docs/architecture.md:8: `top` stands at level 3 already, on line 7",
            ),
            "a repeated row of the upward table": (
                {"docs/architecture.md": DOC.replace("| `low/up` | `top` | a reason |",
                                                     "| `low/up` | `top` | a reason |\n| `low/up` | `top` | too |")},
                "docs/architecture.md:14: repeats the row of line 13",
            ),
        }
        for case, (changes, fault) in cases.items():
            with self.subTest(case):
                status, errors = run(changes)
                self.assertEqual(status, 1)
                self.assertEqual(len(errors.splitlines()), 1, errors)
                self.assertIn(fault, errors)

    def test_includes_that_the_compiler_never_reads_do_not_count(self):
        hidden = "\n".join([
            '/* #include "top/t.h"',
            '#include "top/t.h" */',
            '// #include "top/t.h"',
            "// a comment that goes on \\",
            '#include "top/t.h"',
            'const char* a = "/*"; const char b = \'"\';',
            'const char* c = R"text(',
            '#include "top/t.h"',
            ')text";',
            "#if 0",
            "#ifdef ANYTHING",
            "#else",
            "#include <top/t.h>",
            "#endif",
            '#include "top/t.h"',
            "#else",
            '#include "low/l.h"',
            "#endif",
            'const char* d = R"(a)"; // it\'s "/*"',
            "int e = 1'000; /* it's",
            '#include "top/t.h" */',
            '/* one */ #include "top/t.h"',
        ])
        status, errors = run({"src/low/l.cpp": hidden + "\n"})
        self.assertEqual(status, 1)
        self.assertEqual(errors.splitlines(), [
            "src/low/l.cpp:22: includes top/t.h, from `low` at level 2 up to `top` at level 3; "
            "the table of upward includes does not list that pair"])


if __name__ == "__main__":
    unittest.main()
