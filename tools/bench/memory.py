"""Plays seeded battles, stage after stage, headless through the driver, and samples its resident memory after each.

Prints one line per battle (the outcome and the resident and peak sizes from /proc), and fails if the game ever holds
more than LIMIT_MB or has grown from the first tenth of the battles to the last by more than GROWTH_MB. The outcomes
are printed whole, so that two builds can be compared: a seeded run must play out the same.

Stage after stage, the game loads what each new stage, enemy and weapon needs and keeps it, as it keeps every resource
it has read. With "replay" it plays stage 1 every time, so that nothing new is loaded after the first battles: what
grows then is held by nothing that a player would see again, and the limit is REPLAY_GROWTH_MB.
Usage: memory.py DRIVER [BATTLES] [SEED] [onward|replay]
"""

import json
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1]))
from drive import Game, Save

LIMIT_MB = 100
GROWTH_MB = 5
REPLAY_GROWTH_MB = 1
STAMINA = 500


def resident_mb(pid):
    """The resident and peak resident sizes, in MB."""
    fields = dict(line.split(":", 1) for line in Path(f"/proc/{pid}/status").read_text().splitlines())
    return tuple(int(fields[name].split()[0]) / 1024 for name in ("VmRSS", "VmHWM"))


def main(driver, battles=50, seed=1, mode="onward"):
    assert mode in ("onward", "replay"), f"unknown mode {mode}"
    battles, samples = int(battles), []
    with tempfile.TemporaryDirectory() as data:
        with Game(driver, data, "--seed", seed) as game:
            game.do("enter")
            game.do("state")
        Save(driver, data).set_cell("Diamond", 2, 3, STAMINA)
        with Game(driver, data, "--seed", seed) as game:
            game.do("enter")
            stage = 1
            for battle in range(1, battles + 1):
                outcome = game.do(f"play {stage} any")
                state = game.do("state")
                rss, peak = resident_mb(game.process.pid)
                samples.append(rss)
                print(f"{battle:3} rss {rss:6.1f} MB  peak {peak:6.1f} MB  objects {state.objects:5}  "
                      f"{json.dumps(vars(outcome), default=vars, ensure_ascii=False)}", flush=True)
                assert state.faults == 0, f"a fault in battle {battle}"
                if outcome.result == "win" and mode == "onward":
                    stage += 1
    tenth = max(1, battles // 10)
    first, last = max(samples[:tenth]), max(samples[-tenth:])
    print(f"resident: first tenth {first:.1f} MB, last tenth {last:.1f} MB, peak {peak:.1f} MB")
    assert peak <= LIMIT_MB, f"the game held {peak:.1f} MB, above {LIMIT_MB}"
    growth = GROWTH_MB if mode == "onward" else REPLAY_GROWTH_MB
    assert last - first <= growth, f"the game grew by {last - first:.1f} MB over {battles} battles"


if __name__ == "__main__":
    main(*sys.argv[1:])
