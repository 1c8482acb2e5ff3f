"""Makes each step of each save fail in turn, through a purchase, a victory and a quit, and checks what the game does.

A step is a write, a sync or a rename of a file that is to replace a save (faildisk.c). A clean run counts them; then,
for every step N, a run makes step N alone fail, as a full or broken disk would. After each run the failure must be in
the debug log, every file must open, and the next start must work; a failed purchase must tell the player, in the game's
words, and refund; once writes work again the header, the wallet and the files must agree. A failed step of the quit
is no fault: it is logged as an error that names the file, and the old file stays.

The files are compared byte for byte with copies that faildisk.c takes as each save begins and as each rename puts a
file in place. The file whose step failed must hold exactly the bytes that it held when that save began, until its next
save begins or the game ends; and every save, whether one failed or not, must begin on, and the run end on, the bytes
that the last rename of that file put in place, or those it held before the run.

Usage: failwrites.py DRIVER [STRIDE]: every STRIDE-th step (1).
"""

import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import openpyxl

sys.path.insert(0, str(Path(__file__).parents[1]))
from drive import DriveError, Game
from common import NOW, balances, build_shim, files_hold, header_of

# The stamina shop sells the stamina of GameConstants row 14 (16) for the diamonds of row 15 (50).
PURCHASE = ["tap Header/Stamina", "tap OpenShop", "tap btn_buy", "wait 1"]
CLOSE = ["Rewards/Panel/Close", "BuyAP/Panel/Close", "StaminaPanel/Panel/Close"]
NOT_SAVED = "保存失败"


def steps_of(log):
    """The steps taken so far, as (number, step, file, failed)."""
    if not log.exists():
        return []
    lines = (line.split() for line in log.read_text().splitlines())
    return [(int(words[0]), words[1], words[2], len(words) > 3) for words in lines if words[0].isdigit()]


def bytes_of(file):
    """What `file` holds, or None when there is no such file."""
    return file.read_bytes() if file.exists() else None


def check_bytes(label, base, data, log):
    """Follows each save file through the run's log, byte for byte (see above). Yields the number of saves compared, and
    whether the failed file was saved anew within the run."""
    expected, began, failed, compared, saved_anew = {}, {}, None, 0, False

    def check(file, holds, when):
        than = "when its failed save began" if file == failed else "its last save put there, or the run began with"
        assert holds == expected[file], f"{label}: {when} {file.name} holds other bytes than {than}"

    for words in (line.split() for line in log.read_text().splitlines()):
        if words[0] in ("begin", "renamed"):
            file, copy = Path(words[1]), None if words[2] == "-" else Path(words[2])
            expected.setdefault(file, bytes_of(base / file.relative_to(data)))
        if words[0] == "begin":
            check(file, bytes_of(copy) if copy else None, "as a save of it began,")
            began[file.name], compared, saved_anew = file, compared + 1, saved_anew or file == failed
        elif words[0] == "renamed":
            expected[file] = copy.read_bytes()
            if file == failed:
                failed = None
        elif words[3:] == ["failed"]:
            assert words[2] in began, f"{label}: no copy was taken as the save of {words[2]} began"
            failed = began[words[2]]
    for file in expected:
        check(file, bytes_of(file), "at the end of the run")
    for file in base.rglob("*"):
        if file.suffix in (".xlsx", ".json") and data / file.relative_to(base) not in expected:
            assert bytes_of(data / file.relative_to(base)) == file.read_bytes(), \
                f"{label}: {file.name}, never saved, holds other bytes than before the run"
    return compared, saved_anew


def tips(game):
    return [control.text for control in game.do("tree").controls if NOT_SAVED in control.text]


def close_pages(game):
    for page in CLOSE:
        if any(control.path.endswith(page) and control.tappable for control in game.do("tree").controls):
            game.do(f"tap {page}")


def check_files_open(data):
    for file in data.rglob("*"):
        if file.suffix == ".xlsx":
            openpyxl.load_workbook(io.BytesIO(file.read_bytes()))
        elif file.suffix == ".json":
            json.loads(file.read_bytes())


def play(driver, data, shim, log, fail_at):
    """Plays the purchase, the victory and the quit. Yields the phase of each step, and what was seen and answered."""
    copies = log.with_suffix(".copies")
    shutil.rmtree(copies, ignore_errors=True)
    copies.mkdir()
    environment = os.environ | {"LD_PRELOAD": str(shim), "WALLWATCH_FAIL_LOG": str(log),
                                "WALLWATCH_FAIL_AT": str(fail_at), "WALLWATCH_FAIL_COPIES": str(copies)}
    phases, seen = {}, {}
    session = Game(driver, data, *NOW, env=environment, stderr=subprocess.PIPE)
    game = session.process
    try:
        return steps_played(session, log, phases, seen)
    except DriveError as error:
        game.kill()
        raise DriveError(f"step {fail_at}: {error}: {game.communicate()[1][-800:]}") from None


