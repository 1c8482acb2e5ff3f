"""Runs a scenario on a fresh data folder: driver commands, and the directives that docs/testing.md lists.

Usage: run.py DRIVER SCENARIO
"""

import ast
import shlex
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools"))
from drive import DriveError, Game, Save


def runs(lines):
    """Cuts a scenario at each `start` into (flags, lines)."""
    found = [([], [])]
    for line in lines:
        word, _, rest = line.partition(" ")
        if word == "start":
            found.append((rest.split(), []))
        elif line and not line.startswith("#"):
            found[-1][1].append(line)
    return [run for run in found if run[1]]


def literal(word):
    try:
        value = ast.literal_eval(word)
    except (ValueError, SyntaxError):
        return word
    return value if isinstance(value, (int, float)) else word


def seed(save, lines):
    """Carries out the `set` lines at the head of a run, and yields the rest."""
    while lines and lines[0].startswith("set "):
        _, kind, *arguments = shlex.split(lines.pop(0))
        getattr(save, f"set_{kind}")(*map(literal, arguments))
    return lines


# The game saves its files in the background once a frame is done, so a check of the files may come a little early.
SAVE_SECONDS = 10


def holds(expression, names):
    deadline = time.monotonic() + SAVE_SECONDS
    while not eval(expression, names):
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def play(game, lines, names):
    is_behind = False
    for number, line in enumerate(lines, 1):
        word, _, rest = line.partition(" ")
        if word == "repeat":
            return play(game, lines[number:] * int(rest), names)
        if word == "keep":
            names[rest] = names["answer"]
        elif word == "check":
            # A check that reads the save must come after the lines before it: an answer shows that they are done.
            if is_behind:
                game.do("state")
            is_behind = False
            if not holds(rest, names | vars(names["answer"])):
                raise DriveError(f"{line}: not so in {names['answer']}")
        elif answer := game.do(line):
            names["answer"] = answer
            is_behind = False
        else:
            is_behind = True


def main(driver, scenario):
    names = {}
    with tempfile.TemporaryDirectory(prefix="wallwatch-scenario-") as folder:
        data = tempfile.mkdtemp(dir=folder)
        try:
            for flags, lines in runs(Path(scenario).read_text(encoding="utf-8").splitlines()):
                if "fresh" in flags:
                    flags.remove("fresh")
                    data = tempfile.mkdtemp(dir=folder)
                save = Save(driver, data)
                names |= {"rows": save.rows, "cell": save.cell, "record": save.record, "preference": save.preference}
                commands = seed(save, lines)
                with Game(driver, data, *flags) as game:
                    play(game, commands, names)
        except DriveError as error:
            return f"{scenario}: {error}"


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
