"""Ground tiles. A material is set at each tile corner, and a tile blends the four it touches."""

from dataclasses import dataclass
from functools import cache
from typing import Callable

from canvas import Canvas
from palette import (BASE, DARK, DIRT, GRASS, LIGHT, MARBLE, MOONLEAF, MOSS, ORANGE, OUTLINE, PLASTER, SAND, SANDSTONE,
                     SHINE, WATER, mix)

from .brushes import TILE, brick_level, tone
from .noise import bilinear, chance, smooth

VARIANTS = 6
WAVE_FRAMES = 4


def spots(variant, seed, count):
    """Places for small details, kept off the tile's edges so that any two variants meet cleanly."""
    return [(3 + int(chance(i, variant, seed) * 25), 4 + int(chance(i, variant, seed + 1) * 24)) for i in range(count)]


def turf(ramp, level):
    def paint(variant, _frame):
        tile = Canvas(TILE, TILE, tone(ramp, level))
        colors = {"d": tone(ramp, level - 0.8), "l": tone(ramp, level + 0.5), "s": tone(ramp, level + 1)}
        for x, y in spots(variant, 8, 9):
            tile.stamp(x - 3, y - 3, ["..m.m..", "m.mmm.m", "mmmmmmm", ".mm.mm."],
                       {"m": mix(tone(ramp, level), tone(ramp, level + (1 if y % 2 else -1)), 0.25)})
        for x, y in spots(variant, 10, 6):
            tile.stamp(x, y, ["l", "d"] if x % 2 else ["d.d", ".d."], colors)
        for x, y in spots(variant, 12, variant % 3 + 1):
            tile.stamp(x - 2, y - 2, ["..s..", "l.l.s", "l.l.l", "dldld", ".ddd."], colors)
        return tile
    return paint


def grit(ramp, level, pebbles):
    def paint(variant, _frame):
        tile = Canvas(TILE, TILE, tone(ramp, level))
        colors = {"d": tone(ramp, level - 0.5), "l": tone(ramp, level + 0.5), "k": tone(ramp, level - 1)}
        for x, y in spots(variant, 24, 3):
            patch = mix(tone(ramp, level), tone(ramp, level + (1 if x % 2 else -1)), 0.2)
            tile.stamp(x - 3, y - 2, ["..pppp..", "pppppppp", ".pppppp.", "...pp..."], {"p": patch})
        for x, y in spots(variant, 14, 12):
            tile.stamp(x, y, [("dd", "l", "d", "lll")[(x + y) % 4]], colors)
        for x, y in spots(variant, 16, variant % 3 * pebbles):
            tile.stamp(x, y, [".s.", "sld", ".kk"], colors | {"s": ramp[SHINE]})
        return tile
    return paint


def waves(level):
    def paint(variant, frame):
        tile = Canvas(TILE, TILE, tone(WATER, level))
        for index, (x, y) in enumerate(spots(variant, 18, 3)):
            swell = (1, 2, 3, 2)[(frame + index) % WAVE_FRAMES]
            tile.rect(x - swell, y, 2 * swell + 1, 1, tone(WATER, level + 0.5))
            tile.rect(x - swell + 2, y - 1, 2 * swell - 3, 1, tone(WATER, level + 1))
            tile.rect(x - 1, y + 1, swell + 2, 1, tone(WATER, level - 0.5))
        return tile
    return paint


def warmed(color):
    """The game tints safe ground blue, which would turn plain stone grey."""
    return mix(color, ORANGE[LIGHT], 0.2)


