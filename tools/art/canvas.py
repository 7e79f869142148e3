"""A pixel canvas with the few drawing tools the generators share, and the file writers."""

import json
import struct
import zlib

from palette import CLEAR, OUTLINE, mix

NEIGHBOURS = ((0, -1), (1, 0), (0, 1), (-1, 0))


def over(top, bottom):
    """`top` laid over `bottom`, both with straight alpha."""
    if top[3] == 255 or bottom[3] == 0:
        return top
    below = bottom[3] * (255 - top[3]) / 255
    alpha = top[3] + below
    return tuple(round((t * top[3] + b * below) / alpha) for t, b in zip(top[:3], bottom)) + (round(alpha),)


class Canvas:
    """An RGBA picture, origin at the top left. Drawing blends, and is clipped at the edges."""

    def __init__(self, width, height, color=CLEAR):
        self.width = width
        self.height = height
        self.pixels = [color] * (width * height)

    def contains(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def points(self):
        return ((x, y) for y in range(self.height) for x in range(self.width))

    def get(self, x, y):
        return self.pixels[y * self.width + x] if self.contains(x, y) else CLEAR

    def set(self, x, y, color):
        """Replaces a pixel without blending; CLEAR erases it."""
        if self.contains(x, y):
            self.pixels[y * self.width + x] = color

    def put(self, x, y, color):
        if color[3] and 0 <= x < self.width and 0 <= y < self.height:
            index = y * self.width + x
            self.pixels[index] = over(color, self.pixels[index])

    def rect(self, x, y, width, height, color):
        for row in range(y, y + height):
            for column in range(x, x + width):
                self.put(column, row, color)

    def line(self, x0, y0, x1, y1, color):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for step in range(steps + 1):
            self.put(round(x0 + (x1 - x0) * step / steps), round(y0 + (y1 - y0) * step / steps), color)

    def ellipse(self, cx, cy, rx, ry, color):
        for x, y, _, _ in ellipse_points(cx, cy, rx, ry):
            self.put(x, y, color)

    def polygon(self, corners, color):
        for x, y in polygon_points(corners):
            self.put(x, y, color)

    def stamp(self, x, y, rows, colors):
        """Draws pixel art written as rows of letters; letters not in `colors` are left clear."""
        for dy, row in enumerate(rows):
            for dx, letter in enumerate(row):
                self.put(x + dx, y + dy, colors.get(letter, CLEAR))

    def blit(self, source, x=0, y=0):
        for index, color in enumerate(source.pixels):
            if color[3]:
                self.put(x + index % source.width, y + index // source.width, color)

    def crop(self, x, y, width, height):
        result = Canvas(width, height)
        result.pixels = [self.get(x + dx, y + dy) for dx, dy in result.points()]
        return result

    def copy(self):
        return self.crop(0, 0, self.width, self.height)

    def mirrored(self):
        result = Canvas(self.width, self.height)
        result.pixels = [self.get(self.width - 1 - x, y) for x, y in result.points()]
        return result

    def scaled(self, factor):
        result = Canvas(self.width * factor, self.height * factor)
        result.pixels = [self.get(x // factor, y // factor) for x, y in result.points()]
        return result

    def outlined(self, color=OUTLINE, tint=0.0):
        """A copy with a one-pixel line around the opaque shapes.

        `tint` (0 to 1) lets the line take on some of the colour it borders, which softens it.
        """
        result = self.copy()
        for x, y in self.points():
            if self.get(x, y)[3] < 255:
                around = (self.get(x + dx, y + dy) for dx, dy in NEIGHBOURS)
                inner = next((pixel for pixel in around if pixel[3] == 255), None)
                if inner:
                    result.set(x, y, mix(color, inner, tint))
        return result

    def is_empty(self):
        return not any(color[3] for color in self.pixels)

    def save(self, path):
        """Writes the canvas as a PNG, indexed when it has few enough colours."""
        colors = sorted(set(self.pixels))
        if len(colors) <= 256:
            index = {color: i for i, color in enumerate(colors)}
            color_type, samples = 3, bytes(index[color] for color in self.pixels)
            tables = _chunk(b"PLTE", bytes(c for color in colors for c in color[:3]))
            tables += _chunk(b"tRNS", bytes(color[3] for color in colors))
        else:
            color_type, samples, tables = 6, b"".join(map(bytes, self.pixels)), b""
        stride = len(samples) // self.height
        rows = b"".join(b"\0" + samples[y * stride:(y + 1) * stride] for y in range(self.height))
        header = _chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, color_type, 0, 0, 0))
        body = _chunk(b"IDAT", zlib.compress(rows, 9))
        write_bytes(path, b"\x89PNG\r\n\x1a\n" + header + tables + body + _chunk(b"IEND", b""))


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def ellipse_points(cx, cy, rx, ry):
    """Yields (x, y, u, v) for each pixel of an ellipse; u and v run from -1 to 1 across it."""
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            u, v = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            if u * u + v * v <= 1:
                yield x, y, u, v


def polygon_points(corners):
    """Yields (x, y) for each pixel whose centre lies inside the polygon."""
    edges = list(zip(corners, corners[1:] + corners[:1]))
    heights = [y for _, y in corners]
    for y in range(int(min(heights)) - 1, int(max(heights)) + 1):
        middle = y + 0.5
        crossings = sorted(x0 + (middle - y0) * (x1 - x0) / (y1 - y0)
                           for (x0, y0), (x1, y1) in edges if (y0 <= middle) != (y1 <= middle))
        for start, end in zip(crossings[::2], crossings[1::2]):
            for x in range(int(start + 0.5), int(end + 0.5)):
                yield x, y


def write_bytes(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def write_json(path, value):
    write_bytes(path, (json.dumps(value, indent=2, ensure_ascii=False) + "\n").encode())
