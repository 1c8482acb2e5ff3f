#!/usr/bin/env python3
"""Takes the README's screenshots through the driver, on a fresh save of its own.

    /usr/bin/python3 tools/shots.py build/release/wallwatch-drive [FOLDER]

The pictures go to FOLDER (docs/shots), at 540x960: level select, a battle, a level-up's cards and the tavern's chests.
"""

import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from drive import Game

SIZE = "540 960"


def main(program, folder):
    folder = Path(folder).resolve()
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        with Game(program, data, "--seed", 7) as game:
            game.do("enter")
            game.do(f"shot {folder / 'level_select.png'} {SIZE}")
            game.do("tap TavernTab")
            game.do("tap ChipEntry")
            game.do("wait 1")
            game.do(f"shot {folder / 'chests.png'} {SIZE}")
            game.do("tap BattleTab")
            game.do("wait 1")
            game.do("tap SetOut")
            game.do("until Cards/Card[1]")
            game.do("wait 1")
            game.do(f"shot {folder / 'cards.png'} {SIZE}")
            game.do("tap Cards/Card[1]")
            # On into the battle, taking the first card of each level-up (the game stands still while they show).
            for _ in range(40):
                game.do("wait 2")
                if game.do("state").timeScale == 0:
                    game.do("wait 1")
                    game.do("tap Cards/Card[1]")
            game.do(f"shot {folder / 'battle.png'} {SIZE}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else Path(__file__).parents[1] / "docs" / "shots")
