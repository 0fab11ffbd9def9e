"""What the source checks share: the program's folders, its C++ sources
and their text with comments and string literals blanked."""

import pathlib
import re

FOLDERS = ("storage", "decree", "engine", "persistence", "items", "app", "convert", "tools", "online", "ui")


def strip_comments(text):
    """Blanks comments and string literals, keeping offsets and line breaks."""

    def blank(m):
        return re.sub(r"[^\n]", " ", m.group(0))

    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', blank, text, flags=re.S)


def sources(root):
    """(path relative to root, text) of every .cpp and .h of the program's folders."""
    for folder in FOLDERS:
        base = pathlib.Path(root, folder)
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix in (".cpp", ".h") and "build" not in path.relative_to(root).parts[:1]:
                yield path.relative_to(root), path.read_text(encoding="utf-8", errors="replace")


def found_line(path, text, at):
    """"path:line: source line" of offset at."""
    line = text.count("\n", 0, at) + 1
    return f"{path}:{line}: {text.splitlines()[line - 1].strip()}"
