"""The marks that effects are made of. `t` runs from 0 to 1 over an effect."""

import math

from canvas import ellipse_points
from palette import BASE, DARK, LIGHT, SHINE, faded


def around(cx, cy, radius, turns, squash=1.0):
    """The point `turns` of the way round an ellipse, clockwise from its right end."""
    return cx + radius * math.cos(math.tau * turns), cy + radius * squash * math.sin(math.tau * turns)


def swell(t):
    """Rises from nothing and returns to nothing."""
    return math.sin(math.pi * max(0, min(1, t)))


def orb(canvas, x, y, radius, tones):
    """A ball in a faint halo; `tones` are its colours from the rim inwards."""
    canvas.ellipse(x, y, radius + 2, radius + 2, faded(tones[0], 70))
    for index, colour in enumerate(tones):
        size = max(0.1, radius * (1 - index / len(tones)))
        canvas.ellipse(x, y, size, size, colour)


def twinkle(canvas, x, y, size, ramp):
    x, y, size = round(x), round(y), round(size)
    for reach, tone in ((size, BASE), (size * 2 // 3, LIGHT), (size // 3, SHINE)):
        canvas.line(x - reach, y, x + reach, y, ramp[tone])
        canvas.line(x, y - reach, x, y + reach, ramp[tone])


def star(canvas, x, y, radius, ramp, points=6, turns=0.0):
    for scale, tone in ((1, DARK), (0.85, LIGHT), (0.55, SHINE)):
        canvas.polygon([around(x, y, radius * scale * (0.42 if i % 2 else 1), turns + i / (2 * points))
                        for i in range(2 * points)], ramp[tone])


def ring(canvas, cx, cy, radius, width, ramp, squash=1.0, alpha=255):
    for x, y, u, v in ellipse_points(cx, cy, radius, radius * squash):
        depth = (1 - math.hypot(u, v)) * radius
        if depth < width:
            canvas.put(x, y, faded(ramp[LIGHT if depth < width * 0.6 else BASE], alpha))


def sweep(canvas, cx, cy, radius, tip, length, width, ramp, squash=1.0):
    """The trail of a blade that has come `length` turns round an ellipse and is now at `tip`."""
    for x, y, u, v in ellipse_points(cx, cy, radius, radius * squash):
        behind = (tip - math.atan2(v, u) / math.tau) % 1 / length
        thickness = width * swell(behind ** 0.6)
        depth = (1 - math.hypot(u, v)) * radius
        if behind < 1 and depth < thickness - 0.2:
            canvas.put(x, y, ramp[SHINE if depth < thickness * 0.45 else LIGHT if depth < thickness * 0.75 else BASE])


def burst(canvas, x, y, reach, t, ramp):
    """A flash that breaks up into flying sparks."""
    if t < 0.5:
        star(canvas, x, y, reach * (0.6 + 0.7 * t), ramp, turns=t / 4)
    elif t < 0.8:
        ring(canvas, x, y, reach * (0.25 + 0.7 * t), 1.6, ramp, alpha=190)
    for index in range(7):
        distance = reach * (0.45 + 0.55 * t) * (1 - 0.2 * (index % 2))
        twinkle(canvas, *around(x, y, distance, index / 7 + 0.05), 3 * (1 - t), ramp)


def motes(canvas, cx, floor, spread, rise, t, ramp):
    """Glints that drift upwards one after another."""
    for index in range(9):
        age = t * 1.6 - index * 0.07
        if 0 < age < 1:
            x = cx + spread * math.sin(index * 2.4)
            twinkle(canvas, x, floor - index % 3 * 3 - rise * age, swell(age) * (3 - index % 2), ramp)


def flame(canvas, x, floor, height, lean, ramp):
    for scale, tone in ((1, DARK), (0.8, BASE), (0.55, LIGHT), (0.3, SHINE)):
        tall, half = height * scale, max(0.5, height * scale * 0.24)
        canvas.ellipse(x, floor - half - 1 + scale, half, half, ramp[tone])
        canvas.polygon([(x - half, floor - half), (x - half * 0.6 - lean * 0.3, floor - tall * 0.55),
                        (x + lean * scale, floor - tall), (x + half * 0.5, floor - tall * 0.6),
                        (x + half, floor - half)], ramp[tone])
