"""The island of Lunaris. The title screen pans along its middle row, so the sights gather there."""

import math

from palette import AUTUMN, BLUE, LEAF, ORANGE, PLASTER, RED, SAND, SLATE, STONE, STRAW, TEAL

from . import buildings, nature, props, scenery, terrain, town
from .land import Land, Rect, blob, trail
from .noise import rough, smooth

BOUNDS = Rect(340, 444, 372, 200)
REGIONS = {
    "lunaris_northwest": Rect(340, 444, 100, 82), "lunaris_north": Rect(440, 444, 136, 82),
    "lunaris_northeast": Rect(576, 444, 136, 82), "lunaris_town": Rect(340, 526, 100, 118),
    "lunaris_south": Rect(440, 526, 136, 118), "lunaris_southeast": Rect(576, 526, 136, 118),
}
# (id, where its title goes, extent); the first that holds a tile names it.
AREAS = [
    ("moonhaven", (401, 590), town.SAFE_ZONE),
    ("stone_circle", (572, 530), Rect(560, 532, 25, 22)),
    ("west_watch", (484, 496), Rect(440, 444, 136, 62)),
    ("ember_highlands", (655, 500), Rect(576, 444, 136, 78)),
    ("gull_coast", (400, 505), Rect(340, 444, 100, 200)),
    ("sunny_meadows", (468, 570), Rect(440, 506, 60, 138)),
    ("whispering_woods", (550, 600), Rect(500, 506, 96, 138)),
    ("mirror_lake", (645, 572), Rect(596, 522, 116, 122)),
]

WEST_FORT, EAST_FORT = (484, 468), (674, 468)
MOON_GATE = (572, 543)
HOLLOW_GATE = (36, 14)
GLADE = (536, 573)

# The island is the union of these ellipses: (x, y, half width, half height).
LANDMASSES = [(402, 572, 40, 52), (384, 545, 20, 26), (386, 606, 24, 20), (430, 520, 48, 34), (525, 560, 125, 66),
              (486, 481, 40, 29), (672, 477, 24, 25), (640, 545, 50, 66), (640, 495, 44, 28), (434, 605, 38, 22),
              (478, 510, 42, 26)]
ISLET = (350, 545, 10.5, 6)
# (x, y, half width, half height, trees)
WOODS = [
    (545, 590, 48, 30, scenery.OAKS * 2 + scenery.PINES), (535, 525, 30, 26, scenery.OAKS + scenery.PINES),
    (425, 508, 34, 17, scenery.PINES * 3 + scenery.OAKS[3:]), (510, 478, 16, 18, scenery.PINES),
    (640, 497, 42, 24, scenery.MAPLES * 3 + scenery.PINES), (670, 550, 17, 30, scenery.MAPLES + scenery.OAKS[:1]),
    (625, 592, 30, 14, scenery.OAKS), (598, 540, 10, 12, scenery.CHERRIES), (462, 606, 20, 11, scenery.OAKS),
]
RIVER = [(548, 484), (528, 500), (503, 512), (494, 532), (494, 547), (494, 556), (503, 575), (490, 598), (498, 634)]
ROADS = [
    [(435, 547), (450, 548), (466, 545), (482, 547), (504, 547), (520, 544), (540, 549), (560, 548), (585, 549),
     (604, 542), (628, 538), (650, 540), (662, 520), (676, 496), (674, 484), (674, 476)],
    [(470, 546), (472, 526), (482, 505), (485, 488), (484, 476)],
    [(410, 617), (411, 621), (436, 620), (446, 604), (452, 578), (450, 549)],
]
PATHS = [
    [(518, 545), (520, 562), (528, 576), (542, 576), (560, 582), (590, 578), (612, 574), (640, 572), (654, 556),
     (650, 541), (649, 537)],
    [(572, 548), (572, 545)],
    [(366, 572), (362, 572)],
]
# (monster, how many, ground)
HUNTING_GROUNDS = [("rat", 6, Rect(437, 551, 11, 9)), ("wolf", 3, Rect(454, 551, 11, 9)),
                   ("rat", 4, Rect(455, 575, 14, 12)), ("wolf", 5, Rect(545, 584, 18, 12))]


def height(x, y):
    """Roughly how many tiles inland a point lies; negative at sea."""
    def inland(cx, cy, rx, ry):
        return (1 - math.hypot((x - cx) / rx, (y - cy) / ry)) * min(rx, ry)
    # The west coast is kept calm, as the town stands right on it.
    swell = min(1, max(0.2, (x - 370) / 60))
    return max(max(inland(*mass) for mass in LANDMASSES) + 6 * swell * rough(x, y, 17, 1),
               2.6 * inland(*ISLET) + smooth(x, y, 3, 2))


def wooded(x, y):
    """How deep in a wood a point lies, 0 at its edge, and that wood's trees."""
    depth, trees = max(((1 - math.hypot((x - cx) / rx, (y - cy) / ry), trees) for cx, cy, rx, ry, trees in WOODS),
                       key=lambda wood: wood[0])
    return depth + 0.3 * rough(x, y, 11, 3), trees


