"""Draws a four-legged creature from its proportions: trotting, saddled or dead."""

from dataclasses import dataclass

from palette import BASE, BONE, DARK, DEEP, LIGHT, RED, mix
from relief import LYING, ROUND, UPRIGHT, Relief, art, flipped, limb, moved, oval, painted, symmetric

from .sheet import BACK, FRONT, SIDE, ground_shadow

# Which pixels of the back carry the markings, by their place from the body's centre (in girths, for y).
COATS = {
    "dark back": lambda x, y: y < -0.55 + 0.2 * (x % 3 == 0),
    "bristles": lambda x, y: y < -0.6 + 0.25 * (x % 2),
    "stripes": lambda x, y: x % 3 == 0 and y < 0.2 - 0.4 * (x % 2),
    "spots": lambda x, y: x % 3 == 0 and abs(y + 0.15 + 0.4 * (x % 2)) < 0.1,
}


@dataclass(frozen=True)
class Beast:
    size: tuple
    length: float  # From the middle of the body to the shoulder.
    girth: float
    legs: int
    leg_width: float
    neck: tuple  # Forward and up from the shoulder.
    head: tuple
    tail: tuple
    materials: dict
    tail_material: str = "f"
    feet: str = "u"
    coat: str = "dark back"
    saddled: bool = False

    @property
    def axis(self):
        return self.size[0] // 2

    @property
    def ground(self):
        return self.size[1] - 2

    @property
    def hip(self):
        return self.axis - 1 - self.length * 0.7

    @property
    def shoulder(self):
        return self.axis - 1 + self.length * 0.65

    @property
    def depth(self):
        """How far up the picture the body runs when seen from either end."""
        return round(self.length * 0.45)

    @property
    def spine(self):
        """The height of the body's centre."""
        return self.ground - self.legs - self.girth + 1


def saddle(beast, view, mirrored):
    """The pixel that a rider sits on."""
    top = round(beast.spine - beast.girth)
    if view == SIDE:
        return [beast.axis + (1 if mirrored else -1), top + 1]
    return [beast.axis, top - (2 if view == FRONT else 0)]


def draw(beast, view, mirrored, stride):
    figure = Relief(*beast.size, beast.materials, mirrored)
    for part, light, tone, _ in _layers(beast, view, stride):
        figure.add(part, light, tone=tone)
    reach = beast.length + 4 if view == SIDE else beast.girth + 3
    return figure.picture(ground_shadow(*beast.size, reach, 3))


def draw_front(beast, view, mirrored, stride):
    """What of the creature hides its rider."""
    figure = Relief(*beast.size, beast.materials, mirrored)
    for part, light, tone, hides_rider in _layers(beast, view, stride):
        if hides_rider:
            figure.add(part, light, tone=tone)
    return figure.picture()


def _layers(beast, view, stride):
    """Yields (part, light, tone, whether it hides a rider), from back to front."""
    return {FRONT: _from_front, SIDE: _from_side, BACK: _from_back}[view](beast, stride)


def _coated(beast, part, cy, across=True):
    """A body with its markings above and its pale underside below."""
    marked = COATS[beast.coat]

    def letter(x, y):
        depth = (y + 0.5 - cy) / beast.girth
        if marked(x if across else int(abs(x + 0.5 - beast.axis)), depth):
            return "d"
        return "u" if depth > 0.62 and across else "f"

    return {(x, y): letter(x, y) for x, y in part}


def _trunk(beast, cy):
    hip, shoulder = beast.hip + 1, beast.shoulder - 1
    return _coated(beast, limb(((hip, cy, beast.girth * 0.92), (shoulder, cy, beast.girth * 1.05)), "f"), cy)


def _tail(beast, x, y, spread, sway):
    joints = [(x - back * spread + sway * index * 0.5, y + down, radius)
              for index, (back, down, radius) in enumerate(beast.tail)]
    return limb(joints, beast.tail_material)


def _rump(beast):
    return beast.axis - beast.length * 0.6 - beast.girth * 0.9


def _side_leg(beast, x, swing, hind):
    top, foot = beast.spine + beast.girth * 0.3, beast.ground - (swing > 0)
    reach = swing * min(4, beast.legs * 0.45 + 0.6)
    knee = (x + reach * 0.6 - 1.5 * hind, (top + foot) / 2 + 1.5, beast.leg_width)
    ankle = (x + reach - hind, foot - 1, beast.leg_width * 0.85)
    leg = limb(((x, top, beast.leg_width + 0.7 + 0.6 * hind), knee, ankle), "f")
    return leg | oval(ankle[0] + 0.6, foot, beast.leg_width + 0.5, 1.1, beast.feet)


def _from_side(beast, stride):
    hip, shoulder = beast.hip, beast.shoulder
    head = (round(shoulder + beast.neck[0]), round(beast.spine - beast.neck[1]) + abs(stride))
    yield _tail(beast, _rump(beast), beast.spine - 2, 1, 0.6 * stride), ROUND, BASE, False
    yield _side_leg(beast, hip + 2, stride, True), UPRIGHT, DARK, False
    yield _side_leg(beast, shoulder - 2, -stride, False), UPRIGHT, DARK, False
    neck = limb(((shoulder, beast.spine - 1, beast.girth * 0.75), (*head, 2.8)), "f")
    legs = _side_leg(beast, hip, -stride, True) | _side_leg(beast, shoulder, stride, False)
    yield _trunk(beast, beast.spine) | neck | legs, LYING, BASE, False
    if beast.saddled:
        x, y = saddle(beast, SIDE, False)
        yield art(x - 5, y - 3, """l........l llllllllll tallllllat taallllaat taaaaaaaat taaattaaat taaaaaaaat
                                   .tttttttt."""), LYING, BASE, False
    yield moved(beast.head[1], *head), ROUND, BASE, False


