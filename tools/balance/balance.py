"""Measures the campaign's balance: plays it through the driver from fresh saves, by taps alone, and prints a table for
each stage and the campaign's five criteria with the figures measured.

Two players, each over many seeds. The fighter only fights: stage after stage, the next once one is won, waiting on the
virtual clock when its stamina runs short. The spender also claims and spends between battles, by the taps of
lobby.py. A player is stopped after LOSSES_TO_STOP losses in a row on one stage, or at its cap of battles; one that is
done before two hours of play replays the stage where it stands, for the stamina criterion alone. Endless is
played on the fighter's fresh save, and on the spender's save at the end of its run; a run that has not ended after
ENDLESS_WALL_SECONDS of the wall clock is stopped and counted as one that does not end.

Usage: balance.py DRIVER [--seeds N] [--first-seed N] [--jobs N] [--quick] [--json FILE] [--report FILE]
"""

import argparse
import csv
import json
import statistics
import sys
import tempfile
import threading
import time
from collections import defaultdict
from multiprocessing import Pool
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1]))
sys.path.insert(0, str(Path(__file__).parent))
from drive import DriveError, Game  # noqa: E402
import lobby  # noqa: E402

CONTENT = Path(__file__).parents[2] / "content"
LAST_STAGE = 30
STAGES_PER_CHAPTER = 5
LOSSES_TO_STOP = {"fighter": 3, "spender": 5}
BATTLE_CAP = {"fighter": 100, "spender": 150}
# The quick run's battles for each player and seed.
QUICK_BATTLES = 3
# Stamina is waited for in these steps of the virtual clock.
STAMINA_STEP = 120
ENDLESS_STAMINA = 5
# An endless run that goes on longer than this is stopped, and counts as one that does not end.
ENDLESS_WALL_SECONDS = 180
# The criteria's bounds.
STAGE1_WIN_RATE = 0.9
STAGE1_SECONDS = (120, 360)
FIGHTER_LAST_CHAPTER = 3
SPENDER_BATTLES = 90
FREE_PLAY_SECONDS = 2 * 3600
SHARE_FACTOR = 3


def read_stages():
    """Each stage's stamina cost and name, as the stage table has them."""
    with open(CONTENT / "tables/Levels/LevelData.csv", encoding="utf-8") as file:
        return {int(row["ID"]): (int(row["SubtractiveForce"]), row["Name"]) for row in csv.DictReader(file)}


def read_weapon_names(driver):
    skills = json.loads((Path(driver).parent / "assets/Skill.json").read_text(encoding="utf-8"))
    return {skill["ID"]: skill["Name"] for skill in sorted(skills, key=lambda skill: skill["ID"]) if skill["ID"] <= 15}


class Clock:
    """The virtual seconds that a player has spent: battles, lobby waits and stamina waits."""

    def __init__(self, game):
        self.game, self.seconds = game, 0.0

    def do(self, line):
        if line.startswith("wait "):
            self.seconds += float(line.split()[1])
        return self.game.do(line)


def wait_for_stamina(clock, cost, waits):
    stamina = clock.do("state").stamina
    started, waited = clock.seconds, 0
    while stamina < cost:
        clock.do(f"wait {STAMINA_STEP}")
        waited += STAMINA_STEP
        stamina = clock.do("state").stamina
    if waited:
        waits.append({"at": started, "seconds": waited})


def spend(clock, stage_won, stages):
    """One round of the spender's claims and spends, from level select back to it."""
    done = {"sign-in": lobby.claim_sign_in(clock)}
    if stage_won:
        place = (stage_won - 1) % STAGES_PER_CHAPTER + 1
        done["star rewards"] = int(lobby.claim_star_rewards(clock, place, stages[stage_won][1]))
    done["chests"] = lobby.draw_free_chests(clock)
    done["rises"], done["deploys"] = lobby.raise_team(clock)
    done["cannon"] = lobby.upgrade_cannon(clock)
    done["weapons"] = lobby.upgrade_weapons(clock)
    done["syntheses"], done["chips inlaid"] = lobby.inlay_and_synthesise(clock)
    return done


def replay(clock, stage, stages, waits, until, seed, player):
    """Fights this stage again and again, by fights alone, until the clock has reached `until`, and returns how many
    battles that took. The stamina criterion asks about the first two hours of play, and a player may be done with
    the campaign, or stopped in it, sooner: it then goes on as a player would, on the stage where it stands or the
    last one. These battles count only for the clock and its stamina waits."""
    battles = 0
    while clock.seconds < until:
        wait_for_stamina(clock, stages[stage][0], waits)
        clock.seconds += clock.do(f"play {stage}").seconds
        check_state(clock, seed, player)
        battles += 1
    return battles


