"""Decides what each source of a content folder becomes. docs/content.md describes the formats."""

import re
from collections import defaultdict

import art
import media
import records
from output import ContentError, Output, blame, read_text
from svg import Studio

# Source folder -> where its documents go.
DOCUMENTS = {"templates": "", "animation": "", "scenes": "Scenes"}


def plan(content):
    palette = read_palette(content / "palette.json")
    studio = Studio(content / "art", palette)
    lists = read_lists(content)
    # The slowest come first, so that the cores finish together.
    outputs = [
        *plan_clips(content, studio),
        *plan_sounds(content),
        *plan_art(content, studio),
        *plan_tables(content, {name: rows for (name, _), rows in lists.items()}),
        *(json_output(f"{name}.json", source, rows) for (name, source), rows in lists.items()),
        *plan_documents(content),
    ]
    check_distinct(outputs)
    return outputs


def sources(folder, *suffixes):
    """Yields (file, its path under `folder` without suffix). Names that start with _ are parts of other sources."""
    for file in sorted(folder.rglob("*")):
        relative = file.relative_to(folder)
        if file.is_dir() or any(part.startswith(("_", ".")) for part in relative.parts):
            continue
        if file.suffix not in suffixes:
            raise ContentError(f"{file}: only {' and '.join(suffixes)} files belong here")
        yield file, relative.with_suffix("")


def load(file, parse=str):
    with blame(file):
        return parse(read_text(file))


def read_palette(file):
    palette = load(file, records.parse_json) if file.exists() else {}
    if not isinstance(palette, dict):
        raise ContentError(f"{file}: not an object")
    for name, colour in palette.items():
        if not re.fullmatch("#[0-9a-fA-F]{6}", str(colour)):
            raise ContentError(f"{file}: {name}: {colour} is not #rrggbb")
    return palette


def json_output(path, source, value):
    return Output(path, source, records.encode_json, (value,))


def plan_documents(content):
    for file in (content / f"{name}.json" for name in ("palette", "physics", "settings", "text_styles")):
        if file.exists():
            yield json_output(file.name, file, load(file, records.parse_json))
    for folder, target in DOCUMENTS.items():
        for file, name in sources(content / folder, ".json"):
            yield json_output(f"{target / name}.json", file, load(file, records.parse_json))


def plan_tables(content, lists):
    tables = {}
    for file, name in sources(content / "tables", ".csv", ".json"):
        parse = records.parse_csv if file.suffix == ".csv" else lambda text: records.parse_list_table(text, lists)
        rows = load(file, parse)
        table = tables.setdefault((name.parent, file.parent) if len(name.parts) > 2 else (name, file), [])
        if table and rows[:1] != table[:1]:
            raise ContentError(f"{file}: row 1: the headings differ from those of the files before it")
        table += rows[1:] if table else rows
    for (name, source), rows in tables.items():
        yield Output(f"ExcelFiles/{name}.xlsx", source, records.encode_workbook, (rows,))


def read_lists(content):
    """The records of each list, by its name and its source."""
    lists = defaultdict(list)
    for file, name in sources(content / "lists", ".csv", ".json"):
        source = content / "lists" / name.parts[0] if len(name.parts) > 1 else file
        parse = records.parse_csv_list if file.suffix == ".csv" else records.parse_json_list
        lists[name.parts[0], source] += load(file, parse)
    return lists


def plan_art(content, studio):
    atlases = defaultdict(list)
    for file, name in sources(content / "art", ".svg"):
        with blame(file):
            sprites = art.read_sprites(studio, file)
        if name.parts[0] == "Atlas" and len(name.parts) > 2:
            atlases[name.parent] += sprites
        else:
            for sprite in sprites:
                yield from plan_texture(file, name.with_name(sprite.name), sprite)
    for name, sprites in atlases.items():
        yield from plan_atlas(content / "art" / name, name, sprites)


def plan_texture(file, name, sprite):
    yield Output(f"{name}.png", file, art.encode_texture, (sprite.svg,))
    if sprite.settings.get("trim"):
        yield Output(f"{name}.sprite.json", file, art.encode_settings, (sprite.svg, sprite.settings))
    elif sprite.settings:
        yield json_output(f"{name}.sprite.json", file, sprite.settings)


def plan_atlas(folder, name, sprites):
    with blame(folder):
        size, rects = art.pack(sprites)
    placed = [(each, rects[each.name]) for each in sprites]
    yield Output(f"{name}.png", folder, art.encode_atlas, (size, placed))
    yield Output(f"{name}.atlas.json", folder, art.encode_atlas_index, (placed,))


def read_script(folder, file):
    """The script after the shared parts of its folder tree, as (name, text) pairs that run in one namespace."""
    return [(str(part.relative_to(folder)), load(part)) for part in [*sorted(folder.rglob("_*.py")), file]]


def plan_sounds(content):
    for file, name in sources(content / "sound", ".py"):
        yield Output(f"{name}.ogg", file, media.encode_sound, (read_script(content / "sound", file),))


def plan_clips(content, studio):
    for file, name in sources(content / "video", ".py"):
        script = read_script(content / "video", file)
        with blame(file):
            drawings = studio.excerpt(re.findall(r"""["']([^"'\n]+\.svg)["']""", "".join(text for _, text in script)))
        yield Output(f"{name}.mp4", file, media.encode_clip, (script, drawings))


def check_distinct(outputs):
    made_by = {}
    for output in outputs:
        if output.path in made_by:
            raise ContentError(f"{output.source}: {output.path} is also made from {made_by[output.path]}")
        made_by[output.path] = output.source
