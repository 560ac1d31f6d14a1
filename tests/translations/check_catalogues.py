#!/usr/bin/env python3
"""Every catalogue holds every text of the window, finished, and nothing else.

    check_catalogues.py LUPDATE CATALOGUE.ts... -- SOURCE_FOLDER...

lupdate reads the sources into copies of the catalogues, as the update_translations target
does but keeping what the sources no longer have: a text added since is then unfinished, one
removed or changed is vanished. Each translation must also keep its source's placeholders
(%1, %2), its leading and trailing spaces and its line breaks, which the window's layout and
the code that fills the placeholders rely on.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%n")


def edges(text):
    """The spaces the text starts and ends with."""
    return text[: len(text) - len(text.lstrip())], text[len(text.rstrip()) :]


def problems(path, language):
    root = ET.parse(path).getroot()
    if root.get("language") != language:
        yield f"language is {root.get('language')!r}, the file name says {language!r}"
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{name} {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                yield f"{where}: {kind}"
                continue
            text = translation.text or ""
            if not text:
                yield f"{where}: empty"
                continue
            if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                yield f"{where}: placeholders differ in {text!r}"
            if edges(text) != edges(source):
                yield f"{where}: leading or trailing spaces differ in {text!r}"
            if text.count("\n") != source.count("\n"):
                yield f"{where}: line breaks differ in {text!r}"


def main(arguments):
    separator = arguments.index("--")
    lupdate, catalogues, sources = arguments[0], arguments[1:separator], arguments[separator + 1 :]
    if not catalogues or not sources:
        print(__doc__, file=sys.stderr)
        return 2
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for catalogue in catalogues:
            copies.append(os.path.join(folder, os.path.basename(catalogue)))
            shutil.copyfile(catalogue, copies[-1])
        run = subprocess.run([lupdate, "-silent", "-locations", "none", *sources, "-ts", *copies],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr, file=sys.stderr)
            return 1
        for copy in copies:
            language = re.fullmatch(r"varnel_(.+)\.ts", os.path.basename(copy)).group(1)
            for problem in problems(copy, language):
                print(f"{os.path.basename(copy)}: {problem}")
                failed = True
    if not failed:
        print(f"{len(catalogues)} catalogues complete")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
