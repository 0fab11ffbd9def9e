#!/usr/bin/env python3
"""The check of shared file names (file_names.py) finds two units of one
name in any two folders, and lets a kind's writer and window pass."""

import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import file_names  # noqa: E402


class FileNamesTest(unittest.TestCase):
    def test_a_name_held_twice_is_found(self):
        for paths in (
            ["storage/engine/uIOStroj.h", "storage/document/uIOStroj.h"],
            ["app/shell/uParagrafy.cpp", "engine/report/uParagrafy.cpp"],
            ["items/buildings/uPoleTabulky.h", "items/land/uPoleTabulky.h"],
            ["engine/land/uRybnik.cpp", "engine/report/uRybnik.cpp"],
            ["engine/land/uRybnik.h", "items/land/uRybnik.h", "online/uRybnik.h"],
        ):
            with self.subTest(paths=paths):
                name = paths[0].rsplit("/", 1)[-1]
                self.assertEqual(file_names.clashes(paths), [f"{name}: {' '.join(sorted(paths))}"])

    def test_a_kinds_writer_and_window_and_other_names_pass(self):
        paths = [
            "engine/land/uRybnik.cpp",
            "items/land/uRybnik.cpp",
            "engine/buildings/uPravoStavby.h",
            "items/market/uPravoStavby.h",
            "storage/engine/unDataModule.h",
            "online/unDataModuleOnline.h",
        ]
        self.assertEqual(file_names.clashes(paths), [])

    def test_the_tree_check_fails_with_both_paths(self):
        with tempfile.TemporaryDirectory() as root:
            for path in ("storage/engine/uIOStroj.h", "storage/document/uIOStroj.h", "tests/uIOStroj.h",
                         "storage/document/uIOStroj.txt"):
                pathlib.Path(root, path).parent.mkdir(parents=True, exist_ok=True)
                pathlib.Path(root, path).write_text("#pragma once\n", encoding="utf-8")
            self.assertEqual(file_names.clashes(file_names.source_paths(root)),
                             ["uIOStroj.h: storage/document/uIOStroj.h storage/engine/uIOStroj.h"])


if __name__ == "__main__":
    unittest.main()
