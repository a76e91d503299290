#!/usr/bin/env python3
"""Checks the includes between the program's units.

Every folder under src with a CMakeLists.txt that calls tessar_unit() is a unit; its PATH is
the prefix its headers are included by and its DEPS name the units it builds on. Every
#include "..." under src is mapped to the unit it names. The check fails when a unit includes
a unit it does not build on (directly or through the units below it), when an include names
no unit, and when the units' dependencies or their includes form a cycle.

Usage: check_includes.py [SRC_DIR]
"""

import os
import re
import sys

UNIT_RE = re.compile(r"tessar_unit\(\s*(\w+)\s+PATH\s+(\S+)(?:\s+DEPS\s+([^)]*))?\)", re.S)
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def read_units(src):
    units = {}
    for folder, _, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            for m in UNIT_RE.finditer(f.read()):
                deps = [d for d in (m.group(3) or "").split() if d.startswith("tessar_")]
                units[m.group(1)] = {"path": m.group(2), "folder": folder, "deps": deps}
    return units


def find_cycle(graph):
    """A list of nodes forming a cycle in graph (node -> set of nodes), or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def closure(units, name, seen=None):
    seen = set() if seen is None else seen
    for dep in units[name]["deps"]:
        if dep in units and dep not in seen:
            seen.add(dep)
            closure(units, dep, seen)
    return seen


def main():
    src = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src"))
    units = read_units(src)
    if not units:
        print(f"no units found under {src}")
        return 1
    errors = []

    declared = {n: {d for d in u["deps"] if d in units} for n, u in units.items()}
    cycle = find_cycle(declared)
    if cycle:
        errors.append("the units' dependencies form a cycle: " + " -> ".join(cycle))

    # Longest folder first, so that a unit inside another's folder is found first.
    by_folder = sorted(units, key=lambda n: -len(units[n]["folder"]))
    by_path = sorted(units, key=lambda n: -len(units[n]["path"]))

    def unit_of_file(path):
        for n in by_folder:
            if path == units[n]["folder"] or path.startswith(units[n]["folder"] + os.sep):
                return n
        return None

    def unit_of_include(text, including_file):
        # A path relative to the including file's folder names the unit of the file it reaches.
        relative = os.path.normpath(os.path.join(os.path.dirname(including_file), text))
        if os.path.exists(relative):
            return unit_of_file(relative)
        for n in by_path:
            if text.startswith(units[n]["path"] + "/"):
                return n
        return None

    used = {n: set() for n in units}
    for folder, _, files in os.walk(src):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, file)
            unit = unit_of_file(path)
            rel = os.path.relpath(path, src)
            if unit is None:
                errors.append(f"{rel}: belongs to no unit")
                continue
            allowed = closure(units, unit) | {unit}
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for m in INCLUDE_RE.finditer(text):
                line = text.count("\n", 0, m.start()) + 1
                target = unit_of_include(m.group(1), path)
                if target is None:
                    errors.append(f"{rel}:{line}: \"{m.group(1)}\" names no unit")
                    continue
                if target != unit:
                    used[unit].add(target)
                if target not in allowed:
                    errors.append(
                        f"{rel}:{line}: {unit} includes \"{m.group(1)}\" of {target}, which it does not build on")

    cycle = find_cycle(used)
    if cycle:
        errors.append("the units' includes form a cycle: " + " -> ".join(cycle))

    for e in errors:
        print(e)
    if errors:
        return 1
    print(f"{len(units)} units, includes follow their dependencies")
    return 0


if __name__ == "__main__":
    sys.exit(main())
