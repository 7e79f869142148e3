"""The moonlit hollow beneath the stone circle."""

import math

from palette import MOONLEAF, MOONLIGHT, PURPLE

from . import lunaris, nature, props, scenery, terrain
from .land import Land, Rect, blob, trail
from .noise import rough

BOUNDS = Rect(0, 0, 72, 56)
PROPERTIES = {"ambient": "luar", "shade_top": 0.08, "shade_bottom": 0.32}
AREAS = [("crystal_garden", (36, 42), Rect(0, 30, 72, 26)), ("silver_landing", (36, 20), BOUNDS)]
CRYSTALS = [(30, 17), (43, 18), (31, 27), (41, 27), (40, 34), (32, 34), (23, 28), (49, 30), (33, 42), (40, 42),
            (26, 38), (47, 38), (36, 25)]
WOLF_GROUND = Rect(30, 36, 13, 5)
VIOLET_GLOW = "#c08cff"


def material_at(x, y):
    inland = 1 - math.hypot((x - 36) / 19, (y - 28) / 19) + 0.1 * rough(x, y, 6, 11)
    if inland < 0:
        return terrain.DEEP_WATER if inland > -0.13 else terrain.ABYSS
    if inland < 0.07:
        return terrain.MOON_SAND
    return terrain.MOON_MEADOW if rough(x, y, 5, 12) > 0 else terrain.MOON_MOSS


def build():
    land = Land(BOUNDS, material_at)
    x, y = lunaris.HOLLOW_GATE
    path = trail([(x, y + 1), (x, 21), (28, 24), (27, 33), (36, 38), (45, 33), (44, 24), (x, 21)], 1.1)
    land.paint(path + Rect(x - 4, y, 9, 5).corners(), terrain.MOON_SAND)
    land.reserve(path)
    scenery.pond(land, 36, 30, 4.6, 3.4)
    land.reserve(blob(36, 30, 5, 4))
    land.light(36, 30, scenery.MOONGLOW, 3)

    land.build(props.moon_gate(descending=False), x, y)
    land.mark("exit", x, y, map="lunaris", to_x=lunaris.MOON_GATE[0], to_y=lunaris.MOON_GATE[1] + 2, to_z=0)
    land.light(x + 0.5, y, scenery.LAMPLIGHT, 2)
    land.mark_area("zone", Rect(x - 4, y, 9, 5), type="safe")
    land.mark_area("spawn", WOLF_GROUND, monster="wolf", count=4)
    land.reserve(WOLF_GROUND.tiles())
    for dx, dy, broken in ((-4, 0, False), (4, 0, False), (-4, 4, True), (4, 4, False)):
        land.build(props.pillar(broken), x + dx, y + dy)
    for i, (cx, cy) in enumerate(CRYSTALS):
        land.build(nature.crystal(PURPLE if i % 3 == 1 else MOONLIGHT), cx, cy)
        land.light(cx + 0.5, cy + 0.3, VIOLET_GLOW if i % 3 == 1 else scenery.MOONGLOW, 1.4)

    tiles = BOUNDS.tiles()
    trees = [nature.tree(MOONLEAF, 1, MOONLIGHT), nature.tree(PURPLE, 2), nature.pine(1, MOONLEAF)]
    land.scatter(tiles, 0.2, trees, 120)
    land.scatter(tiles, 0.04, [nature.bush(MOONLEAF, 1, MOONLIGHT), *scenery.ROCKS], 122)
    land.scatter(tiles, 0.22, [nature.mushrooms(MOONLIGHT, 0), nature.mushrooms(PURPLE, 1)]
                 + [nature.tall_grass(seed, MOONLEAF) for seed in range(4)], 124)
    land.require_reachable((x, y + 2), [])
    return land
