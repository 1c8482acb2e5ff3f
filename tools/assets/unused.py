"""Lists the content that nothing reaches: pictures, sounds, clips, templates and animation controllers, and rows of the
tables, that the game can never show, play or read.

Reaching follows what is live. The roots are the C++ sources, the scenes, the settings and every table that is read
whole; a row of a table below is live when a live row names it (or the code does, or every such row is read), and a
template, controller, drawing or clip is live when a live source names it. What a dead row or template names is dead
with it, unless something live names it too.

A name counts wherever it stands as a whole in a string of a live source: "Testure/ui/kit/panel". C++ builds some
names from ids, so a literal with placeholders ("Testure/ui/teamui/a_right_00{}") names every resource that it fits,
and a string that ends in "/" or "_" names all that it begins (an animator's "Atlas/Enemies/rat_"). A drawing that
includes another, or whose variants another shares, names that one: parts under "_" make nothing, and never show. A
sound is named by its path ("Audio/hit"); the sounds of an `AudioManager`'s `audioClip` list are played by their bare
names, so one of those counts only if the code names it ("au_skill_01_01").

Usage: unused.py CONTENT SRC [--fail]   With --fail, a picture or sound that nothing reaches is an error: it can never be
seen or heard. Rows, templates and controllers are only reported, since a row may wait for a stage still to come.
"""

import argparse
import re
import sys
from pathlib import Path

from output import ContentError
from plan import plan
from records import parse_csv, parse_json

STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
CPP_SOURCES = (".h", ".cpp")
TEXT_SOURCES = (".json", ".csv", ".svg", ".py")
PLACEHOLDER = re.compile(r"\{[^{}]*\}")
# An animator's or a skeleton's frames are its "sprites" and the names in its controller's tracks.
SPRITES = re.compile(r'"sprites"\s*:\s*"([^"]+)"')
# An animation's "walk_#3" stands for "walk_1" to "walk_3".
FRAMES = re.compile(r"(.+)#(\d+)")
# The clips that the code plays by their bare names.
CLIP_LIST = re.compile(r'"audioClip"\s*:\s*\[([^\]]*)\]')
# A button finds its pressed and disabled pictures by the name of its own, and "button_primary" takes "button_disabled".
STATES = ("_pressed", "_disabled")
# The interface kit is a set of pieces to build screens with: a spare one is reported, and is no error.
KIT = "Testure/ui/kit/"
# What a name built in code must begin with to be taken for a resource's.
RESOURCE_START = re.compile(r"[A-Za-z][A-Za-z0-9_]*(/[A-Za-z0-9_]+)*/?[A-Za-z0-9_]*")
KINDS = {"templates": "template", "animation": "controller"}


def resources(content):
    """(kind, resource path, source) of everything the build makes that is looked up by name."""
    for output in plan(content):
        path, _, suffix = output.path.partition(".")
        source = Path(output.source).relative_to(content)
        if suffix == "atlas.json":
            for sprite, _ in output.inputs[0]:
                yield "art", f"{path}/{sprite.name}", source
        elif suffix == "png" and source.parts[0] == "art" and source.parts[1] != "Atlas":
            yield "art", path, source
        elif suffix in ("ogg", "mp4"):
            yield ("sound" if suffix == "ogg" else "clip"), path, source
        elif suffix == "json" and source.parts[0] in KINDS:
            yield KINDS[source.parts[0]], path, source


class Names:
    """The strings of the live sources, and the patterns and prefixes that some of them stand for."""

    def __init__(self):
        self.strings, self.patterns, self.prefixes = set(), [], set()
        self.code, self.clips = set(), set()

    def add_text(self, text, is_code=False, is_csv=False):
        self.prefixes.update(SPRITES.findall(text))
        for clips in CLIP_LIST.findall(text):
            self.clips.update(STRING.findall(clips))
        text = CLIP_LIST.sub("", text)
        for string in STRING.findall(text) + (text.split("\n") if is_csv else []):
            self.add(string, is_code)

    def add(self, string, is_code=False):
        for word in re.split(r"[,\s]+", string) if "," in string or " " in string else [string]:
            self.strings.add(word)
            if is_code:
                self.code.add(word)
            if frames := FRAMES.fullmatch(word):
                self.strings.update(f"{frames[1]}{frame}" for frame in range(1, int(frames[2]) + 1))
            pieces = PLACEHOLDER.split(word)
            if is_code and len(pieces) > 1 and RESOURCE_START.fullmatch(pieces[0]):
                self.patterns.append(re.compile(".+".join(map(re.escape, pieces)) + "$"))
            elif "/" in word.rstrip("/") and word.endswith(("/", "_")):
                self.prefixes.add(word)

    def reach(self, kind, path):
        """Whether `path` is named."""
        if kind == "sound":
            bare = path.rsplit("/", 1)[-1]
            return path in self.strings or (path in self.clips and (
                bare in self.code or any(pattern.match(bare) for pattern in self.patterns)))
        return (
            path in self.strings
            or any(pattern.match(path) for pattern in self.patterns)
            or any(path.startswith(prefix) for prefix in self.prefixes)
        )


