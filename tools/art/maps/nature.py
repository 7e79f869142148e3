"""Trees, plants and rocks."""

import math
from functools import cache

from canvas import ellipse_points, polygon_points
from palette import (BASE, DARK, DEEP, GRASS, LEAF, LIGHT, LINEN, MOONLIGHT, MOSS, PINE, PINK, SHINE, STONE, STRAW,
                     WHITE, WOOD, YELLOW)

from .brushes import Piece, ball, column, crescent, finish, sheet, tone
from .noise import chance

GOLDEN_ANGLE = 2.39996


def foliage(canvas, cx, cy, rx, ry, ramp, seed, clump=8):
    """A mass of leaves: ragged clumps, each lit on its own, that together shade like a ball."""
    count = int(rx * ry / clump**2 * 2.6)
    centres = []
    for i in range(count):
        reach, angle = math.sqrt((i + 0.5) / count), i * GOLDEN_ANGLE + seed
        centres.append((reach * math.sin(angle), reach * math.cos(angle), clump * (0.85 + 0.4 * chance(i, seed))))
    canvas.ellipse(cx, cy + 1, rx - 3, ry - 3, ramp[DEEP])
    for down, across, radius in sorted(centres, reverse=True):
        level = 2.1 - 0.55 * across - 1.0 * down
        for x, y, u, v in ellipse_points(cx + across * (rx - clump), cy + down * (ry - clump), radius, radius * 0.9):
            leaf = chance((x + y // 2 % 2) // 2, y // 2, seed) - 0.5
            if u * u + v * v < 0.85 + leaf * 0.6:
                canvas.put(x, y, tone(ramp, round(level - 0.4 * u - 0.95 * v + leaf * 0.7)))


def trunk(canvas, top, width):
    bottom = canvas.height - 7
    for y in range(top, bottom):
        half = width // 2 + max(0, y - bottom + 7) ** 2 // 9
        column(canvas, 48 - half, y, 2 * half, 1, WOOD, 1.6 if y > top + 12 else 0.5)
    for dx in (-3, 1, 3):
        canvas.rect(48 + dx, bottom - 12 + dx, 1, 7, WOOD[DEEP if dx > 0 else DARK])


@cache
def tree(ramp, seed, fruit=None):
    picture = sheet(3, 3)
    trunk(picture, 54, 10)
    foliage(picture, 48, 36, 34 + seed % 3 * 2, 31, ramp, seed)
    for i in range(11 if fruit else 0):
        reach = math.sqrt((i + 0.5) / 11)
        ball(picture, 48 + round(27 * reach * math.cos(i * GOLDEN_ANGLE)),
             37 + round(22 * reach * math.sin(i * GOLDEN_ANGLE)), 2.5, 2.5, fruit, LIGHT)
    return finish("nature", "^^^ ^^^ .#.", picture, shadow=(52, 85, 28, 10))


@cache
def pine(seed, ramp=PINE):
    picture = sheet(3, 4)
    trunk(picture, 88, 8)
    tiers = 4 + seed % 2
    for tier in range(tiers):
        hem, half = 96 - tier * 16, 30 - tier * 20 // (tiers - 1)
        for x in range(48 - half, 48 + half):
            u = (x + 0.5 - 48) / half
            top, bottom = hem - 30 + round(abs(u) * 24), hem - round(u * u * 4) - abs((x + tier * 2) % 6 - 3)
            for y in range(top, bottom):
                needles = chance(x, (y + abs(x - 48)) // 4, seed) - 0.5
                picture.put(x, y, tone(ramp, round(2.9 - 1.1 * u - (bottom - y) * 0.09 + needles)))
            picture.rect(x, bottom, 1, 2 if tier else 1, ramp[DEEP])
    return finish("nature", "^^^ ^^^ ^^^ .#.", picture, shadow=(52, 118, 23, 8))


@cache
def bush(ramp, seed, berries=None):
    picture = sheet(1, 1)
    foliage(picture, 16, 17, 14, 12, ramp, seed, clump=5)
    for x, y in ((9, 14), (15, 10), (21, 15), (13, 19), (19, 22), (7, 20)) if berries else ():
        picture.stamp(x, y, ["sb", "bb"], {"s": berries[SHINE], "b": berries[LIGHT]})
    return finish("nature", "o", picture, shadow=(17, 26, 14, 5))


def facets(canvas, cx, bottom, rx, height, seed, ramp=STONE):
    """A rock: a lit top and flat sides that meet below it."""
    def ring(scale, middle):
        return [(cx + rx * scale * (0.85 + 0.15 * chance(i, seed)) * math.cos(i * math.tau / 7 + seed),
                 middle + rx * 0.5 * scale * math.sin(i * math.tau / 7 + seed)) for i in range(7)]
    foot, crown = ring(1, bottom - rx * 0.5), ring(0.62, bottom - height + rx * 0.3)
    sides = [[foot[i - 1], foot[i], crown[i], crown[i - 1]] for i in range(7)]
    faces = [(side, 1.7 - (side[0][0] + side[1][0] - 2 * cx) / rx * 0.6) for side in sorted(sides, key=lambda s: s[0][1] + s[1][1])]
    for face, level in faces + [(crown, 3.2)]:
        for x, y in polygon_points(face):
            canvas.put(x, y, tone(ramp, level - (0.5 if chance(x // 2, y, seed) < 0.08 else 0)))


@cache
def rock(seed):
    picture = sheet(1, 1)
    facets(picture, 15, 28, 13, 21, seed)
    facets(picture, 25, 30, 5, 8, seed + 1)
    return finish("nature", "o", picture, shadow=(18, 26, 14, 5))


@cache
def crag(seed):
    picture = sheet(3, 3)
    for cx, bottom, rx, height in ((52, 78, 27, 54), (26, 88, 21, 34), (70, 90, 19, 30), (47, 93, 11, 16)):
        facets(picture, cx, bottom, rx, height, seed + cx)
    return finish("nature", "^^^ ### ###", picture, shadow=(52, 83, 43, 12))


@cache
def stump():
    picture = sheet(1, 1)
    ball(picture, 16, 24, 11, 5, WOOD, 1.5)
    column(picture, 8, 14, 16, 11, WOOD, 1.5)
    for radius, level in ((8, LIGHT), (6, SHINE), (4, LIGHT), (2, SHINE)):
        picture.ellipse(16, 14, radius, radius * 0.6, WOOD[level])
    return finish("nature", "o", picture, shadow=(18, 26, 13, 5))


def sprinkle(seed, count, rows, colors):
    """A tile to walk over, with a few copies of a small drawing."""
    picture = sheet(1, 1)
    places = [(1, 2), (17, 5), (8, 12), (21, 18), (3, 21)]
    for i in range(count):
        x, y = places[(i * 2 + seed) % len(places)]
        picture.stamp(x + int(chance(i, seed) * 3), y + int(chance(seed, i) * 2), rows, colors)
    return Piece("nature", ["."], [picture])


@cache
def flowers(ramp, seed):
    colors = {"p": ramp[LIGHT], "s": ramp[SHINE], "d": ramp[BASE], "c": YELLOW[BASE], "g": GRASS[DEEP], "l": GRASS[SHINE]}
    return sprinkle(seed, 2 + seed % 3, [".sp..", "spcpd", ".ppd.", "..g.l", "l.gg.", ".gg.."], colors)


@cache
def tall_grass(seed, ramp=GRASS):
    rows = ["....s....", ".s..l..s.", ".l..l.l..", "..l.b.b.s", "s.b.bdb.l", ".bdbdbdb.", "..ddddd.."]
    return sprinkle(seed, 2 + seed % 2, rows, {"s": ramp[SHINE], "l": ramp[LIGHT], "b": ramp[DARK], "d": ramp[DEEP]})


@cache
def mushrooms(ramp, seed):
    rows = ["..kkk..", ".klwbk.", "klbbbwk", "kbwbbbk", ".kkskk.", "..ksk..", "..kkk.."]
    return sprinkle(seed, 2, rows, {"k": ramp[DEEP], "l": ramp[LIGHT], "b": ramp[BASE], "w": WHITE, "s": LINEN[BASE]})


@cache
def pebbles(seed, ramp=STONE):
    rows = [".lls..", "lbbbd.", "dbbddk", ".kkkk."]
    return sprinkle(seed, 2, rows, {"s": ramp[SHINE], "l": ramp[LIGHT], "b": ramp[BASE], "d": ramp[DARK], "k": ramp[DEEP]})


@cache
def reeds(seed):
    picture = sheet(1, 1)
    for i in range(6):
        x, top, lean = 7 + i * 3, 4 + int(chance(i, seed) * 10), i - 3
        picture.line(x + 1, 27, x + lean + 1, top, LEAF[DARK])
        picture.line(x, 27, x + lean, top, LEAF[LIGHT])
        if i % 2:
            column(picture, x + lean - 1, top, 3, 6, WOOD)
    return Piece("nature", ["."], [picture])


@cache
def lily(seed):
    picture = sheet(1, 1)
    for cx, cy, radius in ((10, 10 + seed * 3, 7), (22, 23 - seed * 2, 5)):
        for x, y, u, v in ellipse_points(cx, cy, radius, radius * 0.7):
            if u < 0.1 or abs(v - 0.3 * u) > 0.3 * u:
                picture.put(x, y, LEAF[LIGHT if v < 0.3 else BASE])
    if seed % 2:
        picture.stamp(6, 8, [".s.s.", "pspsp", ".pyp."], {"s": PINK[SHINE], "p": PINK[LIGHT], "y": YELLOW[LIGHT]})
    return finish("nature", ".", picture)


@cache
def wheat():
    picture = sheet(1, 1)
    colors = {"s": STRAW[SHINE], "l": STRAW[LIGHT], "b": STRAW[BASE], "d": STRAW[DARK]}
    for row in range(2):
        for i in range(8):
            stalk = [".s.", "slb", "lsb", "slb", "llb", ".bd"] + [".bd"] * 4 + [".d."] * 3
            picture.stamp(i * 4, row * 16 + int(chance(i, row, 4) * 4), stalk, colors)
    return Piece("nature", ["."], [picture])


@cache
def vegetables(ramp):
    picture = sheet(1, 1)
    for x, y in ((8, 8), (24, 8), (8, 24), (24, 24)):
        ball(picture, x, y + 1, 6, 4, LEAF, 1.5)
        ball(picture, x, y - 1, 4.5, 4, ramp, LIGHT)
    return finish("nature", ".", picture)


@cache
def standing_stone(seed):
    picture = sheet(1, 2)
    facets(picture, 16, 61, 13, 46 + seed % 3 * 4, seed)
    crescent(picture, 15, 38, 5, MOONLIGHT)
    foliage(picture, 10, 57, 8, 5, MOSS, seed, clump=3)
    return finish("nature", "^ #", picture, shadow=(18, 58, 14, 5))


@cache
def crystal(ramp):
    picture = sheet(1, 2)
    for foot, tip, top, half in ((16, 17, 20, 6), (10, 6, 38, 4), (22, 26, 42, 4)):
        picture.polygon([(foot - half, 59), (tip - half, top + 7), (tip, top), (tip, top + 9), (foot, 61)], ramp[LIGHT])
        picture.polygon([(foot, 61), (tip, top), (tip + half, top + 7), (foot + half, 59)], tone(ramp, 1.5))
        picture.line(tip - 1, top + 2, foot - 1, 56, ramp[SHINE])
    return finish("nature", "^ #", picture, shadow=(17, 59, 14, 4))