def material_at(x, y):
    inland = height(x, y)
    if inland < 0:
        return terrain.SHALLOWS if inland > -4 else terrain.DEEP_WATER
    if inland < 3 + 1.5 * smooth(x, y, 13, 4):
        return terrain.BEACH
    patches = rough(x, y, 7, 5)
    if wooded(x, y)[0] > 0.08:
        return terrain.WOODLAND if patches < 0.3 else terrain.LAWN
    return terrain.MEADOW if patches > 0 else terrain.LAWN


def waterways(land):
    land.paint([point for point in trail(RIVER, 4.2) if smooth(*point, 9, 6) > 0.1], terrain.BEACH, only=("grass",))
    land.paint(trail(RIVER, 2.6), terrain.SHALLOWS, only=("grass", "earth"))
    land.paint(blob(628, 556, 21, 12, 628), terrain.BEACH)
    scenery.pond(land, 626, 555, 20, 11)
    land.place(props.boat(TEAL), 622, 548)


def roads(land):
    for waypoints, radius in [(road, 1.5) for road in ROADS] + [(path, 1.05) for path in PATHS]:
        land.paint(trail(waypoints, radius), terrain.TRACK, only=("grass",))
        land.reserve(trail(waypoints, 0.8))
    land.bridge(490, 546, 9)
    scenery.lamps(land, (489, 545), (499, 545), (436, 545))
    for x in (506, 531, 553, 590, 612, 634):
        verge = next(y for y in range(534, 552) if terrain.TRACK in land.corners(x, y))
        scenery.lamps(land, (x, verge))
    land.place_all(props.signpost(), (468, 543), (516, 547), (652, 542), (447, 545))


def coast(land):
    land.build(buildings.lighthouse(), 356, 546)
    land.light(356.5, 541.8, scenery.LAMPLIGHT, 2.4)
    land.build(buildings.house(3, STRAW), 345, 546)
    land.place_all(scenery.CHERRIES[0], (349, 544))
    land.place_all(scenery.PINES[0], (352, 543))
    land.fence((x, 547) for x in range(347, 354))
    scenery.lamps(land, (343, 547))
    land.scatter(Rect(342, 541, 16, 9).tiles(), 0.35, scenery.FLOWERS, 70)
    land.place(props.boat(), 361, 550)

    land.bridge(357, 572, 7)
    land.place(props.boat(BLUE), 358, 569)
    land.place(props.boat(ORANGE), 358, 579)
    land.place_all(props.barrel(), (365, 570), (366, 575))
    land.place_all(props.crate(), (364, 570), (365, 575))
    land.mark("landmark", 362, 572, name="landmark.harbour")


def farmstead(land):
    land.build(buildings.windmill(), 442, 544)
    scenery.field(land, Rect(449, 537, 10, 7), nature.wheat())
    land.build(buildings.house(5, STRAW), 463, 542)
    land.place_all(props.haystack(), (446, 542), (476, 543))
    land.build(props.well(), 479, 544)
    land.place_all(scenery.APPLE, (483, 543), (486, 541), (480, 540))
    land.fence((x, 550) for x in (*range(438, 441), *range(444, 447)))


def stone_circle(land):
    x, y = MOON_GATE
    land.paint(Rect(x - 2, y - 1, 5, 4).corners(), terrain.PAVING)
    land.build(props.moon_gate(descending=True), x, y)
    land.mark("exit", x, y, map="luar", to_x=HOLLOW_GATE[0], to_y=HOLLOW_GATE[1] + 2, to_z=0)
    land.mark("landmark", x, y + 1, name="landmark.moon_gate")
    land.light(x + 0.5, y + 0.2, scenery.MOONGLOW, 1.8)
    for i, (dx, dy) in enumerate(((-6, 0), (-5, -3), (-2, -4), (2, -4), (5, -3), (6, 0), (4, 3), (-4, 3))):
        land.build(nature.standing_stone(i % 3), x + dx, y + dy)
        land.light(x + dx + 0.5, y + dy + 0.2, scenery.MOONGLOW, 0.6)
    land.scatter(blob(x, y, 7, 5), 0.3, scenery.FLOWER_BEDS[3], 72)
    land.reserve(blob(x, y, 7, 5))


def glade(land):
    """A hunters' clearing in the woods."""
    x, y = GLADE
    land.paint(blob(x - 1, y, 11, 5), terrain.LAWN, only=("grass",))
    land.paint(blob(x, y, 6, 2.6), terrain.MEADOW, only=("grass",))
    scenery.camp(land, x + 4, y - 3, ORANGE)
    scenery.pond(land, x - 7, y - 4, 3, 1.8)
    land.fence((x + dx, y - 4) for dx in range(-1, 3))
    land.place_all(scenery.OAKS[0], (x + 1, y - 6), (x + 9, y + 2), (x - 12, y + 3))
    land.place(scenery.CHERRIES[0], x - 3, y - 3)
    land.place_all(scenery.BUSHES[2], (x + 6, y + 1), (x - 4, y - 6))
    land.place(scenery.ROCKS[0], x + 7, y)
    clearing = Rect(x - 8, y - 3, 14, 7).tiles()
    land.scatter(clearing, 0.4, scenery.FLOWERS[:9] + scenery.GRASSES, 74)
    land.reserve(clearing)


