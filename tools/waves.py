#!/usr/bin/env python3
"""Writes the waves of the campaign and of endless from the plan below.

    /usr/bin/python3 tools/waves.py [CONTENT]

It rewrites content/tables/Levels/WavePick.csv, and the columns CompanionMonster and MatchingBOSS of LevelData.csv, so
that level select names the enemies that the waves bring. Tune the plan here, not the CSV: a test fails when the two
differ. docs/content.md (Waves) explains the plan.
"""

import csv
import io
import sys
from pathlib import Path

# What one enemy of each kind counts for in a wave's budget, in clockwork rats. Roughly its health over 20: tougher
# kinds come fewer to a wave of the same budget. The health itself is in lists/AI/.
COST = {1: 1, 2: 3.5, 3: 2, 4: 0.6, 5: 1.75, 6: 1.25, 7: 9, 8: 7, 9: 2.5, 10: 12, 11: 0.8, 12: 14}

# Each wave has three groups, one after another: the many, the middle and the heavy. A stage names the kinds that
# take turns in each group. A kind comes in with its chapter, and is first met in a stage where it stands out. Level
# select shows five enemies without scrolling: a stage brings at most five kinds, and a boss stage four and its boss.
STAGES = {
    2: ([1], [3, 1], [2]), 3: ([1], [3, 1], [2]), 4: ([1], [3, 1], [2]), 5: ([1], [3, 1], [2]),
    6: ([4, 1], [3], [2]), 7: ([1, 4], [5], [2]), 8: ([4, 1], [5, 3], [2]), 9: ([4, 1], [5, 3], [2]),
    10: ([4, 1], [5], [2]),
    11: ([4, 1], [6], [2]), 12: ([1, 5], [3], [7]), 13: ([4, 1], [6, 5], [7]), 14: ([4, 1], [6, 3], [7]),
    15: ([4, 1], [6], [7]),
    16: ([4], [9, 6], [8]), 17: ([5, 4], [9], [8, 7]), 18: ([4, 1], [6, 9], [8]), 19: ([9, 4], [6], [7, 8]),
    20: ([4, 9], [6], [8]),
    21: ([11, 4], [9], [10]), 22: ([11], [6, 9], [10, 8]), 23: ([4, 11], [5], [10, 7]), 24: ([11, 4], [9], [8, 10]),
    25: ([11], [9, 6], [10]),
    26: ([4, 11], [9], [12]), 27: ([11], [6, 5], [12, 7]), 28: ([4, 9], [5, 6], [12, 10]), 29: ([11, 4], [9], [12, 8]),
    30: ([11, 4], [6], [12]),
}
# Each chapter's boss comes in the last wave of its boss stages.
BOSSES = {1: 101, 2: 102, 3: 103, 4: 104, 5: 105, 6: 106}

# Waves of each stage, by chapter and place in it, and the budget of an ordinary wave at the chapter's first stage.
# Each later stage of a chapter adds its chapter's STAGE_STEP to it.
WAVES = {1: [10, 11, 12, 12, 13], 2: [12, 13, 13, 14, 14], 3: [13, 14, 14, 15, 16],
         4: [14, 15, 15, 16, 17], 5: [15, 16, 16, 16, 18], 6: [16, 17, 18, 19, 20]}
BUDGET = {1: 13, 2: 17, 3: 66, 4: 66, 5: 108, 6: 165}
STAGE_STEP = {1: 0.08, 2: 0.08, 3: 0.05, 4: 0.08, 5: 0.08, 6: 0.08}
BOSS_STAGES = {3, 5, 10, 15, 20, 25, 30}