def cobbles(variant, _frame):
    tile = Canvas(TILE, TILE)
    for x, y in tile.points():
        along = (x + y // 8 % 2 * 4) % TILE
        u, v = along % 8, y % 8
        # Stones cut by the tile's edge look the same in every variant.
        level = 2.5 + (chance(along // 8, y // 8, 20 + (variant if along >= 8 else 0)) - 0.5) * 1.1
        if u == 7 or v == 7 or (u in (0, 6) and v in (0, 6)):
            level = 1.5
        elif v == 0:
            level += 0.5
        tile.set(x, y, warmed(tone(SANDSTONE, level)))
    return tile


def flagstones(variant, _frame):
    tile = Canvas(TILE, TILE)
    for x, y in tile.points():
        tile.set(x, y, warmed(mix(tone(PLASTER, 2.4 + 1.2 * brick_level(x, y, 16, 16)), PLASTER[BASE], 0.3)))
    for x, y in spots(variant, 22, variant % 3):
        tile.stamp(x, y, ["d..", ".dd"], {"d": SANDSTONE[BASE]})
    return tile


def furrows(variant, frame):
    tile = grit(DIRT, DARK, 0)(variant, frame)
    for y in range(0, TILE, 8):
        tile.rect(0, y + 1, TILE, 1, tone(DIRT, 1.5))
        tile.rect(0, y + 6, TILE, 2, tone(DIRT, 0.5))
    return tile


@dataclass(frozen=True, order=True)
class Material:
    """A kind of ground. Higher ranks lie on lower ones; within a family they fade into each other."""

    rank: int
    family: str
    paint: Callable


ABYSS = Material(-1, "water", waves(0))
DEEP_WATER = Material(0, "water", waves(1.5))
SHALLOWS = Material(1, "water", waves(BASE))
BEACH = Material(2, "earth", grit(SAND, BASE, 0))
TRACK = Material(3, "earth", grit(DIRT, 2.5, 1))
SOIL = Material(4, "soil", furrows)
STREET = Material(5, "street", cobbles)
PAVING = Material(6, "paving", flagstones)
MEADOW = Material(7, "grass", turf(GRASS, 2.5))
LAWN = Material(8, "grass", turf(GRASS, BASE))
WOODLAND = Material(9, "grass", turf(MOSS, 2.5))
MOON_SAND = Material(10, "earth", grit(MARBLE, 1.5, 1))
MOON_MEADOW = Material(11, "grass", turf(MOONLEAF, BASE))
MOON_MOSS = Material(12, "grass", turf(MOONLEAF, 1.5))


@cache
def texture(material, variant, frame):
    return material.paint(variant, frame)


@cache
def wobble(x, y):
    return 0.09 * smooth(x, y, 8, 30, period=4) + 0.05 * smooth(x, y, 4, 31, period=8)


def cover(corners, material, x, y):
    """How firmly the material holds a pixel: it shows where this is above zero."""
    held = bilinear([corner >= material for corner in corners], (x + 0.5) / TILE, (y + 0.5) / TILE) - 0.5
    if material.family == "paving":
        return held
    blades = (chance(x % TILE, y % TILE // 2, 32) - 0.5) * 0.09 if material.family == "grass" else 0
    return held + wobble(x % TILE, y % TILE) + blades


def lap(color, depth, frame):
    """Water `depth` away from the bank: pale shallows and a line of foam that comes and goes."""
    foam = (0.07, 0.11, 0.15, 0.11)[frame]
    if foam - 0.05 < depth < foam:
        return mix(WATER[SHINE], WATER[LIGHT], 0.2)
    return WATER[LIGHT] if depth < foam else tone(WATER, 2.5) if depth < 0.27 else color


def lay(tile, corners, below, material, frame):
    top = texture(material, 0, frame)
    for x, y in tile.points():
        held = cover(corners, material, x, y)
        color = top.get(x, y)
        if below.family == material.family:
            if held + (chance(x // 2, y // 2, 33) - 0.5) * 0.4 > 0:
                tile.set(x, y, color)
        elif held > 0:
            if cover(corners, material, x, y + 1) <= 0 or held < 0.02:
                color = mix(color, OUTLINE, 0.3 if material.family == "grass" else 0.18)
            elif held < 0.13 and material.family == "earth":
                color = mix(color, DIRT[DARK], 0.2)
            elif held < 0.09:
                color = mix(color, SAND[LIGHT], 0.15)
            tile.set(x, y, color)
        elif material.family == "grass" and cover(corners, material, x, y - 3) > 0:
            tile.set(x, y, DIRT[DARK] if below.family == "water" else mix(tile.get(x, y), OUTLINE, 0.16))
        elif below.family == "water":
            tile.set(x, y, lap(tile.get(x, y), -held, frame))


@cache
def ground_tile(corners, variant, frame):
    """The picture of the tile with these materials at its (NW, NE, SW, SE) corners."""
    materials = sorted(set(corners))
    tile = texture(materials[0], variant, frame).copy()
    for below, material in zip(materials, materials[1:]):
        lay(tile, corners, below, material, frame)
    return tile
