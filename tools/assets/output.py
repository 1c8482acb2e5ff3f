"""What every kind of source has in common: the planned output, and errors that say where to look."""

import os
import subprocess
from collections import namedtuple
from contextlib import contextmanager


class ContentError(Exception):
    """A mistake in a source. The message is one line; `blame` puts the file, row and field in front."""


@contextmanager
def blame(place):
    try:
        yield
    except ContentError as error:
        raise ContentError(f"{place}: {error}") from None


class Output(namedtuple("Output", "path source recipe inputs")):
    """One file of the asset folder. `recipe(*inputs)` gives its bytes and reads nothing else, so it can be cached."""

    def make(self):
        with blame(self.source):
            return self.recipe(*self.inputs)


def read_text(file):
    try:
        return file.read_bytes().decode("utf-8-sig")
    except UnicodeDecodeError as error:
        raise ContentError(f"not UTF-8 at byte {error.start}") from None


def write_atomically(file, data):
    """Two presets may build at once and share the cache: neither may see half a file."""
    file.parent.mkdir(parents=True, exist_ok=True)
    temporary = file.with_name(f".{file.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(file)


def run(command, data):
    """Pipes `data` through a program."""
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode != 0:
        raise ContentError(f"{command[0]}: {' '.join(result.stderr.decode(errors='replace').split())}")
    return result.stdout
