"""What the soaks share: the day they start on, the rich save, the wallet as the game, the header and the files show it,
and the building of the C shims that they load into the game."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1]))
from drive import Save

# One day for every start, so that stamina neither regenerates nor resets between a run and the start after it.
NOW = ("--now", "2026-03-01T09:00:00")

ITEMS = {51: 500, 52: 500} | {fragment: 40 for fragment in range(1, 11)} | {10101: 5, 10202: 5, 10301: 5, 10402: 2}
CHIPS = [10101, 10102, 10201, 10202, 10301, 10302, 10401, 10501, 10601, 10701] * 6
WON_STAGES = 20


def make_rich(driver, data):
    """Many coins, diamonds, items, fragments and chips, and the first chapters won."""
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


def balances(state):
    """The coins, diamonds and stamina of the driver's `state` answer."""
    return state.coins, state.diamonds, state.stamina


def files_hold(driver, data):
    """The coins, diamonds and stamina that the data folder's files hold."""
    return tuple(int(cell) for cell in Save(driver, data).rows("Diamond")[0][:3])


def header_of(game):
    """The coins, diamonds and stamina that the header shows, or None when it is hidden."""
    texts = {control.path.rsplit("Header/", 1)[-1]: control.text
             for control in game.do("tree").controls if "/Header/" in control.path}
    if "Coins/Text" not in texts:
        return None
    return int(texts["Coins/Text"]), int(texts["Diamonds/Text"]), int(texts["Stamina/Text"].split("/")[0])


def build_shim(source, output, *libraries):
    """Compiles a C file beside this one into a library to preload, with $CC or the first C compiler found."""
    compiler = os.environ.get("CC") or next(
        (name for name in ("clang-16", "clang", "cc", "gcc") if shutil.which(name)), None)
    if compiler is None:
        raise RuntimeError("no C compiler: set CC")
    subprocess.run([compiler, "-shared", "-fPIC", Path(__file__).with_name(source), "-o", output, *libraries],
                   check=True)
    return output
