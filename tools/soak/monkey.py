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

# One day for every start, so that stamina neither regenerates nor resets between a run and the start after it.
NOW = ("--now", "2026-03-01T09:00:00")
ITEMS = {51: 500, 52: 500} | {fragment: 40 for fragment in range(1, 11)} | {10101: 5, 10202: 5, 10301: 5, 10402: 2}
CHIPS = [10101, 10102, 10201, 10202, 10301, 10302, 10401, 10501, 10601, 10701] * 6
WON_STAGES = 20


def make_rich(driver, data):
    save = Save(driver, data)
    save.set_cells("Diamond", {(2, 1): 500000, (2, 2): 50000, (2, 3): 200,
                               (2, 8): ",".join(map(str, ITEMS)), (2, 9): ",".join(map(str, ITEMS.values()))})
    save.set_cells("PlayGemstone", {(row, 1): chip for row, chip in enumerate(CHIPS, 2)} |
                   {(row, 2): 1 for row in range(2, 2 + len(CHIPS), 7)})
    save.set_cells("LevelData", {(stage + 1, 18): 3 for stage in range(1, WON_STAGES + 1)})
    for assistant in range(1, 11):
        save.set_member("AssistantRisingStar", assistant, "CurrDebrisCount", 25)
    save.set_preference("currLevel", WON_STAGES + 1)
    save.set_preference("SuccessLevel", WON_STAGES)
    save.set_preference("RoleLevel", 20)


def header_of(game):
    """The coins, diamonds and stamina that the header shows, or None when it is hidden."""
    texts = {control.path.rsplit("Header/", 1)[-1]: control.text
             for control in game.do("tree").controls if "/Header/" in control.path}
    if "Coins/Text" not in texts:
        return None
    return int(texts["Coins/Text"]), int(texts["Diamonds/Text"]), int(texts["Stamina/Text"].split("/")[0])


def check_shown(game, label):
    state = game.do("state")
    assert state.faults == 0, f"{label}: {state.faults} faults"
    balances = (state.coins, state.diamonds, state.stamina)
    assert min(balances) >= 0, f"{label}: a negative balance in {state}"
    shown = header_of(game)
    assert shown in (None, balances), f"{label}: the header shows {shown}, the wallet holds {balances}"
    return state, balances


def check_files(driver, data, balances, label):
    save = Save(driver, data)
    row = save.rows("Diamond")[0]
    held = tuple(int(cell) for cell in row[:3])
    assert held == balances, f"{label}: the files hold {held}, the game had {balances}"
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
            state, balances = check_shown(game, label)
        chips = check_files(driver, data, balances, label)
        with Game(driver, data, "--seed", seed, *NOW) as game:
            game.do("enter")
            _, again = check_shown(game, f"{label}, after a restart")
        assert again == balances, f"{label}: after a restart {again}, before {balances}"
    return f"{label}: ended in {state.state} with {balances} and {chips} chips"


def main(driver, seconds=3600, seeds=3, first_seed=1):
    started = time.monotonic()
    for seed in range(int(first_seed), int(first_seed) + int(seeds)):
        for is_rich in (False, True):
            print(run(driver, seed, seconds, is_rich), flush=True)
    print(f"{2 * int(seeds)} runs of {seconds} s in {time.monotonic() - started:.0f} s, no fault")


if __name__ == "__main__":
    main(*sys.argv[1:])
