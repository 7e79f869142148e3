"""Cuts laid-out maps into tiles and writes them in the Tiled JSON formats."""

import json
import re
from collections import defaultdict
from functools import cache
from typing import NamedTuple

from canvas import Canvas, write_bytes

from . import terrain
from .brushes import TILE
from .land import cells
from .noise import chance

COLUMNS = 32
FORMAT_VERSION = "1.8"
FRAME_MS = {"terrain": 420, "town": 150}
FLAGS = {"#": ("blocks",), "o": ("blocks", "low"), "^": ("overhead",), ".": ()}
# Every animated tile is a sprite of its own in the game, so only part of the open water moves.
RIPPLING_SHARE = 0.25


class Tile(NamedTuple):
    tileset: str
    id: int


def properties(values):
    kinds = {bool: "bool", int: "int", float: "float", str: "string"}
    return [{"name": name, "type": kinds[type(value)], "value": value} for name, value in values.items()]


def write_compact(path, value):
    """Writes JSON with each run of numbers and each flat object on one line."""
    text = json.dumps(value, indent=1)
    text = re.sub(r"\[[\s\d,]+\]", lambda match: "".join(match[0].split()), text)
    text = re.sub(r"\{[^{}\[\]]+\}", lambda match: " ".join(match[0].split()), text)
    write_bytes(path, (text + "\n").encode())


