#!/usr/bin/env python3
"""The check of kinds handled by number or range (kinds.py) finds each way of
writing it, across lines, through a name of the file and in a braced list
too, and lets kinds handled by name pass."""

import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import kinds  # noqa: E402

NAMES = ["kBuildingKind", "kHallKind", "kPondKind", "kWellKind"]

BY_NUMBER_OR_RANGE = [
    "if (Kind == 1013) {}",
    "if (1013 != ItemKind) {}",
    "switch (x) {\ncase 1013:\n  break;\n}",
    "if (InRange(Kind, 1013, 1028)) {}",
    "if (InRange(Kind,\n            1013,\n            1028)) {}",
    "return std::clamp(Druh, 1000, 1010) == Druh;",
    "const bool pond = static_cast<unsigned>(Kind - 1013) < 16u;",
    "if (e.TableTag() >= 1013 && e.TableTag() <= 1028) {}",
    "if (Kind < kPondKind) {}",
    "if (kPondKind <=\n    Kind) {}",
    "n = Use(Kind - kBuildingKind);",
    "const int druh = kBuildingKind + (hall ? 1 : 0);",
    "if (InRange(Kind, kBuildingKind, kWellKind)) {}",
    "if (KindBetween(Kind,\n                kBuildingKind, kWellKind)) {}",
    "if (Kind == 1013u) {}",
    "if (druh == 1013) {}",
    "if (d >= 1013 && d <= 1028) {}",
    "const int d = Item.Kind();\nif (d >= 1013) {}",
    "const int t = e.TableTag();\nif (t <= 1028) {}",
    "constexpr int kRybnik = 1020;\nif (Kind == kRybnik) {}",
    "constexpr int kRybnik{1020};\nswitch (Kind) {\ncase kRybnik:\n  break;\n}",
    "enum { kRybnik = 1020 };\nif (Kind != kRybnik) {}",
    "constexpr int kPrvni = kPondKind;\nif (Kind >= kPrvni) {}",
    "static const QSet<int> Rybniky{1013, 1020};",
    "const std::set<int> ponds = {\n    1013, 1020};",
    "if (QSet<int>{1013, 1020}.contains(Kind)) {}",
]

BY_NAME = [
    "if (Kind == kPondKind || Kind == kWellKind) {}",
    "switch (Kind) {\ncase kPondKind:\n  break;\n}",
    "if (IsPond(Kind)) {}",
    "const int width = 1013;",
    "std::vector<int> v{kBuildingKind, kHallKind};",
    "for (int i = 0; i < Count; ++i) {}",
    "std::map<int, QString> m = {{kPondKind, Name}};",
    "// if (Kind == 1013) {}",
    'Text = "Kind < kPondKind";',
    "++Kind;",
    "if (width() <= 1024) {}",
    "QSize size{1024, 768};",
    "std::bitset<1024> bits;",
    "const int n = Kinds.size();\nif (n >= 1024) {}",
    "const int position = e.FindTableByTag(Kind);\nif (position > 1024) {}",
    "constexpr double kArea = 1000;\nreturn Kind != kPondKind && Area > kArea;",
    "void F(int Kind) {}\nint x = 1013;",
    "static const QSet<int> Ponds{kPondKind, kWellKind};",
]


class KindsTest(unittest.TestCase):
    def test_a_kind_by_number_or_range_is_found(self):
        for snippet in BY_NUMBER_OR_RANGE:
            with self.subTest(snippet=snippet):
                self.assertEqual(len(kinds.offences(snippet, NAMES)), 1)

    def test_a_kind_by_name_passes(self):
        for snippet in BY_NAME:
            with self.subTest(snippet=snippet):
                self.assertEqual(kinds.offences(snippet, NAMES), [])

    def test_the_tree_check_names_file_and_line_and_fails(self):
        with tempfile.TemporaryDirectory() as root:
            header = pathlib.Path(root, kinds.HEADER)
            header.parent.mkdir(parents=True)
            header.write_text("constexpr int kPondKind = 1013;\nconstexpr int kWellKind = 1028;\n", encoding="utf-8")
            source = pathlib.Path(root, "engine", "land", "uRybnik.cpp")
            source.parent.mkdir(parents=True)
            source.write_text("void F(int Kind) {\n  if (InRange(Kind, 1013, 1028)) {}\n}\n", encoding="utf-8")
            pathlib.Path(root, "engine", "uJine.cpp").write_text(BY_NAME[0] + "\n", encoding="utf-8")
            self.assertEqual(kinds.check_tree(root), ["engine/land/uRybnik.cpp:2: if (InRange(Kind, 1013, 1028)) {}"])
            sys.argv = ["kinds.py", root]
            self.assertEqual(kinds.main(), 1)


if __name__ == "__main__":
    unittest.main()
