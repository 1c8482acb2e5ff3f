"""Lets the monkey loose on a fresh save and on a rich one, and checks the balances that it leaves.

After each run no fault may have happened and no balance may be negative; the header must show the live wallet, the
files must hold it once the game has quit, and the next start must find the same. The rich save has many coins,
diamonds, items, fragments and chips, and the first chapters won. Usage: monkey.py DRIVER [SECONDS] [SEEDS] [FIRST_SEED]
"""

import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1]))
from drive import Game, Save
from common import NOW, balances, files_hold, header_of, make_rich

def check_shown(game, label):
    state = game.do("state")
    assert state.faults == 0, f"{label}: {state.faults} faults"
    held = balances(state)
    assert min(held) >= 0, f"{label}: a negative balance in {state}"
    shown = header_of(game)
    assert shown in (None, held), f"{label}: the header shows {shown}, the wallet holds {held}"
    return state, held


def check_files(driver, data, wallet, label):
    save = Save(driver, data)
    row = save.rows("Diamond")[0]
    held = files_hold(driver, data)
    assert held == wallet, f"{label}: the files hold {held}, the game had {wallet}"
    counts = [int(count) for count in str(row[8] or "").split(",") if count]
    assert min(counts, default=0) >= 0, f"{label}: item counts {row[7:9]}"
    shards = [save.record("AssistantRisingStar", n).CurrDebrisCount for n in range(1, 11)]
    assert min(shards) >= 0, f"{label}: fragments {shards}"
    return len(save.rows("PlayGemstone"))


def run(driver, seed, seconds, is_rich):
    label = f"seed {seed}, {'rich' if is_rich else 'fresh'} save"
    with tempfile.TemporaryDirectory(prefix="wallwatch-monkey-") as data:
        if is_rich:
            make_rich(driver, data)
        with Game(driver, data, "--seed", seed, *NOW) as game:
            game.do("enter")
            game.do(f"monkey {seconds}")
            state, wallet = check_shown(game, label)
        chips = check_files(driver, data, wallet, label)
        with Game(driver, data, "--seed", seed, *NOW) as game:
            game.do("enter")
            _, again = check_shown(game, f"{label}, after a restart")
        assert again == wallet, f"{label}: after a restart {again}, before {wallet}"
    return f"{label}: ended in {state.state} with {wallet} and {chips} chips"


def main(driver, seconds=3600, seeds=3, first_seed=1):
    started = time.monotonic()
    for seed in range(int(first_seed), int(first_seed) + int(seeds)):
        for is_rich in (False, True):
            print(run(driver, seed, seconds, is_rich), flush=True)
    print(f"{2 * int(seeds)} runs of {seconds} s in {time.monotonic() - started:.0f} s, no fault")


if __name__ == "__main__":
    main(*sys.argv[1:])