def lakeside(land):
    land.build(buildings.house(4, TEAL, PLASTER), 641, 545)
    land.place_all(props.barrel(), (638, 545), (643, 546))
    scenery.camp(land, 658, 546, RED)
    for x, y, broken in ((512, 541, False), (515, 540, True), (518, 540, False), (524, 541, True), (527, 542, False)):
        land.build(props.pillar(broken), x, y)


def fort(land, x, y, name, colors):
    walls = Rect(x - 10, y - 8, 21, 17)
    land.paint(blob(x, y, 17, 15), terrain.BEACH, only=("water",))
    land.paint(walls.corners(), terrain.LAWN)
    land.paint(blob(x + 0.5, y + 1, 8, 5), terrain.TRACK)
    land.paint(Rect(x - 3, y - 2, 7, 4).corners() + Rect(x - 1, y, 3, 9).corners(), terrain.PAVING)
    scenery.ramparts(land, walls, STONE, SLATE if colors is BLUE else colors, x)
    land.build(buildings.keep(colors), x, y - 3)
    land.place_all(props.banner(colors), (x - 3, y + 1), (x + 3, y + 1))
    land.build(props.tent(colors), x - 7, y - 1)
    land.build(props.well(), x + 7, y - 2)
    scenery.campfire(land, x - 6, y + 1)
    land.place_all(props.crate(), (x + 7, y + 2), (x + 8, y + 2), (x + 8, y + 1))
    land.place_all(props.barrel(), (x + 4, y - 3), (x - 4, y - 3))
    land.mark("landmark", x, y, kind="fort", name=name)
    land.reserve(walls.tiles())


def wilds(land):
    dry = [tile for tile in BOUNDS.tiles() if land.wetness(*tile) == 0 and not town.WALLS.contains(*tile)]
    woods = {tile: wooded(*tile) for tile in dry}
    forest = [tile for tile in dry if woods[tile][0] > 0]
    open_land = [tile for tile in dry if woods[tile][0] <= 0]

    land.scatter(dry, lambda x, y: 0.012 if y < 505 else 0.001, [nature.crag(1), nature.crag(2)], 80)
    # Trees keep off the patches of lighter grass, which become clearings.
    thickness = {tile: min(0.3, 0.06 + woods[tile][0] * 0.7) * (rough(*tile, 7, 5) < 0.3) for tile in forest}
    for *_, trees in WOODS:
        tiles = [tile for tile in forest if woods[tile][1] is trees]
        land.scatter(tiles, lambda x, y: thickness[x, y], trees, 82)
    land.scatter(open_land, lambda x, y: 0.07 if smooth(x, y, 8, 7) > 0.5 else 0.012, scenery.OAKS[:3], 84)
    land.scatter(dry, 0.022, scenery.BUSHES + scenery.ROCKS[:2], 86)
    land.scatter(forest, 0.012, [nature.stump(), nature.bush(AUTUMN, 2), nature.bush(LEAF, 3, BLUE)], 88)
    land.scatter(forest, 0.04, [nature.mushrooms(ramp, seed) for ramp in (RED, ORANGE) for seed in (0, 1)], 90)
    land.scatter(forest, 0.08, [nature.fern(0), nature.fern(1)], 108)
    for i, bed in enumerate(scenery.FLOWER_BEDS[:5]):
        land.scatter(open_land, lambda x, y: 0.4 if smooth(x, y, 5, 20 + i) > 0.62 else 0.009, bed, 92 + 2 * i)
    land.scatter(dry, lambda x, y: 0.25 if smooth(x, y, 4, 8) > 0.3 else 0.07, scenery.GRASSES, 104)
    shells = [nature.pebbles(0), nature.pebbles(1, SAND), nature.pebbles(3, SAND), nature.tall_grass(1, STRAW)]
    beach = [tile for tile in dry if terrain.TRACK not in land.corners(*tile)]
    land.scatter(beach, 0.06, shells + scenery.ROCKS[2:], 106, on="earth")
    land.scatter(dry, 0.05, shells[:1], 110, on="earth")


def build():
    land = Land(BOUNDS, material_at)
    for feature in (waterways, roads, town.build, coast, farmstead, stone_circle, glade, lakeside):
        feature(land)
    fort(land, *WEST_FORT, "landmark.fort_west", BLUE)
    fort(land, *EAST_FORT, "landmark.fort_east", RED)
    for monster, count, rect in HUNTING_GROUNDS:
        land.mark_area("spawn", rect, monster=monster, count=count)
        land.scatter(rect.tiles(), 0.18, scenery.GRASSES + scenery.FLOWER_BEDS[0][:1], 76)
        land.reserve(rect.tiles())
    wilds(land)
    sample_scene = Rect(GLADE[0] - 7, GLADE[1] - 1, 11, 3).tiles() + [(GLADE[0] + 1, GLADE[1] - 2)]
    land.require_reachable(town.RESPAWN, [town.WEST_GATE, town.SOUTH_GATE, *sample_scene])
    return land