def drop_and_tiers(row):
    """A stage's drop and its three star tiers."""
    drop = row.get("DropData", "")
    return [str(int(drop) + step) for step in range(4)] if drop.lstrip("-").isdigit() else []


# The tables whose rows live only when something names them: for each, the tables and columns that do, as
# (reader, columns, key). A live reader row's columns name the rows whose `key` column holds those names; `columns` may
# instead be a function of the reader's row. A reader that is not itself a table here is read whole.
READ_BY = {
    "lists/AI": [("Levels/WavePick", "StageMonstersOne StageMonstersTwo StageMonstersThree Boss", "ID"),
                 ("Levels/LevelData", "CompanionMonster MatchingBOSS", "ID")],
    "lists/Skill": [("lists/PlayData", "StarSkillOne StarSkillTwo StarSkillThree StarSkillFour StarSkillFive", "ID"),
                    ("lists/Skill", "SkillEffectID", "ID"), ("lists/AdvancedSkill", "TriggerSkill", "ID"),
                    ("lists/PrimaryCannonUpgrade", "BasicSkills", "ID")],
    "lists/AdvancedSkill": [("lists/Skill", "ID", "AdaptiveSkill"),
                            ("EquipmentLocker/SkillUpgrading", "EffectiveEffect UnlockAdvance AdvancedSkillChangeEffect",
                             "ID")],
    "GoldCoin/Property": [("GoldCoin/Rewards", "ItemOne ItemTwo ItemThree", "ID"),
                          ("lists/TreasureChestPool", "Item", "ID"),
                          ("EquipmentLocker/SkillUpgrading", "CostItemTypes", "ID"),
                          ("Play/RoleUpgrading", "CostItem", "ID"), ("GoldCoin/Diamond", "PropsID", "ID"),
                          ("lists/Equipment", "ID", "ID"), ("Globals/Mail", "M_SentPropID", "ID")],
    "GoldCoin/Rewards": [("Levels/LevelData", drop_and_tiers, "ID"), ("Globals/SignIn", "RewardID", "ID")],
    "Levels/LevelData": [("Levels/WavePick", "AdaptiveLevel", "ID")],
    "lists/Effect": [("lists/Skill", "TriggerEffect", "ID"), ("lists/AdvancedSkill", "TriggerEffect AffectEffect", "ID")],
    "lists/TreasureChestPool": [
        ("lists/TreasureChest", "RandomLibrary1 RandomLibrary2 RandomLibrary3 RandomLibrary4 RandomLibrary5",
         "RandomLibraryID")],
    "Globals/Mail": [],
}
KEYS = {"Globals/Mail": "M_ID", "lists/TreasureChestPool": "RandomLibraryID"}
# Ids that the code names, as the content check holds them, and the rows that are read without a name: every weapon
# up to id 100 is offered in battle, and every mail is shown, by its place.
CODE_NAMES = {"lists/Effect": {"16", "19", "30"}, "lists/Skill": {"1041"}}
# Where the code keeps the rewards of endless and of the gift codes.
CODE_REWARDS = (re.compile(r'\{"[^"]*",\s*(\d+)\}'), re.compile(r"\{(\d+),\s*\{"))
CONSTANTS = "config/global_const_data.cpp"
WITHOUT = {"lists/Skill": lambda row, rows: 0 < int(row["ID"]) <= 100,
           "Globals/Mail": lambda row, rows: row["M_ID"].isdigit() and 0 < int(row["M_ID"]) <= len(rows)}
# A live weapon names its cards by their AdaptiveSkill, but only a card with a name and a level that a battle reaches
# is offered; the others are switched on by a lobby step.
OFFERED = {"lists/AdvancedSkill": lambda row: row.get("Name", "") != "" and int(row.get("PreSkillLevel") or 0) < 99}


def table_files(content, name):
    folder, _, table = name.partition("/")
    base = content / "lists" / table if folder == "lists" else content / "tables" / folder / table
    return sorted(base.glob("*.*")) if base.is_dir() else sorted(base.parent.glob(f"{base.name}.*"))


def read_rows(content, name):
    """The rows of a table or list, as (dictionary of texts, the texts of its cells)."""
    rows = []
    for file in table_files(content, name):
        text = file.read_text(encoding="utf-8")
        if file.suffix == ".json":
            value = parse_json(text)
            for row in value if isinstance(value, list) else []:
                cells = {key: str(cell) for key, cell in row.items()}
                rows.append((cells, list(cells.values())))
        else:
            header, *body = parse_csv(text)
            heads = [heading.split(":")[0] for heading in header]
            rows += [(dict(zip(heads, row)), row) for row in body if any(row)]
    return rows


