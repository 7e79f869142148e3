"""A map being laid out: its ground, the pieces on it and its objects. Coordinates are map tiles."""

import math
from collections import Counter, defaultdict
from typing import NamedTuple

from canvas import NEIGHBOURS

from . import props
from .noise import chance, pick, rough

# Wild growth gives way rather than pile up, since every level of overlap costs a region one more layer.
MAX_OVERLAP = 2


class Rect(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    def tiles(self):
        return [(x, y) for y in range(self.y, self.y + self.height) for x in range(self.x, self.x + self.width)]

    def corners(self):
        return Rect(self.x, self.y, self.width + 1, self.height + 1).tiles()

    def contains(self, x, y):
        return self.x <= x < self.x + self.width and self.y <= y < self.y + self.height

    def grown(self, margin):
        return Rect(self.x - margin, self.y - margin, self.width + 2 * margin, self.height + 2 * margin)


class MapObject(NamedTuple):
    """An object of the map; with a rectangle of no size it is a point."""

    name: str
    rect: Rect
    floor: int
    properties: dict


def cells(piece, x, y):
    """Yields (tile, column, row, letter) for each tile of a piece placed at (x, y)."""
    left, top = x - len(piece.plan[0]) // 2, y - len(piece.plan) + 1
    for row, letters in enumerate(piece.plan):
        for column, letter in enumerate(letters):
            yield (left + column, top + row), column, row, letter


def blob(cx, cy, rx, ry, seed=0):
    """The points of an ellipse with an uneven edge."""
    box = Rect(int(cx - rx), int(cy - ry), int(2 * rx), int(2 * ry)).grown(int(max(rx, ry) / 3) + 1)
    return [(x, y) for x, y in box.corners()
            if math.hypot((x - cx) / rx, (y - cy) / ry) + 0.25 * rough(x, y, max(3, min(rx, ry) * 0.7), seed) < 1]


def trail(waypoints, radius):
    """The tile corners near a smooth curve that follows the waypoints."""
    for _ in range(3):
        cut = [(ax + (bx - ax) * t, ay + (by - ay) * t)
               for (ax, ay), (bx, by) in zip(waypoints, waypoints[1:]) for t in (0.25, 0.75)]
        waypoints = [waypoints[0], *cut, waypoints[-1]]
    points = set()
    for (ax, ay), (bx, by) in zip(waypoints, waypoints[1:]):
        steps = int(math.hypot(bx - ax, by - ay) * 2) + 1
        for step in range(steps + 1):
            cx, cy = ax + 0.5 + (bx - ax) * step / steps, ay + 0.5 + (by - ay) * step / steps
            near = Rect(int(cx), int(cy), 0, 0).grown(int(radius) + 1).corners()
            points.update(point for point in near if math.dist(point, (cx, cy)) <= radius)
    return sorted(points)


class Land:
    def __init__(self, bounds, material_at):
        self.bounds = bounds
        self.ground = {point: material_at(*point) for point in bounds.corners()}
        self.pieces = defaultdict(list)
        self.objects = []
        self.decks = set()
        self._blocked = set()
        self._taken = set()
        self._overlap = Counter()

    def paint(self, points, material, only=None):
        """Sets the material at tile corners; `only` names the families that it may replace."""
        for point in points:
            if point in self.ground and (only is None or self.ground[point].family in only):
                self.ground[point] = material

    def corners(self, x, y):
        return tuple(self.ground[x + dx, y + dy] for dy in (0, 1) for dx in (0, 1))

    def wetness(self, x, y):
        return sum(corner.family == "water" for corner in self.corners(x, y))

    def is_flooded(self, x, y):
        return self.wetness(x, y) >= 2 and (x, y) not in self.decks

    def is_walkable(self, x, y):
        return self.bounds.contains(x, y) and (x, y) not in self._blocked and not self.is_flooded(x, y)

    def place(self, piece, x, y, floor=0):
        self.pieces[floor].append((piece, x, y))
        if floor > 0:
            return
        self._taken.add((x, y))
        for tile, _, _, letter in cells(piece, x, y):
            self._overlap[tile, letter == "^"] += 1
            if letter in "#o":
                self._blocked.add(tile)
                self._taken.add(tile)

    def place_all(self, piece, *tiles):
        for x, y in tiles:
            self.place(piece, x, y)

    def reserve(self, tiles):
        """Keeps wild growth, tree crowns included, off the tiles."""
        for tile in tiles:
            self._taken.add(tile)
            self._overlap[tile, True] += MAX_OVERLAP

    def build(self, piece, x, y):
        """Places something that must stay in full view."""
        self.place(piece, x, y)
        self.reserve(tile for tile, _, _, _ in cells(piece, x, y))

    def bridge(self, x, y, length):
        """Lays a boardwalk whose northern walking row starts at (x, y)."""
        self.build(props.boardwalk(length), x + length // 2, y + 2)
        self.decks.update(Rect(x, y, length, 2).tiles())

    def fence(self, tiles):
        tiles = set(tiles)
        for x, y in sorted(tiles):
            self.place(props.fence(*((x + dx, y + dy) in tiles for dx, dy in NEIGHBOURS)), x, y)

    def pen(self, rect, gaps=()):
        self.fence(tile for tile in rect.tiles() if not rect.grown(-1).contains(*tile) and tile not in gaps)
        self.reserve(gaps)

    def light(self, x, y, color, radius):
        self.objects.append(MapObject("glow", Rect(x, y, 0, 0), 0, {"color": color, "radius": float(radius)}))

    def mark(self, name, x, y, floor=0, /, **properties):
        self.objects.append(MapObject(name, Rect(x, y, 1, 1), floor, properties))
        self.reserve([(x, y)])

    def mark_area(self, name, rect, floor=0, /, **properties):
        self.objects.append(MapObject(name, rect, floor, properties))

    def scatter(self, tiles, density, pieces, seed, on="grass"):
        """Sows pieces on free ground of one family; `density` is a share of the tiles, or a function giving it."""
        for x, y in tiles:
            if chance(x, y, seed) < (density(x, y) if callable(density) else density):
                piece = pick(pieces, x, y, seed + 1)
                if self._has_room(piece, x, y, on):
                    self.place(piece, x, y)

    def _has_room(self, piece, x, y, family):
        for tile, _, _, letter in cells(piece, x, y):
            if not self.bounds.contains(*tile) or self._overlap[tile, letter == "^"] >= MAX_OVERLAP:
                return False
            if letter in "#o" or tile == (x, y):
                if tile in self._taken or any(corner.family != family for corner in self.corners(*tile)):
                    return False
            # A free tile all round each obstacle means that the wilds can never close a way.
            if letter in "#o" and any(near in self._blocked for near in Rect(*tile, 1, 1).grown(1).tiles()):
                return False
        return True

    def require_reachable(self, start, places):
        """Fails unless the places, and every object of the ground floor, can be walked to from `start`."""
        reached, frontier = {start}, [start]
        while frontier:
            x, y = frontier.pop()
            for tile in ((x + dx, y + dy) for dx, dy in NEIGHBOURS):
                if tile not in reached and self.is_walkable(*tile):
                    reached.add(tile)
                    frontier.append(tile)
        targets = [item.rect for item in self.objects if item.floor == 0 and item.name not in ("glow", "zone")]
        cut_off = [rect for rect in targets if reached.isdisjoint(rect.tiles())] + sorted(set(places) - reached)
        if cut_off:
            raise ValueError(f"No way from {start} to {cut_off}")
