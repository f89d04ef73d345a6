#!/usr/bin/env python3
"""Writes the templates from which the program creates a new language, into "locale" of the
data directory, with the gettext tools (run from argument arrays, never through a shell).

  make_locale_templates.py program OUT.po SOURCE_ROOT FILE_LIST KEYWORD...
      the program's texts extracted with xgettext from the sources named in FILE_LIST (paths
      relative to SOURCE_ROOT), marked by the keywords given; a comment beginning with
      "TRANSLATORS:" just above a text goes into the template with it
  make_locale_templates.py tool OUT.po SOURCE_ROOT FILE_LIST KEYWORD...
      the same for the translation tool's texts; the dialog resources (".xrc") in FILE_LIST give
      their labels and titles through wxrc, referenced by their own lines
  make_locale_templates.py toolkit OUT.po OUT_DIR MO_FILE...
      the toolkit's texts: every given catalog of Debian's wx3.2-i18n
      (.../locale/<code>/LC_MESSAGES/wxstd-3.2.mo) is decompiled, those of two-letter codes into
      OUT_DIR/<code>.po as the existing translations of new languages, and the template holds the
      messages of all of them without translations

Both templates get the same header: UTF-8, no language yet, two plural forms.
"""
import os
import re
import subprocess
import sys
import tempfile

HEADER = (
    'msgid ""\n'
    'msgstr ""\n'
    '"Project-Id-Version: {project}\\n"\n'
    '"Report-Msgid-Bugs-To: \\n"\n'
    '"Last-Translator: \\n"\n'
    '"Language-Team: \\n"\n'
    '"Language: \\n"\n'
    '"MIME-Version: 1.0\\n"\n'
    '"Content-Type: text/plain; charset=UTF-8\\n"\n'
    '"Content-Transfer-Encoding: 8bit\\n"\n'
    '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n'
)


def run(*args):
    subprocess.run(list(args), check=True)


def with_header(po_text, project):
    """The PO text with its header entry (the first entry, of the empty msgid) replaced."""
    entries = re.split(r"\n\n+", po_text.strip("\n"))
    body = [e for e in entries if not re.match(r'(#[^\n]*\n)*msgid ""\nmsgstr ', e)]
    return HEADER.format(project=project) + "\n" + "\n\n".join(body) + "\n"


def untranslated(po_text):
    """The PO text with every translation (each msgstr and msgstr[n]) emptied."""
    lines = []
    in_translation = False
    for line in po_text.split("\n"):
        if line.startswith("msgstr"):
            lines.append(line.split(" ", 1)[0] + ' ""')
            in_translation = True
        elif not (in_translation and line.startswith('"')):
            lines.append(line)
            in_translation = False
    return "\n".join(lines)


def write(path, text):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(temporary, path)


def resource_texts(root, resource, work):
    """The texts of a dialog resource as C++ source in WORK at the resource's own relative path,
    each text in its line of the resource, so that xgettext references the resource itself."""
    calls = os.path.join(work, "wxrc.cpp")
    run("wxrc", "--gettext", "--output=" + calls, os.path.join(root, resource))
    lines = {}
    with open(calls, encoding="utf-8") as f:
        line = 0
        for text in f.read().split("\n"):
            position = re.fullmatch(r'#line (\d+) ".*"', text)
            if position:
                line = int(position.group(1))
            elif text.startswith("_("):
                lines.setdefault(line, []).append(text)
    source = os.path.join(work, resource)
    os.makedirs(os.path.dirname(source), exist_ok=True)
    with open(source, "w", encoding="utf-8") as f:
        f.write("\n".join(" ".join(lines.get(n, [])) for n in range(1, max(lines, default=0) + 1)))


def extract(out, project, root, file_list, keywords):
    with tempfile.TemporaryDirectory() as work:
        with open(file_list, encoding="utf-8") as f:
            sources = f.read().split()
        for resource in (s for s in sources if s.endswith(".xrc")):
            resource_texts(root, resource, work)
        extracted = os.path.join(work, "texts.pot")
        run("xgettext", "--language=C++", "--from-code=UTF-8", "--no-wrap", "--sort-by-file",
            "--add-comments=TRANSLATORS:", "--directory=" + work, "--directory=" + root,
            "--files-from=" + file_list, "-k",
            *["--keyword=" + k for k in keywords], "--output=" + extracted)
        with open(extracted, encoding="utf-8") as f:
            write(out, with_header(f.read(), project))


def code_of(mo_file):
    return os.path.basename(os.path.dirname(os.path.dirname(mo_file)))


def toolkit(out, out_dir, mo_files):
    with tempfile.TemporaryDirectory() as work:
        decompiled = []
        for mo in sorted(mo_files):
            code = code_of(mo)
            po = os.path.join(work, code + ".po")
            run("msgunfmt", "--no-wrap", "--output-file=" + po, mo)
            decompiled.append(po)
            if re.fullmatch(r"[a-z]{2}", code):
                with open(po, encoding="utf-8") as f:
                    write(os.path.join(out_dir, code + ".po"), f.read())
        joined = os.path.join(work, "all.po")
        run("msgcat", "--use-first", "--no-wrap", "--sort-output", "--output-file=" + joined,
            *decompiled)
        with open(joined, encoding="utf-8") as f:
            write(out, with_header(untranslated(f.read()), "wxWidgets"))


def main(argv):
    if len(argv) >= 5 and argv[1] in ("program", "tool"):
        project = "Pellaro" if argv[1] == "program" else "Lexaro"
        extract(argv[2], project, argv[3], argv[4], argv[5:])
    elif len(argv) >= 5 and argv[1] == "toolkit":
        toolkit(argv[2], argv[3], argv[4:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
