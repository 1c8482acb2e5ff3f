import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools"))
import waves


class WavesTest(unittest.TestCase):
    def test_the_tables_are_what_the_plan_writes(self):
        content = Path(__file__).parents[2] / "content"
        for path, text in waves.outputs(content).items():
            with self.subTest(path=path.name):
                self.assertEqual(path.read_text(), text, "run tools/waves.py after changing its plan")


if __name__ == "__main__":
    unittest.main()
