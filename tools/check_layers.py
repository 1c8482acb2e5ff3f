"""Fails when a source file includes a header of a later layer.

Usage: check_layers.py SRC LAYER...   with the layers lowest first; "a+b" is one layer of two folders.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*(["<])([^">]+)')


def complaint(folder, bracket, header, ranks):
    used = header.split("/")[0]
    if ".." in header or (bracket == '"' and used not in ranks):
        return f"include {header} by its path from src/"
    if ranks.get(used, -1) > ranks[folder]:
        return f"{folder} may not include {header}: {used} is a later layer"
    return None


def violations(source, ranks):
    for path in sorted(path for path in source.rglob("*") if path.suffix in (".h", ".cpp")):
        folder = path.relative_to(source).parts[0]
        if folder not in ranks:
            yield f"{path}:1: error: {folder} is not a layer"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (text := complaint(folder, *include.groups(), ranks)):
                yield f"{path}:{number}: error: {text}"


def main(source, *layers):
    ranks = {folder: rank for rank, layer in enumerate(layers) for folder in layer.split("+")}
    return "\n".join(violations(Path(source), ranks)) or None


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
