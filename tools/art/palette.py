"""The game's one palette.

A colour is (red, green, blue, alpha). A ramp is five colours from dark to light, indexed by the
tone names below. Shadows lean to violet and highlights to yellow; light falls from the upper left.
"""

DEEP, DARK, BASE, LIGHT, SHINE = range(5)


def rgb(text, alpha=255):
    """The colour written as six hex digits."""
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def ramp(text):
    """The ramp written as five hex colours, darkest first."""
    return tuple(rgb(word) for word in text.split())


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from `first` to `second`."""
    return tuple(round(a + (b - a) * amount) for a, b in zip(first, second))


def faded(color, alpha):
    return color[:3] + (alpha,)


CLEAR = (0, 0, 0, 0)
OUTLINE = rgb("221a2b")
SHADOW = rgb("1a1530", 80)
WHITE = rgb("fffdf4")

# Land and buildings
GRASS = ramp("2f5e3a 478040 5c9a44 76b04c a2cc62")
MOSS = ramp("1f4234 2f5e3a 3f7540 528a44 74a650")
LEAF = ramp("1b3c33 275c38 3b8040 62a846 a0d060")
PINE = ramp("142c30 1c4640 28644a 408652 70ac64")
AUTUMN = ramp("5c2a2c 9a422a cc6c2c e89c3c f8d068")
BLOSSOM = ramp("6a3058 a8507c dc7ea0 f4aebe ffe0e2")
MOONLEAF = ramp("1c2448 283e6c 35668e 4e9cb0 94e0d8")
DIRT = ramp("573a2e 82593a a67a4a c0975e dab97e")
SAND = ramp("96744c bf9e64 dec286 ecd69e f8eec4")
WATER = ramp("1e3c74 28589a 3478b8 58a4d4 c4ecf4")
STONE = ramp("3a3648 5c586a 85808a aea8a6 d8d2c4")
SANDSTONE = ramp("5e4640 8c6e56 b8966c d6b686 eed6a6")
MARBLE = ramp("5c5878 908ca4 c2bcc4 e4dcd6 fcf6e8")
PLASTER = ramp("86664e b89a72 dec69a f0deb4 fcf2d4")
WOOD = ramp("3a2426 5e3a2a 8a5832 b07c44 d4a662")
STRAW = ramp("6a4826 9c702e c89c3e e2be56 f6e08a")
CLAY = ramp("54202a 8a3028 bc4a30 dc7040 f0a060")
SLATE = ramp("20243e 303c62 46588a 627ca8 92aac8")

# Skin and hair
SKIN_FAIR = ramp("8a4e44 cc8666 f0b48a fcd2a8 ffecd0")
SKIN_PALE = ramp("5e4c68 9c849c ccb8c0 e8dcd8 fcf6e8")
SKIN_TAN = ramp("6a3a32 a46442 d0905c e8b078 f8d09c")
SKIN_DARK = ramp("3c2226 623828 8a5436 ac744a c8966a")
HAIR_BLACK = ramp("181422 262036 3a324c 554c6a 7c7492")
HAIR_BROWN = ramp("321e20 522e24 7a482c a06a3a c49254")
HAIR_BLOND = ramp("74482a b07c30 dcae44 f4d468 fff0a8")
HAIR_RED = ramp("4e1c22 8a2c22 c04c26 e47834 f8aa58")
HAIR_WHITE = ramp("5c5878 908ca4 c4c2d0 e6e4ea fffdf4")

# Cloth
RED = ramp("4a162c 82202e bc3434 e25c48 f89474")
ORANGE = ramp("642a22 a44822 dc7428 f4a040 ffd078")
YELLOW = ramp("7a5222 b88a28 e8bc34 f8dc58 fff6a8")
GREEN = ramp("183428 24562e 3a7c38 60a448 9ccc6c")
TEAL = ramp("12303c 1a545a 26807c 46b0a0 90e4c8")
BLUE = ramp("1a2050 243a84 345cb8 548ae0 94c0f8")
PURPLE = ramp("261840 442468 6a3a9a 9660c4 c89ce8")
PINK = BLOSSOM
LINEN = ramp("6e6270 a89c9c d8d0c0 f0ead8 fffdf4")
BLACK = ramp("14101e 221c30 342c44 4c445c 6e667e")
LEATHER = ramp("34201e 563224 7c4c2c a26c3c c6965c")

# Metal, bone and light
IRON = ramp("262636 42445a 666c80 949cac c8d0d8")
STEEL = ramp("343c58 5c6a88 90a2b8 c4d4e0 f8fcff")
GOLD = ramp("643a1e a46c22 dca430 f8d454 fff6b4")
BRONZE = ramp("482620 7c4426 b06c34 d89850 f4c888")
BONE = ramp("5e5048 968670 c8bc9c e8e0c4 fffae8")
FIRE = ramp("8a2022 d8441e f88428 ffc444 fff6b4")
MOONLIGHT = ramp("24507c 3490ac 5cd0cc a4f4e0 f0fff8")
