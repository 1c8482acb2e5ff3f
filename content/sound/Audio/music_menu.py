"""An evening in the workshop: a waltz in G for music box and reed."""

STEP = 0.25
VOICINGS = {
    "G": "G2 D2 G3 B3 D4", "C": "C3 G2 G3 C4 E4", "D": "D3 A2 F#3 A3 D4",
    "Em": "E2 B2 G3 B3 E4", "Am": "A2 E2 A3 C4 E4", "Bm": "B2 F#2 F#3 B3 D4",
}
CHORDS = "G Em C D G Em D G " * 2 + "C D Bm Em Am G Am D"
THEME = """B4 - D5 - G5 - | F#5 - E5 - B4 - | C5 - E5 - G5 E5 | D5 - - - A4 - |
           B4 - D5 - G5 A5 | B5 - G5 - E5 - | F#5 - A5 - E5 F#5 | G5 - - - . . """
BRIDGE = """E5 - - D5 C5 - | F#5 - - E5 D5 - | D5 - B4 - F#5 - | G5 - - - E5 - |
            C5 - E5 - A5 - | G5 - D5 - B4 - | C5 - B4 - A4 G4 | A4 - - - . . """
ANSWER = "G4 - - - - - | G4 - - - B4 - | E4 - - - G4 - | F#4 - - - - - | G4 - - - B4 - | G4 - - - - - | A4 - - - C5 - | B4 - - - . . "
TACET = ". " * 48

sound = tune(
    24 * 6 * STEP,
    (play(chime, STEP, THEME * 2), 0, 0.2),
    (play(reed, STEP, TACET + ANSWER), -13, -0.3),
    (play(reed, STEP, TACET * 2 + BRIDGE), -7, -0.1),
    (play(banjo, STEP, accompany(CHORDS, VOICINGS, ". . {2}+{3}+{4} . {2}+{3}+{4} .")), -6, -0.4),
    (play(tuba, STEP, accompany(CHORDS, VOICINGS, "{0} - - . {1} .")), -4, 0),
    (beat(tick(2600), STEP, "..X.Xx" * 24), -12, 0.5),
    (beat(kick(), STEP, "X....." * 24), -10, 0),
)
