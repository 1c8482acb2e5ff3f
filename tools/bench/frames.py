"""Runs the bench's seeded battle at N enemies RUNS times and compares the runs frame by frame.

A seeded battle plays the same frames in every run, so a frame that is slow in every run is slow for the game, and one
slow in a single run was slowed by the machine. Prints each run's mean and 99th percentile, how closely the runs' frame
times follow each other (the correlation of each run with the first), and the mean and 99th percentile of each frame's
fastest time over the runs: the game's own figures, with most of the machine's noise taken out. Then the slowest
hundredth of those frames against all of them, by the enemies listed (dying ones included) and living.
Usage: frames.py BENCH [ENEMIES] [RUNS]
"""

import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path


def percentile99(values):
    return sorted(values)[len(values) * 99 // 100]


def run(bench, enemies, prefix):
    subprocess.run([bench, f"--benchmark_filter=^battle/{enemies}/"], check=True, capture_output=True,
                   env=dict(os.environ, WALLWATCH_BENCH_FRAMES=prefix))
    rows = [line.split() for line in Path(f"{prefix}.{enemies}").read_text().splitlines()]
    return [float(row[0]) for row in rows], [(int(row[1]), int(row[2])) for row in rows]


def main(bench, enemies=300, runs=3):
    times, counts = [], None
    with tempfile.TemporaryDirectory() as folder:
        for i in range(int(runs)):
            milliseconds, counts = run(bench, enemies, f"{folder}/run{i}")
            times.append(milliseconds)
            print(f"run {i + 1}: mean {statistics.mean(milliseconds):.2f} ms, "
                  f"99th percentile {percentile99(milliseconds):.2f} ms", flush=True)
    for i in range(1, len(times)):
        print(f"run {i + 1} against run 1: correlation {statistics.correlation(times[0], times[i]):.2f}")
    fastest = [min(frame) for frame in zip(*times)]
    print(f"fastest of each frame: mean {statistics.mean(fastest):.2f} ms, "
          f"99th percentile {percentile99(fastest):.2f} ms")
    slowest = sorted(range(len(fastest)), key=fastest.__getitem__)[-len(fastest) // 100:]
    for name, frames in (("slowest hundredth", slowest), ("all frames", range(len(fastest)))):
        listed = statistics.mean(counts[i][0] for i in frames)
        living = statistics.mean(counts[i][1] for i in frames)
        print(f"{name}: {listed:.0f} enemies listed, {living:.0f} living")


if __name__ == "__main__":
    main(*sys.argv[1:])
