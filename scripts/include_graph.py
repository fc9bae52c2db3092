#!/usr/bin/env python3
"""Prints the include graph between the repository's folders: one line per edge,
"FROM -> TO COUNT", counting every include of a repository file (quoted, angle-bracket
or relative) from a source file of another folder.

A file belongs to the deepest library folder that holds it (the folders named by
ropefall_library in CMakeLists.txt), else to its top-level folder.

  scripts/include_graph.py [--deep] [REPO]   (REPO defaults to this script's repository)

--deep splits every folder into its subfolders as well (platform/render, flow/editor).
"""
import os
import re
import sys
from collections import Counter

SKIP = {"build", ".git", "web", "assets", "docs"}
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
LIBRARY = re.compile(r"ropefall_library\(\s*\S+\s+(\S+?)\s*\)")


def library_folders(repo):
    with open(os.path.join(repo, "CMakeLists.txt"), encoding="utf-8") as f:
        return sorted(set(LIBRARY.findall(f.read())), key=len, reverse=True)


def folder_of(path, libraries, deep=False):
    if deep:
        parts = path.split("/")
        return "/".join(parts[:-1][:2]) or "."
    for lib in libraries:
        if path.startswith(lib + "/"):
            return lib
    return path.split("/", 1)[0] if "/" in path else "."


def sources(repo):
    for root, dirs, files in os.walk(repo):
        dirs[:] = sorted(d for d in dirs if not (root == repo and d in SKIP) and not d.startswith("."))
        for name in sorted(files):
            if name.endswith(SOURCES):
                yield os.path.relpath(os.path.join(root, name), repo)


def resolve(repo, including, kind, name):
    """The repository file an include names, or None for a system header."""
    candidates = [os.path.normpath(os.path.join(os.path.dirname(including), name))] if kind == '"' else []
    candidates.append(os.path.normpath(name))
    for candidate in candidates:
        if not candidate.startswith("..") and os.path.isfile(os.path.join(repo, candidate)):
            return candidate
    return None


def main():
    args = sys.argv[1:]
    deep = "--deep" in args
    args = [a for a in args if a != "--deep"]
    repo = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    libraries = library_folders(repo)
    edges = Counter()
    for path in sources(repo):
        with open(os.path.join(repo, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        source = folder_of(path, libraries, deep)
        for kind, name in INCLUDE.findall(text):
            target = resolve(repo, path, kind, name)
            if target is None:
                continue
            to = folder_of(target, libraries, deep)
            if to != source:
                edges[(source, to)] += 1
    for (source, to), count in sorted(edges.items()):
        print(f"{source} -> {to} {count}")


if __name__ == "__main__":
    main()
