"""The tilesets, the maps, their index and their named areas."""

from . import luar, lunaris
from .tiled import Exporter, world_document, write_compact

INDEX = [
    {"id": "lunaris", "name": "map.lunaris.name", "world": "lunaris", "defaultZone": "normal"},
    {"id": "luar", "name": "map.luar.name", "file": "luar", "defaultZone": "normal"},
]


def generate(content):
    exporter = Exporter()
    island = lunaris.build()
    for name, rect in lunaris.REGIONS.items():
        exporter.add_region(name, island, rect)
    exporter.add_region("luar", luar.build(), luar.BOUNDS, **luar.PROPERTIES)
    exporter.write(content)

    write_compact(content / "Maps" / "maps.json", INDEX)
    write_compact(content / "Maps" / "lunaris_world.json", world_document(lunaris.REGIONS))
    for name, areas in (("lunaris", lunaris.AREAS), ("luar", luar.AREAS)):
        write_compact(content / "Areas" / f"{name}.json",
                      [{"id": area, "label": label, "rects": [rect]} for area, label, rect in areas])