def steps_played(session, log, phases, seen):
    game = session.process
    session.do("enter")
    # The stamina earned while away is saved in the first frames. An answer shows that the game has got so far.
    session.do("wait 1")
    before = balances(session.do("state"))
    phases["enter"] = len(steps_of(log))
    for line in PURCHASE:
        session.do(line)
    seen["purchase"] = tips(session), before, balances(session.do("state"))
    close_pages(session)
    session.do("state")
    phases["purchase"] = len(steps_of(log))
    session.do("play 1")
    session.do("wait 1")
    state = session.do("state")
    phases["victory"] = len(steps_of(log))
    seen["end"] = balances(state), header_of(session), state.faults
    _, errors = game.communicate()
    phases["quit"] = len(steps_of(log))
    return phases, seen, game.returncode, errors


def phase_of(phases, number):
    return next(name for name, last in phases.items() if number <= last)


def check_run(driver, work, base, fail_at):
    data, log = work / "data", work / "steps.log"
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(base, data)
    log.unlink(missing_ok=True)
    phases, seen, status, errors = play(driver, data, work / "faildisk.so", log, fail_at)
    failed = [step for step in steps_of(log) if step[3]]
    if not failed:
        return None
    _, step, file, _ = failed[0]
    phase = phase_of(phases, fail_at)
    label = f"step {fail_at} ({step} {file}, in the {phase})"
    logged = [line for line in (data / "wallwatch.log").read_text(errors="replace").splitlines()
              if f"cannot save {data}" in line]
    assert any(file in line for line in logged), f"{label}: the failure is not in the debug log"
    compared = check_bytes(label, base, data, log)
    end, shown, faults = seen["end"]
    assert status == 0 and faults == 0 and "fault" not in errors, \
        f"{label}: the game ended with {status}, {faults} faults: {errors[-500:]}"
    assert shown in (None, end), f"{label}: the header shows {shown}, the wallet holds {end}"
    if phase != "quit" or file != "Diamond.xlsx":
        assert files_hold(driver, data) == end, f"{label}: the files hold {files_hold(driver, data)}, the game {end}"
    if phase == "purchase" and file == "Diamond.xlsx":
        told, before, after = seen["purchase"]
        assert told, f"{label}: the player was not told"
        assert after == before, f"{label}: the purchase took {before} to {after} and was not saved"
    check_files_open(data)
    with Game(driver, data, *NOW) as game:
        game.do("enter")
        state = game.do("state")
        shown = header_of(game)
    assert state.faults == 0 and balances(state) == files_hold(driver, data), f"{label}: the next start found {state}"
    assert shown in (None, balances(state)), f"{label}: after a restart the header shows {shown}, not {state}"
    return label, compared


def main(driver, stride="1"):
    with tempfile.TemporaryDirectory(prefix="wallwatch-failwrites-") as folder:
        work = Path(folder)
        build_shim("faildisk.c", work / "faildisk.so", "-ldl")
        base = work / "base"
        with Game(driver, base, *NOW) as game:
            game.do("enter")
        clean = shutil.copytree(base, work / "clean")
        phases, _, status, errors = play(driver, clean, work / "faildisk.so", work / "clean.log", 0)
        assert status == 0, f"the clean run failed: {errors[-500:]}"
        compared, _ = check_bytes("the clean run", base, clean, work / "clean.log")
        total = phases["quit"]
        checked, faults = [], []
        for number in range(1, total + 1, int(stride)):
            try:
                if result := check_run(driver, work, base, number):
                    checked.append(result)
            except (AssertionError, DriveError) as error:
                faults.append(str(error))
        for fault in faults:
            print(fault)
        assert not faults, f"{len(faults)} of the failed steps went wrong"
        print(f"{len(checked)} of {total} save steps failed in turn ({phases}): each was told, and the files held "
              f"byte for byte, the failed one as it was before its save began ({compared} saves in the clean run, "
              f"{sum(saves for _, (saves, _) in checked)} in the failed ones, compared with what was in place; "
              f"{sum(anew for _, (_, anew) in checked)} failed files saved anew within the run)")

if __name__ == "__main__":
    main(*sys.argv[1:])
