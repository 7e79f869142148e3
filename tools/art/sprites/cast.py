"""Who wears what: the classes, their lunar outfits and the townsfolk."""

from dataclasses import replace

import palette as p

from . import anatomy as body
from . import gear
from . import headwear as hat
from .people import Look


def _restyled(look, materials, **changes):
    return replace(look, materials=look.materials | materials, **changes)


WARRIOR = Look({"h": p.HAIR_BROWN, "s": p.SKIN_TAN, "c": p.RED, "a": p.WOOD, "p": p.IRON}, body.TUNIC,
               headwear=(hat.HEADBAND,), weapon=gear.SWORD, off_hand=gear.ROUND_SHIELD, arm="cssl", pauldrons=True)
PALADIN = Look({"h": p.HAIR_BLOND, "c": p.LINEN, "a": p.BLUE, "p": p.IRON}, body.PLATE,
               headwear=(hat.HELMET, hat.PLUME), back=gear.CAPE, weapon=gear.HAMMER, off_hand=gear.KITE_SHIELD,
               arm="mmmt", boots="m", pauldrons=True)
ARCHER = Look({"h": p.HAIR_BLACK, "c": p.GREEN, "a": p.RED, "t": p.STRAW, "p": p.SANDSTONE}, body.TUNIC,
              headwear=(hat.FEATHER_CAP,), back=gear.QUIVER, weapon=gear.BOW, arm="ccll")
MAGE = Look({"h": p.HAIR_BROWN, "c": p.BLUE, "a": p.LINEN, "g": p.FIRE}, body.ROBE,
            headwear=(hat.WIZARD_HAT,), weapon=gear.ORB_STAFF)
NECROMANCER = Look({"h": p.HAIR_WHITE, "s": p.SKIN_PALE, "c": p.BLACK, "a": p.PURPLE, "t": p.BONE, "l": p.PURPLE,
                    "g": p.GRASS}, body.ROBE, headwear=(hat.HOOD,), weapon=gear.SKULL_STAFF, arm="accc")
DRUID = Look({"h": p.HAIR_RED, "c": p.SAND, "a": p.LEAF, "t": p.LEAF, "g": p.BLOSSOM}, body.ROBE, beard=body.BEARD,
             headwear=(hat.WREATH,), back=gear.CAPE, weapon=gear.LEAF_STAFF, arm="aacc")
MONK = Look({"h": p.HAIR_BLACK, "s": p.SKIN_DARK, "c": p.ORANGE, "a": p.RED, "p": p.RED, "t": p.YELLOW}, body.GI,
            hair=body.TOPKNOT, arm="ssbb", boots="b")

# Class sprite to (look, what the lunar outfit makes of it, the woman's hair and its colour).
CLASSES = {
    "warrior": (WARRIOR, _restyled(WARRIOR, {"c": p.SLATE, "a": p.RED, "m": p.IRON, "t": p.GOLD, "g": p.GOLD},
                                   body=body.PLATE, headwear=(hat.HELMET, hat.CRESCENT), back=gear.CAPE,
                                   arm="mmmt", boots="m"), body.LONG_HAIR, p.HAIR_RED),
    "paladin": (PALADIN, _restyled(PALADIN, {"m": p.GOLD, "t": p.LINEN, "c": p.MOONLEAF, "a": p.MOONLEAF,
                                             "g": p.MOONLIGHT},
                                   headwear=(hat.HELMET,), halo=gear.FULL_MOON), body.LONG_HAIR, p.HAIR_BROWN),
    "archer": (ARCHER, _restyled(ARCHER, {"c": p.MOONLEAF, "a": p.STONE, "t": p.LINEN, "p": p.SLATE, "y": p.STEEL},
                                 headwear=(hat.HOOD, hat.WOLF_MASK), back=gear.CAPE), body.LONG_HAIR, p.HAIR_BROWN),
    "mage": (MAGE, _restyled(MAGE, {"c": p.PURPLE, "a": p.TEAL, "g": p.MOONLIGHT, "h": p.HAIR_WHITE},
                             headwear=(hat.FEELERS,), back=gear.MOTH_WINGS, weapon=gear.MOON_STAFF),
             body.LONG_HAIR, p.HAIR_BLOND),
    "necromancer": (NECROMANCER, _restyled(NECROMANCER, {"a": p.SLATE, "t": p.TEAL, "g": p.MOONLIGHT, "l": p.STEEL},
                                           headwear=(hat.HOOD, hat.RAVEN_MASK), back=gear.RAVEN_WINGS),
                    body.LONG_HAIR, p.HAIR_WHITE),
    "druid": (DRUID, _restyled(DRUID, {"c": p.LINEN, "a": p.TEAL, "t": p.TEAL, "g": p.MOONLIGHT},
                               headwear=(hat.WREATH, hat.ANTLERS)), body.LONG_HAIR, p.HAIR_RED),
    "monk": (MONK, _restyled(MONK, {"c": p.LINEN, "a": p.BLUE, "p": p.SLATE, "t": p.GOLD},
                             headwear=(hat.STRAW_HAT,), back=gear.PACK, weapon=gear.RING_STAFF),
             body.BUNS, p.HAIR_BLACK),
}

TOWNSFOLK = {
    "npc_priest": Look({"h": p.HAIR_WHITE, "c": p.LINEN, "a": p.RED, "l": p.GOLD, "g": p.GOLD}, body.ROBE,
                       beard=body.BEARD, headwear=(hat.MITRE,), weapon=gear.MOON_STAFF, off_hand=gear.BOOK, boots="w"),
    "npc_blacksmith": Look({"h": p.HAIR_BLACK, "s": p.SKIN_TAN, "c": p.STONE, "a": p.RED, "p": p.BLACK, "m": p.IRON},
                           body.APRON, beard=body.BEARD, headwear=(hat.BANDANA,), weapon=gear.MALLET, arm="cssl"),
    "npc_depot": Look({"h": p.HAIR_WHITE, "c": p.LINEN, "a": p.TEAL, "p": p.SLATE}, body.WAISTCOAT,
                      headwear=(hat.CLERK_CAP, hat.SPECTACLES), weapon=gear.KEY, off_hand=gear.BOOK, arm="cccc"),
    "npc_carrier": Look({"h": p.HAIR_RED, "s": p.SKIN_TAN, "c": p.YELLOW, "t": p.RED, "p": p.SLATE, "m": p.IRON,
                         "g": p.FIRE}, body.TUNIC, headwear=(hat.WIDE_HAT,), back=gear.PACK, weapon=gear.LANTERN),
    "npc_premium": Look({"h": p.HAIR_BLACK, "s": p.SKIN_DARK, "c": p.BLOSSOM, "a": p.PURPLE}, body.ROBE,
                        face=body.FACE_F, hair=body.LONG_HAIR, headwear=(hat.TURBAN,), back=gear.CAPE,
                        off_hand=gear.PURSE),
}


def players():
    """Yields (sprite id, look) for each class, sex and outfit."""
    for name, (plain, lunar, hair, colour) in CLASSES.items():
        for suffix, look in (("", plain), ("_lunar", lunar)):
            yield name + suffix, look
            yield f"{name}_f{suffix}", _restyled(look, {"h": colour}, face=body.FACE_F, hair=hair, beard=body.NOTHING)
