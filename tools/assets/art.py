"""Drawings become textures and atlases: straight alpha, safe to sample with linear filtering."""

import io
import math
from collections import namedtuple
from concurrent.futures import ThreadPoolExecutor

import svg
from output import ContentError, blame, read_text, run
from records import parse_number

Sprite = namedtuple("Sprite", "name svg width height settings")

# Root attribute -> (member of the sprite's settings, how many numbers it holds).
SETTINGS = {"data-border": ("border", 4), "data-pivot": ("pivot", 2), "data-pixels-per-unit": ("pixelsPerUnit", 1)}
# A drawing whose root has this attribute is drawn as the polygon round its visible pixels, not as its whole rectangle:
# large soft lights are mostly an almost clear fringe, and every pixel of a quad costs the same to fill.
TRIM = "data-trim"
# Faces of that polygon, unless the drawing gives another number: more fit a round light closer, and each costs a
# triangle. A rectangle (4) suits small pictures drawn by the hundred, whose triangles cost more to set up than the
# fill that more faces would save.
TRIM_FACES = 8
# Pixels at most this opaque (of 255) are left out: even at full tint they move no channel by a step.
TRIM_CLEAR = 1
PADDING = 2
BLEED = 4
LARGEST_ATLAS = 4096


def read_sprites(studio, file):
    """One sprite for each <variant>, or the drawing itself when it has none."""
    text = read_text(file)
    root = svg.parse(text)
    variants = [each.attrib for each in root.findall("variant")]
    for shared in root.findall("variants"):
        for each in svg.parse(studio.text(shared.get("href", ""))).findall("variant"):
            variants.append(each.attrib | {"name": f"{file.stem}_{each.get('name')}"})
    return [read_sprite(studio, text, variant) for variant in variants or [{"name": file.stem}]]


def read_sprite(studio, text, variant):
    if not variant.get("name") or "/" in variant["name"]:
        raise ContentError("<variant> needs a plain name")
    root = studio.draw(text, {name: svg.substitute(value, studio.palette) for name, value in variant.items()})
    settings = {member: read_numbers(root, name, count) for name, (member, count) in SETTINGS.items() if root.get(name)}
    if root.get(TRIM) is not None:
        with blame(TRIM):
            faces = root.get(TRIM)
            if faces and not (faces.isdigit() and 3 <= int(faces) <= 16):
                raise ContentError("a number of faces from 3 to 16, or nothing")
        settings["trim"] = int(faces or TRIM_FACES)
        del root.attrib[TRIM]
    width, height = (math.ceil(read_numbers(root, name, 1)) for name in ("width", "height"))
    left, top, right, bottom = settings.get("border", [0] * 4)
    if left + right > width or top + bottom > height:
        raise ContentError("data-border: larger than the picture")
    return Sprite(variant["name"], svg.serialise(root), width, height, settings)


def read_numbers(root, attribute, count):
    with blame(attribute):
        numbers = [parse_number(word) for word in root.get(attribute, "").split()]
        if len(numbers) != count:
            raise ContentError(f"needs {count} number(s)")
    return numbers if count > 1 else numbers[0]


