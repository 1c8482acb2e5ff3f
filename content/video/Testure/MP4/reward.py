"""The town workshop advertises: three of the crew each make a promise, to a jingle."""

seconds = 5
TURN = 1.5
# Equal frames are drawn once, so holding each pose for two halves the cost of the clip.
POSES_A_SECOND = 12
PITCHES = [
    ("_crew/kettle.svg", "green", "齿轮卡住了？"),
    ("_crew/boxer.svg", "blue", "一拳就修好！"),
    ("_crew/commander.svg", "copper", "守城好装备！"),
]


def words(text, size, fill):
    return f"""<text font-family="Noto Sans CJK SC" font-weight="bold" font-size="{size}" y="{size * 0.36}" fill="{fill}"
                     text-anchor="middle" paint-order="stroke" stroke-width="{size / 6}">{text}</text>"""


def rays(time, tone):
    return f"""
      <rect width="1080" height="1920" fill="var(--{tone})"/>
      <circle r="700" fill="none" stroke="var(--{tone}-light)" stroke-width="1400" stroke-dasharray="183.26" opacity=".4"
              transform="translate(540 1150) rotate({time * 14:.1f})"/>
      <include href="_parts/gear.svg" transform="translate(60 1420) scale(2)" turn="{time * 70:.1f}" line="5"/>
      <include href="_parts/gear.svg" transform="translate(1030 1440) scale(1.7)" tone="steel" turn="{-time * 80:.1f}" line="6"/>"""


def frame(time):
    time = min(int(time * POSES_A_SECOND + 0.25) / POSES_A_SECOND, 3 * TURN)
    turn = min(int(time / TURN), len(PITCHES) - 1)
    (speaker, tone, promise), since = PITCHES[turn], time - turn * TURN
    hop = abs(np.sin(since * 2 * np.pi / 0.75))
    return screen(f"""
      {rays(time, tone)}
      <include href="{speaker}"/>
      <g stroke="var(--outline)" stroke-width="10" stroke-linejoin="round" stroke-linecap="round">
        <rect x="-20" y="1540" width="1120" height="400" fill="var(--timber-dark)"/>
        <rect x="-20" y="1500" width="1120" height="70" fill="var(--timber-light)"/>
        <use href="#front" stroke-width="6" transform="translate(540 {1530 - 36 * hop:.1f}) scale({2.1 * pop(since, -0.08):.3f})"/>
        <g transform="translate(540 330) rotate({np.sin(time * 4) * 2:.2f})">
          <path d="M-300-110V-400M300-110V-400" stroke-width="14"/>
          <rect x="-440" y="-125" width="880" height="250" rx="44" fill="var(--brass)"/>
          <rect x="-412" y="-97" width="824" height="194" rx="24" fill="var(--iron)"/>
          {words("叮当工坊", 150, "var(--text-gold)")}
        </g>
        <g transform="translate(540 640) scale({pop(since, 0.1):.3f})">
          <path d="M-330-95H330A95 95 0 0 1 330 95H-130L-120 170-220 95H-330A95 95 0 0 1-330-95Z" fill="var(--parchment-light)"/>
          <g stroke="none">{words(promise, 108, "var(--text-dark)")}</g>
        </g>
        <g transform="translate(540 1690)">{words("修得快 · 造得牢", 92, "var(--text)")}</g>
        <g transform="translate(540 1820)">{words("钟楼旁边，天天开门", 60, "var(--text-gold)")}</g>
      </g>""")


STEP = TURN / 8
band = mix(
    play(bell, STEP, "C5 E5 G5 . A5 G5 E5 . | F5 A5 C6 . B5 A5 G5 . | E5 G5 D5 G5 C5+E5+C6 . . .") * 0.3,
    play(horn, STEP, ". E4+G4 . E4+G4 . E4+G4 . E4+G4 | . F4+A4 . F4+A4 . D4+G4 . D4+G4 | . E4+G4 . D4+F4 C4+E4+G4 - - -") * 0.25,
    play(horn, STEP, "C3 . G2 . C3 . G2 . | F2 . C3 . G2 . B2 . | C3 . G2 . C2 - - -") * 0.6,
    beat(thump, STEP, "X.x." * 5 + "X") * 0.5,
    beat(tick, STEP, ".X" * 10),
)
sound = level(fade(reverb(band, 1, 0.2)[: samples(seconds)], 0.005, 0.3), -18)
