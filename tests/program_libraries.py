#!/usr/bin/env python3
"""The program starts without the web engine.

Reads the libraries the built program needs (its DT_NEEDED entries, and the
whole set the loader loads for it when ldd is at hand) and fails when Qt
WebEngine, Quick or QML is among them: they come with the browser module,
loaded when a browser window or the offers manager first opens. Given the
module, it also checks that the program exports every symbol the module takes
from it, so that the module loads.

usage: program_libraries.py PROGRAM [MODULE]
"""

import os
import re
import shutil
import subprocess
import sys

FORBIDDEN = re.compile(r"^libQt6(WebEngine|Quick|Qml)\w*\.so")


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def needed(path):
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", run("readelf", "-d", "-W", path))


def resolved(path):
    """The libraries the loader loads for path, its own and theirs: name and file."""
    if not shutil.which("ldd"):
        return {}
    found = {}
    for line in run("ldd", path).splitlines():
        fields = line.split()
        if len(fields) >= 3 and fields[1] == "=>":
            found[fields[0]] = fields[2]
        elif fields and fields[0].startswith("/"):
            found[os.path.basename(fields[0])] = fields[0]
    return found


def symbols(path, which):
    """Dynamic symbols: "defined" ones, or the "undefined" ones that no
    library's version names (those the program has to give)."""
    names = set()
    for line in run("nm", "-D", "--" + which + "-only", path).splitlines():
        fields = line.split()
        if which == "undefined" and (fields[0] != "U" or "@" in fields[-1]):
            continue
        names.add(fields[-1])
    return names


def given_by_libraries(path):
    """The symbols the libraries path needs define."""
    given = set()
    libraries = resolved(path)
    for lib in needed(path):
        if lib in libraries:
            given |= symbols(libraries[lib], "defined")
    return given


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__)
        return 2
    program = argv[1]
    name = os.path.basename(program)
    faults = []
    direct = needed(program)
    faults += ["%s needs %s" % (name, lib) for lib in direct if FORBIDDEN.match(lib)]
    closure = resolved(program)
    faults += ["%s loads %s" % (name, lib) for lib in closure if FORBIDDEN.match(lib) and lib not in direct]
    if len(argv) == 3:
        # What the module's libraries and the program's give (the engine's,
        # a sanitizer's runtime) is not asked of the program itself.
        module = argv[2]
        given = symbols(program, "defined") | given_by_libraries(module) | given_by_libraries(program)
        missing = symbols(module, "undefined") - given
        faults += ["%s does not export %s, which %s takes from it" % (name, s, os.path.basename(module))
                   for s in sorted(missing)]
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("%s needs %d libraries and loads %d at start, none of the web engine" % (name, len(direct), len(closure)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
