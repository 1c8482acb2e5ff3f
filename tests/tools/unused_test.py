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

    def report_on(self, root, sources):
        """Writes the sources below `root`, and returns what the tool finds, without the file of each finding."""
        for path, text in sources.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text, encoding="utf-8")
        report = self.run_tool(root / "content", root / "src")
        self.assertEqual(report.returncode, 0, report.stderr)
        return sorted(line.split(": the ")[1] for line in report.stdout.splitlines())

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
            "content/templates/Walker.json": '{"Animator": {"sprites": "Skill/", "controller": "Walk"}}',
            "content/templates/Spare.json": "{}",
            "content/animation/Walk.json": '{"states": {"Walk": {"tracks": {"sprite": "walk_#3"}}}}',
            "content/lists/Effect.csv": "ID,Name:text\n1,named\n2,spare\n",
            "content/lists/Skill/01.json": '[{"ID": 1, "TriggerEffect": 1}]',
            "content/scenes/Game.json": '{"children": [{"template": "Menu"}, {"template": "Walker"}]}',
            "src/team.cpp": 'auto path = fmt::format("Testure/ui/teamui/a_right_00{}", id);',
        }
        found = self.report_on(root, sources)
        self.assertEqual(
            found,
            ["art Testure/ui/button_spare is named nowhere", "art Testure/ui/kit/glyph_spare is named nowhere",
             "row 2 spare is named nowhere", "template Spare is named nowhere"])
        # The kit's spare pieces are no error; a picture that nothing can show is.
        self.assertEqual(self.run_tool(root / "content", root / "src", "--fail").returncode, 1)
        button = root / "content/art/Testure/ui/button.svg"
        button.write_text(drawing("button_primary", "button_primary_pressed", "button_disabled"), encoding="utf-8")
        self.assertEqual(self.run_tool(root / "content", root / "src", "--fail").returncode, 0)

    def test_what_only_dead_rows_and_templates_name_is_dead_too(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        sources = {
            # Stage 2 has no waves, so its drop and star tiers are never paid.
            "content/tables/Levels/LevelData.csv": "ID,DropData\n1,1\n2,5\n",
            "content/tables/Levels/WavePick.csv": "AdaptiveLevel\n1\n",
            "content/tables/GoldCoin/Rewards.csv": "ID,ItemOne\n" + "".join(f"{id},\n" for id in [*range(1, 9), 12401, 12402]),
            # A gift code's reward is paid only for a code.
            "src/config/global_const_data.cpp": 'const OrderedMap<std::string, int> Exchange = {{"abc", 12401}};',
            # The chain 801 is named by nothing, so its effect is dead, and the effect's template and sound with it.
            "content/lists/Skill/01.json": '[{"ID": 1}, {"ID": 801, "TriggerEffect": 3}]',
            # 1001 is offered with its live weapon; 1002 is a passive that no lobby step switches on.
            "content/lists/AdvancedSkill/01.json": '[{"ID": 1001, "Name": "a", "AdaptiveSkill": 1, "PreSkillLevel": 1, '
                                                   '"TriggerEffect": 2}, {"ID": 1002, "Name": "b", "AdaptiveSkill": 1, '
                                                   '"PreSkillLevel": 99, "TriggerEffect": 4}]',
            "content/lists/Effect.csv": "ID,Name:text,ObjPath:text\n2,mark,Prefab/Mark\n3,fuse,Prefab/Fuse\n"
                                        "4,stun,Prefab/Fuse\n",
            "content/templates/Prefab/Mark.json": '{"AudioSource": {"clip": "Audio/mark"}}',
            "content/templates/Prefab/Fuse.json": '{"AudioSource": {"clip": "Audio/fuse"}}',
            # A bare name counts only for the clips that the code plays by name.
            "content/templates/Login/AudioManager.json": '{"AudioManager": {"audioClip": ["Audio/click", "Audio/alarm"]}}',
            "content/templates/Menu.json": '{"Text": {"text": "alarm"}}',
            "content/scenes/Login.json": '{"children": [{"template": "Login/AudioManager"}, {"template": "Menu"}]}',
            "content/animation/Spare.json": '{"states": {}}',
            "src/sounds.cpp": 'PlayEffect("click");',
        }
        for name in ("mark", "fuse", "click", "alarm"):
            sources[f"content/sound/Audio/{name}.py"] = "sound = None\n"
        found = self.report_on(root, sources)
        self.assertCountEqual(
            found,
            ["controller Spare is named nowhere", "row 1002 b is named nowhere", "row 2 is named nowhere",
             "row 3 fuse is named nowhere",
             "row 4 stun is named nowhere", "row 5 is named nowhere", "row 6 is named nowhere", "row 7 is named nowhere",
             "row 8 is named nowhere", "row 801 is named nowhere", "row 12402 is named nowhere", "sound Audio/alarm is named nowhere",
             "sound Audio/fuse is named nowhere", "template Prefab/Fuse is named nowhere"])
        self.assertEqual(self.run_tool(root / "content", root / "src", "--fail").returncode, 1)

    def test_the_shipped_content_shows_every_picture_and_plays_every_sound(self):
        report = self.run_tool(ROOT / "content", ROOT / "src", "--fail")
        self.assertEqual(report.returncode, 0, report.stdout + report.stderr)


if __name__ == "__main__":
    unittest.main()
