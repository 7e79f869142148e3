"""Effect strips for spells and attacks. Each painter draws the moment `t` (0 to 1) of its effect."""

import math
from functools import partial

import palette as p
from canvas import Canvas, write_json
from palette import BASE, DARK, DEEP, LIGHT, SHINE, faded
from relief import Relief, art, limb

from .strokes import around, burst, flame, motes, orb, ring, star, sweep, swell, twinkle

FRAMES = 10
# The game loops a projectile's first four frames in flight, and plays the rest where it lands.
FLIGHT = 4 / FRAMES


def _landed(t):
    return (t - FLIGHT) / (1 - FLIGHT)


def bolt(ramp, tones, canvas, t):
    if t >= FLIGHT:
        burst(canvas, 24, 24, 20, _landed(t), ramp)
        return
    turns = t / FLIGHT
    star(canvas, 24, 24, 15, ramp, 4, turns / 4)
    orb(canvas, 24, 24, 7.5 + swell(turns), [ramp[tone] for tone in tones])
    for index in range(3):
        twinkle(canvas, *around(24, 24, 15, (index - turns) / 3), 2, ramp)


def arrow(canvas, t):
    if t >= FLIGHT:
        burst(canvas, 24, 24, 14, _landed(t), p.SAND)
        return
    for index, y in enumerate((19, 24, 28)):
        start = round(t * FRAMES * 2 + index * 3) % 8
        canvas.line(start, y, start + 9, y, faded(p.WHITE, 150))
    shaft = Relief(48, 48, {"w": p.STRAW, "m": p.STEEL, "a": p.RED})
    shaft.add(art(12, 23, "w" * 24 + " " + "W" * 24))
    shaft.add(art(10, 21, "aaaa... .aaaaa. ...aaaa ...aaaa .aaaaa. aaaa..."))
    shaft.add(art(35, 21, "mm...... mmmmm... .mmmmmmm .MMMMMMM MMMMM... MM......"))
    canvas.blit(shaft.picture())


def power_strike(canvas, t):
    if t < 0.7:
        reach = min(1, 0.35 + 3 * t)
        sweep(canvas, 4, 44, 38, 0.25 * (reach - 1), min(0.25 * reach, 0.8 * (0.75 - t)), 11 * (1 - t), p.FIRE)
    if t > 0.25:
        burst(canvas, 26, 22, 19, (t - 0.25) / 0.75, p.GOLD)


def whirlwind(canvas, t):
    for blade in range(2):
        tip = 1.6 * t + blade / 2
        sweep(canvas, 48, 50, 30 + 14 * swell(t), tip, 0.4, 3 + 8 * swell(t), p.STEEL, 0.62)
        sweep(canvas, 48, 40, 20 + 10 * swell(t), tip + 0.25, 0.3, 2 + 3 * swell(t), p.MOONLIGHT, 0.55)
        twinkle(canvas, *around(48, 50, 44, tip, 0.62), 3 * swell(t), p.STEEL)


def flurry(canvas, t):
    for index, (x, y) in enumerate(((17, 18), (31, 24), (21, 31))):
        age = (t - index * 0.25) / 0.5
        if 0 <= age < 1:
            burst(canvas, x, y, 13, age, p.ORANGE)


def heal(canvas, t):
    ring(canvas, 24, 47, 9 + 10 * t, 2.5, p.MOONLIGHT, 0.4, round(255 * (1 - t * t)))
    ring(canvas, 24, 47 - 30 * t, 14, 2, p.MOONLIGHT, 0.35, round(210 * swell(t)))
    motes(canvas, 24, 46, 14, 30, t, p.MOONLIGHT)
    for index, x in enumerate((11, 35, 22)):
        age = t * 1.4 - index * 0.2
        if 0 < age < 1:
            cross = Canvas(8, 8)
            cross.rect(3, 1, 2, 6, p.GRASS[SHINE])
            cross.rect(1, 3, 6, 2, p.GRASS[SHINE])
            cross.rect(3, 3, 2, 2, p.WHITE)
            canvas.blit(cross.outlined(p.LEAF[DARK]), x - 3, round(34 - 28 * age))


def drain(canvas, t):
    for arm in range(3):
        sweep(canvas, 24, 24, 22 - 13 * t, t + arm / 3, 0.27, 5 * swell(0.15 + 0.8 * t), p.PURPLE)
    for index in range(5):
        x, y = around(24, 24, 19 * (1 - t), index / 5 + t * 0.6)
        orb(canvas, x, y, 1.5 + 1.5 * swell(t), (p.RED[DARK], p.RED[BASE], p.RED[SHINE]))


