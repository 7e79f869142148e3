"""Trees, plants and rocks."""

import math
from functools import cache

from canvas import ellipse_points, polygon_points
from palette import (BASE, DARK, DEEP, GRASS, LEAF, LIGHT, LINEN, MOONLIGHT, MOSS, PINE, PINK, SHINE, STONE, STRAW,
                     WHITE, WOOD, YELLOW)

from .brushes import Piece, ball, column, crescent, finish, sheet, tone
from .noise import chance

GOLDEN_ANGLE = 2.39996


def bough(canvas, cx, cy, radius, ramp, level, seed):
    """A rounded mass of leaves with a scalloped edge, which shades what lies under it."""
    shape = []
    for x, y, u, v in ellipse_points(cx, cy, radius + 1, radius * 0.85 + 1):
        scallop = abs(math.sin(math.atan2(v, u) * max(3, radius // 3) + seed))
        if math.hypot(u, v) < 0.84 + 0.16 * scallop:
            shape.append((x, y, u, v))
    for x, y, _, _ in shape:
        if canvas.get(x + 1, y + 2)[3]:
            canvas.put(x + 1, y + 2, tone(ramp, round(level - 1.6)))
    for x, y, u, v in shape:
        row = (y + (x % 4 == 0)) // 3
        leaf = chance((x + row % 2 * 2) // 4, row, seed) - 0.5
        canvas.put(x, y, tone(ramp, max(0.5, round(level - 0.55 * u - 1.05 * v + leaf * 0.9))))


def foliage(canvas, cx, cy, rx, ry, ramp, seed):
    """Boughs heaped into a crown: (across, down, size) from the hindmost to the foremost."""
    heap = ((0, 0.5, 0.48), (-0.58, 0.42, 0.4), (0.58, 0.42, 0.4), (0.62, -0.08, 0.38), (-0.62, -0.08, 0.38),
            (0.28, -0.52, 0.42), (-0.22, -0.56, 0.42), (0.26, 0.14, 0.4), (-0.2, 0.02, 0.42))
    for i, (across, down, size) in enumerate(heap):
        x, y = cx + (across + (chance(i, seed) - 0.5) * 0.16) * rx, cy + (down + (chance(seed, i) - 0.5) * 0.16) * ry
        bough(canvas, x, y, size * rx, ramp, 2.2 - 0.45 * across - 0.8 * down, seed + i)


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
    trunk(picture, 62, 12)
    foliage(picture, 48, 39, 38 + seed % 3 * 2, 36, ramp, seed)
    for i in range(11 if fruit else 0):
        reach = math.sqrt((i + 0.5) / 11)
        ball(picture, 48 + round(27 * reach * math.cos(i * GOLDEN_ANGLE)),
             41 + round(24 * reach * math.sin(i * GOLDEN_ANGLE)), 2.5, 2.5, fruit, LIGHT)
    return finish("nature", "^^^ ^^^ .#.", picture, shadow=(52, 84, 33, 11))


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
    foliage(picture, 16, 17, 14, 11, ramp, seed)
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
    sides.sort(key=lambda side: side[0][1] + side[1][1])
    faces = [(side, 1.7 - (side[0][0] + side[1][0] - 2 * cx) / rx * 0.6) for side in sides]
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
    rows = ["..ss...", "ssppdd.", "spccpd.", ".pccd..", "ppddpd.", "lggg.ll", ".lgglg.", "..ggg.."]
    petals = {"s": ramp[SHINE], "p": ramp[LIGHT], "d": tone(ramp, 2.5), "c": YELLOW[BASE]}
    return sprinkle(seed, 2 + seed % 3, rows, petals | {"g": GRASS[DEEP], "l": GRASS[SHINE]})


@cache
def tall_grass(seed, ramp=GRASS):
    rows = ["....s....", ".s..l..s.", ".l..l.l..", "..l.b.b.s", "s.b.bdb.l", ".bdbdbdb.", "..ddddd.."]
    return sprinkle(seed, 2 + seed % 2, rows, {"s": ramp[SHINE], "l": ramp[LIGHT], "b": ramp[DARK], "d": ramp[DEEP]})


@cache
def mushrooms(ramp, seed):
    rows = ["..kkk..", ".klwbk.", "klbbbwk", "kbwbbbk", ".kkskk.", "..ksk..", "..kkk.."]
    return sprinkle(seed, 2, rows, {"k": ramp[DEEP], "l": ramp[LIGHT], "b": ramp[BASE], "w": WHITE, "s": LINEN[BASE]})


@cache
def fern(seed):
    picture = sheet(1, 1)
    for x, y, level in ((3, 20, BASE), (29, 20, BASE), (8, 10, 2.5), (24, 10, BASE), (16 - seed * 2, 6, LIGHT)):
        mx, my, dx, dy = (16 + x) / 2, (26 + y) / 2, (26 - y) / 6, (x - 16) / 6
        picture.polygon([(16, 26), (mx - dx, my - dy), (x, y)], tone(LEAF, level + 1))
        picture.polygon([(16, 26), (mx + dx, my + dy), (x, y)], tone(LEAF, level))
    return Piece("nature", ["."], [picture.outlined(LEAF[DARK])])


@cache
def pebbles(seed, ramp=STONE):
    rows = [".lls..", "lbbbd.", "dbbddk", ".kkkk."]
    return sprinkle(seed, 2, rows, dict(zip("kdbls", ramp)))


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
    stalk = [".s..", "slb.", "lsb.", "slbd", "llbd"] + ["bbdd", "bldd"] * 3 + [".d.d"] * 2
    for row in range(3):
        for i in range(8):
            picture.stamp(i * 4, row * 9 + int(chance(i, row, 4) * 4), stalk, colors)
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
    foliage(picture, 10, 57, 8, 5, MOSS, seed)
    return finish("nature", "^ #", picture, shadow=(18, 58, 14, 5))


@cache
def crystal(ramp):
    picture = sheet(1, 2)
    for foot, tip, top, half in ((16, 17, 20, 6), (10, 6, 38, 4), (22, 26, 42, 4)):
        picture.polygon([(foot - half, 59), (tip - half, top + 7), (tip, top), (tip, top + 9), (foot, 61)], ramp[LIGHT])
        picture.polygon([(foot, 61), (tip, top), (tip + half, top + 7), (foot + half, 59)], tone(ramp, 1.5))
        picture.line(tip - 1, top + 2, foot - 1, 56, ramp[SHINE])
    return finish("nature", "^ #", picture, shadow=(17, 59, 14, 4))
