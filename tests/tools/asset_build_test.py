"""Runs the asset build as the compile does, on small content folders."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
import openpyxl
from PIL import Image

BUILD = Path(__file__).resolve().parents[2] / "tools" / "assets" / "build.py"
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)
PALETTE = {"palette.json": '{"red": "#ff0000", "blue": "#0000ff"}'}
TONE = "from synth import *\nsound = level(loop(reverb(pan(sine(1, 440), 0), 0.5, 0.3), 1), -20)"


def drawing(body, attributes=""):
    return f'<svg width="8" height="8" {attributes}>{body}</svg>'


def square(fill, size=8):
    return f'<rect width="{size}" height="{size}" fill="{fill}"/>'


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def attempt(self, sources):
        for path, text in sources.items():
            (self.root / "content" / path).parent.mkdir(parents=True, exist_ok=True)
            (self.root / "content" / path).write_text(text, encoding="utf-8")
        command = [sys.executable, BUILD, "content", "out", "--cache", "cache"]
        return subprocess.run(command, cwd=self.root, capture_output=True, text=True)

    def build(self, sources):
        result = self.attempt(sources)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def document(self, path):
        return json.loads((self.out / path).read_bytes())

    def pixel(self, path, x, y):
        with Image.open(self.out / path) as image:
            return image.getpixel((x, y))

    def files(self):
        return {str(file.relative_to(self.out)): file for file in self.out.rglob("[!.]*.*")}

    def decode(self, path, *arguments):
        command = ["ffmpeg", "-loglevel", "error", "-i", self.out / path, *arguments, "-"]
        return subprocess.run(command, capture_output=True, check=True).stdout

    def test_documents_lose_comments_and_keep_order(self):
        self.build({"scenes/Login.json": '// top\n{"z": "http://a\\"//b", // why\n "a": {"z": 1}}'})
        self.assertEqual(list(self.document("Scenes/Login.json").items()), [("z", 'http://a"//b'), ("a", {"z": 1})])

    def test_a_list_joins_its_files_in_name_order(self):
        self.build(
            {
                "lists/Skill/b.json": '[{"ID": 3}]',
                "lists/Skill/a.csv": "ID,Name:text,On:bool,Speed\n1,火枪,true,-0.5\n2,12,,\n",
            }
        )
        expected = [{"ID": 1, "Name": "火枪", "On": True, "Speed": -0.5}, {"ID": 2, "Name": "12"}, {"ID": 3}]
        self.assertEqual(self.document("Skill.json"), expected)

    def test_a_table_joins_its_files_under_one_header(self):
        self.build({"tables/F/T/b.csv": "ID,Cost\n2,20\n", "tables/F/T/a.csv": "ID,Cost\n1,10\n"})
        sheet = openpyxl.load_workbook(self.out / "ExcelFiles/F/T.xlsx").active
        self.assertEqual(list(sheet.values), [("ID", "Cost"), (1, 10), (2, 20)])

    def test_a_table_can_show_a_list(self):
        self.build(
            {
                "lists/Effect.json": '[{"ID": 1, "Name": "灼烧"}, {"Duration": 2.5, "ID": 2}]',
                "tables/A/Effect.json": '{"list": "Effect", "firstRow": 3}',
            }
        )
        rows = list(openpyxl.load_workbook(self.out / "ExcelFiles/A/Effect.xlsx").active.values)
        self.assertEqual(rows, [("ID", "Name", "Duration"), (None,) * 3, (1, "灼烧", None), (2, None, 2.5)])
        self.assertIn("Other.json: list", self.attempt({"tables/A/Other.json": '{"list": "Other"}'}).stderr)

    def test_table_cells_keep_their_kind_and_place(self):
        self.build({"tables/A/Rows.csv": '1,,-2.5,007\n\n"3,5",=A1,城墙\n', "tables/A/Empty.csv": ""})
        rows = list(openpyxl.load_workbook(self.out / "ExcelFiles/A/Rows.xlsx", data_only=True).active.values)
        self.assertEqual(rows, [(1, None, -2.5, "007"), (None,) * 4, ("3,5", "=A1", "城墙", None)])
        self.assertEqual(list(openpyxl.load_workbook(self.out / "ExcelFiles/A/Empty.xlsx").active.values), [])

    def test_variants_include_shared_parts_and_bleed_their_colour(self):
        variants = '<variant name="hot" tone="red" dim="0"/><variant name="dim" tone="red" dim=".6"/>'
        include = '<include href="_dot.svg" face="mix(var(--var(--tone)), #000000, var(--dim))"/>'
        self.build(
            PALETTE
            | {
                "art/_dot.svg": drawing('<defaults size="4"/>' + square("var(--face)", "var(--size)")),
                "art/ui/dot.svg": drawing(variants + include, 'data-border="1 2 3 4"'),
            }
        )
        self.assertEqual(self.pixel("ui/hot.png", 3, 3), RED)
        self.assertEqual(self.pixel("ui/hot.png", 4, 4), (255, 0, 0, 0))
        self.assertEqual(self.pixel("ui/dim.png", 0, 0), (102, 0, 0, 255))
        self.assertEqual(self.document("ui/hot.sprite.json"), {"border": [1, 2, 3, 4]})
        self.assertEqual(len(self.files()), 5)

    def test_shared_variants_are_named_after_the_file_and_a_part_has_its_own_id(self):
        clip = f'<clipPath id="var(--id)">{square("red", "var(--size)")}</clipPath>'
        part = f'{clip}<g clip-path="url(#var(--id))">{square("var(--tone)")}</g>'
        both = '<include href="_cut.svg" size="var(--big)" tone="red"/><include href="_cut.svg" size="2" tone="blue"/>'
        self.build(
            {
                "art/_poses.svg": drawing('<variant name="up" big="4"/>'),
                "art/_cut.svg": drawing(part),
                "art/rat.svg": drawing('<variants href="_poses.svg"/>' + both),
            }
        )
        self.assertEqual([self.pixel("rat_up.png", n, n) for n in (1, 3)], [BLUE, RED])

    def test_atlas_sprites_are_surrounded_by_their_own_edge(self):
        colours = {f"s{n}": ("red", "blue")[n % 2] for n in range(7)}
        self.build({f"art/Atlas/team/{n}.svg": drawing(square(c), 'data-pivot="0.5 0"') for n, c in colours.items()})
        sprites = self.document("Atlas/team.atlas.json")["sprites"]
        for name, colour in colours.items():
            x, y, width, height = sprites[name]["rect"]
            corners = {self.pixel("Atlas/team.png", *at) for at in [(x - 1, y - 1), (x + width, y + height)]}
            self.assertEqual(corners, {RED if colour == "red" else BLUE})
            self.assertEqual(sprites[name]["pivot"], [0.5, 0])

    def test_a_trimmed_sprite_is_outlined_round_what_can_be_seen(self):
        dot = '<circle cx="32" cy="32" r="32" fill="var(--red)"/>'
        corner = '<rect x="10" y="2" width="4" height="3" fill="var(--red)"/>'
        self.build(
            PALETTE
            | {
                "art/dot.svg": '<svg width="64" height="64" data-trim="">' + dot + "</svg>",
                "art/corner.svg": '<svg width="16" height="16" data-trim="" data-pivot="0 0">' + corner + "</svg>",
                "art/full.svg": drawing(square("var(--red)"), 'data-trim=""'),
                "art/Atlas/t/dot.svg": '<svg width="64" height="64" data-trim="4">' + dot + "</svg>",
                "art/Atlas/t/corner.svg": '<svg width="16" height="16" data-trim="4">' + corner + "</svg>",
            }
        )
        # An octagon round the disc: its corners lie on the picture's edges, 13.3 to either side of their middles and a
        # little more for the soft edge's whole pixels.
        outline = np.array(self.document("dot.sprite.json")["outline"]).reshape(-1, 2)
        self.assertEqual(len(outline), 8)
        self.assertTrue(np.allclose(np.abs(outline - 32).max(axis=1), 32))
        self.assertTrue(np.all((np.abs(outline - 32).min(axis=1) > 13) & (np.abs(outline - 32).min(axis=1) < 16)))
        # Pixels from the top left, and the sprite's other settings are kept.
        corner_outline = sorted(map(tuple, np.array(self.document("corner.sprite.json")["outline"]).reshape(-1, 2)))
        self.assertEqual(corner_outline, [(10, 2), (10, 5), (14, 2), (14, 5)])
        self.assertEqual(self.document("corner.sprite.json")["pivot"], [0, 0])
        # What fills its rectangle gains nothing from an outline.
        self.assertEqual(self.document("full.sprite.json"), {})
        # In an atlas, and with four faces: the rectangle round what can be seen, or none when that is the whole.
        atlas = self.document("Atlas/t.atlas.json")["sprites"]
        self.assertEqual(sorted(map(tuple, np.array(atlas["corner"]["outline"]).reshape(-1, 2))), corner_outline)
        self.assertNotIn("outline", atlas["dot"])

    def test_only_what_changed_is_made_again(self):
        uses_part = drawing('<include href="_part.svg"/>')
        parts = {"art/_part.svg": drawing(square("var(--red)")), "art/a.svg": uses_part, "art/b.svg": drawing("")}
        self.build(PALETTE | parts | {"templates/Old/T.json": "{}", "settings.json": "{}"})
        untouched = (self.out / "b.png").stat().st_ino

        self.build({"palette.json": '{"red": "#0000ff"}'})
        self.assertEqual(self.pixel("a.png", 0, 0), BLUE)
        self.build({"art/_part.svg": drawing(square("red"))})
        self.assertEqual(self.pixel("a.png", 0, 0), RED)
        (self.out / "settings.json").unlink()
        self.build({})
        self.assertEqual(self.document("settings.json"), {})
        (self.root / "content/templates/Old/T.json").unlink()
        self.build({})
        self.assertFalse((self.out / "Old").exists())
        self.assertEqual((self.out / "b.png").stat().st_ino, untouched)

    def test_sounds_and_clips_play_and_repeat_byte_for_byte(self):
        frame = drawing('<include href="_part.svg"/>')
        sources = {
            "sound/Audio/tone.py": TONE,
            "video/intro.py": f"{TONE}\nseconds = 1\ndef frame(time): return '{frame}'",
            "art/_part.svg": drawing(square("red")),
            "tables/A/B.csv": "1",
        }
        self.build(sources)
        tone = np.frombuffer(self.decode("Audio/tone.ogg", "-f", "f32le"), "<f4")
        self.assertAlmostEqual(20 * np.log10(tone.std()), -20, delta=2)
        self.assertTrue(self.decode("intro.mp4", "-f", "f32le"))
        first = {path: file.read_bytes() for path, file in self.files().items()}

        self.build({"art/_part.svg": drawing(square("blue"))})
        frames = np.frombuffer(self.decode("intro.mp4", "-f", "rawvideo", "-pix_fmt", "rgba"), np.uint8)
        np.testing.assert_allclose(frames.reshape(24, 64, 4)[-1, 0], BLUE, atol=4)

        self.setUp()
        self.build(sources)
        self.assertEqual({path: file.read_bytes() for path, file in self.files().items()}, first)

    def test_a_mistake_is_one_line_that_says_where(self):
        cases = [
            ({"lists/L.csv": "ID,Speed\n1,2\n2,fast"}, 'lists/L.csv: row 3: Speed: "fast" is not a number'),
            ({"lists/L.csv": "ID\n1,2"}, "lists/L.csv: row 2: 2 cells under 1 headings"),
            ({"tables/F/T/a.csv": "ID,A", "tables/F/T/b.csv": "ID,B"}, "T/b.csv: row 1: the headings differ"),
            ({"lists/L.json": "{}"}, "lists/L.json: not an array of objects"),
            ({"scenes/S.json": '{"a": {"b": 1},\n"a": 2}'}, 'scenes/S.json: line 2: "a" is repeated'),
            ({"scenes/S.json": "// note\n[1,]"}, "scenes/S.json: line 2, column 4"),
            ({"templates/T.json": "{}", "animation/T.json": "{}"}, "T.json is also made from content/templates/T.json"),
            ({"art/a.svg": drawing(square("var(--teal)"))}, "art/a.svg: <rect fill>: var(--teal) is neither"),
            ({"art/a.svg": drawing('<include href="a.svg"/>')}, '"a.svg" includes itself'),
            ({"art/a.svg": drawing("", 'data-border="5 0 5 0"')}, "art/a.svg: data-border: larger"),
            ({"art/a.svg": drawing(square("red"), 'data-trim="2"')}, "art/a.svg: data-trim: a number of faces"),
            ({"art/a.png": ""}, "art/a.png: only .svg files"),
            ({"sound/s.py": "\nsound = 1 / 0"}, "sound/s.py: line 2 of s.py: ZeroDivisionError"),
            ({"sound/s.py": "from synth import *\nsound = 2 * sine(1, 440)"}, "sound/s.py: the sound clips"),
        ]
        for sources, message in cases:
            with self.subTest(message):
                self.setUp()
                result = self.attempt(sources)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1)


if __name__ == "__main__":
    unittest.main()
