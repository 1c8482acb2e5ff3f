import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools"))
import check_layers


class CheckLayersTest(unittest.TestCase):
    def test_only_earlier_layers_may_be_included(self):
        cases = [
            ("ui", '"battle/wall.h"', None),
            ("battle", '"skills/offer.h"', None),
            ("engine", "<vector>", None),
            ("engine", '"battle/wall.h"', "later layer"),
            ("skills", "<ui/hud.h>", "later layer"),
            ("engine", '"engine/../ui/hud.h"', "by its path"),
            ("misc", "<vector>", "not a layer"),
        ]
        for folder, header, expected in cases:
            with self.subTest(folder=folder, header=header), tempfile.TemporaryDirectory() as source:
                Path(source, folder).mkdir()
                Path(source, folder, "a.h").write_text(f"#include {header}\n")
                result = check_layers.main(source, "engine", "battle+skills", "ui")
                self.assertIn(expected, result) if expected else self.assertIsNone(result)


if __name__ == "__main__":
    unittest.main()
