"""Small things made by people: street furniture, fences, boats and stairs."""

import math
from functools import cache

from canvas import polygon_points
from palette import (BASE, BLUE, DARK, DEEP, FIRE, GOLD, GREEN, IRON, LIGHT, LINEN, MARBLE, MOONLIGHT, ORANGE, OUTLINE,
                     RED, SHADOW, SHINE, STONE, STRAW, WATER, WOOD, YELLOW)

from .brushes import (TILE, Piece, arch, ball, block, column, cone, crescent, drum, finish, masonry, planks, post,
                      sheet, thatch_level, tone)

SMALL_SHADOW = (18, 27, 13, 4)
TALL_SHADOW = (19, 59, 10, 4)


@cache
def fence(north, east, south, west):
    # Drawn amid its neighbours and cut out, so that no outline closes the rails at the tile's edge.
    picture = sheet(3, 3)
    for y in (43, 51):
        for joined, x in ((west, 16), (east, 48)):
            if joined:
                block(picture, x, y, TILE, 3, WOOD, LIGHT)
    if north:
        column(picture, 47, 16, 3, 26, WOOD, 2.5)
    post(picture, 45, 38, 6, 21)
    if south:
        column(picture, 47, 47, 3, 30, WOOD, 2.5)
    frame = finish("town", "", picture, shadow=(50, 59, 7, 3)).frames[0]
    return Piece("town", ["o"], [frame.crop(TILE, TILE, TILE, TILE)])


@cache
def barrel():
    picture = sheet(1, 1)
    ball(picture, 16, 25, 9, 4, WOOD, 1.5)
    column(picture, 7, 9, 18, 17, WOOD)
    column(picture, 6, 13, 20, 9, WOOD)
    for y in (13, 22):
        column(picture, 6, y, 20, 2, IRON)
    picture.ellipse(16, 8, 9, 4, WOOD[SHINE])
    picture.ellipse(16, 8, 7, 3, WOOD[BASE])
    return finish("town", "o", picture, shadow=SMALL_SHADOW)