# The pace: waves take turns as build, build, surge and lull, after an easy opening and before a finale, and the
# whole stage rises through RAMP. A kind's share of a wave, and the seconds after its group.
PACE = ["build", "build", "surge", "lull"]
STRENGTH = {"opening": 0.6, "build": 1.0, "surge": 1.5, "lull": 0.45, "finale": 1.8}
SHARE = {"many": 0.5, "middle": 0.3, "heavy": 0.2}
SECONDS = {"opening": (5, 5, 5), "build": (4, 4, 5), "surge": (2, 3, 4), "lull": (6, 6, 6), "finale": (3, 3, 6)}
# By chapter, a stage's first and last wave in its budget, and the curve between them: 1 rises evenly, and more keeps
# the early waves low and puts the rise into the last surges and the finale, so that a stage that is too hard is lost
# near its end rather than in its first minute.
RAMP = {1: (0.5, 1.4, 1), 2: (0.5, 1.4, 1), 3: (0.13, 3.0, 2.5),
        4: (0.14, 3.0, 2.5), 5: (0.14, 3.0, 2.5), 6: (0.14, 3.0, 2.5)}
# All of a group comes in one frame: no more than this many at once.
MOST = 72

# Stage 1 teaches by being easy, and tests win it with the first weapon: it stays as it was written by hand.
# Each wave: its number, lanes, then kind, count and seconds of each group.
FIRST_STAGE = [
    (1, 1, 1, 2, 5, 1, 2, 6, 0, 0, 0),
    (2, 1, 1, 2, 4, 1, 3, 7, 0, 0, 0),
    (3, 2, 1, 3, 5, 2, 1, 4, 1, 2, 5),
    (4, 2, 1, 4, 5, 1, 4, 7, 0, 0, 0),
    (5, 1, 2, 2, 6, 1, 2, 7, 0, 0, 0),
    (6, 2, 1, 4, 4, 2, 2, 5, 1, 4, 6),
    (7, 3, 1, 6, 6, 1, 5, 8, 0, 0, 0),
    (8, 1, 2, 2, 6, 1, 3, 7, 0, 0, 0),
    (9, 3, 1, 6, 5, 2, 3, 5, 1, 5, 6),
    (10, 3, 1, 7, 5, 2, 4, 5, 1, 8, 2),
]

# Endless: every kind and every boss once through its rows, then the game repeats the last row with kinds drawn from
# these rows, and each further wave adds a fifth of the enemies' health, so that any run ends.
ENDLESS_STAGE = 999
ENDLESS = [  # many, middle, heavy, boss. A fresh save reaches the first reward, at wave 11, before the bosses.
    (1, 3, 2, 0), (4, 3, 2, 0), (1, 5, 2, 0), (4, 6, 2, 0), (1, 9, 7, 0), (11, 5, 8, 0), (4, 6, 10, 0), (11, 9, 12, 0),
    (1, 3, 7, 0), (4, 5, 8, 0), (11, 6, 2, 101), (4, 9, 7, 102), (1, 5, 8, 103), (11, 3, 10, 104), (4, 6, 12, 105),
    (11, 9, 7, 106),
]
ENDLESS_BUDGET = (8, 45)

HEADER = ["AdaptiveLevel", "WavePickCount", "NumberCount", "StageMonstersOne", "TotalityOne", "LotCountOne",
          "StageIntervalOne", "StageMonstersTwo", "TotalityTwo", "LotCountTwo", "StageIntervalTwo", "StageMonstersThree",
          "TotalityThree", "LotCountThree", "StageIntervalThree", "Boss"]