def play_endless(driver, data, seed):
    """One endless run on this save, stopped by killing the driver if it has not ended after ENDLESS_WALL_SECONDS of
    the wall clock."""
    try:
        with Game(driver, data, "--seed", seed) as game:
            clock = Clock(game)
            clock.do("enter")
            wait_for_stamina(clock, ENDLESS_STAMINA, [])
            timer = threading.Timer(ENDLESS_WALL_SECONDS, game.process.kill)
            timer.start()
            try:
                outcome = clock.do("play endless")
            finally:
                timer.cancel()
        return {"ended": True, "seconds": outcome.seconds, "result": outcome.result}
    except DriveError:
        return {"ended": False, "seconds": None, "result": None}


def check_state(clock, seed, player):
    state = clock.do("state")
    assert state.faults == 0, f"{player} seed {seed}: a fault"
    assert min(state.coins, state.diamonds, state.stamina) >= 0, f"{player} seed {seed}: {state}"
    return state


def run_player(task):
    """Plays one player's campaign on one seed from a fresh save, and returns what it measured."""
    driver, player, seed, battle_cap, with_endless, free_play = task
    stages = read_stages()
    record = {"player": player, "seed": seed, "battles": [], "waits": [], "spends": defaultdict(int), "endless": {}}
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as data:
        if with_endless and player == "fighter":
            record["endless"]["fresh"] = play_endless(driver, data + "/fresh", seed)
        with Game(driver, data + "/campaign", "--seed", seed) as game:
            clock = Clock(game)
            clock.do("enter")
            stage, losses, won = 1, 0, None
            while stage <= LAST_STAGE and len(record["battles"]) < battle_cap:
                if player == "spender":
                    for name, count in spend(clock, won, stages).items():
                        record["spends"][name] += count
                wait_for_stamina(clock, stages[stage][0], record["waits"])
                at = clock.seconds
                outcome = clock.do(f"play {stage}")
                clock.seconds += outcome.seconds
                check_state(clock, seed, player)
                damage = {row.weapon: row.damage for row in outcome.damage}
                record["battles"].append({"stage": stage, "result": outcome.result, "seconds": outcome.seconds,
                                          "wall": outcome.wall, "damage": damage, "at": at})
                won = stage if outcome.result == "win" else None
                if won:
                    stage, losses = stage + 1, 0
                elif (losses := losses + 1) >= LOSSES_TO_STOP[player]:
                    break
            record["reached"] = stage
            # Stopped by losses, rather than by the end of the campaign or the cap of battles.
            record["stopped"] = losses >= LOSSES_TO_STOP[player]
            record["replayed_from"] = clock.seconds
            record["replays"] = replay(clock, min(stage, LAST_STAGE), stages, record["waits"], free_play, seed, player)
            record["played"] = clock.seconds
        if with_endless and player == "spender":
            record["endless"]["strong"] = play_endless(driver, data + "/campaign", seed)
    record["wall_clock"] = time.monotonic() - started
    record["spends"] = dict(record["spends"])
    return record


def shares(battle):
    total = sum(battle["damage"].values())
    return {weapon: damage / total for weapon, damage in battle["damage"].items()} if total > 0 else {}


def mean(values):
    values = list(values)
    return statistics.fmean(values) if values else float("nan")


def weapon_shares(battles):
    """Each weapon's mean share of the damage among the battles in which it was picked, and those battles' count."""
    picked = defaultdict(list)
    for battle in battles:
        for weapon, share in shares(battle).items():
            picked[weapon].append(share)
    return {weapon: (mean(values), len(values)) for weapon, values in sorted(picked.items())}


def stage_table(records, player):
    battles = [battle for record in records if record["player"] == player for battle in record["battles"]]
    lines = [f"### {player} ({sum(record['player'] == player for record in records)} seeds, {len(battles)} battles)",
             "", "| Stage | Battles | Won | Length (s) | Wall left | Damage share by weapon (picked in) |",
             "|---:|---:|---:|---:|---:|---|"]
    for stage in range(1, LAST_STAGE + 1):
        here = [battle for battle in battles if battle["stage"] == stage]
        if not here:
            continue
        wins = sum(battle["result"] == "win" for battle in here)
        damage = " ".join(f"{weapon}:{share:.0%}({count})" for weapon, (share, count) in weapon_shares(here).items())
        lines.append(f"| {stage} | {len(here)} | {wins / len(here):.0%} | {mean(b['seconds'] for b in here):.0f} | "
                     f"{mean(b['wall'] for b in here):.0f} | {damage} |")
    return lines


def holds(flag):
    return "holds" if flag else "does not hold"


