#!/usr/bin/env python3
"""Checks that building the program alone builds every file it reads at run time.

scripts/run.sh builds only the target `pellaro`, so every target of data/ must be one that
building `pellaro` builds first. CMake's makefiles give each target's rule "all" the rules "all"
of the targets it needs, one line each:

    vrt/CMakeFiles/pellaro.dir/all: data/CMakeFiles/exampleformat.dir/all

   programdata_test.py BUILD_DIR DATA_TARGET...
"""

import pathlib
import re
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


def main():
    build_dir, *data_targets = sys.argv[1:]
    needs = needed_targets(build_dir)
    if "pellaro" not in needs:
        print("the makefiles name no target that pellaro needs")
        return 1
    missing = sorted(set(data_targets) - built_with(needs, "pellaro"))
    for target in missing:
        print(f"building pellaro does not build {target}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
