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
    # Counts kept in other rows: found by what they bound.
    "const int count = Engine.ReadInteger(Tag, 0, 0, 0);\nfor (int i = 1; i <= count; ++i) {}",
    "const int count = e.ReadInteger(kMembers, 0);\nfor (int i = 0; i < count; ++i)\n  Use(i);",
    "void F() {\n  int n = 0;\n  if (ok) {\n    n = e.ReadInteger(kT, 0, 2, 5) + 1;\n  }\n  while (k < n) {}\n}",
    "v.Pocet = e.ReadInteger(kOwners, 0, 0, i);\nvoid G() { for (int j = 0; j < v.Pocet; ++j) {} }",
    "FPocet = e.ReadInteger(kT, 0, 1, 3);\nvoid G() { cells.resize(FPocet); }",
    "const int n = e.ReadInteger(kT, 0, 1, 2);\nQVector<int> v(n, 0);",
    "const int n = ReadFieldInteger(e, L::PocetRadku);\nQByteArray b(n, ' ');",
    "rows.resize(e.ReadInteger(kT, 0));",
    "for (int r = 0; r < e.ReadInteger(kT, 0, 0, 3); ++r) {}",
    "for (int r = 0; e.ReadInteger(kT, 0, 0, -1) > r; ++r) {}",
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
    "const int count = StoredListCount(e, kT, 0, 0, 0);\nfor (int i = 1; i <= count; ++i) {}",
    "const int n = CheckedCount(e, e.ReadInteger(kT, 0, 0, 0));\nfor (int i = 0; i < n; ++i) {}",
    "const int kind = e.ReadInteger(kMessages, 0, 2, i);\nfor (int k = 0; k < n; ++k) {}",
    "const int kod = e.ReadInteger(kSource, 0);\ncombo->setCurrentIndex(combo->findData(kod));",
    "if (e.ReadInteger(kT, 0, 0, 0) > 0) {}",
    "while (g > 1 && e.ReadInteger(kT, 0, 2, g) == 0) --g;",
    "for (const int id : ids) {}\nconst int first = e.ReadInteger(kT, -1, 0, 0);",
    # The same name in another function is another variable.
    "void A() {\n  const int n = e.ReadInteger(kT, 0, 0, 4);\n  Use(n);\n}\n"
    "void B() {\n  const int n = StoredListCount(e, kT, 0);\n  for (int i = 0; i < n; ++i) {}\n}",
    "void A() {\n  if (x) {\n    const int n = e.ReadInteger(kT, 0, 0, 4);\n    Use(n);\n  }\n"
    "  for (int n = 0; n < 3; ++n) {}\n}",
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
