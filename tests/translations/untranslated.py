#!/usr/bin/env python3
"""Fails when a text of the desktop program escapes translation.

Every string literal of the desktop's sources (play/, boardview/, movelist/, shell/) that holds a
letter is either a source text of the translations (it is inside tr(), QT_TRANSLATE_NOOP or
QCoreApplication::translate) or listed in translations/untranslated.txt as a text no person reads
in the window (settings keys, object names, resource paths, the terminal's diagnostics). Then
lupdate's list of the sources must be the one in each .ts file, and each message translated
with the same numbered arguments.

usage: untranslated.py SOURCE_ROOT LUPDATE
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FOLDERS = ["play", "boardview", "movelist", "shell"]
LANGUAGES = ["de", "fr"]
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def literals(text):
    """The string literals of a C++ source, adjacent ones joined, with their line numbers."""
    found, i, n = [], 0, len(text)
    group, group_line, last_end = None, 0, -1
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
            continue
        if text.startswith("/*", i):
            i = text.find("*/", i + 2) + 2
            continue
        if c == "'":
            j = i + 1
            while text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c == '"':
            j, out = i + 1, []
            while text[j] != '"':
                if text[j] == "\\":
                    out.append(ESCAPES.get(text[j + 1], text[j + 1]))
                    j += 2
                else:
                    out.append(text[j])
                    j += 1
            piece = "".join(out)
            # The context a text is translated in is no text itself.
            if re.search(r"(translate|QT_TRANSLATE_NOOP)\(\s*$", text[max(0, i - 40):i]):
                last_end = i = j + 1
                continue
            if group is not None and text[last_end:i].strip() == "":
                group += piece
            else:
                if group is not None:
                    found.append((group_line, group))
                group, group_line = piece, text.count("\n", 0, i) + 1
            last_end = i = j + 1
            continue
        i += 1
    if group is not None:
        found.append((group_line, group))
    return found


def ts_messages(path):
    root = ET.parse(path).getroot()
    return {(c.findtext("name"), m.findtext("source")): m.find("translation")
            for c in root.iter("context") for m in c.iter("message")}


def main():
    root, lupdate = sys.argv[1], sys.argv[2]
    faults = []
    with open(os.path.join(root, "translations", "untranslated.txt"), encoding="utf-8") as f:
        entries = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    # "file: PATH" leaves out a whole file; any other line is a literal, "\n" for a line feed.
    skipped = {e[len("file: "):] for e in entries if e.startswith("file: ")}
    allowed = {e.replace("\\n", "\n") for e in entries if not e.startswith("file: ")}
    catalogues = {lang: ts_messages(os.path.join(root, "translations", f"kelda_{lang}.ts"))
                  for lang in LANGUAGES}
    sources = {source for (_, source) in catalogues[LANGUAGES[0]]}

    for folder in FOLDERS:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            if path in skipped:
                continue
            with open(os.path.join(root, path), encoding="utf-8") as f:
                text = re.sub(r"^\s*#\s*include.*$", "", f.read(), flags=re.M)
            for line, literal in literals(text):
                if re.search(r"[A-Za-z]", literal) and literal not in sources \
                        and literal not in allowed:
                    faults.append(f"{path}:{line}: not translated: {literal!r}")

    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none"]
                       + [os.path.join(root, d) for d in FOLDERS] + ["-ts", fresh], check=True)
        wanted = set(ts_messages(fresh))
    for lang, messages in catalogues.items():
        for key in sorted(wanted - set(messages)):
            faults.append(f"kelda_{lang}.ts lacks {key[0]}: {key[1]!r} (run lupdate)")
        for key, translation in sorted(messages.items()):
            if key not in wanted:
                faults.append(f"kelda_{lang}.ts holds {key[0]}: {key[1]!r}, gone from the sources")
            elif key[1].startswith("qrc:/") and not os.path.isfile(
                    os.path.join(root, "resources", (translation.text or "")[len("qrc:/"):])):
                faults.append(f"kelda_{lang}.ts: {key[1]!r} names a page that is not in resources/")
            elif translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished") \
                    or not (translation.text or "").strip():
                faults.append(f"kelda_{lang}.ts: {key[0]}: {key[1]!r} is not translated")
            elif sorted(re.findall(r"%\d", key[1])) != sorted(re.findall(r"%\d", translation.text)):
                faults.append(f"kelda_{lang}.ts: {key[0]}: {key[1]!r} has other arguments than "
                              f"{translation.text!r}")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