def smite(canvas, t):
    floor, strength = 66, swell(0.1 + 0.9 * t)
    foot = round(floor * min(1, 0.4 + t * 3))
    for share, colour, alpha in ((1, p.GOLD[BASE], 90), (0.65, p.GOLD[LIGHT], 150), (0.3, p.WHITE, 235)):
        half = round(11 * strength * share)
        for y in range(foot):
            canvas.rect(24 - half, y, 2 * half, 1, faded(colour, round(alpha * min(1, (y // 4 + 1) / 7))))
    if t >= 0.2:
        ring(canvas, 24, floor, 8 + 16 * t, 3, p.GOLD, 0.4, round(255 * (1.1 - t)))
        motes(canvas, 24, floor, 17, 36, t, p.GOLD)


def thorns(canvas, t):
    growth = min(1, 1.5 * swell(0.08 + 0.9 * t))
    vines = Relief(48, 48, {"v": p.TEAL, "b": p.BONE, "r": p.BLOSSOM})
    roots = ((19, 34, 28, -1), (30, 35, 25, 1), (10, 39, 20, 1), (38, 39, 21, -1), (24, 42, 14, 1))
    for x, floor, height, bend in roots:
        joints = [(x + bend * 3 * math.sin(i * 1.3), floor - height * growth * i / 5, 2.4 - 0.33 * i) for i in range(6)]
        vines.add(limb(joints, "v"))
        for index, (jx, jy, radius) in enumerate(joints[1:4]):
            vines.add(art(round(jx + (radius if index % 2 else -radius - 2)), round(jy), "bb"), shadow=0)
        if growth == 1:
            vines.add(art(round(joints[-1][0]) - 1, round(joints[-1][1]) - 1, ".r. ror .r."))
    canvas.blit(vines.picture())


def flames(canvas, t):
    canvas.ellipse(48, 54, 20 + 24 * t, 12 + 15 * t, faded(p.FIRE[DEEP], round(110 * swell(t))))
    ring(canvas, 48, 54, 20 + 26 * t, 3, p.FIRE, 0.62, round(255 * (1 - t)))
    fires = [(48, 56, 0, 42)] + [(*around(48, 56, 30, i / 9, 0.68), 0.12 + i % 3 * 0.06, 26) for i in range(9)]
    for x, y, delay, height in sorted(fires, key=lambda fire: fire[1]):
        tall = height * swell((t + 0.08 - delay) / 0.85)
        if tall > 3:
            flame(canvas, x, y, tall, 3 * math.sin(t * 16 + x), p.FIRE)
    motes(canvas, 48, 54, 34, 40, t, p.FIRE)


def focus(canvas, t):
    ring(canvas, 24, 47, 20 - 8 * t, 2.5, p.GOLD, 0.4, round(255 * swell(0.15 + 0.8 * t)))
    for strand in range(2):
        sweep(canvas, 24, 44 - 30 * t, 17, 1.4 * t + strand / 2, 0.35, 1 + 4 * swell(t), p.GOLD, 0.45)
    motes(canvas, 24, 44, 15, 32, t, p.GOLD)


# Effect id to (painter, frame size, duration in milliseconds, how the game plays it).
EFFECTS = {
    "spark": (partial(bolt, p.MOONLIGHT, (BASE, LIGHT, SHINE)), (48, 48), 500, {"travel": True}),
    "shadow_bolt": (partial(bolt, p.PURPLE, (SHINE, BASE, DARK, DEEP)), (48, 48), 600, {"travel": True}),
    "aimed_shot": (arrow, (48, 48), 500, {"rotate": True}),
    "power_strike": (power_strike, (48, 48), 600, {}),
    "whirlwind": (whirlwind, (96, 88), 700, {"at": "caster", "spin": True}),
    "flurry": (flurry, (48, 48), 550, {}),
    "heal_light": (heal, (48, 66), 850, {}),
    "drain_life": (drain, (48, 48), 750, {}),
    "holy_smite": (smite, (48, 104), 700, {"ground": True}),
    "thorns": (thorns, (48, 48), 800, {"ground": True}),
    "area_flames": (flames, (96, 88), 800, {"ground": True}),
    "focus": (focus, (48, 66), 750, {"at": "caster"}),
}


def strip(paint, width, height):
    result = Canvas(width * FRAMES, height)
    for index in range(FRAMES):
        frame = Canvas(width, height)
        paint(frame, index / FRAMES)
        result.blit(frame, index * width, 0)
    return result


def generate(content):
    for name, (paint, (width, height), duration, playback) in EFFECTS.items():
        strip(paint, width, height).save(content / "Effects" / f"{name}.png")
        write_json(content / "Effects" / f"{name}.json",
                   {"frameWidth": width, "frameHeight": height, "frames": FRAMES, "durationMs": duration, **playback})
