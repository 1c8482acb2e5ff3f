"""Profiles the slowest frames of the bench's seeded battle apart from the others.

Records `battle/N` under perf, with the frames' start times on the same clock, and prints for each function the
milliseconds it takes in an average slow frame (the slowest SHARE of them, by default a fiftieth) and in the others,
with the ratio, counting a function once in each sample that it is on the stack of; then the functions that take
most time of their own in the slow frames. perf's sampling slows every frame, so compare shares, not the figures of
frames.py.
Usage: slow_frames.py BENCH [ENEMIES] [SHARE] [FUNCTIONS]
"""

import bisect
import collections
import os
import subprocess
import sys
import tempfile
from pathlib import Path

HERTZ = 4000


def record(bench, enemies, folder):
    prefix = f"{folder}/frames"
    subprocess.run(["perf", "record", "-k", "CLOCK_MONOTONIC", "-e", "cpu-clock", "-F", str(HERTZ),
                    "--call-graph", "dwarf,16384", "-o", f"{folder}/perf.data", bench,
                    f"--benchmark_filter=^battle/{enemies}/"],
                   check=True, capture_output=True, env=dict(os.environ, WALLWATCH_BENCH_FRAMES=prefix))
    script = subprocess.run(["perf", "script", "-F", "time,ip,sym", "--ns", "-i", f"{folder}/perf.data"],
                            check=True, capture_output=True, text=True).stdout
    rows = [line.split() for line in Path(f"{prefix}.{enemies}").read_text().splitlines()]
    # Start in seconds, end in seconds, milliseconds.
    frames = [(int(row[3]) / 1e9, int(row[3]) / 1e9 + float(row[0]) / 1e3, float(row[0])) for row in rows]
    return frames, script


def stacks(script):
    """Each sample's time and the functions on its stack, innermost first."""
    time, names = None, []
    for line in script.splitlines() + [""]:
        if not line.strip():
            if time is not None:
                yield time, names
            time, names = None, []
        elif not line.startswith("\t"):
            time = float(line.split(":")[0])
        else:
            parts = line.split(None, 1)
            if len(parts) == 2:
                names.append(parts[1].split("+")[0])


def main(bench, enemies=300, share=0.02, functions=60):
    with tempfile.TemporaryDirectory() as folder:
        frames, script = record(bench, enemies, folder)
    threshold = sorted(frame[2] for frame in frames)[int(len(frames) * (1 - float(share)))]
    starts = [frame[0] for frame in frames]
    counts = {True: sum(frame[2] >= threshold for frame in frames)}
    counts[False] = len(frames) - counts[True]
    within = {kind: collections.Counter() for kind in counts}
    own = {kind: collections.Counter() for kind in counts}
    for time, names in stacks(script):
        i = bisect.bisect_right(starts, time) - 1
        if i < 0 or time > frames[i][1] or not names:
            continue
        slow = frames[i][2] >= threshold
        within[slow].update(set(names))
        own[slow][names[0]] += 1

    def ms(counter, kind, name):
        return counter[kind][name] * 1e3 / HERTZ / counts[kind]

    print(f"slow frames: {counts[True]} of {len(frames)}, from {threshold:.2f} ms")
    print("ms in a slow frame, in another, ratio: with what it calls")
    for name, _ in within[True].most_common(int(functions)):
        slow, other = ms(within, True, name), ms(within, False, name)
        print(f"{slow:7.3f} {other:7.3f} {slow / other if other else 0:5.1f}  {name[:100]}")
    print("ms in a slow frame, in another: its own")
    for name, _ in own[True].most_common(25):
        print(f"{ms(own, True, name):7.3f} {ms(own, False, name):7.3f}  {name[:100]}")


if __name__ == "__main__":
    main(*sys.argv[1:])