@cache
def crate(goods=None):
    picture = sheet(1, 1)
    block(picture, 5, 5, 22, 9, WOOD, 3.5)
    block(picture, 5, 13, 22, 16, WOOD, 2.5)
    picture.rect(8, 16, 16, 10, WOOD[DARK])
    for dy in (0, 1):
        picture.line(8, 24 + dy, 23, 16 + dy, WOOD[LIGHT - dy])
    for i in range(7 if goods else 0):
        ball(picture, 9 + i % 4 * 5 + i // 4 * 2, 7 + i // 4 * 3, 3, 3, goods, 2.5)
    return finish("town", "o", picture, shadow=SMALL_SHADOW)


@cache
def lamp():
    picture = sheet(1, 2)
    block(picture, 11, 54, 10, 6, STONE)
    column(picture, 14, 22, 4, 33, IRON, 1.5)
    block(picture, 10, 11, 12, 13, IRON, DARK)
    picture.rect(12, 12, 8, 10, FIRE[LIGHT])
    picture.rect(14, 14, 4, 6, FIRE[SHINE])
    picture.polygon([(7, 12), (16, 4), (25, 12)], IRON[DARK])
    return finish("town", "^ o", picture, shadow=TALL_SHADOW)


@cache
def banner(ramp):
    picture = sheet(1, 2)
    post(picture, 14, 3, 4, 57)
    for x, y in polygon_points([(7, 9), (25, 9), (25, 42), (16, 35), (7, 42)]):
        picture.put(x, y, GOLD[BASE] if x in (7, 24) else tone(ramp, 2 + 0.5 * math.sin(x * 0.7)))
    block(picture, 5, 7, 22, 3, GOLD)
    crescent(picture, 16, 21, 6, GOLD)
    return finish("town", "^ o", picture, shadow=TALL_SHADOW)


@cache
def signpost():
    picture = sheet(1, 1)
    post(picture, 14, 2, 4, 27)
    for y, tip, tail in ((6, 30, 6), (14, 2, 25)):
        neck = tip + (4 if tip < tail else -4)
        picture.polygon([(tail, y), (neck, y), (tip, y + 3), (neck, y + 6), (tail, y + 6)], WOOD[SHINE])
        picture.stamp(10, y + 2, ["dd.ddd.d.ddd"], {"d": WOOD[DARK]})
    return finish("town", "o", picture, shadow=(18, 28, 8, 3))


@cache
def bench():
    picture = sheet(2, 1)
    for x in (12, 48):
        post(picture, x, 5, 4, 23)
    for y, height, level in ((7, 5, BASE), (16, 4, LIGHT), (20, 4, LIGHT)):
        block(picture, 8, y, 48, height, WOOD, level)
    return finish("town", "oo", picture, shadow=(34, 27, 27, 4))


@cache
def anvil():
    picture = sheet(1, 1)
    column(picture, 8, 20, 16, 9, WOOD)
    block(picture, 10, 18, 12, 4, IRON, DARK)
    block(picture, 13, 13, 6, 6, IRON, DARK)
    picture.polygon([(2, 8), (28, 8), (28, 14), (10, 14)], IRON[BASE])
    picture.rect(4, 8, 24, 2, IRON[SHINE])
    return finish("town", "o", picture, shadow=SMALL_SHADOW)


@cache
def haystack():
    picture = sheet(2, 2)
    ball(picture, 32, 46, 24, 14, STRAW)
    cone(picture, 32, 14, 46, 25, STRAW, thatch_level)
    post(picture, 31, 8, 3, 9)
    return finish("town", "^^ ##", picture, shadow=(35, 55, 27, 8))


@cache
def stall(cloth, goods):
    picture = sheet(3, 3)
    for x in (10, 82):
        post(picture, x, 44, 4, 46)
    planks(picture, 10, 76, 76, 15, 1.8, upright=True)
    block(picture, 8, 66, 80, 11, WOOD, LIGHT)
    for i in range(18):
        ball(picture, 18 + i // 6 * 24 + i % 3 * 5 + i % 6 // 3 * 2, 67 + i % 6 // 3 * 4, 3, 3,
             (goods, YELLOW, GREEN)[i // 6], 2.5)
    for stripe in range(7):
        ramp, x = LINEN if stripe % 2 else cloth, 6 + stripe * 12
        picture.ellipse(x + 6, 51, 6, 5, tone(ramp, 1.5))
        for y in range(24, 51):
            picture.rect(x, y, 12, 1, tone(ramp, 1.5 if y > 46 else 2 + (y - 24) / 22))
    return finish("town", "^^^ ooo ooo", picture, shadow=[(12, 56), (92, 56), (95, 95), (12, 95)])


@cache
def cart():
    picture = sheet(3, 2)
    block(picture, 66, 42, 26, 3, WOOD, LIGHT)
    for x, y in ((28, 27), (56, 28), (42, 24)):
        ball(picture, x, y, 11, 10, STRAW if x == 42 else LINEN)
    planks(picture, 14, 32, 58, 16, 2.5)
    for x in (28, 58):
        for radius, color in ((11, WOOD[DEEP]), (10, WOOD[LIGHT]), (8, WOOD[DEEP])):
            picture.ellipse(x, 50, radius, radius, color)
        for dx, dy in ((8, 0), (0, 8), (6, 6), (6, -6)):
            picture.line(x - dx, 50 - dy, x + dx, 50 + dy, WOOD[LIGHT])
        ball(picture, x, 50, 3, 3, IRON, LIGHT)
    return finish("town", "^^^ ooo", picture, shadow=(48, 58, 38, 5))


@cache
def well():
    picture = sheet(2, 2)
    drum(picture, 32, 42, 57, 19, 19, lambda _: STONE)
    picture.ellipse(32, 42, 19, 8, STONE[SHINE])
    picture.ellipse(32, 42, 14, 5, WATER[DEEP])
    for x in (13, 47):
        post(picture, x, 18, 4, 26)
    picture.rect(31, 20, 1, 12, STRAW[LIGHT])
    block(picture, 28, 30, 7, 6, WOOD, LIGHT)
    planks(picture, 8, 6, 48, 18, 2.5, upright=True)
    return finish("town", "^^ oo", picture, shadow=(36, 57, 24, 6))


@cache
def fountain():
    frames = []
    for frame in range(4):
        picture = sheet(3, 3)
        for y, level in ((68, DARK), (65, BASE), (60, SHINE)):
            picture.ellipse(48, y, 45, 25, MARBLE[level])
        picture.ellipse(48, 60, 39, 20, MARBLE[DARK])
        picture.ellipse(48, 62, 38, 18, WATER[BASE])
        for radius in (30 + frame * 2, 22 + frame * 2, 14 + frame * 2):
            picture.ellipse(48, 62, radius, radius * 0.45, WATER[LIGHT])
            picture.ellipse(48, 62, radius - 2, radius * 0.45 - 1, tone(WATER, 2.5))
        column(picture, 43, 38, 10, 26, MARBLE)
        ball(picture, 48, 38, 17, 8, MARBLE)
        picture.ellipse(48, 35, 14, 4, WATER[LIGHT])
        column(picture, 46, 22, 4, 14, MARBLE)
        crescent(picture, 48, 14, 10, GOLD)
        for x in (32, 39, 56, 63):
            for y in range(39, 62):
                picture.rect(x, y, 2, 1, WATER[SHINE if (y + x - frame * 2) % 8 < 3 else LIGHT])
        frames.append(picture)
    return finish("town", "^^^ ooo ooo", *frames)


@cache
def campfire():
    frames = []
    for frame in range(4):
        picture = sheet(1, 1)
        for i in range(8):
            ball(picture, 16 + 11 * math.cos(i * math.tau / 8), 23 + 5 * math.sin(i * math.tau / 8), 3.5, 3, STONE)
        block(picture, 9, 21, 14, 4, WOOD, DARK)
        sway = (0, 2, 0, -2)[frame]
        for half, top, level in ((7, 3 + frame % 2 * 3, DARK), (5, 8 + frame % 2 * 2, BASE), (3, 13, SHINE)):
            picture.ellipse(16, 19, half, half * 0.6, FIRE[level])
            picture.polygon([(16 - half, 19), (16 + sway, top), (16 + half, 19)], FIRE[level])
        frames.append(picture)
    return finish("town", "o", *frames)


@cache
def tent(ramp=ORANGE):
    picture = sheet(3, 3)
    picture.polygon([(6, 90), (10, 62), (48, 18), (48, 46)], ramp[LIGHT])
    picture.polygon([(90, 90), (86, 62), (48, 18), (48, 46)], ramp[DARK])
    picture.polygon([(6, 90), (48, 44), (90, 90)], ramp[BASE])
    picture.polygon([(30, 90), (48, 52), (66, 90)], LINEN[BASE])
    picture.polygon([(37, 90), (48, 54), (59, 90)], OUTLINE)
    for step in (9, 18):
        picture.line(7, 90 - step, 47, 45 - step, ramp[BASE])
        picture.line(88, 90 - step, 48, 45 - step, ramp[DEEP])
    post(picture, 47, 14, 3, 33)
    return finish("town", "^^^ ### ###", picture, shadow=(52, 86, 43, 9))


@cache
def boat(sail=RED):
    picture = sheet(3, 3)
    for x, y in polygon_points([(6, 70), (92, 66), (78, 88), (16, 88)]):
        picture.put(x, y, tone(WOOD, DEEP if y % 5 == 2 else 2.6 - (y - 70) / 14))
    picture.ellipse(48, 69, 43, 8, WOOD[SHINE])
    picture.ellipse(48, 69, 39, 6, WOOD[DARK])
    for x in (24, 64):
        block(picture, x, 64, 6, 10, WOOD, LIGHT)
    post(picture, 44, 3, 3, 68)
    for x, y in polygon_points([(48, 6), (68, 24), (80, 56), (48, 58)]):
        picture.put(x, y, tone(sail if y // 9 % 2 else LINEN, 3.2 - (x - 48) / 26))
    picture.polygon([(43, 14), (43, 56), (16, 58)], LINEN[LIGHT])
    return finish("town", "^^^ ^^^ ooo", picture, shadow=(50, 88, 40, 6))


@cache
def boardwalk(length):
    """A bridge or pier running west to east, walked along its middle two rows."""
    picture = sheet(length, 4)
    width = picture.width
    planks(picture, 1, 26, width - 2, 74, 2.7, upright=True)
    block(picture, 1, 100, width - 2, 5, WOOD, DARK)
    for y, drop in ((10, 20), (88, 26)):
        block(picture, 2, y + 4, width - 4, 4, WOOD, LIGHT)
        for x in [*range(2, width - 16, TILE), width - 8]:
            post(picture, x, y, 6, drop)
    plan = " ".join(letter * length for letter in "o..o")
    return finish("town", plan, picture, shadow=[(4, 100), (width, 100), (width, 116), (4, 116)])


@cache
def pillar(broken):
    picture = sheet(1, 2)
    top = 34 if broken else 10
    block(picture, 4, 52, 24, 9, MARBLE)
    column(picture, 8, top, 16, 53 - top, MARBLE)
    for x in (11, 15, 19):
        picture.rect(x, top + 2, 1, 50 - top, SHADOW)
    if broken:
        picture.polygon([(8, 35), (11, 28), (17, 33), (21, 31), (24, 36), (16, 39)], MARBLE[SHINE])
    else:
        block(picture, 4, 4, 24, 7, MARBLE, LIGHT)
    return finish("town", "^ #", picture, shadow=(18, 59, 14, 4))


@cache
def moon_gate(descending):
    """The arch over the stairs between the island and the hollow beneath it."""
    picture = sheet(3, 3)
    arch(picture, 48, 6, 80, 88, MARBLE[BASE])
    for x, y in picture.points():
        if picture.get(x, y)[3]:
            masonry(picture, x, y, 1, 1, MARBLE, 2.6 - x / 70)
    arch(picture, 48, 28, 44, 66, MARBLE[SHINE])
    arch(picture, 48, 32, 36, 62, BLUE[DEEP] if descending else YELLOW[SHINE])
    for step in range(6):
        level = 3 - step * 0.55 if descending else 1.5 + step * 0.5
        block(picture, 30, 88 - step * 6, 36, 6, MOONLIGHT if descending else MARBLE, level)
    crescent(picture, 48, 18, 7, GOLD)
    return finish("town", "^^^ ### #.#", picture, shadow=(52, 90, 43, 6))