class Tileset:
    """Collects distinct tiles in the order they are first used."""

    def __init__(self, name):
        self.name = name
        self.pictures = []
        self._entries = []
        self._ids = {}

    def add(self, frames, letter):
        if all(frame.pixels == frames[0].pixels for frame in frames):
            frames = frames[:1]
        key = (letter, *(tuple(frame.pixels) for frame in frames))
        if key not in self._ids:
            first = self._ids[key] = len(self.pictures)
            self.pictures += frames
            entry = {}
            if FLAGS[letter]:
                entry["properties"] = properties(dict.fromkeys(FLAGS[letter], True))
            if len(frames) > 1:
                duration = FRAME_MS[self.name]
                entry["animation"] = [{"tileid": first + i, "duration": duration} for i in range(len(frames))]
            if entry:
                self._entries.append({"id": first} | entry)
        return Tile(self.name, self._ids[key])

    def count(self):
        return -(-len(self.pictures) // COLUMNS) * COLUMNS

    def write(self, folder):
        image = Canvas(COLUMNS * TILE, self.count() // COLUMNS * TILE)
        for index, picture in enumerate(self.pictures):
            image.blit(picture, index % COLUMNS * TILE, index // COLUMNS * TILE)
        image.save(folder / f"{self.name}.png")
        write_compact(folder / f"{self.name}.json", {
            "type": "tileset", "version": FORMAT_VERSION, "name": self.name, "image": f"{self.name}.png",
            "imagewidth": image.width, "imageheight": image.height, "tilewidth": TILE, "tileheight": TILE,
            "margin": 0, "spacing": 0, "columns": COLUMNS, "tilecount": self.count(), "tiles": self._entries,
        })


class Exporter:
    """Takes regions one by one; `write` saves them once all their tiles are known."""

    def __init__(self):
        self._tilesets = {name: Tileset(name) for name in ("terrain", "nature", "town")}
        self._regions = []
        self._ground_tile = cache(self._cut_ground)
        self._piece_tile = cache(self._cut_piece)

    def add_region(self, name, land, rect, **map_properties):
        # Animated tiles are not shaded with the rest, so water lies still on a shaded map.
        still = "shade_top" in map_properties
        floors = {floor: self._layers(land, rect, floor, still) for floor in sorted(land.pieces)}
        objects = [item for item in land.objects if rect.contains(item.rect.x, item.rect.y)]
        self._regions.append((name, rect, floors, objects, map_properties))

    def write(self, content):
        first_gids, next_gid = {}, 1
        for name, tileset in self._tilesets.items():
            tileset.write(content / "Tilesets")
            first_gids[name] = next_gid
            next_gid += tileset.count()
        for name, *region in self._regions:
            write_compact(content / "Maps" / f"{name}.json", region_document(first_gids, *region))

    def _cut_ground(self, corners, variant, frame_count, letter):
        frames = [terrain.ground_tile(corners, variant, frame) for frame in range(frame_count)]
        return self._tilesets["terrain"].add(frames, letter)

    def _cut_piece(self, piece, column, row):
        frames = [frame.crop(column * TILE, row * TILE, TILE, TILE) for frame in piece.frames]
        letter = piece.plan[row][column]
        if letter in ".^" and all(frame.is_empty() for frame in frames):
            return None
        return self._tilesets[piece.tileset].add(frames, letter)

    def _ground(self, land, x, y, still):
        corners, wetness = land.corners(x, y), land.wetness(x, y)
        plain = len(set(corners)) == 1
        moves = not still and (0 < wetness < 4 or (wetness == 4 and plain and chance(x, y, 41) < RIPPLING_SHARE))
        variant = int(chance(x, y, 40) * terrain.VARIANTS) if plain else 0
        frame_count = terrain.WAVE_FRAMES if moves else 1
        return self._ground_tile(corners, variant, frame_count, "o" if land.is_flooded(x, y) else ".")

    def _layers(self, land, rect, floor, still):
        """The floor's tile layers as (name, tiles by position), lowest first."""
        stacks = {"things": defaultdict(list), "overhead": defaultdict(list)}
        for piece, x, y in sorted(land.pieces[floor], key=lambda placed: (placed[0].plan != ["."], placed[2])):
            for position, column, row, letter in cells(piece, x, y):
                if rect.contains(*position) and (tile := self._piece_tile(piece, column, row)):
                    stacks["overhead" if letter == "^" else "things"][position].append(tile)

        layers, things = [], stacks["things"]
        if floor == 0:
            # Moving water is drawn over the other ground tiles, and would hide what stands in it.
            layers.append(("ground", {at: self._ground(land, *at, still or at in things) for at in rect.tiles()}))
        for name, stack in stacks.items():
            for level in range(max(map(len, stack.values()), default=0)):
                layers.append((name, {at: tiles[level] for at, tiles in stack.items() if level < len(tiles)}))
        if floor > 0 and things:
            layers.append(("collision", {at: Tile("terrain", 0) for at in rect.tiles() if at not in things}))
        return layers


def object_document(item, rect, number):
    x, y, width, height = item.rect
    return {"id": number, "name": item.name, "x": round((x - rect.x) * TILE), "y": round((y - rect.y) * TILE),
            "width": width * TILE, "height": height * TILE, "point": width == 0, "visible": True,
            "properties": properties(item.properties)}


def region_document(first_gids, rect, floors, objects, map_properties):
    groups = []
    for floor, tile_layers in floors.items():
        layers = [{"type": "tilelayer", "name": name, "visible": name != "collision", "opacity": 1,
                   "width": rect.width, "height": rect.height,
                   "data": [first_gids[tiles[at].tileset] + tiles[at].id if at in tiles else 0 for at in rect.tiles()]}
                  for name, tiles in tile_layers]
        if on_floor := [object_document(item, rect, i + 1) for i, item in enumerate(objects) if item.floor == floor]:
            layers.append({"type": "objectgroup", "name": "objects", "visible": True, "opacity": 1,
                           "objects": on_floor})
        if layers:
            groups.append({"type": "group", "name": f"floor {floor}", "visible": True, "opacity": 1,
                           "properties": properties({"z": floor}), "layers": layers})
    return {
        "type": "map", "version": FORMAT_VERSION, "orientation": "orthogonal", "renderorder": "right-down",
        "infinite": False, "width": rect.width, "height": rect.height, "tilewidth": TILE, "tileheight": TILE,
        "nextobjectid": len(objects) + 1, "properties": properties(map_properties),
        "tilesets": [{"firstgid": gid, "source": f"../Tilesets/{name}.json"} for name, gid in first_gids.items()],
        "layers": groups,
    }


def world_document(regions):
    return {"type": "world", "maps": [
        {"fileName": f"{name}.json", "x": rect.x * TILE, "y": rect.y * TILE,
         "width": rect.width * TILE, "height": rect.height * TILE} for name, rect in regions.items()]}
