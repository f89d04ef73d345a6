#!/usr/bin/env python3
"""Checks that building the program alone builds every file it reads at run time.

scripts/run.sh builds only the target `pellaro`, so every target of data/ must be one that
building `pellaro` builds first. CMake's makefiles give each target's rule "all" the rules "all"
of the targets it needs, one line each:

    vrt/CMakeFiles/pellaro.dir/all: data/CMakeFiles/exampleformat.dir/all

Ninja names every input of a target itself (`ninja -t inputs`, the program in $NINJA), a custom
target of data/ as `data/<target>`.

   programdata_test.py BUILD_DIR DATA_TARGET...
"""

import os
import pathlib
import re
import subprocess
import sys

TARGET_ALL = r"(?:\S*/)?CMakeFiles/([^/\s]+)\.dir/all"
RULE = re.compile(f"^{TARGET_ALL}: {TARGET_ALL}$")


def needed_targets(build_dir):
    needs = {}
    makefile = pathlib.Path(build_dir, "CMakeFiles", "Makefile2")
    for line in makefile.read_text().splitlines():
        if match := RULE.match(line):
            needs.setdefault(match[1], set()).add(match[2])
    return needs


def built_with(needs, target):
    built, pending = set(), [target]
    while pending:
        for needed in needs.get(pending.pop(), ()):
            if needed not in built:
                built.add(needed)
                pending.append(needed)
    return built


def built_by_make(build_dir):
    needs = needed_targets(build_dir)
    if "pellaro" not in needs:
        print("the makefiles name no target that pellaro needs")
        return None
    return built_with(needs, "pellaro")


def built_by_ninja(build_dir):
    ninja = os.environ.get("NINJA", "ninja")
    inputs = subprocess.run([ninja, "-C", build_dir, "-t", "inputs", "pellaro"], check=True,
                            capture_output=True, text=True).stdout.split()
    return {name.removeprefix("data/") for name in inputs if name.startswith("data/")}


def main():
    build_dir, *data_targets = sys.argv[1:]
    if pathlib.Path(build_dir, "build.ninja").exists():
        built = built_by_ninja(build_dir)
    else:
        built = built_by_make(build_dir)
    if built is None:
        return 1
    missing = sorted(set(data_targets) - built)
    for target in missing:
        print(f"building pellaro does not build {target}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
