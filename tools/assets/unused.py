"""Lists the content that nothing reaches: pictures, sounds, clips and templates that no table, list, template, scene,
drawing, script or C++ source names, and rows of the tables that no other row and no code asks for.

A name counts wherever it stands as a whole in a string: "Testure/ui/kit/panel", or "au_skill_01_01" for a sound. C++
builds some names from ids, so a literal with placeholders ("Testure/ui/teamui/a_right_00{}") names every resource that
it fits, and a string that ends in "/" or "_" names all that it begins (an animator's "Atlas/Enemies/rat_"). A drawing
that includes another, or whose variants another shares, names that one: parts under "_" make nothing, and never show.

Usage: unused.py CONTENT SRC [--fail]   With --fail, a picture or sound that nothing reaches is an error: it can never be
seen or heard. Rows and templates are only reported, since a row may wait for a stage still to come.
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
# A button finds its pressed and disabled pictures by the name of its own, and "button_primary" takes "button_disabled".
STATES = ("_pressed", "_disabled")
# The interface kit is a set of pieces to build screens with: a spare one is reported, and is no error.
KIT = "Testure/ui/kit/"
# What a name built in code must begin with to be taken for a resource's.
RESOURCE_START = re.compile(r"[A-Za-z][A-Za-z0-9_]*(/[A-Za-z0-9_]+)*/?[A-Za-z0-9_]*")


def resources(content):
    """(kind, resource path, source) of everything the build makes that is looked up by name."""
    for output in plan(content):
        path, _, suffix = output.path.partition(".")
        source = Path(output.source).relative_to(content)
        if suffix == "atlas.json":
            for sprite in output.inputs[0]["sprites"]:
                yield "art", f"{path}/{sprite}", source
        elif suffix == "png" and source.parts[0] == "art" and source.parts[1] != "Atlas":
            yield "art", path, source
        elif suffix in ("ogg", "mp4"):
            yield ("sound" if suffix == "ogg" else "clip"), path, source
        elif suffix == "json" and source.parts[0] == "templates":
            yield "template", path, source


def texts(content, src):
    """(file, text) of every source that may name a resource."""
    for root, suffixes in ((content, TEXT_SOURCES), (src, CPP_SOURCES)):
        for file in sorted(root.rglob("*")):
            if file.suffix in suffixes and file.is_file():
                yield file, file.read_text(encoding="utf-8")


class Names:
    """Every string of the sources, and the patterns and prefixes that some of them stand for."""

    def __init__(self, sources):
        self.strings, self.patterns, self.prefixes = set(), [], set()
        for file, text in sources:
            self.prefixes.update(SPRITES.findall(text))
            found = STRING.findall(text) + (text.split("\n") if file.suffix == ".csv" else [])
            for string in found:
                self.add(string, file.suffix in CPP_SOURCES)

    def add(self, string, is_code):
        for word in re.split(r"[,\s]+", string) if "," in string or " " in string else [string]:
            self.strings.add(word)
            if frames := FRAMES.fullmatch(word):
                self.strings.update(f"{frames[1]}{frame}" for frame in range(1, int(frames[2]) + 1))
            pieces = PLACEHOLDER.split(word)
            if is_code and len(pieces) > 1 and RESOURCE_START.fullmatch(pieces[0]):
                self.patterns.append(re.compile(".+".join(map(re.escape, pieces)) + "$"))
            elif "/" in word.rstrip("/") and word.endswith(("/", "_")):
                self.prefixes.add(word)

    def reach(self, path):
        """Whether `path`, or its last part for a sound, is named."""
        candidates = {path, path.rsplit("/", 1)[-1]} if path.startswith("Audio/") else {path}
        return (
            bool(candidates & self.strings)
            or any(pattern.match(path) for pattern in self.patterns)
            or any(path.startswith(prefix) for prefix in self.prefixes)
        )


def unused_resources(content, src):
    names = Names(texts(content, src))
    everything = list(resources(content))
    reached = {path for _, path, _ in everything if names.reach(path)}

    def reach_state(path):
        state = next((each for each in STATES if path.endswith(each)), None)
        if not state:
            return False
        base = path.removesuffix(state)
        shape = base.rsplit("_", 1)[0] if state == "_disabled" else base
        return base in reached or any(other.startswith(shape + "_") for other in reached if other != path)

    return [(kind, path, source) for kind, path, source in everything if path not in reached and not reach_state(path)]


# Rows and the columns of other tables that name them. Ids that the code names stand in CODE_NAMES, as the content
# check holds them, and WITHOUT says which rows need no name: every weapon up to id 100 is offered in battle.
READ_BY = {
    "lists/AI": [("Levels/WavePick", "StageMonstersOne StageMonstersTwo StageMonstersThree Boss"),
                 ("Levels/LevelData", "CompanionMonster MatchingBOSS")],
    "lists/Skill": [("lists/PlayData", "StarSkillOne StarSkillTwo StarSkillThree StarSkillFour StarSkillFive"),
                    ("lists/Skill", "SkillEffectID"), ("lists/AdvancedSkill", "TriggerSkill"),
                    ("lists/PrimaryCannonUpgrade", "BasicSkills")],
    "GoldCoin/Property": [("GoldCoin/Rewards", "ItemOne ItemTwo ItemThree"), ("lists/TreasureChestPool", "Item"),
                          ("EquipmentLocker/SkillUpgrading", "CostItemTypes"), ("Play/RoleUpgrading", "CostItem"),
                          ("GoldCoin/Diamond", "PropsID"), ("lists/Equipment", "ID")],
    "lists/Effect": [("lists/Skill", "TriggerEffect"), ("lists/AdvancedSkill", "TriggerEffect AffectEffect")],
    "lists/TreasureChestPool:RandomLibraryID": [
        ("lists/TreasureChest", "RandomLibrary1 RandomLibrary2 RandomLibrary3 RandomLibrary4 RandomLibrary5")],
}


CODE_NAMES = {"lists/Effect": {"16", "19", "30"}, "lists/Skill": {"1041"}}
WITHOUT = {"lists/Skill": lambda row: 0 < int(row["ID"]) <= 100}


def read_rows(content, name):
    """The rows of a table or list as dictionaries of texts."""
    folder, _, table = name.partition("/")
    base = content / "lists" / table if folder == "lists" else content / "tables" / folder / table
    files = sorted(base.glob("*.*")) if base.is_dir() else [file for file in base.parent.glob(f"{base.name}.*")]
    rows = []
    for file in files:
        text = file.read_text(encoding="utf-8")
        if file.suffix == ".json":
            value = parse_json(text)
            rows += [{key: str(cell) for key, cell in row.items()} for row in value] if isinstance(value, list) else []
        else:
            header, *body = parse_csv(text)
            heads = [heading.split(":")[0] for heading in header]
            rows += [dict(zip(heads, row)) for row in body if any(row)]
    return rows


def unused_rows(content):
    found = []
    for table, readers in READ_BY.items():
        table, _, key = table.partition(":")
        named = set()
        for reader, columns in readers:
            for row in read_rows(content, reader):
                for column in columns.split():
                    named.update(part.strip() for part in row.get(column, "").split(","))
        named |= CODE_NAMES.get(table, set())
        for row in read_rows(content, table):
            if table in WITHOUT and WITHOUT[table](row):
                continue
            if row.get(key or "ID", "") not in named:
                found.append((table, row.get(key or "ID"), row.get("Name", "")))
    return sorted(set(found), key=lambda each: (each[0], int(each[1]) if each[1].isdigit() else 0))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("content", type=Path)
    parser.add_argument("src", type=Path)
    parser.add_argument("--fail", action="store_true", help="fail on a picture or sound that nothing reaches")
    arguments = parser.parse_args()
    try:
        resources_found = unused_resources(arguments.content, arguments.src)
        rows_found = unused_rows(arguments.content)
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
