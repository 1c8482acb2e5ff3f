"""The intro: rats creep out of the dark, the view draws back, the bell wakes the town and the name lands."""

seconds = 4
BELL, NAME, STILL = 1.5, 2.5, 3.0


def frame(time):
    time = min(time, STILL)
    back, march = ease(time, 0.6, NAME), 1 - ease(time, -1.5, NAME)
    zoom, stride = 2.2 - 1.2 * back, (STILL - time) * 6 * np.pi
    logo = f'<include href="Testure/title/logo.svg" transform="translate(540 340) scale({pop(time, NAME - 0.15):.3f})"/>'
    return screen(f"""
      <include href="Testure/title/backdrop.svg" transform="translate(0 {1920 * (1 - zoom):.1f}) scale({zoom:.4f})"
               turn="{(time - STILL) * 60:.1f}" away="{march * 220:.1f}" step="{np.sin(stride) * 24:.1f}"
               key="{0.6 + 0.4 * np.cos(stride / 2):.2f}"
               lamp="mix(var(--night), var(--ember-light), {ease(time, BELL, BELL + 0.4):.2f})"/>
      {logo if time > NAME - 0.15 else ""}
      <rect width="1080" height="1920" fill="var(--black)" opacity="{1 - ease(time, 0, 0.6):.2f}"/>""")


band = mix(
    beat(tick, 0.125, "XxxxXxxxXxxxXxxx") * 1.6,
    fade(lowpass(saw(2.4, hertz("D2")), 420), 0.6, 0.8) * 0.5,
    (BELL, bell(1, hertz("D4")) * 0.5),
    (NAME - 0.5, play(horn, 0.125, "A3 . D4 E4 D3+A3+D4+F#4+A4 - - - - - - - - - -") * 0.4),
    (NAME, thump),
    (NAME, play(bell, 0.07, "D5 F#5 A5 D6") * 0.15),
)
sound = level(fade(reverb(band, 1, 0.3)[: samples(seconds)], 0.02, 0.4), -16)
