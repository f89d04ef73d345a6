#!/usr/bin/env python3
"""Checks the architecture map (docs/architecture.md) against the source tree.

The rules:
1. Every folder under cmn/, vrt/ and translation/ has a heading "### `folder`" in the map.
2. Every such heading names a folder that exists, unless the heading ends in "(on its way)":
   then the folder must not exist yet (its branch is being merged; drop the mark when it lands).
3. Every other path in backquotes that starts with a folder of the repository exists. Paths in
   the paragraph of a folder on its way are not checked.
4. The shell stands below the calculator and the translation tool and reaches both through
   hooks: no source under cmn/ includes a header of vrt/ or translation/, and no CMake file
   under cmn/ links one of their libraries.

   architecture_test.py REPOSITORY
"""

import pathlib
import re
import sys

SOURCE_ROOTS = ("cmn", "vrt", "translation")
ON_ITS_WAY = "(on its way)"
HEADING = re.compile(r"^### `([^`]+)`\s*(.*)$")
QUOTED = re.compile(r"`([^`\s]+)`")
SHELL = "cmn"
ABOVE_SHELL = ("vrt", "translation")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
LINK = re.compile(r"target_link_libraries\s*\(([^)]*)\)")


def source_folders(repository):
    folders = set()
    for root in SOURCE_ROOTS:
        for path in (repository / root).rglob("*"):
            relative = path.relative_to(repository)
            if path.is_dir() and not any(part.startswith((".", "__")) for part in relative.parts):
                folders.add(relative.as_posix())
    return folders


def read_map(text):
    """The folders of the headings, those on their way, and the paths quoted outside them."""
    named, coming, quoted = set(), set(), []
    skipping = False
    for number, line in enumerate(text.splitlines(), 1):
        heading = HEADING.match(line)
        if heading:
            folder, rest = heading.groups()
            skipping = rest.strip() == ON_ITS_WAY
            (coming if skipping else named).add(folder)
            continue
        if line.startswith("#"):
            skipping = False
        if not skipping:
            quoted += [(number, path) for path in QUOTED.findall(line)]
    return named, coming, quoted


def shell_uses_above(repository):
    """The includes and links by which the shell would use the layers above it."""
    found = []
    for path in sorted((repository / SHELL).rglob("*")):
        relative = path.relative_to(repository).as_posix()
        if path.suffix in (".h", ".cpp"):
            for header in INCLUDE.findall(path.read_text("utf-8")):
                if header.split("/")[0] in ABOVE_SHELL:
                    found.append(f"{relative} includes {header}: the shell reaches it through hooks")
        elif path.name == "CMakeLists.txt":
            for arguments in LINK.findall(path.read_text("utf-8")):
                for library in arguments.split()[1:]:
                    if library.startswith(ABOVE_SHELL):
                        found.append(f"{relative} links {library}: the shell stands below it")
    return found


def errors(repository):
    named, coming, quoted = read_map((repository / "docs/architecture.md").read_text("utf-8"))
    existing = source_folders(repository)
    top_folders = {p.name for p in repository.iterdir() if p.is_dir() and p.name != ".git"}
    found = []
    for folder in sorted(existing - named - coming):
        found.append(f"{folder} exists but has no heading '### `{folder}`'")
    for folder in sorted(named - existing):
        found.append(f"'### `{folder}`' names a folder that does not exist")
    for folder in sorted(coming & existing):
        found.append(f"{folder} exists now: drop '{ON_ITS_WAY}' from its heading")
    for number, path in quoted:
        if path.split("/")[0] in top_folders and "*" not in path:
            if not (repository / path).exists():
                found.append(f"line {number}: `{path}` does not exist")
    return ["docs/architecture.md: " + error for error in found] + shell_uses_above(repository)


def main():
    repository = pathlib.Path(sys.argv[1])
    found = errors(repository)
    for error in found:
        print(error)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
