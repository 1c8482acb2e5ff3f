"""Plays seeded battles in which every card is picked at random, and checks that none faults, hangs or leaves objects.

Each game starts on a fresh save, plays its battles one stage after another (the next stage once one is won), and
counts the objects at level select after each. The driver itself stops a battle that makes no decision for an hour of
game time. Since nothing is bought in the lobby, the saved weapon and upgrade records must still be the shipped ones
at the end: what a battle raises lasts only for that battle. Usage: battles.py DRIVER [GAMES] [BATTLES] [FIRST_SEED]
"""

import csv
import json
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1]))
from drive import Game

# Objects at level select may differ by what the lobby shows (red dots, new stages), never by a battle's leftovers.
OBJECT_SLACK = 200
STAGE_TABLE = Path(__file__).parents[2] / "content/tables/Levels/LevelData.csv"


LOBBY_RECORDS = ("Skill.json", "AdvancedSkill.json")


def assert_records_as_shipped(driver, data, seed):
    for name in LOBBY_RECORDS:
        shipped = json.loads((Path(driver).parent / "assets" / name).read_text())
        saved = json.loads((Path(data) / name).read_text())
        assert saved == shipped, f"seed {seed}: a battle has changed the saved {name}"


def read_stage_costs():
    """The stamina that entering each stage costs, by stage id."""
    with open(STAGE_TABLE, encoding="utf-8") as file:
        return {int(row["ID"]): int(row["SubtractiveForce"]) for row in csv.DictReader(file)}


def play_game(driver, seed, battles):
    """Yields the outcomes, and the objects at level select after each battle."""
    outcomes, objects = [], []
    costs = read_stage_costs()
    with tempfile.TemporaryDirectory() as data:
        with Game(driver, data, "--seed", seed) as game:
            game.do("enter")
            stage = 1
            for _ in range(battles):
                outcome = game.do(f"play {stage} any")
                state = game.do("state")
                assert state.faults == 0, f"seed {seed}: a fault in stage {stage}"
                assert min(state.coins, state.diamonds, state.stamina) >= 0, f"seed {seed}: {state}"
                outcomes.append(outcome)
                objects.append(state.objects)
                if outcome.result == "win":
                    stage += 1
                if stage not in costs or state.stamina < costs[stage]:
                    break
        assert_records_as_shipped(driver, data, seed)
    return outcomes, objects


def main(driver, games=3, battles=3, first_seed=1):
    started, played, grown = time.monotonic(), 0, []
    for seed in range(int(first_seed), int(first_seed) + int(games)):
        outcomes, objects = play_game(driver, seed, int(battles))
        played += len(outcomes)
        wins = sum(outcome.result == "win" for outcome in outcomes)
        print(f"seed {seed}: {len(outcomes)} battles, {wins} won, objects at level select {objects}", flush=True)
        if objects[-1] > objects[0] + OBJECT_SLACK:
            grown.append(seed)
    print(f"{played} battles in {time.monotonic() - started:.0f} s, no fault")
    assert not grown, f"objects grew over the battles of seeds {grown}"


if __name__ == "__main__":
    main(*sys.argv[1:])
