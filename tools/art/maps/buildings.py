"""Houses, the temple, towers and walls. Each picture has a spare tile on either side for eaves and shadow."""

import math
from functools import cache

from canvas import polygon_points
from palette import (BASE, BLUE, CLAY, DARK, DEEP, FIRE, GOLD, IRON, LEAF, LIGHT, LINEN, MARBLE, MOONLIGHT, OUTLINE,
                     PINK, PLASTER, RED, SANDSTONE, SHADOW, SHINE, SLATE, STEEL, STONE, STRAW, TEAL, WOOD)

from .brushes import (TILE, Piece, arch, ball, block, column, cone, crescent, drum, finish, masonry, planks, sheet,
                      shingle_level, thatch_level, tone)

SIGNS = {
    "sword": ["......ss", ".....sss", "....sss.", ".g.sss..", ".ggss...", "..gg....", ".g.gg...", "g......."],
    "chest": ["........", ".gggggg.", "gwwwwwwg", "gggssggg", "gwwsswwg", "gwwwwwwg", "gggggggg", "........"],
    "mug": [".ssss...", "ssssss..", "gggggggg", "gggggg.g", "gggggg.g", "gggggggg", "gggggg..", ".gggg..."],
    "gem": ["........", "..ssss..", ".smmmms.", "smmmmmms", ".mmmmmm.", "..mmmm..", "...mm...", "........"],
}


def solid_plan(width, rows, overhead=1):
    return " ".join(["^" * (width + 2)] * overhead + ["." + "#" * width + "."] * (rows - overhead))


def cast_shadow(picture, top):
    right, bottom = picture.width - TILE, picture.height
    return [(TILE + 2, top), (right + 4, top), (right + 18, top + 14), (right + 18, bottom - 8), (right + 8, bottom),
            (TILE + 2, bottom)]


def window(picture, cx, top, shutters):
    block(picture, cx - 7, top, 14, 16, WOOD, DARK)
    picture.rect(cx - 5, top + 2, 10, 12, FIRE[LIGHT])
    picture.rect(cx - 5, top + 2, 10, 5, FIRE[SHINE])
    picture.rect(cx - 1, top + 2, 1, 12, WOOD[DARK])
    picture.rect(cx - 5, top + 7, 10, 1, WOOD[DARK])
    for x in (cx - 11, cx + 7):
        block(picture, x, top, 4, 16, shutters)
    block(picture, cx - 9, top + 17, 18, 4, WOOD)
    picture.stamp(cx - 9, top + 14, [".p..g.r..gp..r.g.", "gpgrgggpgrggpgrgg", "ggggggggggggggggg"],
                  {"g": LEAF[BASE], "p": PINK[LIGHT], "r": RED[LIGHT]})


