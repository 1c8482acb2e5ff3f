"""Turns the text sources of a content folder into the game's asset folder.

It runs on every compile, so it first compares file sizes and times with the last run and imports nothing heavy unless
something differs. Then it plans every output as a pure function of its inputs; the hash of those inputs names the
result in a cache that all presets share, so only what really changed is made again.
"""

import argparse
import hashlib
import json
import os
import sys
from pathlib import Path

from output import ContentError, write_atomically

TOOL_DIR = Path(__file__).resolve().parent
MANIFEST = ".manifest.json"


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()


def tool_files():
    return sorted(TOOL_DIR.glob("*.py"))


def stamp(content):
    """Changes whenever a source or the tool is touched."""
    sources = sorted(os.path.join(folder, name) for folder, _, names in os.walk(content) for name in names)
    return digest([(status.st_size, status.st_mtime_ns) for status in map(os.stat, sources + tool_files())], sources)


def read_manifest(out):
    try:
        return json.loads((out / MANIFEST).read_bytes())
    except (OSError, ValueError):
        return {"stamp": None, "keys": {}}


def write_manifest(out, keys, source_stamp=None):
    write_atomically(out / MANIFEST, json.dumps({"stamp": source_stamp, "keys": keys}).encode())


def cook(output, cached):
    write_atomically(cached, output.make())


def fill_cache(missing):
    """Makes the outputs of `missing` (cache file -> output) on all cores."""
    from concurrent.futures import ProcessPoolExecutor

    with ProcessPoolExecutor() as pool:
        list(pool.map(cook, missing.values(), missing.keys()))


def remove(out, path):
    (out / path).unlink(missing_ok=True)
    for folder in Path(path).parents[:-1]:
        if (out / folder).is_dir() and not any((out / folder).iterdir()):
            (out / folder).rmdir()


def build(content, out, cache):
    source_stamp, last = stamp(content), read_manifest(out)
    present = {path: key for path, key in last["keys"].items() if (out / path).exists()}
    if source_stamp == last["stamp"] and present == last["keys"]:
        return

    from plan import plan

    outputs = plan(content)
    tool = digest([file.read_bytes() for file in tool_files()])
    keys = {output.path: digest(tool, output.recipe.__name__, output.inputs) for output in outputs}
    stale = [output for output in outputs if present.get(output.path) != keys[output.path]]
    fill_cache({cache / keys[each.path]: each for each in stale if not (cache / keys[each.path]).exists()})

    for path in present.keys() - keys.keys():
        remove(out, path)
    # Should this run be killed, the next one must know these files and trust none of them.
    write_manifest(out, keys | {output.path: None for output in stale})
    for output in stale:
        write_atomically(out / output.path, (cache / keys[output.path]).read_bytes())
    write_manifest(out, keys, source_stamp)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("content", type=Path, help="the folder of sources")
    parser.add_argument("out", type=Path, help="the asset folder to bring up to date")
    parser.add_argument("--cache", type=Path, default=TOOL_DIR.parents[1] / "build" / "asset-cache")
    arguments = parser.parse_args()
    if not arguments.content.is_dir():
        sys.exit(f"{arguments.content}: no such folder")
    try:
        build(arguments.content, arguments.out, arguments.cache)
    except (ContentError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
