"""Event pictures. Windows crop them to anything from a square to a banner, so the subject keeps to the middle."""

import math
import random

import palette as p
from canvas import Canvas, ellipse_points
from effects.strokes import twinkle
from palette import BASE, DARK, DEEP, LIGHT, SHINE, faded, mix
from sprites import beasts, cast, menagerie, people
from sprites.sheet import BACK, SIDE

WIDTH, HEIGHT = 288, 144
# The game smooths these pictures; enlarging them here keeps the pixels crisp.
ENLARGEMENT = 4
MOON_X, MOON_Y, MOON_RADIUS = 144, 60, 36
SKY = (p.PURPLE[DEEP], p.BLUE[DEEP], p.MOONLEAF[DARK], p.MOONLEAF[BASE], p.MOONLEAF[LIGHT])
DITHER = ((0.125, 0.625), (0.875, 0.375))


def _sky(canvas, chance):
    for x, y in canvas.points():
        glow = max(0, 1 - math.hypot(x - MOON_X, y - MOON_Y) / 110)
        level = 1.7 * y / HEIGHT + 4.2 * glow * glow + 0.2
        canvas.set(x, y, SKY[min(len(SKY) - 1, int(level + 0.5 * DITHER[y % 2][x % 2]))])
    for index in range(90):
        twinkle(canvas, chance.random() * WIDTH, chance.random() * 90, 0 if index % 8 else 2, p.STEEL)


def _moon(canvas):
    for x, y, u, v in ellipse_points(MOON_X, MOON_Y, MOON_RADIUS, MOON_RADIUS):
        canvas.set(x, y, p.SAND[SHINE if math.hypot(u + 0.14, v + 0.12) < 0.98 else LIGHT])
    for dx, dy, radius in ((-16, -12, 7), (12, -20, 4), (20, 2, 6), (-22, 10, 3), (2, -6, 2.5), (-4, -26, 2.5)):
        canvas.ellipse(MOON_X + dx, MOON_Y + dy, radius, radius, p.SAND[BASE])
        canvas.ellipse(MOON_X + dx + 0.7, MOON_Y + dy + 0.7, radius - 0.5, radius - 0.5, p.SAND[LIGHT])


def _ridge(canvas, height_at, colour, rim):
    for x in range(WIDTH):
        top = round(height_at(x))
        canvas.rect(x, top, 1, HEIGHT - top, colour)
        canvas.rect(x, top, 1, 2, rim)


def _pine(canvas, x, floor, height, colour):
    for tier in range(4):
        top, half = floor - height * (1 - tier * 0.2), height * (0.12 + tier * 0.05)
        canvas.polygon([(x, top), (x + half, top + height * 0.36), (x - half, top + height * 0.36)], colour)
    canvas.rect(round(x) - 1, round(floor) - 4, 2, 8, colour)


def _hilltop(x):
    return 128 - 36 * math.exp(-((x - MOON_X) / 74) ** 4) + math.sin(x / 7)


def full_moon():
    """Two travellers and a lunar wolf on a hill, under the full moon."""
    canvas, chance = Canvas(WIDTH, HEIGHT), random.Random(7)
    _sky(canvas, chance)
    _moon(canvas)
    _ridge(canvas, lambda x: 104 - 20 * abs(math.sin(x / 37 + 0.9)) + 3 * math.sin(x / 6), p.SLATE[DARK], p.SLATE[BASE])
    for x in range(0, WIDTH, 7):
        _pine(canvas, x + chance.random() * 4, 126, 20 + chance.random() * 14, p.MOONLEAF[DEEP])
    _ridge(canvas, _hilltop, p.PINE[DARK], p.PINE[LIGHT])
    _ridge(canvas, lambda x: 130 + 4 * math.sin(x / 23), p.PINE[DEEP], p.PINE[DARK])
    for _ in range(110):
        x = int(chance.random() * WIDTH)
        y = round(_hilltop(x) + 4 + chance.random() * 30)
        canvas.stamp(x, y, ("g.g", ".g."), {"g": p.PINE[BASE]})
    for x, height in ((8, 84), (34, 60), (258, 56), (280, 90)):
        _pine(canvas, x, 142, height, mix(p.PINE[DEEP], p.OUTLINE, 0.5))

    looks = dict(cast.players())
    canvas.blit(beasts.draw(menagerie.MOUNTS["mount_lobo_lunar"], SIDE, True, 0), 147, 66)
    canvas.blit(people.draw(looks["mage_f"], BACK, False), 122, 63)
    canvas.blit(people.draw(looks["warrior_lunar"], SIDE, False), 98, 66)
    for _ in range(22):
        x, y = chance.random() * WIDTH, 100 + chance.random() * 40
        canvas.ellipse(int(x) + 0.5, int(y) + 0.5, 2.5, 2.5, faded(p.GOLD[LIGHT], 50))
        canvas.put(int(x), int(y), p.GOLD[SHINE])
    return canvas


def generate(content):
    full_moon().scaled(ENLARGEMENT).save(content / "EventArt" / "full_moon.png")