def door(picture, cx, bottom, width=20, height=34, ramp=WOOD):
    arch(picture, cx, bottom - height - 3, width + 6, height + 3, STONE[LIGHT])
    arch(picture, cx, bottom - height - 1, width + 2, height + 1, OUTLINE)
    arch(picture, cx, bottom - height, width, height, tone(ramp, 1.7))
    for x in range(cx - width // 2 + 4, cx + width // 2, 4):
        picture.rect(x, bottom - height + 3 + abs(x - cx) // 2, 1, height - 3 - abs(x - cx) // 2, ramp[DARK])
    for y in (bottom - 7, bottom - height + width // 2 + 1):
        picture.rect(cx - width // 2, y, width, 2, IRON[DARK])
    picture.rect(cx + 4, bottom - 16, 2, 3, GOLD[LIGHT])
    block(picture, cx - width // 2 - 3, bottom - 1, width + 6, 4, STONE, LIGHT)


def shop_sign(picture, cx, top, name):
    block(picture, cx - 11, top, 22, 22, GOLD)
    picture.rect(cx - 9, top + 2, 18, 18, SLATE[DEEP])
    doubled = ["".join(letter * 2 for letter in row) for row in SIGNS[name] for _ in range(2)]
    colors = {"s": STEEL[SHINE], "g": GOLD[LIGHT], "w": WOOD[BASE], "m": MOONLIGHT[BASE]}
    picture.stamp(cx - 8, top + 3, doubled, colors)


def storey(picture, top, bottom, ramp):
    """A front wall: timbered when of plaster, else of stone."""
    left, width = TILE, picture.width - 2 * TILE
    if ramp is PLASTER:
        picture.rect(left, top, width, bottom - top, ramp[LIGHT])
        picture.rect(left, bottom - 18, width, 8, ramp[BASE])
        for x in range(left, left + width + 1, TILE):
            block(picture, min(max(x - 2, left), left + width - 4), top, 4, bottom - top, WOOD, 1.5)
        block(picture, left, bottom - 12, width, 3, WOOD, 1.5)
    else:
        masonry(picture, left, top, width, bottom - top, ramp, 2.7)
    masonry(picture, left, bottom - 9, width, 9, STONE, 1.8)
    picture.rect(left, top, width, 7, SHADOW)


def roof(picture, top, bottom, ramp, eaves=6):
    """A hipped roof over the whole width, with its ridge."""
    left, right, hip = TILE - eaves, picture.width - TILE + eaves, 26
    ridge = top + (bottom - top) // 4
    relief = thatch_level if ramp is STRAW else shingle_level
    faces = (
        ([(left + 4, top), (right - 4, top), (right - hip, ridge), (left + hip, ridge)], 1.5),
        ([(left + 4, top), (left + hip, ridge), (left, bottom)], 3.1),
        ([(right - 4, top), (right, bottom), (right - hip, ridge)], 1.0),
        ([(left + hip, ridge), (right - hip, ridge), (right, bottom), (left, bottom)], 2.2),
    )
    for face, level in faces:
        for x, y in polygon_points(face):
            picture.put(x, y, tone(ramp, level + relief(x, y)))
    for inner, outer, inset, level in ((left + hip, left, 4, SHINE), (right - hip, right - 1, -4, DEEP)):
        picture.line(inner, ridge, outer, bottom - 1, ramp[level])
        picture.line(inner, ridge, outer + inset, top, ramp[level])
    block(picture, left + hip, ridge - 2, right - left - 2 * hip, 4, ramp, LIGHT)
    picture.rect(left, bottom - 2, right - left, 2, ramp[DEEP])


def gable(picture, cx, bottom, half, height, ramp, wall):
    """A wing that faces the street, set into the roof behind it."""
    peak, depth = bottom - height, 20
    for side, level in ((-1, 3.1), (1, 1.2)):
        eave = cx + side * (half + 5)
        for x, y in polygon_points([(cx, peak - depth), (eave, bottom - depth // 2), (eave, bottom), (cx, peak)]):
            picture.put(x, y, tone(ramp, level + 0.7 * shingle_level(y, abs(x - cx))))
        picture.line(cx, peak - depth, eave, bottom - depth // 2, ramp[DEEP])
    trim = WOOD[DEEP] if wall is PLASTER else wall[SHINE]
    picture.polygon([(cx - half - 5, bottom), (cx, peak - 1), (cx + half + 5, bottom)], trim)
    picture.polygon([(cx - half, bottom), (cx, peak + 4), (cx + half, bottom)], wall[DARK])
    picture.polygon([(cx - half + 3, bottom), (cx, peak + 8), (cx + half - 3, bottom)], tone(wall, 2.7))


def chimney(picture, x, top):
    picture.rect(x + 14, top + 10, 5, 20, SHADOW)
    picture.rect(x - 1, top + 4, 16, 25, OUTLINE)
    masonry(picture, x, top + 4, 14, 24, STONE, 2.3)
    block(picture, x - 2, top, 18, 7, STONE, LIGHT)
    picture.rect(x + 2, top + 2, 10, 2, OUTLINE)


@cache
def house(width, tiles, wall=PLASTER, sign=None):
    picture = sheet(width + 2, 5)
    entrance = (width // 2 + 1) * TILE + 16
    storey(picture, 100, 156, wall)
    for cx in range(TILE + 16, picture.width - TILE, TILE):
        if cx != entrance:
            window(picture, cx, 116, {CLAY: TEAL, SLATE: RED}.get(tiles, BLUE))
    door(picture, entrance, 156)
    roof(picture, 18, 102, tiles)
    chimney(picture, picture.width - TILE - 38 if width % 2 else TILE + 24, 20)
    if tiles is not STRAW and width > 3:
        gable(picture, entrance, 104, 28, 36, tiles, wall)
        picture.ellipse(entrance, 93, 6, 6, WOOD[DARK])
        picture.ellipse(entrance, 93, 4, 4, FIRE[LIGHT])
    if sign:
        shop_sign(picture, entrance, 92, sign)
    return finish("town", solid_plan(width, 5), picture, shadow=cast_shadow(picture, 40))


def lancet(picture, cx, top, height, glass):
    arch(picture, cx, top - 2, 14, height + 4, MARBLE[DEEP])
    arch(picture, cx, top, 10, height, glass[BASE])
    arch(picture, cx - 2, top + 2, 4, height - 6, glass[LIGHT])
    picture.rect(cx - 5, top + height // 2, 10, 1, MARBLE[DEEP])


@cache
def temple():
    picture = sheet(11, 8)
    middle = picture.width // 2
    storey(picture, 160, 246, MARBLE)
    roof(picture, 76, 162, BLUE)
    drum(picture, middle, 62, 96, 38, 38, lambda _: MARBLE)
    dome = sheet(3, 2)
    ball(dome, 48, 56, 42, 40, GOLD, 2.3)
    picture.blit(dome.crop(0, 0, 96, 60).outlined(), middle - 48, 10)
    crescent(picture, middle, 15, 12, MOONLIGHT)
    for dx in (-22, 0, 22):
        lancet(picture, middle + dx, 76, 16, MOONLIGHT)
    for side in (-1, 1):
        cx = middle + side * 122
        drum(picture, cx, 112, 243, 24, 24, lambda _: MARBLE)
        cone(picture, cx, 48, 114, 30, BLUE)
        ball(picture, cx, 47, 4, 4, GOLD, LIGHT)
        for top in (136, 190):
            lancet(picture, cx, top, 28, MOONLIGHT)
        lancet(picture, middle + side * 84, 186, 36, FIRE)
    picture.rect(middle - 68, 170, 136, 72, SHADOW)
    door(picture, middle, 240, 36, 54, BLUE)
    for dx in (-66, -40, 28, 54):
        column(picture, middle + dx, 172, 12, 68, MARBLE, LIGHT)
        for y in (172, 234):
            block(picture, middle + dx - 2, y, 16, 6, MARBLE, LIGHT)
    gable(picture, middle, 166, 68, 46, BLUE, MARBLE)
    block(picture, middle - 74, 165, 148, 7, GOLD, 2.5)
    picture.ellipse(middle, 149, 12, 12, BLUE[DARK])
    crescent(picture, middle, 149, 9, GOLD)
    for step in range(3):
        block(picture, middle - 72 - step * 4, 240 + step * 5, 144 + step * 8, 5, MARBLE, LIGHT)
    return finish("town", solid_plan(9, 8, overhead=3), picture, shadow=cast_shadow(picture, 100))


def pennant(picture, x, top, ramp):
    picture.rect(x - 1, top, 2, 18, WOOD[LIGHT])
    picture.polygon([(x + 1, top), (x + 19, top + 5), (x + 1, top + 10)], ramp[LIGHT])


@cache
def tower(tiles, stone=SANDSTONE):
    picture = sheet(3, 5)
    drum(picture, 48, 76, 149, 35, 38, lambda _: stone)
    picture.rect(13, 78, 70, 14, SHADOW)
    pennant(picture, 48, 2, tiles)
    cone(picture, 48, 16, 76, 44, tiles)
    arch(picture, 46, 102, 10, 22, stone[DEEP])
    arch(picture, 46, 105, 6, 17, FIRE[LIGHT])
    return finish("town", "^^^ ^^^ ### ### ###", picture, shadow=(54, 148, 41, 12))


def battlements(picture, left, width, top, stone):
    for x in range(left, left + width, 16):
        block(picture, x + 3, top, 11, 4, stone, SHINE)
        block(picture, x + 3, top + 3, 11, 8, stone, 2.7)


@cache
def wall_across(stone, gate=False):
    """One tile of rampart running west to east; over a gate only its walkway is left."""
    picture = sheet(3, 3)
    masonry(picture, 0, 18, 96, 20, stone, 3.2)
    battlements(picture, 0, 96, 10, stone)
    picture.rect(0, 21, 96, 3, SHADOW)
    masonry(picture, 0, 40, 96, 12 if gate else 48, stone)
    battlements(picture, 0, 96, 29, stone)
    block(picture, -1, 39, 98, 4, stone, LIGHT)
    picture.rect(0, 43, 96, 3, SHADOW)
    if gate:
        for x in range(3, 96, 8):
            picture.rect(x, 52, 2, 9, IRON[BASE])
    else:
        picture.rect(0, 80, 96, 8, SHADOW)
    frame = finish("town", "", picture, shadow=[(0, 80), (96, 80), (96, 96), (0, 96)]).frames[0]
    return Piece("town", list("^^." if gate else "^##"), [frame.crop(TILE, 0, TILE, 96)])


@cache
def wall_along(stone):
    """One tile of rampart running north to south, seen from above."""
    picture = sheet(3, 3)
    masonry(picture, 33, 0, 30, 96, stone, 3.2)
    picture.rect(41, 0, 3, 96, SHADOW)
    for x in (33, 55):
        picture.rect(x, 0, 8, 96, stone[DARK])
        for y in range(0, 96, 16):
            block(picture, x, y, 8, 8, stone, SHINE)
            block(picture, x, y + 7, 8, 5, stone)
    frame = finish("town", "", picture, shadow=[(60, 0), (80, 0), (80, 96), (60, 96)]).frames[0]
    return Piece("town", [".#."], [frame.crop(0, TILE, 96, TILE)])


@cache
def keep(colors):
    picture = sheet(9, 6)
    middle = picture.width // 2
    masonry(picture, 32, 44, 224, 40, STONE, 1.2)
    battlements(picture, 32, 224, 36, STONE)
    storey(picture, 84, 188, STONE)
    battlements(picture, 32, 224, 74, STONE)
    picture.rect(middle + 40, 48, 10, 140, SHADOW)
    masonry(picture, middle - 40, 34, 80, 154, STONE, LIGHT)
    picture.rect(middle - 40, 22, 80, 12, STONE[DARK])
    pennant(picture, middle, 2, colors)
    for top in (16, 27):
        battlements(picture, middle - 40, 80, top, STONE)
    door(picture, middle, 188, 32, 48)
    for dx in (-18, 18):
        lancet(picture, middle + dx, 60, 24, FIRE)
    for dx in (-76, 76):
        cloth = [(middle + dx + u, y) for u, y in ((-12, 98), (12, 98), (12, 148), (0, 158), (-12, 148))]
        picture.polygon(cloth, colors[BASE])
        block(picture, middle + dx - 14, 96, 28, 4, GOLD)
        crescent(picture, middle + dx, 122, 8, GOLD)
    return finish("town", solid_plan(7, 6), picture, shadow=cast_shadow(picture, 50))


@cache
def lighthouse():
    picture = sheet(3, 7)
    drum(picture, 48, 72, 212, 21, 34, lambda y: RED if (y - 72) // 28 % 2 else MARBLE)
    door(picture, 48, 218, 18, 30)
    lancet(picture, 48, 116, 16, FIRE)
    ball(picture, 48, 72, 30, 9, IRON)
    column(picture, 32, 42, 32, 28, FIRE, 3.3)
    for x in (32, 42, 53, 62):
        picture.rect(x, 42, 2, 28, IRON[DARK])
    picture.rect(19, 62, 58, 2, IRON[LIGHT])
    for x in range(19, 78, 7):
        picture.rect(x, 62, 2, 11, IRON[BASE])
    cone(picture, 48, 16, 40, 23, RED)
    ball(picture, 48, 14, 3, 3, GOLD, LIGHT)
    return finish("town", "^^^ " * 5 + "### ###", picture, shadow=(54, 212, 41, 11))


@cache
def windmill():
    picture = sheet(5, 6)
    drum(picture, 80, 80, 180, 28, 40, lambda _: PLASTER)
    door(picture, 80, 187, 18, 30)
    cone(picture, 80, 32, 80, 36, CLAY)
    sails = sheet(5, 6)
    for quarter in range(4):
        dx, dy = math.cos(0.6 + quarter * math.pi / 2), math.sin(0.6 + quarter * math.pi / 2)

        def at(along, across):
            return round(80 + dx * along - dy * across), round(78 + dy * along + dx * across)

        sails.polygon([at(16, 0), at(72, 0), at(72, 19), at(16, 15)], LINEN[LIGHT])
        for along in range(16, 73, 8):
            sails.line(*at(along, 0), *at(along, 16), LINEN[DARK])
        sails.polygon([at(0, -2), at(76, -2), at(76, 2), at(0, 2)], WOOD[BASE])
    ball(sails, 80, 78, 6, 6, WOOD)
    picture.blit(sails.outlined())
    return finish("town", "^^^^^ " * 4 + ".###. .###.", picture, shadow=(88, 180, 48, 11))


def room(rows):
    """An inn storey, `rows` tiles deep: boards, a panelled back wall, and the front wall in the last two rows."""
    picture = sheet(11, rows)
    front = picture.height - 2 * TILE
    planks(picture, TILE, 0, 9 * TILE, front, 2.6)
    storey(picture, 8, 64, PLASTER)
    picture.rect(TILE, 64, 9 * TILE, 6, SHADOW)
    block(picture, TILE, 1, 9 * TILE, 8, WOOD, DARK)
    for x in (TILE, 10 * TILE - 10):
        block(picture, x, 1, 10, front, WOOD, DARK)
    storey(picture, front, picture.height - 2, PLASTER)
    block(picture, TILE, front, 9 * TILE, 6, WOOD, DARK)
    for tile in (2, 4, 6, 8):
        window(picture, tile * TILE + 16, 22, TEAL)
        window(picture, tile * TILE + 16, front + 20, TEAL)
    return picture


def rug(picture, x, y, width, height, ramp):
    for inset, color in ((0, ramp[DARK]), (3, GOLD[BASE]), (5, ramp[BASE])):
        picture.rect(x + inset, y + inset, width - 2 * inset, height - 2 * inset, color)
    crescent(picture, x + width // 2, y + height // 2, 11, GOLD)


def table(furniture, cx, cy):
    for dx in (-24, 24):
        ball(furniture, cx + dx, cy + 4, 6, 5, WOOD)
    column(furniture, cx - 3, cy, 6, 14, WOOD, DARK)
    furniture.ellipse(cx, cy, 15, 10, WOOD[DARK])
    furniture.ellipse(cx, cy - 2, 15, 9, WOOD[SHINE])
    ball(furniture, cx - 4, cy - 2, 5, 3, LINEN, LIGHT)
    block(furniture, cx + 4, cy - 8, 5, 7, GOLD)


def stairs(furniture, rising):
    for step in range(6):
        block(furniture, 8 * TILE + 2, 89 - step * 7, 28, 7, WOOD, 2 + step * 0.4 if rising else 3 - step * 0.6)
    for x in (8 * TILE - 1, 9 * TILE - 2):
        column(furniture, x, 50, 3, 46, WOOD, LIGHT)


def upstairs(plan, picture):
    """Drops the spare tiles: any tile overhead would lift the roof for someone merely passing by."""
    return finish("town", plan, picture.crop(TILE, 0, picture.width - 2 * TILE, picture.height))


@cache
def inn_ground_floor():
    picture, furniture = room(10), sheet(11, 10)
    rug(picture, 136, 150, 80, 84, RED)
    arch(picture, 176, 272, 30, 46, WOOD[DEEP])
    arch(picture, 176, 276, 24, 42, FIRE[BASE])
    planks(picture, 164, 296, 24, 22, LIGHT)
    planks(furniture, 66, 110, 124, 16, 1.6, upright=True)
    block(furniture, 64, 98, 128, 13, WOOD, 3.5)
    for x, ramp in ((76, LEAF), (84, RED), (130, GOLD), (168, TEAL)):
        column(furniture, x, 93, 5, 11, ramp)
    for cx, cy in ((80, 176), (272, 176), (80, 240), (272, 240)):
        table(furniture, cx, cy)
    stairs(furniture, rising=True)
    picture.blit(furniture.outlined())
    plan = """.#########. .#########. .#.......#. .#oooo...#. .#.......#. .#o.....o#. .#.......#. .#o.....o#.
              .####.####. .####.####."""
    return finish("town", plan, picture, shadow=cast_shadow(picture, 20))


@cache
def inn_upper_floor():
    picture, furniture = room(8), sheet(11, 8)
    rug(picture, 130, 138, 92, 46, BLUE)
    shop_sign(picture, 176, 212, "mug")
    for tile, ramp in ((2, RED), (4, TEAL), (6, BLUE)):
        block(furniture, tile * TILE + 2, 62, 28, 62, WOOD)
        block(furniture, tile * TILE + 4, 70, 24, 20, LINEN, LIGHT)
        block(furniture, tile * TILE + 3, 84, 26, 34, ramp)
        block(furniture, tile * TILE + 3, 84, 26, 6, ramp, LIGHT)
    table(furniture, 80, 176)
    stairs(furniture, rising=False)
    picture.blit(furniture.outlined())
    return upstairs("######### ######### #o.o.o..# #o.o.o..# #.......# #o......# ######### #########", picture)


@cache
def inn_roof():
    picture = sheet(11, 6)
    roof(picture, 1, 192, CLAY, eaves=0)
    chimney(picture, 250, 24)
    for cx in (112, 176, 240):
        gable(picture, cx, 150, 20, 30, CLAY, PLASTER)
        ball(picture, cx, 142, 4, 4, FIRE, 3.5)
    return upstairs("^^^^^^^^^ " * 6, picture)
