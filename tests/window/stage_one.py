"""Plays stage 1 of the real game in a window on an X server of its own, by real pointer input, as a player would.

On a fresh data folder it gives consent, starts, closes the sign-in week, sets out at double speed, takes a card at
each level-up, claims the victory's prize, and closes the window by its close message. The window is resized twice on
the way, and each tap is placed through the letterbox of the size that it has then. The game's log on stderr tells
what has happened; each step is tapped again until the log shows it, within generous limits. At the end the game must
have quit normally with no fault, and the save must hold stage 1 as won. Usage: stage_one.py GAME
"""

import ctypes
import os
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools"))
from drive import Save

SCREEN = (1080, 1920)
# The lines of the game's log that mark each step.
AGREED, STARTED, ENTERED, SIGN_IN = "权限申请完毕", "StartGame", "I LevelState", "签到天"
IN_BATTLE, CARDS_SHOWN, CARD_TAKEN = "I BattleState", "OnLevelUp-升级的xxxx", "设置选择的时候技能特征"
OVER, WON, CLAIMED = "游戏结束-OnShowOverUI:true", "游戏胜利-星级钻石奖励", "游戏胜利领取奖励"
STEPS = (AGREED, STARTED, ENTERED, IN_BATTLE, OVER, CLAIMED)
# Points of the virtual screen, from the bottom left. The sign-in week's close is tapped on its left edge, which the
# stamina button under it does not reach, so that a tap after it has closed does nothing.
AGREE, MIDDLE, START, CLOSE_SIGN_IN = (755, 476), (540, 960), (540, 230), (918, 1493)
SET_OUT, DOUBLE_SPEED, MIDDLE_CARD, CLAIM = (540, 302), (1006, 1838), (540, 980), (775, 260)
# Seconds.
STEP_LIMIT, BATTLE_LIMIT, SETTLE = 60, 300, 1.0


class Log:
    """The lines that the game writes to stderr, read as they come. Those that mark a step are shown with their time."""

    def __init__(self, stream):
        self.lines = []
        self._started = time.monotonic()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            self.lines.append(line)
            if any(step in line for step in STEPS):
                print(f"{time.monotonic() - self._started:5.1f} s: {line.strip()[24:]}", flush=True)

    def count(self, text):
        return sum(text in line for line in list(self.lines))

    def wait_for(self, text, count=1, limit=STEP_LIMIT):
        deadline = time.monotonic() + limit
        while self.count(text) < count:
            assert time.monotonic() < deadline, f"no {text!r} in the log after {limit} s"
            time.sleep(0.05)


class Window:
    """The game's window, found by its process, and acted on through xdotool."""

    def __init__(self, pid):
        found = xdotool("search", "--sync", "--onlyvisible", "--pid", str(pid))
        self.id = found.split()[0]
        self.size = (0, 0)

    def resize(self, width, height):
        xdotool("windowsize", "--sync", self.id, str(width), str(height))
        self.size = (width, height)

    def tap(self, point):
        """Clicks a point of the virtual screen, which shows scaled and centred in the window."""
        scale = min(self.size[0] / SCREEN[0], self.size[1] / SCREEN[1])
        x = (self.size[0] - SCREEN[0] * scale) / 2 + point[0] * scale
        y = (self.size[1] - SCREEN[1] * scale) / 2 + (SCREEN[1] - point[1]) * scale
        xdotool("mousemove", "--window", self.id, str(round(x)), str(round(y)), "click", "1")

    def close(self):
        """Sends the message that a window manager sends when the player closes the window."""
        send_delete_message(int(self.id))


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True, timeout=60).stdout


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def send_delete_message(window):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    assert display, "cannot open the display"
    event = XEvent()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
    event.client.format = 32
    event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    x11.XSendEvent(display, window, False, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def tap_until(window, log, points, text, count=1):
    """Taps the points in turn until the log has the text that many times."""
    deadline = time.monotonic() + STEP_LIMIT
    while log.count(text) < count:
        assert time.monotonic() < deadline, f"tapping {points} brought no {text!r} in {STEP_LIMIT} s"
        for point in points:
            window.tap(point)
            time.sleep(SETTLE)


def fight(window, log):
    """Takes the middle card whenever cards are shown, until the battle is over."""
    deadline = time.monotonic() + BATTLE_LIMIT
    while not log.count(OVER):
        assert time.monotonic() < deadline, f"the battle went on for {BATTLE_LIMIT} s"
        if log.count(CARDS_SHOWN) > log.count(CARD_TAKEN):
            time.sleep(SETTLE)
            window.tap(MIDDLE_CARD)
        time.sleep(0.2)


def play(game, data):
    environment = os.environ | {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
    command = [game, "--data-dir", data, "--verbose"]
    with subprocess.Popen(command, stderr=subprocess.PIPE, encoding="utf-8", env=environment) as process:
        try:
            log = Log(process.stderr)
            window = Window(process.pid)
            window.resize(540, 960)
            tap_until(window, log, [AGREE], AGREED)
            tap_until(window, log, [MIDDLE, START], STARTED)
            log.wait_for(ENTERED)
            log.wait_for(SIGN_IN)
            # Full size, the layout's own pixels.
            window.resize(1080, 1920)
            time.sleep(SETTLE)
            tap_until(window, log, [CLOSE_SIGN_IN, SET_OUT], IN_BATTLE)
            time.sleep(SETTLE)
            window.tap(DOUBLE_SPEED)
            # Wide: the picture shows with borders at its sides.
            window.resize(1400, 900)
            fight(window, log)
            log.wait_for(WON, limit=10)
            time.sleep(SETTLE)
            entries = log.count(ENTERED)
            tap_until(window, log, [CLAIM], CLAIMED)
            log.wait_for(ENTERED, count=entries + 1)
            window.close()
            assert process.wait(timeout=STEP_LIMIT) == 0, f"the game ended with status {process.returncode}"
        finally:
            if process.poll() is None:
                process.kill()
    faults = [line for line in log.lines if line.startswith("fault in ")]
    assert not faults, f"faults: {faults}"


def main(game):
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="wallwatch-window-") as folder:
        display = subprocess.Popen(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1600x2000x24"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            os.environ["DISPLAY"] = f":{display.stdout.readline().strip()}"
            play(game, folder)
        finally:
            display.terminate()
            display.wait()
        save = Save(game, folder)
        assert save.preference("SuccessLevel") == 1, f"the save has won {save.preference('SuccessLevel')}"
        stars = save.cell("LevelData", 2, 18)
        assert int(stars or 0) > 0, f"stage 1 has {stars} stars in the save"
    print(f"stage 1 won in a window, with {stars} stars, in {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main(*sys.argv[1:])
