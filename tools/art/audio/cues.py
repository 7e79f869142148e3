"""The sound cues. Tuned ones stay in D major, so that they sit well over the music."""

from .synth import BELL, FLUTE, HARP, METAL, PURE, WOOD, held, hertz, mix, run, rush, struck, thump


def _step(pitch):
    return mix((0, 1, thump(pitch, pitch * 0.6, 0.06)), (0, 0.6, rush((pitch * 7, pitch * 4), 0.09)))


def _blow(pitch, seconds):
    return mix((0, 1, thump(pitch, pitch * 0.35, seconds)), (0, 0.7, rush((pitch * 7, pitch * 2), seconds * 0.7)))


def _bow(pitch, seconds):
    return mix((0, 1, struck(pitch, seconds * 0.7, HARP)), (0.02, 0.6, rush((2600, 1100), seconds, 0.04)))


def _choir(notes, seconds):
    return mix(*((0, 1 / 3, held((hertz(note),), seconds, FLUTE, seconds * 0.25, seconds * 0.7, 0.006))
                 for note in notes.split()))


def all_cues():
    """Cue id to (peak level, sound). Cues that are heard all the time are the quietest."""
    return {**_interface(), **_combat(), **_spells()}


def _interface():
    return {
        "ui_click": (0.25, struck(hertz("A5"), 0.05, WOOD)),
        "ui_open": (0.3, mix((0, 0.4, rush((700, 1800), 0.13, 0.05)), (0.02, 1, run("D5 A5", 0.06, 0.16, WOOD)))),
        "chat": (0.26, run("A5 D6", 0.06, 0.16, PURE)),
        "notice": (0.32, run("F#5 D5", 0.11, 0.3)),
        "coin": (0.28, run("A6 D7", 0.06, 0.24)),
        "shop": (0.32, mix((0, 0.8, thump(220, 140, 0.07)), (0.03, 0.5, run("F#6 A6 E6 D7", 0.045, 0.2, METAL)))),
        "equip": (0.35, mix((0, 1, rush((900, 1700), 0.1, 0.03)), (0.06, 0.45, struck(740, 0.14, METAL)))),
        "loot_item": (0.32, mix((0, 0.5, rush((1300, 800), 0.08, 0.02)),
                                (0.03, 1, run("D5 F#5 A5", 0.04, 0.13, HARP)))),
        "item_use": (0.34, mix(*((i * 0.085, 1, thump(240 + 60 * i, 520 + 110 * i, 0.08)) for i in range(3)))),
        "quest_new": (0.38, run("A4 D5 E5", 0.1, 0.4, HARP)),
        "quest_ready": (0.38, run("D5 F#5 A5", 0.08, 0.4)),
        "quest_done": (0.45, mix((0, 1, run("A4 D5 F#5 A5 D6", 0.09, 0.45, HARP)),
                                 (0.25, 0.9, _choir("D4 A4 F#5", 0.6)))),
        "level_up": (0.5, mix((0, 1, run("D5 F#5 A5 D6 F#6 A6", 0.075, 0.5)), (0.2, 1.2, _choir("D4 A4 F#5", 0.85)))),
        "portal": (0.38, mix((0, 0.7, rush((300, 2200, 600), 0.65, 0.25)),
                             (0.08, 1, run("D4 A4 E5 A5 D6", 0.07, 0.35, PURE)))),
        "step1": (0.4, _step(150)),
        "step2": (0.4, _step(128)),
    }


def _combat():
    return {
        "hit": (0.45, _blow(260, 0.12)),
        "hit_self": (0.55, _blow(170, 0.18)),
        "miss": (0.22, rush((1800, 700), 0.16, 0.05)),
        "dodge": (0.28, rush((600, 2400), 0.18, 0.1)),
        "block": (0.4, mix((0, 1, struck(620, 0.22, METAL)), (0, 1, _blow(240, 0.06)))),
        "barrier": (0.34, mix((0, 1, held((440, 587, 587), 0.3, PURE, 0.01, 0.28, 0.03)), (0, 0.4, struck(1760, 0.3)))),
        "death_monster": (0.42, mix((0, 0.6, held((330, 250, 110), 0.32, FLUTE, 0.01, 0.25)),
                                    (0.2, 1, _blow(140, 0.18)))),
        "death_self": (0.48, mix((0, 1, run("B4 F#4 D4 B3", 0.17, 0.6, HARP)), (0, 1, _blow(120, 0.3)))),
        "bow": (0.36, _bow(196, 0.2)),
        "bow_power": (0.46, mix((0, 1, _bow(147, 0.32)), (0, 0.7, thump(180, 70, 0.14)))),
        "howl": (0.34, held((300, 470, 520, 510, 490, 440, 340), 0.95, FLUTE, 0.12, 0.4, 0.012)),
    }


def _spells():
    return {
        "orb": (0.3, mix((0, 1, held((330, 620, 700), 0.2, PURE, 0.02, 0.16)),
                         (0, 0.25, rush((900, 2000), 0.2, 0.04)))),
        "bolt": (0.32, mix((0, 1, thump(1500, 420, 0.16)), (0, 0.6, rush((3200, 1500), 0.2)))),
        "spell_slash": (0.42, mix((0, 1, rush((700, 3000, 1400), 0.2, 0.08)), (0.09, 0.2, struck(1320, 0.2, METAL)))),
        "spell_area": (0.52, mix((0, 1, thump(150, 45, 0.45)), (0, 0.9, rush((1400, 500, 200), 0.55, 0.03)))),
        "spell_heal": (0.36, mix((0, 1, run("D5 A5 D6 F#6", 0.075, 0.38, PURE)), (0, 0.6, _choir("D5 F#5", 0.55)))),
        "spell_holy": (0.38, mix((0, 1, _choir("A4 D5 F#5 A5", 0.6)), (0.05, 0.5, struck(hertz("D6"), 0.55, BELL)))),
        "spell_nature": (0.36, mix((0, 0.5, rush((1500, 2800, 1200), 0.4, 0.1)),
                                   (0, 1, run("D4 A4 E5 B4", 0.06, 0.2, WOOD)))),
        "spell_shadow": (0.4, mix((0, 0.6, held((247, 123), 0.5, FLUTE, 0.1, 0.35)),
                                  (0, 0.6, held((262, 128), 0.5, FLUTE, 0.1, 0.35)),
                                  (0, 0.8, rush((1100, 300), 0.5, 0.15)))),
    }
