#!/usr/bin/env python3
"""Checks that every #include in the game follows layers.txt.

A folder may include itself and the folders its row names, and what those may include in turn.
A line (lines/<name>/) may include the layers below the lines but never another line: it reaches
another line's class only by its registered name. Every folder with C++ sources outside the
tests, benchmarks and tools must have a row, so a new folder cannot slip past the table.

Usage: check_layers.py [--root DIR]    (DIR holds layers.txt; the repository root by default)
Prints one line per wrong include (FILE:LINE: ...) and exits 1 when there is any.
"""
import argparse
import os
import re
import sys

# Folders that are not part of the layered game: they may include anything.
UNLAYERED = {"tests", "bench", "fuzz", "scripts", "assets", "scenes", "docs", "cmake"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_table(path):
    """Returns ({folder: [direct deps]}, [problems]) from layers.txt; "lines/*" reads "lines"."""
    table, problems = {}, []
    with open(path, encoding="utf-8") as f:
        for number, row in enumerate(f, 1):
            row = row.split("#", 1)[0].split()
            if not row:
                continue
            folder, deps = row[0].replace("/*", ""), [d.replace("/*", "") for d in row[1:]]
            if folder in table:
                problems.append(f"{path}:{number}: {folder} has two rows")
            for d in deps:
                if d not in table:
                    problems.append(f"{path}:{number}: {folder} uses {d}, which has no row above it")
            table[folder] = deps
    return table, problems


def closure(table, folder):
    seen, todo = set(), list(table.get(folder, []))
    while todo:
        d = todo.pop()
        if d not in seen:
            seen.add(d)
            todo.extend(table.get(d, []))
    return seen


def layer_of(relpath):
    """The layer of a path below the root: "lines/<name>" for a line, else its first folder."""
    parts = relpath.replace(os.sep, "/").split("/")
    if parts[0] == "lines" and len(parts) > 2:
        return "lines/" + parts[1]
    return parts[0] if len(parts) > 1 else None


def allowed(table, layer, target):
    """True when code of `layer` may include a file of layer `target`."""
    if target == layer:
        return True
    own = "lines" if layer.startswith("lines/") else layer
    reach = closure(table, own)
    if target.startswith("lines/"):
        return "lines" in reach
    return target in reach


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    root = parser.parse_args().root
    table, problems = read_table(os.path.join(root, "layers.txt"))
    known = set(table)
    unlisted = set()

    for dirpath, dirnames, filenames in os.walk(root):
        dirnames.sort()
        rel_dir = os.path.relpath(dirpath, root)
        top = rel_dir.split(os.sep)[0]
        if rel_dir == ".":
            dirnames[:] = [d for d in dirnames if not d.startswith((".", "build")) and d not in UNLAYERED]
            continue
        for name in sorted(filenames):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            rel = os.path.join(rel_dir, name)
            layer = layer_of(rel)
            if (layer.split("/")[0] if layer.startswith("lines/") else layer) not in known:
                if top not in unlisted:
                    unlisted.add(top)
                    problems.append(f"{rel}: folder {top}/ has no row in layers.txt")
                continue
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = layer_of(m.group(1))
                    if target is None or (target.split("/")[0] not in known):
                        continue  # a header next to the file, or a library's own
                    if allowed(table, layer, target):
                        continue
                    if layer.startswith("lines/") and target.startswith("lines/"):
                        why = "one line never includes another; reach its class by registered name"
                    else:
                        why = f"{layer} may use only: {', '.join(sorted(closure(table, layer.split('/')[0] if layer.startswith('lines/') else layer))) or 'nothing'}"
                    problems.append(f"{rel}:{number}: includes \"{m.group(1)}\" ({why})")

    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layer fault(s); the layers are in layers.txt")
        return 1
    print("layers: every include follows layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