def pack(sprites):
    """Shelves the sprites, tallest first. Returns the atlas's size and each name's [x, y, width, height]."""
    area = sum((each.width + 2 * PADDING) * (each.height + 2 * PADDING) for each in sprites)
    width = max(min(math.isqrt(area * 5 // 4), LARGEST_ATLAS), *(each.width + 2 * PADDING for each in sprites))
    rects, x, y, bottom = {}, 0, 0, 0
    for sprite in sorted(sprites, key=lambda each: -each.height):
        if sprite.name in rects:
            raise ContentError(f'two sprites are named "{sprite.name}"')
        if x + sprite.width + 2 * PADDING > width:
            x, y = 0, bottom
        rects[sprite.name] = [x + PADDING, y + PADDING, sprite.width, sprite.height]
        x += sprite.width + 2 * PADDING
        bottom = max(bottom, y + sprite.height + 2 * PADDING)
    if max(width, bottom) > LARGEST_ATLAS:
        raise ContentError(f"the sprites do not fit in {LARGEST_ATLAS} pixels square")
    return (width, bottom), rects


def rasterise(drawing):
    """PNG bytes."""
    return run(["rsvg-convert"], drawing.encode())


def paint(drawing):
    """Rows of RGBA pixels."""
    import numpy as np
    from PIL import Image

    return bleed(np.array(Image.open(io.BytesIO(rasterise(drawing))).convert("RGBA")))


def bleed(pixels):
    """Spreads colour into transparent pixels: filtering reads them too, and their black would show as a fringe."""
    import numpy as np

    coloured = pixels[..., 3] > 0
    before, after, everything = slice(None, -1), slice(1, None), slice(None)
    sideways = [((everything, before), (everything, after)), ((everything, after), (everything, before))]
    for target, neighbour in [*sideways, (before, after), (after, before)] * BLEED:
        gained = coloured[neighbour] & ~coloured[target]
        pixels[target][gained, :3] = pixels[neighbour][gained, :3]
        np.logical_or(coloured[target], gained, out=coloured[target])
    return pixels


def outline(pixels, faces):
    """The corners of a convex polygon of that many faces round every pixel that is not clear, in pixels from the top
    left, going round counterclockwise on the screen; none when that would not cut a tenth off the rectangle."""
    import numpy as np

    height, width = pixels.shape[:2]
    rows, columns = np.nonzero(pixels[..., 3] > TRIM_CLEAR)
    if rows.size == 0:
        return []
    # The corners of those pixels, y up, so that the polygon goes counterclockwise as drawn.
    xs = np.concatenate([columns, columns + 1, columns, columns + 1]).astype(float)
    ys = np.concatenate([rows, rows, rows + 1, rows + 1]).astype(float)
    ys = height - ys
    polygon = [(0.0, 0.0), (width, 0.0), (width, height), (0.0, height)]
    for face in range(faces):
        angle = 2 * math.pi * face / faces
        normal = (math.cos(angle), math.sin(angle))
        polygon = cut(polygon, normal, float(np.max(xs * normal[0] + ys * normal[1])))
    polygon = without_straight_corners(polygon)
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(polygon, polygon[1:] + polygon[:1])) / 2
    if area > 0.9 * width * height:
        return []
    return [[round(x, 2), round(height - y, 2)] for x, y in polygon]


def without_straight_corners(polygon):
    """Leaves out corners that repeat the one before, or where the outline goes straight on: each would cost a
    triangle of no area."""
    close = lambda a, b: abs(a[0] - b[0]) + abs(a[1] - b[1]) < 1e-6
    distinct = [corner for i, corner in enumerate(polygon) if not close(corner, polygon[i - 1])]
    kept = []
    for i, corner in enumerate(distinct):
        before, after = distinct[i - 1], distinct[(i + 1) % len(distinct)]
        turn = (corner[0] - before[0]) * (after[1] - corner[1]) - (corner[1] - before[1]) * (after[0] - corner[0])
        if abs(turn) > 1e-6:
            kept.append(corner)
    return kept


def cut(polygon, normal, reach):
    """The part of a convex polygon where the point's dot product with `normal` is at most `reach`."""
    kept = []
    for a, b in zip(polygon, polygon[1:] + polygon[:1]):
        da = a[0] * normal[0] + a[1] * normal[1] - reach
        db = b[0] * normal[0] + b[1] * normal[1] - reach
        if da <= 0:
            kept.append(a)
        if (da < 0 < db) or (db < 0 < da):
            share = da / (da - db)
            kept.append((a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share))
    return kept


def settled(drawing, settings):
    """A sprite's settings, with its outline if it is trimmed."""
    settings = dict(settings)
    if faces := settings.pop("trim", None):
        corners = outline(paint(drawing), faces)
        if corners:
            settings["outline"] = [number for corner in corners for number in corner]
    return settings


def encode_settings(drawing, settings):
    from records import encode_json

    return encode_json(settled(drawing, settings))


def encode_png(pixels):
    from PIL import Image

    file = io.BytesIO()
    Image.fromarray(pixels).save(file, "PNG")
    return file.getvalue()


def encode_texture(drawing):
    return encode_png(paint(drawing))


def paint_padded(sprite):
    """Repeats the edge pixels outwards, so that a sprite never samples its neighbour in the atlas."""
    import numpy as np

    with blame(sprite.name):
        return np.pad(paint(sprite.svg), ((PADDING,), (PADDING,), (0,)), "edge")


def encode_atlas(size, placed):
    import numpy as np

    atlas = np.zeros((size[1], size[0], 4), np.uint8)
    with ThreadPoolExecutor() as pool:
        for (_, (x, y, width, height)), pixels in zip(placed, pool.map(paint_padded, [each for each, _ in placed])):
            atlas[y - PADDING : y + height + PADDING, x - PADDING : x + width + PADDING] = pixels
    return encode_png(atlas)


def encode_atlas_index(placed):
    """Each sprite's place in the atlas and its settings."""
    from records import encode_json

    def entry(sprite, rect):
        with blame(sprite.name):
            return {"rect": rect, **settled(sprite.svg, sprite.settings)}

    with ThreadPoolExecutor() as pool:
        entries = pool.map(entry, *zip(*placed))
    return encode_json({"sprites": {sprite.name: each for (sprite, _), each in zip(placed, entries)}})