def criteria(records):
    """The five criteria, each with its measured figures and whether it holds."""
    fighters = [record for record in records if record["player"] == "fighter"]
    spenders = [record for record in records if record["player"] == "spender"]
    lines = []

    first = [battle for record in fighters for battle in record["battles"] if battle["stage"] == 1]
    if first:
        rate = mean(battle["result"] == "win" for battle in first)
        length = mean(battle["seconds"] for battle in first)
        ok = rate >= STAGE1_WIN_RATE and STAGE1_SECONDS[0] <= length <= STAGE1_SECONDS[1]
        lines.append(f"1. Stage 1: won {rate:.0%} of {len(first)} fighter battles, mean length {length:.0f} s "
                     f"(wanted at least {STAGE1_WIN_RATE:.0%}, {STAGE1_SECONDS[0]} to {STAGE1_SECONDS[1]} s): "
                     f"{holds(ok)}")

    last = FIGHTER_LAST_CHAPTER * STAGES_PER_CHAPTER
    if fighters:
        stops = [record["reached"] if record["stopped"] else None for record in fighters]
        shown = [f"{stop} (chapter {(stop - 1) // STAGES_PER_CHAPTER + 1})" if stop else "not stopped"
                 for stop in sorted(stops, key=lambda stop: stop or LAST_STAGE + 1)]
        ok = all(stop and stop <= last for stop in stops)
        lines.append(f"2a. The fighter is stopped at stages {', '.join(shown)} (wanted: by the end of chapter "
                     f"{FIGHTER_LAST_CHAPTER}): {holds(ok)}")
    if spenders:
        finished = [len(record["battles"]) for record in spenders if record["reached"] > LAST_STAGE]
        later = [sum(battle["result"] == "loss" and battle["stage"] > last for battle in record["battles"])
                 for record in spenders]
        ok = len(finished) == len(spenders) and max(finished) <= SPENDER_BATTLES and all(later)
        lines.append(f"2b. The spender finishes stage 30 in {len(finished)} of {len(spenders)} seeds, in "
                     f"{sorted(finished)} battles, stopped at {sorted(r['reached'] for r in spenders if r['stopped'])}; losses in "
                     f"chapters 4 to 6 per seed {later} (wanted: at most {SPENDER_BATTLES} battles, and some losses): "
                     f"{holds(ok)}")

    for player, group in (("fighter", fighters), ("spender", spenders)):
        if not group:
            continue
        early = [[wait for wait in record["waits"] if wait["at"] < FREE_PLAY_SECONDS] for record in group]
        played = [min(FREE_PLAY_SECONDS, record["waits"][0]["at"]) if record["waits"] else None for record in group]
        first_wait = [f"{at / 60:.0f}" for at in played if at is not None]
        short = sum(record["played"] < FREE_PLAY_SECONDS and not record["waits"] for record in group)
        verdict = holds(not any(early)) if any(early) or not short else f"not measured ({short} seeds played less)"
        replayed = sum(wait["at"] >= record.get("replayed_from", FREE_PLAY_SECONDS)
                       for record, waits in zip(group, early) for wait in waits)
        campaign = [f"{record['replayed_from'] / 60:.0f}" for record in group if "replayed_from" in record]
        lines.append(f"3. {player}: stamina waits in the first two hours: {sum(map(len, early))} in {len(group)} "
                     f"seeds ({replayed} of them in replays), {sum(bool(waits) for waits in early)} seeds waited; "
                     f"first wait after minutes {first_wait or 'none'}; replays from minute {campaign or 'none'} "
                     f"(wanted: none): {verdict}")

    table = weapon_shares([battle for record in records for battle in record["battles"]])
    if table:
        median = statistics.median(share for share, _ in table.values())
        outside = [weapon for weapon, (share, _) in table.items()
                   if not median / SHARE_FACTOR <= share <= median * SHARE_FACTOR]
        never = sorted(set(range(1, 16)) - set(table))
        listed = ", ".join(f"{weapon} {share:.0%}" for weapon, (share, _) in table.items())
        lines.append(f"4. Mean damage share where picked: {listed}; median {median:.0%}; outside a factor of "
                     f"{SHARE_FACTOR}: {outside or 'none'}; never picked: {never or 'none'}: "
                     f"{holds(not outside and not never)}")

    runs = {kind: [record["endless"][kind] for record in records if kind in record["endless"]]
            for kind in ("fresh", "strong")}
    if runs["fresh"]:
        ended = {kind: [run["seconds"] for run in group if run["ended"]] for kind, group in runs.items()}
        endless = sum(map(len, runs.values())) - sum(map(len, ended.values()))
        ok = not endless and bool(ended["strong"]) and mean(ended["strong"]) > mean(ended["fresh"])
        lines.append(f"5. Endless: {endless} of {sum(map(len, runs.values()))} runs had not ended after "
                     f"{ENDLESS_WALL_SECONDS} s of the wall clock; those that ended lasted {mean(ended['fresh']):.0f} s "
                     f"on average on a fresh save ({len(ended['fresh'])} runs), and {mean(ended['strong']):.0f} s on "
                     f"the spender's save at the end of its run ({len(ended['strong'])} runs) (wanted: all end, the "
                     f"stronger later): {holds(ok)}")
    return lines


