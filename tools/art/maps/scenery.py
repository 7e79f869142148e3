"""Arrangements that recur across the maps, and the mixes of plants that grow together."""

from palette import AUTUMN, BLOSSOM, BLUE, LEAF, LINEN, MOSS, PINK, PURPLE, RED, YELLOW

from . import buildings, nature, props, terrain
from .land import Rect, blob

LAMPLIGHT = "#ffc864"
FIRELIGHT = "#ff9640"
MOONGLOW = "#8cf0e6"

OAKS = [nature.tree(LEAF, seed) for seed in (1, 2, 3)] + [nature.tree(MOSS, 5)]
PINES = [nature.pine(seed) for seed in (1, 2)]
MAPLES = [nature.tree(AUTUMN, seed) for seed in (4, 5)]
CHERRIES = [nature.tree(BLOSSOM, seed) for seed in (6, 7)]
APPLE = nature.tree(LEAF, 3, RED)
BUSHES = [nature.bush(LEAF, 1), nature.bush(LEAF, 2), nature.bush(LEAF, 3, RED), nature.bush(MOSS, 4, PINK)]
ROCKS = [nature.rock(seed) for seed in (1, 2, 3)]
GRASSES = [nature.tall_grass(seed) for seed in range(4)]
FLOWER_BEDS = [[nature.flowers(ramp, seed) for seed in range(3)] for ramp in (LINEN, YELLOW, RED, BLUE, PINK, PURPLE)]
FLOWERS = [flowers for bed in FLOWER_BEDS for flowers in bed]


def lamps(land, *tiles):
    for x, y in tiles:
        land.build(props.lamp(), x, y)
        land.light(x + 0.5, y - 0.45, LAMPLIGHT, 0.9)


def campfire(land, x, y):
    land.build(props.campfire(), x, y)
    land.light(x + 0.5, y + 0.5, FIRELIGHT, 1.6)


def camp(land, x, y, cloth):
    land.paint(blob(x + 0.5, y + 0.5, 2.6, 2, x), terrain.TRACK, only=("grass",))
    campfire(land, x, y)
    land.build(props.tent(cloth), x + 3, y - 1)
    land.place(nature.stump(), x - 2, y)
    land.place(props.crate(), x + 5, y - 1)
    land.reserve(Rect(x - 2, y - 1, 8, 3).tiles())


def field(land, rect, crop):
    """A fenced plot with a gap in its northern side."""
    land.paint(rect.corners(), terrain.LAWN)
    land.paint(rect.grown(-1).corners(), terrain.SOIL)
    land.pen(rect, gaps=[(rect.x + rect.width // 2, rect.y)])
    land.place_all(crop, *rect.grown(-1).tiles())
    land.reserve(rect.tiles())


def flower_bed(land, rect, flowers):
    land.paint(rect.corners(), terrain.MEADOW)
    for x, y in rect.tiles():
        land.place(flowers[1 + (x + y) % 2], x, y)


def pond(land, x, y, rx, ry):
    land.paint(blob(x + 0.5, y + 0.5, rx, ry, x), terrain.SHALLOWS)
    land.paint(blob(x, y, rx * 0.6, ry * 0.6, x) if ry > 5 else [], terrain.DEEP_WATER)
    tiles = Rect(x, y, 0, 0).grown(int(rx * 1.3)).tiles()
    land.scatter(tiles, 0.25 if ry <= 5 else 0.06, [nature.lily(seed) for seed in range(3)], 50, on="water")
    for tile in tiles:
        if land.wetness(*tile) == 2 and sum(tile) % 3 == 0:
            land.place(nature.reeds(tile[0] % 2), *tile)


def ramparts(land, rect, stone, roof, south_gate, side_gates=()):
    """A wall along the rectangle's edge, with towers at the corners and beside each gate."""
    left, top, right, bottom = rect.x, rect.y, rect.x + rect.width - 1, rect.y + rect.height - 1
    towers = [(x, y) for x in (left, right) for y in (top, bottom)] + [(south_gate + dx, bottom) for dx in (-3, 3)]
    towers += [(x, y + dy) for x, y in side_gates for dy in (-2, 6)]
    for x in range(left + 1, right):
        land.build(buildings.wall_across(stone), x, top - 1)
        land.build(buildings.wall_across(stone, gate=abs(x - south_gate) <= 1), x, bottom - 1)
    for x in (left, right):
        for y in range(top, bottom - 2):
            if not any(x == gate_x and -3 < y - gate_y < 4 for gate_x, gate_y in side_gates):
                land.build(buildings.wall_along(stone), x, y)
    for x, y in towers:
        land.build(buildings.tower(roof, stone), x, y)
