"""Finds what nothing names, on a small content folder and on the shipped one."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOL = ROOT / "tools" / "assets" / "unused.py"


def drawing(*variants):
    names = "".join(f'<variant name="{name}"/>' for name in variants)
    return f'<svg width="8" height="8">{names}<rect width="8" height="8" fill="#ff0000"/></svg>'


class UnusedTest(unittest.TestCase):
    def run_tool(self, content, src, *flags):
        return subprocess.run([sys.executable, TOOL, content, src, *flags], capture_output=True, text=True)

    def test_names_what_nothing_reaches_and_fails_only_on_pictures_and_sounds(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        sources = {
            "content/art/Testure/ui/button.svg": drawing("button_primary", "button_primary_pressed", "button_disabled",
                                                         "button_spare"),
            "content/art/Testure/ui/teamui/a_right.svg": drawing("a_right_001", "a_right_002"),
            "content/art/Skill/walk.svg": drawing("walk_1", "walk_2", "walk_3"),
            "content/art/_parts/gear.svg": drawing(),
            "content/art/Testure/ui/kit/glyph.svg": drawing("glyph_spare"),
            "content/templates/Menu.json": '{"Image": {"sprite": "Testure/ui/button_primary"}}',
            "content/templates/Walker.json": '{"Animator": {"sprites": "Skill/"}}',
            "content/templates/Spare.json": "{}",
            "content/animation/Walk.json": '{"states": {"Walk": {"tracks": {"sprite": "walk_#3"}}}}',
            "content/lists/Effect.csv": "ID,Name:text\n1,named\n2,spare\n",
            "content/lists/Skill/01.json": '[{"ID": 1, "TriggerEffect": 1}]',
            "content/scenes/Game.json": '{"children": [{"template": "Menu"}, {"template": "Walker"}]}',
            "src/team.cpp": 'auto path = fmt::format("Testure/ui/teamui/a_right_00{}", id);',
        }
        for path, text in sources.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text, encoding="utf-8")

        report = self.run_tool(root / "content", root / "src")
        self.assertEqual(report.returncode, 0, report.stderr)
        found = sorted(line.split(": the ")[1] for line in report.stdout.splitlines())
        self.assertEqual(
            found,
            ["art Testure/ui/button_spare is named nowhere", "art Testure/ui/kit/glyph_spare is named nowhere",
             "row 2 spare is named nowhere", "template Spare is named nowhere"])
        # The kit's spare pieces are no error; a picture that nothing can show is.
        self.assertEqual(self.run_tool(root / "content", root / "src", "--fail").returncode, 1)
        button = root / "content/art/Testure/ui/button.svg"
        button.write_text(drawing("button_primary", "button_primary_pressed", "button_disabled"), encoding="utf-8")
        self.assertEqual(self.run_tool(root / "content", root / "src", "--fail").returncode, 0)

    def test_the_shipped_content_shows_every_picture_and_plays_every_sound(self):
        report = self.run_tool(ROOT / "content", ROOT / "src", "--fail")
        self.assertEqual(report.returncode, 0, report.stdout + report.stderr)


if __name__ == "__main__":
    unittest.main()
