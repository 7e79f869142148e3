"""Item icons."""

import palette as p
from relief import ROUND, Relief

from . import drawings as d

COMMON_MATERIALS = {"w": p.WOOD, "l": p.LEATHER, "b": p.BONE, "m": p.STEEL, "t": p.GOLD}

ICONS = {
    "sword_rusty": (d.RUSTY_SWORD, {"a": p.STONE, "t": p.IRON, "g": p.IRON, "l": p.BRONZE}),
    "sword_iron": (d.SWORD, {"a": p.IRON, "t": p.BRONZE, "g": p.BRONZE}),
    "sword_steel": (d.SWORD, {"a": p.STEEL, "g": p.RED}),
    "sword_moon": (d.SWORD, {"a": p.MOONLIGHT, "t": p.MARBLE, "l": p.BLUE, "g": p.MOONLIGHT}),
    "axe_woodsman": (d.AXE, {"a": p.STEEL}),
    "staff_apprentice": (d.ORB_STAFF, {"a": p.WOOD, "t": p.BRONZE, "g": p.BLUE}),
    "staff_oak": (d.CROOK_STAFF, {"a": p.DIRT, "t": p.GRASS, "g": p.FIRE}),
    "staff_eclipse": (d.ORB_STAFF, {"a": p.SLATE, "g": p.PURPLE}),
    "bow_short": (d.BOW, {"a": p.DIRT, "t": p.LEATHER}),
    "bow_hunter": (d.BOW, {"a": p.GREEN}),
    "arrow_iron": (d.ARROWS, {"a": p.STEEL, "t": p.RED, "w": p.DIRT}),
    "wraps_cloth": (d.WRAPS, {"a": p.LINEN, "t": p.RED}),
    "wraps_leather": (d.WRAPS, {"a": p.LEATHER, "t": p.STEEL}),
    "helmet_leather": (d.HELMET, {"a": p.LEATHER, "t": p.DIRT}),
    "helmet_iron": (d.HELMET, {"a": p.STEEL, "t": p.IRON}),
    "robe_novice": (d.ROBE, {"a": p.BLUE, "t": p.LINEN, "g": p.BRONZE}),
    "robe_moonweave": (d.ROBE, {"a": p.PURPLE, "t": p.MOONLIGHT, "g": p.GOLD}),
    "armor_leather": (d.JERKIN, {"a": p.BRONZE, "t": p.DIRT}),
    "armor_chain": (d.MAIL, {"a": p.STEEL}),
    "legs_leather": (d.TROUSERS, {"a": p.BRONZE, "t": p.DIRT}),
    "boots_leather": (d.BOOTS, {"a": p.BRONZE, "t": p.DIRT}),
    "shield_wood": (d.SHIELD, {"a": p.DIRT, "t": p.IRON}),
    "ring_silver": (d.RING, {"a": p.STEEL, "g": p.BLUE}),
    "amulet_moonstone": (d.AMULET, {"a": p.GOLD, "g": p.MOONLIGHT}),
    "gold": (d.COINS, {"a": p.GOLD}),
    "potion_health_small": (d.SMALL_FLASK, {"g": p.RED}),
    "potion_health_large": (d.LARGE_FLASK, {"g": p.RED}),
    "potion_mana_small": (d.SMALL_FLASK, {"g": p.BLUE}),
    "potion_mana_large": (d.LARGE_FLASK, {"g": p.BLUE}),
    "bread": (d.BREAD, {"a": p.BRONZE, "b": p.SAND}),
    "cheese": (d.CHEESE, {"a": p.YELLOW, "b": p.GOLD, "t": p.BRONZE}),
    "roast_meat": (d.MEAT, {"a": p.CLAY, "t": p.ORANGE}),
    "rat_tail": (d.TAIL, {"a": p.BLOSSOM}),
    "wolf_pelt": (d.PELT, {"a": p.STONE, "t": p.IRON}),
    "wolf_fang": (d.FANG, {"a": p.SANDSTONE, "b": p.LINEN}),
}


def draw(parts, materials):
    icon = Relief(d.SIZE, d.SIZE, COMMON_MATERIALS | materials)
    for part in parts:
        icon.add(part, ROUND)
    return icon.picture()


def generate(content):
    for name, (parts, materials) in ICONS.items():
        draw(parts, materials).save(content / "ItemIcons" / f"{name}.png")
