"""Moonhaven, the walled town where every journey starts."""

from palette import BLUE, CLAY, LEAF, ORANGE, PLASTER, PURPLE, RED, SANDSTONE, SLATE, STONE, STRAW, TEAL

from . import buildings, nature, props, scenery, terrain
from .land import Rect, blob, trail
from .noise import pick

WALLS = Rect(369, 532, 64, 83)
SAFE_ZONE = Rect(368, 529, 66, 86)
RESPAWN = (410, 546)
WEST_GATE, EAST_GATE, SOUTH_GATE = (369, 572), (432, 547), (410, 614)
INN = (394, 558)
ORCHARD = Rect(395, 598, 13, 13)

STREETS = [Rect(373, 546, 61, 2), Rect(373, 560, 56, 1), Rect(366, 571, 63, 2), Rect(373, 584, 56, 1),
           Rect(409, 548, 3, 69), Rect(387, 548, 1, 37)]
SQUARES = [Rect(404, 544, 13, 11), Rect(404, 569, 13, 8)]

# By the row of their doorsteps: (x, width, roof, walls).
HOMES = {
    544: [(375, 4, STRAW, PLASTER), (381, 5, CLAY, PLASTER), (387, 3, SLATE, SANDSTONE), (392, 4, TEAL, PLASTER)],
    558: [(375, 5, SLATE, PLASTER), (382, 4, CLAY, SANDSTONE), (428, 3, CLAY, PLASTER)],
    569: [(376, 4, CLAY, PLASTER), (382, 5, STRAW, PLASTER), (392, 5, SLATE, SANDSTONE), (398, 4, CLAY, PLASTER),
          (422, 5, TEAL, PLASTER), (428, 3, STRAW, PLASTER)],
    582: [(376, 5, TEAL, PLASTER), (382, 3, CLAY, PLASTER), (392, 4, STRAW, PLASTER), (399, 5, CLAY, PLASTER),
          (416, 3, SLATE, SANDSTONE), (421, 4, CLAY, SANDSTONE), (427, 5, SLATE, PLASTER)],
    593: [(404, 5, STRAW, PLASTER)],
}


def home(land, piece, x, y):
    land.build(piece, x, y)
    land.paint(Rect(x, y + 1, 1, 1).corners(), terrain.STREET, only=("grass",))
    land.reserve([(x, y + 1)])


def temple_square(land):
    land.build(buildings.temple(), 410, 543)
    land.mark("temple", 410, 544)
    land.mark("respawn_point", *RESPAWN)
    land.mark("npc", 408, 545, id="npc_priest")
    land.build(props.fountain(), 410, 551)
    land.light(410.5, 536.5, scenery.MOONGLOW, 1.5)
    land.place_all(props.banner(BLUE), (407, 544), (413, 544))
    for x in (405, 414):
        scenery.flower_bed(land, Rect(x, 549, 2, 2), scenery.FLOWER_BEDS[2])
    land.place(props.bench(), 406, 553)
    scenery.lamps(land, (404, 545), (416, 545), (408, 555), (412, 555))
    land.place_all(scenery.CHERRIES[0], (403, 542), (402, 552))
    land.place_all(scenery.CHERRIES[1], (417, 542), (405, 558))


def trades(land):
    home(land, buildings.house(5, SLATE, SANDSTONE, "chest"), 399, 544)
    land.mark("npc", 401, 546, id="npc_depot")
    land.place_all(props.crate(), (397, 545), (396, 545))

    home(land, buildings.house(5, CLAY, STONE, "sword"), 422, 544)
    land.mark("npc", 420, 546, id="npc_blacksmith")
    land.place(props.anvil(), 420, 545)
    land.place_all(props.barrel(), (424, 545), (425, 544))
    scenery.campfire(land, 419, 545)

    home(land, buildings.house(5, PURPLE, PLASTER, "gem"), 422, 558)
    land.build(props.stall(PURPLE, TEAL), 415, 555)
    land.mark("npc", 413, 554, id="npc_premium")

    land.build(props.cart(), 421, 550)
    land.mark("npc", 418, 549, id="npc_carrier")


