"""Shaded shapes and building materials, and the piece: a picture with a plan of how it is walked."""

from dataclasses import dataclass

from canvas import Canvas, ellipse_points
from palette import BASE, DARK, DEEP, LIGHT, SHADOW, SHINE, WOOD, mix

from .noise import chance

TILE = 32


@dataclass(eq=False)
class Piece:
    """Something that stands on the map, placed by the middle tile of its bottom row.

    `plan` has a letter per tile: '#' blocks, 'o' blocks but can be seen over, '^' is drawn above
    whoever walks there, '.' is walked on. More than one frame makes an animation.
    """

    tileset: str
    plan: list
    frames: list


def sheet(columns, rows):
    return Canvas(columns * TILE, rows * TILE)


def finish(tileset, plan, *pictures, shadow=None):
    """Outlines the pictures and lays them over their shadow, an ellipse (cx, cy, rx, ry) or a polygon."""
    frames = []
    for picture in pictures:
        frame = Canvas(picture.width, picture.height)
        if isinstance(shadow, tuple):
            frame.ellipse(*shadow, SHADOW)
        elif shadow:
            frame.polygon(shadow, SHADOW)
        frame.blit(picture.outlined(tint=0.15))
        frames.append(frame)
    return Piece(tileset, plan.split(), frames)


def tone(ramp, level):
    """The ramp's colour nearest to `level`, in half steps."""
    half_steps = max(0, min(8, round(level * 2)))
    return mix(ramp[half_steps // 2], ramp[(half_steps + 1) // 2], 0.5)


def roundness(u):
    """How much lighter an upright cylinder is at `u`, -1 on its left and 1 on its right."""
    return 0.8 - 1.3 * (u + 0.4) ** 2


def ball(canvas, cx, cy, rx, ry, ramp, level=BASE):
    for x, y, u, v in ellipse_points(cx, cy, rx, ry):
        canvas.put(x, y, tone(ramp, round(level + 1.5 - 1.7 * ((u + 0.35) ** 2 + (v + 0.45) ** 2) ** 0.5)))


def block(canvas, x, y, width, height, ramp, level=BASE):
    """A rectangle with a lit top and left edge and a shaded bottom and right."""
    canvas.rect(x, y, width, height, tone(ramp, level - 1))
    canvas.rect(x, y, width - 1, height - 1, tone(ramp, level + 1))
    canvas.rect(x + 1, y + 1, width - 2, height - 2, tone(ramp, level))


def column(canvas, x, y, width, height, ramp, level=BASE):
    for dx in range(width):
        canvas.rect(x + dx, y, 1, height, tone(ramp, level + roundness((2 * dx + 1) / width - 1)))


def brick_level(x, y, width=16, height=8):
    """The relief of a wall of staggered stones at a pixel; it repeats with every tile."""
    row = y // height
    along = x + row % 2 * width // 2
    if y % height == height - 1 or along % width == width - 1:
        return -1
    stone = (chance(along % TILE // width, row % (TILE // height), 3) - 0.5) * 0.9
    return stone + (0.6 if y % height == 0 or along % width == 0 else 0)


def masonry(canvas, x, y, width, height, ramp, level=BASE):
    for row in range(y, y + height):
        for at in range(x, x + width):
            canvas.put(at, row, tone(ramp, level + brick_level(at, row)))


def drum(canvas, cx, top, bottom, top_radius, bottom_radius, ramp_at):
    """A round stone wall whose courses curve towards the viewer; `ramp_at(y)` gives each one's ramp."""
    for y in range(top, bottom):
        radius = round(top_radius + (bottom_radius - top_radius) * (y - top) / (bottom - top))
        for x in range(cx - radius, cx + radius):
            u = (x + 0.5 - cx) / radius
            level = BASE + roundness(u) + 0.7 * brick_level(x, y, 8)
            canvas.rect(x, y + round(radius * 0.22 * (1 - u * u) ** 0.5), 1, 2, tone(ramp_at(y), level))


def shingle_level(x, y):
    row = y // 8
    across = (x + row % 2 * 4) % 8
    lip = 6 if across in (0, 7) else 7
    if y % 8 >= lip:
        return -1.1
    if across == 0:
        return -0.6
    worn = (chance((x + row % 2 * 4) // 8 % 8, row, 5) - 0.5) * 0.8
    return worn + (0.5 if y % 8 == lip - 1 else -0.4 if y % 8 == 0 else 0)


def thatch_level(x, y):
    drop = (y + int(chance(x % TILE, 0, 6) * 3)) % 16
    return -1 if drop > 13 else (chance(x % TILE, y // 5, 7) - 0.5) * 0.9 + (drop - 6) * 0.05


def cone(canvas, cx, top, bottom, radius, ramp, relief=shingle_level):
    for y in range(top, bottom):
        half = max(1, round(radius * ((y - top + 1) / (bottom - top)) ** 1.15))
        for x in range(cx - half, cx + half):
            u = (x + 0.5 - cx) / half
            sag = round(half * 0.22 * (1 - u * u) ** 0.5)
            canvas.rect(x, y + sag, 1, 2, tone(ramp, BASE + roundness(u) + 0.7 * relief(x, y)))


def planks(canvas, x, y, width, height, level=BASE, upright=False):
    for row in range(y, y + height):
        for at in range(x, x + width):
            along, across = (row, at) if upright else (at, row)
            board = across // 8 % 4
            relief = {0: 0.5, 7: -1.2}.get(across % 8, (chance(board, 0, 8) - 0.5) * 0.8)
            grain = -0.5 if chance(along % TILE // 5, across % TILE, 9) < 0.1 else 0
            canvas.put(at, row, tone(WOOD, level + relief + grain))


def arch(canvas, cx, top, width, height, color):
    """A round-headed opening."""
    canvas.ellipse(cx, top + width / 2, width / 2, width / 2, color)
    canvas.rect(cx - width // 2, top + width // 2, width, height - width // 2, color)


def crescent(canvas, cx, cy, radius, ramp):
    """The island's emblem."""
    for x, y, u, v in ellipse_points(cx, cy, radius, radius):
        if (u - 0.5) ** 2 + (v + 0.25) ** 2 > 0.6:
            canvas.put(x, y, ramp[SHINE if v < -0.1 else LIGHT])


def post(canvas, x, y, width, height):
    column(canvas, x, y, width, height, WOOD)
    canvas.rect(x, y, width, 2, WOOD[SHINE])
    canvas.rect(x, y + height - 1, width, 1, WOOD[DEEP])
    canvas.rect(x, y + 2, width, 1, WOOD[DARK])
