"""Runs the scripts that describe sounds and clips, and encodes what they make."""

import tempfile
import traceback
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from pathlib import Path

import art
import svg
from output import ContentError, blame, run

FRAME_RATE = 24
FFMPEG = ["ffmpeg", "-loglevel", "error"]
REPEATABLE = ["-fflags", "+bitexact", "-flags", "+bitexact"]
# The thread count is fixed because it changes the encoder's bytes.
H264 = "-c:v libx264 -preset veryfast -crf 20 -threads 4 -pix_fmt yuv420p -colorspace smpte170m".split()


@contextmanager
def reporting(script):
    """Turns whatever a script raises into one line that names the script's own line."""
    try:
        yield
    except Exception as error:
        ours = [each for each in traceback.extract_tb(error.__traceback__) if each.filename in dict(script)]
        place = f"line {ours[-1].lineno} of {ours[-1].filename}: " if ours else ""
        raise ContentError(f"{place}{type(error).__name__}: {error}") from None


def execute(script, needed):
    names = {}
    with reporting(script):
        for name, text in script:
            exec(compile(text, name, "exec"), names)
    if needed not in names:
        raise ContentError(f"the script does not define `{needed}`")
    return names


def audio_input(sound, folder):
    """Writes the samples out and returns the encoder's arguments for reading them."""
    import synth

    if not synth.peak(sound) <= 1:
        raise ContentError("the sound clips: pass it through level()")
    (folder / "samples").write_bytes(sound.T.astype("<f4").tobytes())
    return ["-f", "f32le", "-ar", str(synth.RATE), "-ac", str(sound.ndim), "-i", folder / "samples"]


def encode(arguments, file, data=b""):
    run([*FFMPEG, *arguments, *REPEATABLE, file], data)
    return file.read_bytes()


def encode_sound(script):
    sound = execute(script, "sound")["sound"]
    with tempfile.TemporaryDirectory() as folder:
        return encode([*audio_input(sound, Path(folder)), "-c:a", "libvorbis", "-q:a", "5"], Path(folder, "out.ogg"))


def draw_frames(script, names, studio):
    with reporting(script):
        frames = [names["frame"](index / FRAME_RATE) for index in range(round(names["seconds"] * FRAME_RATE))]
    with blame("frame"):
        drawings = [svg.serialise(studio.draw(frame)) for frame in frames]
    distinct = list(dict.fromkeys(drawings))
    with ThreadPoolExecutor() as pool:
        pictures = dict(zip(distinct, pool.map(art.rasterise, distinct)))
    return b"".join(pictures[drawing] for drawing in drawings)


def encode_clip(script, studio):
    names = execute(script, "frame")
    with tempfile.TemporaryDirectory() as folder:
        arguments = ["-f", "image2pipe", "-framerate", str(FRAME_RATE), "-c:v", "png", "-i", "-"]
        if "sound" in names:
            arguments += [*audio_input(names["sound"], Path(folder)), "-c:a", "aac", "-b:a", "160k"]
        return encode(arguments + H264, Path(folder, "out.mp4"), draw_frames(script, names, studio))
