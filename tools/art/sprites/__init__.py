"""Sprite sheets: players, townsfolk, monsters and mounts."""

from functools import partial

from . import beasts, cast, menagerie, people, sheet


def generate(content):
    save = partial(sheet.save, content / "Sprites")
    facings = sheet.FACINGS.values()

    for name, look in cast.players():
        save(name, sheet.walk(partial(people.draw, look)))
        # A rider sits still, so only the first column is ever shown.
        save(f"{name}_mounted", [[people.draw(look, *facing, riding=True)] for facing in facings],
             seat=[people.SEAT] * len(facings))
    for name, look in cast.TOWNSFOLK.items():
        save(name, sheet.walk(partial(people.draw, look)))

    for name, beast in menagerie.MONSTERS.items():
        save(name, sheet.walk(partial(beasts.draw, beast)))
    save("corpse_wolf", [beasts.decay(menagerie.WOLF)])
    save("corpse_rat", [beasts.decay(menagerie.RAT)])

    for name, beast in menagerie.MOUNTS.items():
        # The rider bounces with the trot.
        saddle = [[[x, y - abs(stride)] for stride in sheet.STRIDES]
                  for x, y in (beasts.saddle(beast, *facing) for facing in facings)]
        save(name, sheet.walk(partial(beasts.draw, beast)), saddle=saddle, front=f"{name}_front")
        save(f"{name}_front", sheet.walk(partial(beasts.draw_front, beast)))
