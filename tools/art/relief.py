"""Builds a figure from flat parts, and gives each its light, its shade and the shadow it casts.

A part maps pixels to letters. A small letter names a material (a ramp) and its capital is the same
material one tone darker. Four signs need no material: "#" is ink, "o" is white, and "+" and "-"
lighten and darken what is already there.
"""

import math

from canvas import NEIGHBOURS, Canvas, ellipse_points, polygon_points
from palette import BASE, DEEP, OUTLINE, SHINE, WHITE

# How much the light depends on a pixel's place across its part and down it.
UPRIGHT, LYING, ROUND, FLAT = (0.8, 0.3), (0.15, 0.85), (0.55, 0.6), (0, 0)
UNLIT = {"#": (OUTLINE,) * 5, "o": (WHITE,) * 5}
RETOUCH = {"+": 1, "-": -1}


def art(x, y, text):
    """The part drawn in `text`, a row to a word, with its top left corner at (x, y). Dots are empty."""
    return {(x + dx, y + dy): letter
            for dy, row in enumerate(text.split()) for dx, letter in enumerate(row) if letter != "."}


def symmetric(axis, y, text):
    """The part whose left half is `text`; the right half begins at column `axis`."""
    half = art(axis - len(text.split()[0]), y, text)
    return half | flipped(half, axis)


def flipped(part, axis):
    return {(2 * axis - 1 - x, y): letter for (x, y), letter in part.items()}


def moved(part, dx, dy):
    return {(x + dx, y + dy): letter for (x, y), letter in part.items()}


def oval(cx, cy, rx, ry, letter):
    return {(x, y): letter for x, y, _, _ in ellipse_points(cx, cy, rx, ry)}


def shape(corners, letter):
    return dict.fromkeys(polygon_points(corners), letter)


def limb(joints, letter):
    """A tapering stroke through joints given as (x, y, radius)."""
    part = {}
    for start, end in zip(joints, joints[1:]):
        steps = 2 * math.ceil(math.dist(start[:2], end[:2])) + 1
        for step in range(steps + 1):
            x, y, radius = (a + (b - a) * step / steps for a, b in zip(start, end))
            part |= oval(x, y, radius, radius, letter)
    return part


def painted(part, pattern):
    """`part` with as much of `pattern` as lies on it."""
    return {point: pattern.get(point, letter) for point, letter in part.items()}


def _slope(part, x, y, dx, dy):
    """Where a pixel lies in its row or column of the part, from -1 (first) to 1 (last)."""
    before = after = 0
    while (x - (before + 1) * dx, y - (before + 1) * dy) in part:
        before += 1
    while (x + (after + 1) * dx, y + (after + 1) * dy) in part:
        after += 1
    return (before - after) / (before + after + 1)


class Relief:
    """A figure in the making. A `mirrored` one is turned round before it is lit, so the light stays put."""

    def __init__(self, width, height, materials, mirrored=False):
        self._width, self._height = width, height
        self._materials = materials | UNLIT
        self._mirrored = mirrored
        self._cells = {}

    def add(self, part, light=UPRIGHT, shadow=1, tone=BASE):
        """Lays a part over the figure, darkening what borders it by `shadow` tones."""
        if self._mirrored:
            part = flipped(part, self._width // 2)
        solid = {point for point, letter in part.items() if letter not in RETOUCH}
        for point in {(x + dx, y + dy) for x, y in solid for dx, dy in NEIGHBOURS} - part.keys():
            self._retouch(point, -shadow)
        for (x, y), letter in part.items():
            if letter in RETOUCH:
                self._retouch((x, y), RETOUCH[letter])
                continue
            turn = light[0] * _slope(part, x, y, 1, 0) + light[1] * _slope(part, x, y, 0, 1)
            lit = (turn < -0.3) - (turn > 0.36) - letter.isupper()
            self._cells[x, y] = (self._materials[letter.lower()], tone + lit)

    def _retouch(self, point, tones):
        if point in self._cells:
            ramp, tone = self._cells[point]
            self._cells[point] = (ramp, tone + tones)

    def picture(self, backdrop=None):
        """The outlined figure, over a copy of `backdrop` when one is given."""
        figure = Canvas(self._width, self._height)
        for (x, y), (ramp, tone) in self._cells.items():
            figure.set(x, y, ramp[max(DEEP, min(SHINE, tone))])
        result = backdrop.copy() if backdrop else Canvas(self._width, self._height)
        result.blit(figure.outlined(tint=0.12))
        return result
