"""Starts the game on saves whose values are well formed but make no sense, one saved file at a time, and plays.

Each saved file in turn gets, in every value that the player's save holds (a member of a JSON list's records, a cell that
differs from the shipped workbook, or every value of a file that ships with none), one kind of nonsense: huge numbers, negative numbers,
empty texts where ids stand, ids that name nothing, or lists one entry shorter than their partners. The game then enters,
opens every lobby screen, plays a battle and lets the monkey loose. It may ignore or clamp what makes no sense, but it
must not fault, and every other file must still be there. A start that refuses the file with a message that names it
is counted apart: that is the game's answer to a value of the wrong type, such as an empty text for a number of a JSON
list. Usage: senseless.py DRIVER [MONKEY_SECONDS] [--quick]: with --quick each file gets one kind of nonsense, in turn.
"""

import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import openpyxl

sys.path.insert(0, str(Path(__file__).parents[1]))
from drive import Game
from common import NOW, make_rich

SCREENS = ["TavernTab", "EquipmentTab", "CampsiteTab", "ExploreTab", "BattleTab"]
HUGE, NEGATIVE, UNKNOWN = 2147483647, -7, 987654


def senseless(value, kind):
    """The value with this kind of nonsense, or None to leave it."""
    if isinstance(value, bool) or value is None:
        return None
    if isinstance(value, (int, float)):
        return {"huge": HUGE, "negative": NEGATIVE, "unknown": UNKNOWN, "empty": ""}.get(kind)
    if isinstance(value, str) and "," in value and kind == "short":
        return value.rsplit(",", 1)[0]
    if isinstance(value, str) and value.lstrip("-").isdigit():
        return {"huge": str(HUGE), "negative": str(NEGATIVE), "unknown": str(UNKNOWN), "empty": ""}.get(kind)
    if isinstance(value, list) and kind == "short":
        return value[:-1]
    return None


def spoil_json(value, shipped, kind):
    """`shipped` is the same place in the shipped file, or None. A list of records is all save: every member of every
    record but its ID changes, and the last record's ID names nothing."""
    if isinstance(value, list) and value and all(isinstance(entry, dict) and "ID" in entry for entry in value):
        records = [{key: member if key == "ID" else spoil_json(member, None, kind) for key, member in entry.items()}
                   for entry in value]
        if kind == "unknown":
            records[-1]["ID"] = UNKNOWN
        return records
    if isinstance(value, dict):
        twin = shipped if isinstance(shipped, dict) else {}
        return {key: spoil_json(member, twin.get(key), kind) for key, member in value.items()}
    if isinstance(value, list) and all(isinstance(entry, (dict, list)) for entry in value):
        twins = shipped if isinstance(shipped, list) else []
        return [spoil_json(entry, twins[index] if index < len(twins) else None, kind) for index, entry in enumerate(value)]
    changed = senseless(value, kind) if value != shipped else None
    return value if changed is None else changed


def shipped_twin(driver, name):
    assets = Path(driver).parent / "assets"
    twin = assets / name
    return twin if twin.exists() else None


def spoil(file, twin, kind):
    if file.suffix == ".json":
        shipped = json.loads(twin.read_bytes()) if twin else None
        file.write_text(json.dumps(spoil_json(json.loads(file.read_bytes()), shipped, kind), ensure_ascii=False))
        return
    book = openpyxl.load_workbook(file)
    sheet = openpyxl.load_workbook(twin).worksheets[0] if twin else None
    for row in book.worksheets[0].iter_rows(min_row=2):
        for cell in row:
            if sheet and sheet.cell(cell.row, cell.column).value == cell.value:
                continue
            text = str(cell.value) if isinstance(cell.value, (int, float)) else cell.value
            changed = senseless(text, kind)
            if changed is not None:
                cell.value = changed
    book.save(file)


def play(driver, data, seconds):
    """Yields None when the game played, or the message with which it refused the save."""
    try:
        with Game(driver, data, *NOW) as game:
            game.do("enter")
            for screen in SCREENS:
                if any(control.path.endswith(screen) and control.tappable for control in game.do("tree").controls):
                    game.do(f"tap {screen}")
                    game.do("wait 1")
            # A wallet clamped to nothing has no stamina for a battle, which the game rightly refuses.
            if game.do("state").stamina > 0:
                game.do("play 1")
            game.do(f"monkey {seconds}")
            state = game.do("state")
        assert state.faults == 0, state
        return None
    except Exception as error:  # The driver says why on stderr; a refusal names the file.
        return str(error)


KINDS = ("huge", "negative", "empty", "unknown", "short")


def main(driver, seconds="20", quick=""):
    refused, faults, played = [], [], 0
    with tempfile.TemporaryDirectory(prefix="wallwatch-senseless-") as folder:
        base = Path(folder) / "base"
        make_rich(driver, base)
        with Game(driver, base, *NOW) as game:
            game.do("enter")
            game.do("play 1")
        files = sorted(file.relative_to(base) for file in base.rglob("*") if file.suffix in (".xlsx", ".json"))
        for number, name in enumerate(files):
            for kind in [KINDS[number % len(KINDS)]] if quick else KINDS:
                data = Path(folder) / "data"
                shutil.rmtree(data, ignore_errors=True)
                shutil.copytree(base, data)
                spoil(data / name, shipped_twin(driver, name), kind)
                process = subprocess.run([sys.executable, __file__, "--one", driver, data, seconds],
                                         capture_output=True, encoding="utf-8")
                lost = [str(file) for file in files if not (data / file).exists()]
                label = f"{name}, {kind}"
                if lost:
                    faults.append(f"{label}: lost {lost}")
                elif process.returncode == 0:
                    played += 1
                elif str(name.name) in process.stderr and "damaged" in process.stderr:
                    refused.append(label)
                else:
                    faults.append(f"{label}: {process.stderr.strip()[-600:]}")
    for fault in faults:
        print(fault)
    print(f"{played} senseless saves played, {len(refused)} refused by name ({', '.join(refused)}), "
          f"{len(faults)} went wrong")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    if sys.argv[1:2] == ["--one"]:
        message = play(sys.argv[2], Path(sys.argv[3]), sys.argv[4])
        if message:
            sys.exit(message)
    else:
        main(*sys.argv[1:])
