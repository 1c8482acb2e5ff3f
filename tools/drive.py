"""A dialogue with wallwatch-drive, for scenarios and tools that decide their next move from its answers."""

import json
import subprocess
from types import SimpleNamespace

ANSWERING = {"play", "tree", "state", "classes"}


class DriveError(Exception):
    """The driver stopped; it has said why on stderr."""


class Game:
    """One run of the game. Leaving the `with` block quits it normally."""

    def __init__(self, program, data, *flags):
        command = [program, "--data-dir", data, *map(str, flags), "-"]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, encoding="utf-8")

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        if failure:
            self.process.kill()
            self.process.communicate()
        else:
            self.quit()

    def do(self, line):
        """Sends one command, and yields its answer if it has one. A failure shows at the next answer, or at quit."""
        try:
            print(line, file=self.process.stdin, flush=True)
        except BrokenPipeError:
            raise DriveError(f"the driver had stopped before: {line}") from None
        if line.partition(" ")[0] not in ANSWERING:
            return None
        if not (answer := self.process.stdout.readline()):
            raise DriveError(f"no answer to: {line}")
        return json.loads(answer, object_hook=lambda members: SimpleNamespace(**members))

    def quit(self):
        self.process.communicate()
        if self.process.returncode != 0:
            raise DriveError(f"the driver ended with status {self.process.returncode}")