def inn(land):
    x, y = INN
    home(land, buildings.inn_ground_floor(), x, y)
    land.place(buildings.inn_upper_floor(), x, y - 2, floor=1)
    land.place(buildings.inn_roof(), x, y - 4, floor=2)
    for floor in (0, 1):
        land.mark("stairs", x + 3, y - 7, floor, to_x=x + 3, to_y=y - 6, to_z=1 - floor)
    land.mark("landmark", x, y + 1, name="landmark.inn")
    land.place_all(props.barrel(), (x + 5, y), (x + 5, y - 1), (x - 3, y + 1))


def market(land):
    stalls = ((405, 570, RED, ORANGE), (415, 570, TEAL, RED), (405, 576, ORANGE, PURPLE), (415, 576, BLUE, ORANGE))
    for x, y, cloth, goods in stalls:
        land.build(props.stall(cloth, goods), x, y)
        land.place(props.crate(goods), x + (2 if x < 410 else -2), y)
    land.build(props.well(), 405, 565)
    land.place(props.signpost(), 412, 563)


def farms(land):
    land.paint(trail([(410, 596), (395, 595), (374, 596)], 1.1), terrain.TRACK, only=("grass",))
    land.build(buildings.windmill(), 376, 593)
    land.place_all(props.haystack(), (381, 593), (398, 592))
    scenery.field(land, Rect(384, 588, 11, 6), nature.vegetables(LEAF))
    scenery.field(land, Rect(373, 599, 13, 9), nature.wheat())
    scenery.field(land, Rect(387, 599, 7, 9), nature.vegetables(ORANGE))
    land.place_all(scenery.APPLE, *((x, y) for x in (397, 401, 405) for y in (601, 605, 609)))
    land.scatter(ORCHARD.tiles(), 0.2, scenery.FLOWER_BEDS[0] + scenery.GRASSES, 58)
    land.reserve(ORCHARD.tiles())


def park(land):
    walk = trail([(411, 592), (420, 590), (428, 594), (428, 605), (419, 608), (411, 605)], 1)
    land.paint(walk, terrain.TRACK, only=("grass",))
    scenery.pond(land, 420, 599, 5, 3.6)
    land.place_all(props.bench(), (420, 594), (415, 603))
    land.scatter(blob(421, 599, 10, 12), 0.12, scenery.CHERRIES, 60)


def build(land):
    land.paint(WALLS.corners(), terrain.LAWN, only=("water", "earth"))
    for rect in STREETS:
        land.paint(rect.corners(), terrain.STREET)
    for rect in SQUARES:
        land.paint(rect.corners(), terrain.PAVING)
    for rect in STREETS + SQUARES:
        land.reserve(rect.tiles())
    scenery.ramparts(land, WALLS, SANDSTONE, CLAY, SOUTH_GATE[0], (WEST_GATE, EAST_GATE))
    for floor in (0, 1):
        land.mark_area("zone", SAFE_ZONE, floor, type="safe")

    for quarter in (temple_square, trades, inn, market, farms, park):
        quarter(land)
    clutter = [props.barrel(), props.crate(), *scenery.BUSHES]
    for y, row in HOMES.items():
        for x, width, roof, wall in row:
            home(land, buildings.house(width, roof, wall), x, y)
            land.place(pick(clutter, x, y), x - width // 2, y + 1)
    scenery.lamps(land, (378, 545), (385, 545), (394, 545), (428, 545), (372, 570), (379, 570), (395, 570),
                  (389, 559), (379, 559), (425, 570), (408, 583), (389, 583), (424, 583), (408, 598), (412, 589),
                  (408, 610), (412, 610))

    inside = WALLS.grown(-2).tiles()
    land.scatter(inside, 0.10, scenery.OAKS[:3] + scenery.CHERRIES[:1] + [scenery.APPLE], 62)
    land.scatter(inside, 0.07, scenery.BUSHES, 64)
    land.scatter(inside, 0.24, scenery.FLOWERS + scenery.GRASSES * 2, 66)