def _leg_pair(beast, ground, stride, spread):
    for side in (-1, 1):
        x, foot = beast.axis + side * spread, ground - (2 if side == stride else 0)
        leg = limb(((x, ground - beast.legs - 2, beast.leg_width + 0.6), (x, foot - 1, beast.leg_width * 0.9)), "f")
        yield leg | oval(x, foot, beast.leg_width + 0.3, 1.1, beast.feet)


def _lengthwise(beast, stride):
    """The far legs and the back, seen from either end."""
    depth = beast.depth
    for leg in _leg_pair(beast, beast.ground - depth + 1, -stride, round(beast.girth * 0.75)):
        yield leg, UPRIGHT, DARK, False
    back = limb(((beast.axis, beast.spine - depth, beast.girth), (beast.axis, beast.spine, beast.girth + 0.5)), "f")
    yield _coated(beast, back, beast.spine - depth + 1, across=False), UPRIGHT, BASE, False
    if beast.saddled:
        cloth = symmetric(beast.axis, round(beast.spine - beast.girth) - 3,
                          "....lll ..aalll .taalll taaalll taaaall taaaaaa ttttttt")
        yield cloth, UPRIGHT, BASE, False


def _near_end(beast, stride, hides_rider):
    end = oval(beast.axis, beast.spine + 1, beast.girth + 0.4, beast.girth, "f")
    for leg in _leg_pair(beast, beast.ground, stride, round(beast.girth * 0.62)):
        end |= leg
    return end, UPRIGHT, BASE, hides_rider


def _from_front(beast, stride):
    yield _tail(beast, beast.axis, beast.spine - beast.depth - beast.girth + 1, -0.9, stride), ROUND, DARK, False
    yield from _lengthwise(beast, stride)
    chest, *rest = _near_end(beast, stride, True)
    yield painted(chest, oval(beast.axis, beast.spine + 2, beast.girth * 0.5, beast.girth, "u")), *rest
    lift = beast.neck[1] * (0.7 if beast.saddled else 1.2)  # A mount holds its head low, to show its rider.
    yield moved(beast.head[0], beast.axis, round(beast.spine - lift) + abs(stride)), ROUND, BASE, True


def _from_back(beast, stride):
    nape = {point: letter if letter in "bd" else "f" for point, letter in beast.head[0].items() if point[1] < 0}
    nape |= oval(0, 0, 4.5, 4, "f")
    top = round(beast.spine - beast.depth - beast.neck[1] * 0.6 - 2) + abs(stride)
    yield moved(nape, beast.axis, top), ROUND, BASE, False
    yield from _lengthwise(beast, stride)
    yield _near_end(beast, stride, False)
    yield _tail(beast, beast.axis, beast.spine, 0.7, stride), UPRIGHT, LIGHT, True


def decay(beast):
    """The three pictures of a corpse: fresh, withered, and bones."""
    withered = {letter: tuple(mix(colour, BONE[DEEP], 0.45) for colour in ramp)
                for letter, ramp in beast.materials.items()}
    shadow = ground_shadow(*beast.size, beast.length + 7, 4)
    floor = beast.ground - 6
    stain = shadow.copy()
    stain.ellipse(beast.axis + 3, floor + 5, beast.length + 5, 3, RED[DARK])
    hip, shoulder = beast.hip, beast.shoulder
    ribs = art(beast.axis - 6, floor - 3, "bbbbbbbbbb b#b#b#b#b. b#b#b#b#b. b#b#b#b#b. ..b.b.b...")

    stages = [Relief(*beast.size, materials | {"b": BONE}) for materials in (beast.materials, withered, {})]
    for figure in stages[:2]:
        figure.add(_tail(beast, _rump(beast), floor - 1, 1, 0), ROUND)
        figure.add(_trunk(beast, floor), LYING)
        for x in (hip, shoulder - 2):
            paw = oval(x - 3, floor + 5, 2.2, 1.1, "u")
            figure.add(limb(((x, floor + 1, 2.2), (x - 1, floor + 4, 1.2)), "f") | paw)
        closed = {point: "#" if letter == "e" else letter for point, letter in beast.head[1].items()}
        figure.add(moved(closed, round(shoulder) + 3, floor + 1), ROUND)
    stages[1].add(ribs, LYING, tone=LIGHT)

    skull = art(round(shoulder), floor - 2, ".bbbb..... bbbbbbb... bb##bbbbbb bb##bbbbb# .bbbbb.b.b ..bbbbbb..")
    bone = art(round(hip) - 1, floor + 4, "b....b bbbbbb b....b")
    spine = art(round(hip) - 7, floor - 3, "......bbb ...bbbbbb .bb...bbb b........")
    for part in (spine, ribs, skull, bone, moved(flipped(bone, beast.axis), -3, 1)):
        stages[2].add(part, LYING, tone=LIGHT)
    return [figure.picture(ground) for figure, ground in zip(stages, (stain, shadow, shadow))]
