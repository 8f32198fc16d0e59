#!/usr/bin/env python3
"""Every path and test the maintainer's guide names exists.

Reads the code spans of docs/MAINTAINING.md (or the files given) and checks,
from the top folder:
  - each word that starts with a top folder of the project (src/, tests/, ...)
    is a file or folder there; a pattern (<feature>, *, ...) and what npm
    installs are left alone;
  - each bare file name (settings.cpp) is the name of some file of the project;
  - each test named as suite.name is defined by a TEST or TEST_F under tests/.
Prints one line per name that is not there and exits 1, else exits 0.
"""

import argparse
import os
import re
import sys

TOP_FOLDERS = ("src/", "tests/", "tools/", "docs/", "bench/", "cmake/")
FILE_NAME = re.compile(r"^[\w.-]+\.(cpp|h|md|sh|py|mjs|js|json|cmake|txt)$")
TEST_NAME = re.compile(r"^(?:--gtest_filter=)?([a-z_][a-z0-9_]*)\.([a-z_][a-z0-9_]*)$")
SKIPPED_DIRS = {"build", "node_modules", ".git"}


def code_spans(text):
    return re.findall(r"`([^`\n]+)`", text)


def words(span):
    for w in re.split(r"[\s(){}\[\],;&|'\"=]+", span):
        w = w.rstrip(".:")
        if w:
            yield w


def project_files(top):
    names = set()
    for folder, dirs, files in os.walk(top):
        dirs[:] = [d for d in dirs if d not in SKIPPED_DIRS]
        names.update(files)
    return names


def defined_tests(top):
    tests = set()
    test_macro = re.compile(r"\bTEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)\s*\)")
    for folder, dirs, files in os.walk(os.path.join(top, "tests")):
        dirs[:] = [d for d in dirs if d not in SKIPPED_DIRS]
        for f in files:
            if f.endswith(".cpp"):
                with open(os.path.join(folder, f), encoding="utf-8") as src:
                    tests.update(test_macro.findall(src.read()))
    return tests


def missing_names(guide_text, top):
    files = project_files(top)
    tests = defined_tests(top)
    missing = []
    for span in code_spans(guide_text):
        # --gtest_filter=suite.name is one word once the "=" split leaves the name
        for w in words(span.replace("--gtest_filter=", " ")):
            # a pattern, or what a command makes (npm ci, the build)
            if any(c in w for c in "<>*") or "node_modules/" in w:
                continue
            if w.startswith(TOP_FOLDERS):
                if not os.path.exists(os.path.join(top, w)):
                    missing.append(f"no such path: {w}")
            elif "/" not in w and FILE_NAME.match(w):
                if w not in files:
                    missing.append(f"no file of that name: {w}")
            elif (m := TEST_NAME.match(w)) and not FILE_NAME.match(w):
                suite, name = m.groups()
                # only names that look like a test: a suite the tests define
                if any(s == suite for s, _ in tests) and (suite, name) not in tests:
                    missing.append(f"no such test: {suite}.{name}")
    return missing


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--top", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("guides", nargs="*", default=["docs/MAINTAINING.md"])
    args = parser.parse_args()
    top = os.path.abspath(args.top)
    failed = False
    for guide in args.guides:
        with open(os.path.join(top, guide), encoding="utf-8") as f:
            for line in missing_names(f.read(), top):
                print(f"{guide}: {line}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
