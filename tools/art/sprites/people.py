"""Puts a person together from a `Look`, on foot or in the saddle."""

from dataclasses import dataclass

from palette import BASE, BLOSSOM, BONE, DARK, GOLD, LEATHER, LIGHT, MOONLIGHT, SKIN_FAIR, STEEL, STRAW, WOOD
from relief import FLAT, ROUND, Relief, art, flipped, limb, moved, painted

from . import anatomy
from .anatomy import AXIS
from .sheet import BACK, FRONT, SIDE, ground_shadow

WIDTH, HEIGHT = 32, 36
SEAT = (16, 28)
BROW, CHEEK, HEM = 10, 15, 29
COMMON_MATERIALS = {"s": SKIN_FAIR, "t": GOLD, "p": LEATHER, "l": LEATHER, "m": STEEL, "w": WOOD, "b": BONE,
                    "g": MOONLIGHT, "r": BLOSSOM, "y": STRAW}


@dataclass(frozen=True)
class Look:
    materials: dict
    body: tuple
    face: tuple = anatomy.FACE
    hair: tuple = anatomy.SHORT_HAIR
    beard: tuple = anatomy.NOTHING
    headwear: tuple = ()
    halo: tuple = anatomy.NOTHING
    back: tuple = anatomy.NOTHING
    weapon: dict = None
    off_hand: dict = None
    arm: str = "ccct"  # Materials from the shoulder to the wrist.
    boots: str = "l"
    pauldrons: bool = False


def draw(look, view, mirrored, stride=0, riding=False):
    figure = Relief(WIDTH, HEIGHT, COMMON_MATERIALS | look.materials, mirrored)
    figure.add(look.halo[view], ROUND, tone=LIGHT)
    (_profile if view == SIDE else _square_on)(figure, look, view, stride, riding)
    return figure.picture(None if riding else ground_shadow(WIDTH, HEIGHT, 9, 3))


def _square_on(figure, look, view, stride, riding):
    """Seen from the front or the back. The weapon hand changes sides between the two."""
    def turned(part):
        return flipped(part, AXIS) if view == BACK else part

    carried = [turned(moved(part, x, y)) for part, x, y in
               ((look.weapon, 6, 26 - stride), (look.off_hand, 23, 25 + stride)) if part and not riding]
    behind, before = ([look.back[view]], carried) if view == FRONT else (carried, [look.back[view]])

    for part in behind:
        figure.add(_trimmed(part, riding))
    for lift, side in ((stride > 0, False), (stride < 0, True)):
        leg = _astride_leg(look) if riding else _standing_leg(look, 2 * lift)
        figure.add(turned(flipped(leg, AXIS) if side else leg))
    figure.add(_clothes(look, view, stride, riding))
    for swing, side, holds in ((-stride, False, look.weapon), (stride, True, None)):
        for part in _hanging_arm(look, swing, -1 if holds and not riding else 0, riding):
            figure.add(turned(flipped(part, AXIS) if side else part))
    if view == BACK:
        figure.add(_trimmed(before.pop(), riding))
    _head(figure, look, view)
    for part in before:
        figure.add(part)
    if view == FRONT and look.weapon and not riding:
        figure.add(art(6, 26 - stride, "sss sss"), ROUND, shadow=0)


