"""The layout that all sprite sheets share: a row to a facing, a column to a step of the walk."""

from canvas import Canvas, write_json
from palette import SHADOW

FRONT, SIDE, BACK = range(3)
# Row name to (view, mirrored). Side views are drawn facing east.
FACINGS = {"south": (FRONT, False), "west": (SIDE, True), "east": (SIDE, False), "north": (BACK, False)}
# Which foot leads in each column. The game itself lifts the figure by a pixel on the odd ones.
STRIDES = (0, 1, 0, -1)


def ground_shadow(width, height, rx, ry):
    canvas = Canvas(width, height)
    canvas.ellipse(width / 2, height - ry, rx, ry, SHADOW)
    return canvas


def walk(draw):
    """The rows of frames that `draw(view, mirrored, stride)` gives."""
    return [[draw(view, mirrored, stride) for stride in STRIDES] for view, mirrored in FACINGS.values()]


def save(folder, name, rows, **details):
    width, height = rows[0][0].width, rows[0][0].height
    sheet = Canvas(width * len(STRIDES), height * len(FACINGS))
    for row, frames in enumerate(rows):
        for column, frame in enumerate(frames):
            sheet.blit(frame, column * width, row * height)
    sheet.save(folder / f"{name}.png")
    write_json(folder / f"{name}.json", {"frameWidth": width, "frameHeight": height, "rows": list(FACINGS), **details})
