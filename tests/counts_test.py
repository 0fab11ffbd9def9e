#!/usr/bin/env python3
"""The check of stored counts (counts.py) finds a count read unchecked and
passes one read through the checks, on snippets of each kind."""

import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import counts  # noqa: E402

UNCHECKED = [
    "const int rows = e.ReadInteger(kGrid, 0, 0, -1);\nfor (int r = 1; r < rows; ++r) {}",
    "const int cols = E.ReadInteger(I, 0, 1, -1);",
    "FRadku = E.ReadInteger(kChoices, 0, 0, -1);",
    "int Rows() const { return DM->IOEngine.ReadInteger(Ident, 0, 0, -1); }",
    "const int f = std::max(E.ReadInteger(I, 0, 0, -1), 0);",
    "cells.resize(Engine().ReadInteger(kGrid, 0, 0,\n                                       -1));",
    "const int n = e.ReadInteger(Ident, 0, kNumberColumn, -1);",
]

CHECKED = [
    "const int rows = StoredListCount(e, kGrid, 0);",
    "const int n = std::min(e.ReadInteger(t, 0, 0, -1), e.TableSize() / 24);",
    "return CheckedCount(Engine, Engine.ReadInteger(Ident, Def, Col, -1));",
    "if (e.ReadInteger(kGrid, 0, 0, -1) > 0) {}",
    "if (N >= Engine.ReadInteger(Ident, 0, 0, -1)) {}",
    "const int table = e.ReadInteger(kGrid, -1, -1, -1);",
    "const int active = e.ReadInteger(kSections, 0, 2, -1);",
    "const int section = e.ReadInteger(kSection, -1);",
    "const int value = e.ReadInteger(kGrid, 0, 0, r);",
    "// const int rows = e.ReadInteger(kGrid, 0, 0, -1);",
    'Line("e.ReadInteger(kGrid, 0, 0, -1)");',
]


class CountsTest(unittest.TestCase):
    def test_a_count_read_unchecked_is_found(self):
        for snippet in UNCHECKED:
            with self.subTest(snippet=snippet):
                self.assertEqual(len(counts.unchecked_reads(snippet)), 1)

    def test_a_count_read_through_a_check_passes(self):
        for snippet in CHECKED:
            with self.subTest(snippet=snippet):
                self.assertEqual(counts.unchecked_reads(snippet), [])

    def test_the_tree_check_names_file_and_line_and_fails(self):
        with tempfile.TemporaryDirectory() as root:
            source = pathlib.Path(root, "engine", "report", "uRadky.cpp")
            source.parent.mkdir(parents=True)
            source.write_text("void F() {\n  " + UNCHECKED[0] + "\n}\n", encoding="utf-8")
            pathlib.Path(root, "engine", "uJine.cpp").write_text(CHECKED[0] + "\n", encoding="utf-8")
            self.assertEqual(
                counts.check_tree(root),
                ["engine/report/uRadky.cpp:2: const int rows = e.ReadInteger(kGrid, 0, 0, -1);"],
            )
            sys.argv = ["counts.py", root]
            self.assertEqual(counts.main(), 1)


if __name__ == "__main__":
    unittest.main()