def _profile(figure, look, view, stride, riding):
    figure.add(_trimmed(look.back[view], riding))
    if look.weapon and not riding:
        grip = (25 + min(0, stride), 26 - abs(stride))
        figure.add(_reaching_arm(look, (18, 22), grip), tone=DARK)
        figure.add(moved(flipped(look.weapon, 0), grip[0] + 1, grip[1]))
        figure.add(art(grip[0] - 1, grip[1] - 1, "ss ss"), ROUND, shadow=0)
    if not riding:
        figure.add(_striding_leg(look, -stride, 1), tone=DARK)
        figure.add(_striding_leg(look, stride, -1))
    figure.add(_clothes(look, view, stride, riding))
    if riding:
        thigh = "c" if look.body is anatomy.ROBE else "p"
        figure.add(limb(((15, 28, 2.2), (19, 29, 2)), thigh) | _boot(look, 17, 31))
    hand = (20, 25) if riding else (15 - 3 * stride, 27 - abs(stride))
    figure.add(_reaching_arm(look, (15, 21.5), hand))
    if look.pauldrons:
        figure.add(moved(anatomy.PAULDRON, 15, 22), ROUND)
    _head(figure, look, view)
    if look.off_hand and not riding:
        figure.add(moved(look.off_hand, hand[0], 26))


def _head(figure, look, view):
    figure.add(anatomy.HEAD[view], (0.42, 0.12), tone=LIGHT if view != BACK else BASE)
    figure.add(look.beard[view], ROUND, shadow=0)
    figure.add(_under_headwear(look, view), ROUND)
    for piece in look.headwear:
        figure.add(piece[view], ROUND)
    if view == FRONT and look.headwear:
        # Long hair falls out of a hood or a helmet, which would otherwise hide who wears it.
        figure.add({(x, y): letter for (x, y), letter in look.hair[view].items() if y > CHEEK}, shadow=0)
    figure.add(look.face[view], FLAT, shadow=0, tone=LIGHT)


def _under_headwear(look, view):
    """The hair, less what would poke out above a hat that covers the crown."""
    hat = look.headwear[0][view] if look.headwear else {}
    if (AXIS, 7) not in hat:
        return look.hair[view]
    return {(x, y): letter for (x, y), letter in look.hair[view].items() if y > BROW}


def _trimmed(part, riding):
    """A rider's robe and cape end at the saddle."""
    return {(x, y): letter for (x, y), letter in part.items() if y <= HEM or not riding}


def _clothes(look, view, stride, riding):
    """The torso; a long hem swings with the step."""
    part = _trimmed(look.body[view], riding)
    return {(x + (stride if y > HEM else 0), y): letter for (x, y), letter in part.items()}


def _standing_leg(look, lift):
    return art(12, 27, "ppp " * 5) | art(11, 31 - lift, ".xxx .xxx xxxx xxxx".replace("x", look.boots))


def _astride_leg(look):
    return limb(((13, 28, 2), (10, 30, 1.8)), "p") | art(8, 31, f"{look.boots * 3} " * 4)


def _boot(look, x, y):
    return art(x, y, "xxx.. xxx.. xxxx. xxxxx".replace("x", look.boots))


def _striding_leg(look, stride, rest):
    """A leg from the side; `rest` keeps the two apart while standing."""
    ankle = 14 + (4 * stride or rest)
    return limb(((16, 27, 2.2), (ankle + 1.5, 31, 1.7)), "p") | _boot(look, ankle, 31 - (stride < 0))


def _hanging_arm(look, swing, outward, riding):
    """The parts of the arm on the picture's left."""
    shoulder, upper, lower, wrist = look.arm
    x = 9 + (1 if riding else outward)
    arm = art(9, 20, f".{shoulder * 2} {shoulder * 3} {upper * 3} {upper * 3}") | art(x, 24, f"{lower * 3} {lower * 3}")
    hand = art(x, 25 + swing, f"{wrist * 3} sss .ss")
    yield {point: letter for point, letter in arm.items() if point[1] < 25 + swing} | hand
    if look.pauldrons:
        yield moved(anatomy.PAULDRON, 10, 21)


def _reaching_arm(look, shoulder, hand):
    def at(fraction):
        return (*(a + (b - a) * fraction for a, b in zip(shoulder, hand)), 1.7)

    arm = limb((at(0), at(1)), "s")
    for end, letter in zip((0.6, 0.4, 0.2, 0), reversed(look.arm)):
        arm = painted(arm, limb((at(0), at(end)), letter))
    return arm
