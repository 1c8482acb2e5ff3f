"""A dialogue with wallwatch-drive, for scenarios and tools that decide their next move from its answers."""

import json
import shutil
import subprocess
from pathlib import Path
from types import SimpleNamespace

ANSWERING = {"play", "tree", "state", "classes"}


class DriveError(Exception):
    """The driver stopped; it has said why on stderr."""


class Game:
    """One run of the game. Leaving the `with` block quits it normally."""

    def __init__(self, program, data, *flags, env=None, stderr=None):
        """`env` replaces the environment, and `stderr` is handed to the process as `subprocess` takes it."""
        command = [program, "--data-dir", data, *map(str, flags), "-"]
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr,
                                        encoding="utf-8")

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


class Save:
    """Changes the files of a data folder while no game runs on it. A file that is not there yet starts as shipped."""

    def __init__(self, program, data):
        self.assets = Path(program).parent / "assets"
        self.data = Path(data)

    def set_cell(self, workbook, row, column, value):
        self.set_cells(workbook, {(row, column): value})

    def set_cells(self, workbook, values):
        """Changes many cells, given as {(row, column): value}, in one save."""
        import openpyxl  # Slow to load, and most runs do without it.

        file = self._own(next(self.assets.glob(f"ExcelFiles/*/{workbook}.xlsx")))
        book = openpyxl.load_workbook(file)
        for (row, column), value in values.items():
            book.worksheets[0].cell(row, column, value)
        book.save(file)

    def set_member(self, list_name, record_id, member, value):
        file = self._own(self.assets / f"{list_name}.json")
        records = json.loads(file.read_bytes())
        next(record for record in records if record["ID"] == record_id)[member] = value
        file.write_text(json.dumps(records))

    def set_preference(self, key, value):
        file = self.data / "preferences.json"
        file.write_text(json.dumps((json.loads(file.read_bytes()) if file.exists() else {}) | {key: value}))

    def rows(self, workbook):
        """The rows of a workbook's first sheet below its header, as the save holds them, or as shipped."""
        return [list(row) for row in self._sheet(workbook).iter_rows(min_row=2, values_only=True)]

    def cell(self, workbook, row, column):
        return self._sheet(workbook).cell(row, column).value

    def _sheet(self, workbook):
        import openpyxl

        shipped = next(self.assets.glob(f"ExcelFiles/*/{workbook}.xlsx"))
        saved = self.data / shipped.relative_to(self.assets)
        return openpyxl.load_workbook(saved if saved.exists() else shipped).worksheets[0]

    def record(self, list_name, record_id):
        """A record of a JSON list, as the save holds it, or as shipped."""
        saved = self.data / f"{list_name}.json"
        records = json.loads((saved if saved.exists() else self.assets / saved.name).read_bytes())
        return SimpleNamespace(**next(record for record in records if record["ID"] == record_id))

    def preference(self, key, default=None):
        file = self.data / "preferences.json"
        return (json.loads(file.read_bytes()) if file.exists() else {}).get(key, default)

    def _own(self, shipped):
        file = self.data / shipped.relative_to(self.assets)
        if not file.exists():
            file.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(shipped, file)
        return file