def names_in(row, columns):
    found = columns(row) if callable(columns) else [
        part.strip() for column in columns.split() for part in row.get(column, "").split(",")]
    return {name for name in found if name}


class Reach:
    """What the live sources reach, grown until nothing more is."""

    def __init__(self, content, src):
        self.content, self.names = content, Names()
        self.tables = {name: read_rows(content, name) for name in READ_BY}
        self.live = {name: set() for name in READ_BY}
        split = {file for name in READ_BY for file in table_files(content, name)}
        self.everything = list(resources(content))
        self.reached = set()
        for file in sorted(src.rglob("*")):
            if file.suffix in CPP_SOURCES and file.is_file():
                self.names.add_text(file.read_text(encoding="utf-8"), is_code=True)
        self.code_rewards = set()
        if (src / CONSTANTS).is_file():
            text = (src / CONSTANTS).read_text(encoding="utf-8")
            for pattern in CODE_REWARDS:
                self.code_rewards.update(pattern.findall(text))
        owned = {str(source) for _, _, source in self.everything if source.parts[0] in ("art", "templates",
                                                                                        "animation", "video")}
        for file in sorted(content.rglob("*")):
            relative = file.relative_to(content)
            if not file.is_file() or file.suffix not in TEXT_SOURCES or file in split or relative.parts[0] == "sound":
                continue
            if str(relative) in owned or str(relative.parent) in owned:
                continue
            self.names.add_text(file.read_text(encoding="utf-8"), is_csv=file.suffix == ".csv")
        self.grow()

    def rows_named(self, table):
        key = KEYS.get(table, "ID")
        named = set(CODE_NAMES.get(table, set()))
        if table == "GoldCoin/Rewards":
            named |= self.code_rewards
        by_weapon = set()
        for reader, columns, target in READ_BY[table]:
            rows = [row for index, (row, _) in enumerate(self.tables[reader]) if index in self.live[reader]] \
                if reader in READ_BY else [row for row, _ in read_rows(self.content, reader)]
            for row in rows:
                (by_weapon if target == "AdaptiveSkill" else named).update(names_in(row, columns))
        live = set()
        rows = self.tables[table]
        for index, (row, _) in enumerate(rows):
            if table in WITHOUT and WITHOUT[table](row, rows):
                live.add(index)
            elif row.get(key, "") in named:
                live.add(index)
            elif row.get("AdaptiveSkill", "") in by_weapon and OFFERED.get(table, lambda row: False)(row):
                live.add(index)
        return live

    def grow(self):
        done = set()
        while True:
            grown = False
            for table in READ_BY:
                for index in self.rows_named(table) - self.live[table]:
                    self.live[table].add(index)
                    for cell in self.tables[table][index][1]:
                        self.names.add(cell)
                    grown = True
            for kind, path, source in self.everything:
                if path in self.reached or not self.names.reach(kind, path):
                    continue
                self.reached.add(path)
                file = self.content / source
                if file.is_dir():
                    file = file / f"{path.rsplit('/', 1)[-1]}.svg"
                if file not in done and kind != "sound" and file.is_file():
                    done.add(file)
                    self.names.add_text(file.read_text(encoding="utf-8"))
                grown = True
            if not grown:
                return

    def unused_resources(self):
        def reach_state(path):
            state = next((each for each in STATES if path.endswith(each)), None)
            if not state:
                return False
            base = path.removesuffix(state)
            shape = base.rsplit("_", 1)[0] if state == "_disabled" else base
            return base in self.reached or any(other.startswith(shape + "_") for other in self.reached if other != path)

        return [(kind, path, source) for kind, path, source in self.everything
                if path not in self.reached and not reach_state(path)]

    def unused_rows(self):
        found = []
        for table, rows in self.tables.items():
            key = KEYS.get(table, "ID")
            for index, (row, _) in enumerate(rows):
                if index not in self.live[table] and row.get(key, "").isdigit():
                    found.append((table, row[key], row.get("Name", "") or row.get("Instructions", "")))
        return sorted(set(found), key=lambda each: (each[0], int(each[1])))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("content", type=Path)
    parser.add_argument("src", type=Path)
    parser.add_argument("--fail", action="store_true", help="fail on a picture or sound that nothing reaches")
    arguments = parser.parse_args()
    try:
        reach = Reach(arguments.content, arguments.src)
        resources_found = reach.unused_resources()
        rows_found = reach.unused_rows()
    except ContentError as error:
        sys.exit(str(error))
    for kind, path, source in resources_found:
        print(f"{source}: the {kind} {path} is named nowhere")
    for table, key, name in rows_found:
        print(f"{table}: the row {key} {name} is named nowhere".replace("  ", " "))
    dead = [each for each in resources_found if each[0] in ("art", "sound", "clip") and not each[1].startswith(KIT)]
    return 1 if arguments.fail and dead else 0


if __name__ == "__main__":
    sys.exit(main())
