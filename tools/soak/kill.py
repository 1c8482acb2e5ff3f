"""Kills the game at random moments of play, and checks the save each time.

After every kill each file must open and hold a state that the game really gave it, and the next start must work: it
removes what the killed saves left, and shows the wallet that the files hold. Every tenth kill hits a first start. The
count of kills that fell inside a save shows that the kills reach the saves. Usage: kill.py DRIVER [KILLS]
"""

import io
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import openpyxl

sys.path.insert(0, str(Path(__file__).parents[1]))
from drive import Game, Save
from common import balances, build_shim, files_hold

# Earns and spends: the monkey buys, draws and claims, and a stage pays.
PLAY = "enter\nplay 1\nmonkey 100000\n"
SPEND = "enter\nmonkey 100000\n"


def saves(data):
    return {file: file.read_bytes() for file in data.rglob("*") if file.suffix in (".xlsx", ".json")}


def unfinished(data):
    return list(data.rglob("*.unfinished-save"))


def kill_once(driver, work, number, script, within):
    """Yields how many saves the game made before it died, and whether it died inside one."""
    data, journal = work / "data", work / "journal"
    shutil.rmtree(journal, ignore_errors=True)
    journal.mkdir()
    (work / "script").write_text(script)
    before = saves(data)
    day = f"2026-{1 + number // 28 % 12:02}-{1 + number % 28:02}T12:00:00"
    environment = os.environ | {"LD_PRELOAD": str(work / "journal.so"), "WALLWATCH_JOURNAL": str(journal)}
    command = [driver, "--data-dir", data, "--seed", str(number), "--now", day, work / "script"]
    with subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL) as game:
        time.sleep(random.uniform(0, within))
        game.kill()
    assert game.returncode == -9, f"the game ended by itself, with status {game.returncode}"
    inside_a_save = bool(unfinished(data))

    after = saves(data)
    assert before.keys() <= after.keys(), f"files are gone: {before.keys() - after.keys()}"
    for file, content in after.items():
        if content != before.get(file):
            assert any(content == state.read_bytes() for state in journal.glob(f"{file.name}@*")), f"{file} is torn"
            openpyxl.load_workbook(io.BytesIO(content)) if file.suffix == ".xlsx" else json.loads(content)
    with Game(driver, data, "--now", day) as game:
        game.do("enter")
        state = game.do("state")
    assert state.state == "LevelState" and min(balances(state)) >= 0, state
    assert not unfinished(data), f"the start left {unfinished(data)}"
    held = files_hold(driver, data)
    assert held == balances(state), f"the files hold {held}, the start showed {state}"
    return len(list(journal.iterdir())), inside_a_save


def seconds_to_enter(driver, data):
    start = time.monotonic()
    with Game(driver, data) as game:
        game.do("enter")
        game.do("state")
        return time.monotonic() - start


def main(driver, kills="500"):
    with tempfile.TemporaryDirectory(prefix="wallwatch-kill-") as folder:
        work = Path(folder)
        build_shim("journal.c", work / "journal.so")
        start_up = seconds_to_enter(driver, work / "data")
        made = inside = 0
        for number in range(int(kills)):
            if number % 10 == 0:
                shutil.rmtree(work / "data")
                saved, died_saving = kill_once(driver, work, number, SPEND, start_up)
                for column, amount in (1, 50000), (2, 5000), (3, 300):
                    Save(driver, work / "data").set_cell("Diamond", 2, column, amount)
            else:
                saved, died_saving = kill_once(driver, work, number, random.choice([PLAY, SPEND]), 6 * start_up)
            made, inside = made + saved, inside + died_saving
        print(f"{kills} kills among {made} saves, {inside} of them inside a save: every file was whole, and every "
              "next start worked")


if __name__ == "__main__":
    main(*sys.argv[1:])