def lanes(total):
    return max(1, min(4, 1 + total // 12))


def row(stage, number, groups, boss, spawn_lanes=0):
    """`groups`: three (kind, count, seconds), a kind of 0 for none. Groups that are empty go last."""
    groups = [g for g in groups if g[1] > 0] + [(0, 0, 0)] * 3
    cells = [stage, number, spawn_lanes or lanes(sum(g[1] for g in groups))]
    for kind, count, seconds in groups[:3]:
        cells += [kind, count, 0, seconds] if kind else [0, 0, 0, 0]
    return cells + [boss or ""]


def wave(budget, kinds, seconds, skip_heavy=False):
    groups = []
    for (part, kind), wait in zip(kinds, seconds):
        count = 0 if part == "heavy" and skip_heavy else min(MOST, round(budget * SHARE[part] / COST[kind]))
        groups.append((kind, count, wait))
    if all(count == 0 for _, count, _ in groups):
        kind, _, wait = groups[0]
        groups[0] = (kind, 1, wait)
    return groups


def pace(number, waves):
    if number == 0:
        return "opening"
    if number == waves - 1:
        return "finale"
    return PACE[(number - 1) % len(PACE)]


def stage_rows(stage):
    if stage == 1:
        return [row(1, n, [(m1, t1, s1), (m2, t2, s2), (m3, t3, s3)], 0, spawn_lanes)
                for n, spawn_lanes, m1, t1, s1, m2, t2, s2, m3, t3, s3 in FIRST_STAGE]
    chapter, place = (stage - 1) // 5 + 1, (stage - 1) % 5
    plan, waves = dict(zip(("many", "middle", "heavy"), STAGES[stage])), WAVES[chapter][place]
    budget = BUDGET[chapter] * (1 + STAGE_STEP[chapter] * place)
    low, high, curve = RAMP[chapter]
    rows = []
    for number in range(waves):
        kind = pace(number, waves)
        ramp = low + (high - low) * (number / (waves - 1)) ** curve
        kinds = [(part, plan[part][(number + shift) % len(plan[part])])
                 for part, shift in (("many", 0), ("middle", 1), ("heavy", number // 2))]
        groups = wave(budget * ramp * STRENGTH[kind], kinds, SECONDS[kind], skip_heavy=kind in ("opening", "lull"))
        boss = BOSSES[chapter] if stage in BOSS_STAGES and number == waves - 1 else 0
        rows.append(row(stage, number + 1, groups, boss))
    return rows


def endless_rows():
    rows = []
    low, high = ENDLESS_BUDGET
    for number, (many, middle, heavy, boss) in enumerate(ENDLESS):
        budget = low + (high - low) * number / (len(ENDLESS) - 1)
        kind = "surge" if boss else "build"
        groups = wave(budget * STRENGTH[kind], [("many", many), ("middle", middle), ("heavy", heavy)], SECONDS["build"])
        # Every cell of an endless row names an enemy, since the game draws from them.
        groups = [(k, max(1, c), s) for k, c, s in groups]
        rows.append(row(ENDLESS_STAGE, number + 1, groups, boss))
    return rows


def write_csv(rows):
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    return out.getvalue()


def waves_csv():
    rows = [HEADER]
    for stage in range(1, 31):
        rows += stage_rows(stage)
    return write_csv(rows + endless_rows())


def level_csv(text, waves):
    """LevelData with the enemies of each stage's waves, in their order of coming."""
    table = list(csv.reader(io.StringIO(text)))
    header = table[0]
    companions, bosses = header.index("CompanionMonster"), header.index("MatchingBOSS")
    for line in table[1:]:
        rows = [r for r in waves if str(r[0]) == line[0]]
        kinds = []
        for r in rows:
            for kind in (r[3], r[7], r[11]):
                if kind and kind not in kinds:
                    kinds.append(kind)
        line[companions] = ",".join(str(k) for k in kinds)
        line[bosses] = ",".join(sorted({str(r[15]) for r in rows if r[15]}))
    return write_csv(table)


def outputs(content):
    waves = list(csv.reader(io.StringIO(waves_csv())))[1:]
    waves = [[int(c) if c.isdigit() else c for c in r] for r in waves]
    levels = content / "tables/Levels/LevelData.csv"
    return {content / "tables/Levels/WavePick.csv": waves_csv(), levels: level_csv(levels.read_text(), waves)}


def main():
    content = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content"
    for path, text in outputs(content).items():
        path.write_text(text)


if __name__ == "__main__":
    main()
