"""Hold the wall: a quick march in D minor for horn, anvil and drums."""

STEP = 0.21
VOICINGS = {
    "Dm": "D2 A2 D4 F4 A4", "Bb": "Bb1 F2 D4 F4 Bb4", "C": "C2 G2 C4 E4 G4",
    "A": "A1 E2 C#4 E4 A4", "F": "F2 C3 C4 F4 A4", "Gm": "G2 D2 D4 G4 Bb4",
}
CHORDS = "Dm Dm Bb C Dm F Gm A " + "Bb C F Dm Gm Dm Bb A " + "Dm Dm Bb C Dm F Gm A"
THEME = """D4 - . D4 A4 - G4 F4 | E4 F4 D4 - - - . A3 | Bb3 - D4 - F4 - Bb4 A4 | G4 - - - E4 - . . |
           D4 - . D4 A4 - Bb4 C5 | C5 - A4 - F4 - G4 A4 | Bb4 - A4 G4 D5 - Bb4 G4 | A4 - - - C#4 - E4 . """
BRIDGE = """D5 - - - F5 - D5 - | E5 - - - C5 - G4 - | A4 - C5 - F5 - E5 C5 | D5 - - - - - . . |
            Bb4 - D5 - G5 - F5 E5 | F5 - D5 - A4 - D5 E5 | F5 - E5 D5 Bb4 - D5 - | C#5 - E5 - A5 - - . """
TACET = ". " * 64

sound = tune(
    24 * 8 * STEP,
    (play(horn, STEP, THEME + TACET + THEME), -3, 0.1),
    (play(reed, STEP, TACET + BRIDGE), -7, -0.1),
    (play(chime, STEP, TACET + BRIDGE + accompany("Dm Dm Bb C Dm F Gm A", VOICINGS, "{4} . . {3} . . {2} .")), -10, 0.4),
    (play(banjo, STEP, accompany(CHORDS, VOICINGS, "{2} {4} {3} {4} {2} {4} {3} {4}")), -10, -0.5),
    (play(tuba, STEP, accompany(CHORDS, VOICINGS, "{0} . {0} {1} {0} . {1} {0}")), -2, 0),
    (beat(kick(), STEP, "X..xX..." * 24), -2, 0),
    (beat(snare(), STEP / 2, ("....X.......X..x" * 3 + "....X..xX.xxXxXx") * 6), -5, 0.15),
    (beat(tick(6000), STEP, "xX" * 96), -16, -0.3),
    (beat(clank(0.4, 1175), STEP, ("........" "......X.") * 12), -12, 0.5),
)