def check_sane(records):
    """Faults of the tool or the driver that no balance explains. Raises AssertionError."""
    for record in records:
        name = f"{record['player']} seed {record['seed']}"
        assert record["battles"], f"{name}: no battle"
        stage = 1
        for battle in record["battles"]:
            assert battle["stage"] == stage, f"{name}: played stage {battle['stage']} in place of {stage}"
            assert battle["result"] in ("win", "loss") and battle["seconds"] > 0 and battle["wall"] >= 0, battle
            weapons = battle["damage"]
            assert weapons and all(1 <= weapon <= 15 and damage >= 0 for weapon, damage in weapons.items()), battle
            assert 1 in weapons and sum(weapons.values()) > 0, f"{name}: no musket or no damage in {battle}"
            stage += battle["result"] == "win"
        for run in record["endless"].values():
            assert not run["ended"] or (run["result"] == "loss" and run["seconds"] > 0), f"{name}: endless {run}"
        if record["player"] == "spender":
            assert record["spends"]["sign-in"] >= 1, f"{name}: the first day's sign-in was not claimed"
            wins = sum(battle["result"] == "win" for battle in record["battles"][:-1])
            assert not wins or record["spends"]["star rewards"] >= 1, f"{name}: no star reward claimed"
            # A stage's drop brings a cannon part and the coins for a slot's first level.
            assert not wins or record["spends"]["cannon"] >= 1, f"{name}: no cannon slot upgraded"


def report(driver, records, seconds, jobs, quick=False):
    names = read_weapon_names(driver)
    battles = sum(len(record["battles"]) for record in records)
    took = f"{seconds:.0f} s wall clock with {jobs} drivers" if seconds is not None else "read from a file"
    lines = [f"{len(records)} runs, {battles} battles, {took} "
             f"({sum(r['wall_clock'] for r in records) / max(1, battles):.2f} s a battle with its lobby visits in one "
             "driver)", ""]
    for player in ("fighter", "spender"):
        if any(record["player"] == player for record in records):
            lines += stage_table(records, player) + [""]
    lines.append("Weapons: " + ", ".join(f"{weapon} {name}" for weapon, name in names.items()))
    spends = defaultdict(int)
    for record in records:
        for name, count in record["spends"].items():
            spends[name] += count
    if spends:
        lines.append("Spender's claims and spends over all seeds: " + ", ".join(f"{k} {v}" for k, v in spends.items()))
    replays = {player: sum(record.get("replays", 0) for record in records if record["player"] == player)
               for player in ("fighter", "spender")}
    if any(replays.values()):
        lines.append("Replays of the last stage to fill two hours of play, for the stamina clock alone: "
                     + ", ".join(f"{player} {count}" for player, count in replays.items()))
    lines += ["", "Criteria:", ""] + criteria(records)
    if quick:
        lines += ["", f"A quick run of {QUICK_BATTLES} battles a seed: too short to judge the criteria."]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver")
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4, choices=range(1, 5))
    parser.add_argument("--quick", action="store_true", help="two seeds of a few battles each")
    parser.add_argument("--json", help="also writes every run's record to this file")
    parser.add_argument("--report", help="prints the table of the records in this file, and plays nothing")
    options = parser.parse_args()
    started = time.monotonic()
    if options.report:
        records = json.loads(Path(options.report).read_text())
        for record in records:
            for battle in record["battles"]:
                battle["damage"] = {int(weapon): damage for weapon, damage in battle["damage"].items()}
    else:
        records = play_all(options)
    seconds = None if options.report else time.monotonic() - started
    print(report(options.driver, records, seconds, options.jobs, options.quick))
    check_sane(records)
    return records


def play_all(options):
    seeds = 2 if options.quick else options.seeds
    tasks = [(options.driver, player, seed, QUICK_BATTLES if options.quick else BATTLE_CAP[player], True,
              0 if options.quick else FREE_PLAY_SECONDS)
             for seed in range(options.first_seed, options.first_seed + seeds) for player in ("spender", "fighter")]
    records = []
    with Pool(options.jobs) as pool:
        for record in pool.imap_unordered(run_player, tasks):
            records.append(record)
            print(f"{record['player']} seed {record['seed']}: {len(record['battles'])} battles, reached stage "
                  f"{record['reached']}, {record['wall_clock']:.0f} s", file=sys.stderr, flush=True)
            if options.json:
                Path(options.json).write_text(json.dumps(records))
    records.sort(key=lambda record: (record["player"], record["seed"]))
    return records

if __name__ == "__main__":
    main()
