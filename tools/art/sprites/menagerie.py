"""The four-legged creatures.

Materials: f fur, u underside, d markings, e eyes, n bare skin, b horn, a saddle cloth, t trim, l leather.
A head is drawn around the point where the neck ends: from the front, then from the side.
"""

from dataclasses import replace

import palette as p
from relief import art, symmetric

from .beasts import Beast

WOLF_HEAD = (
    symmetric(0, -7, """
        .d....
        .dd...
        .dnd..
        .dffdd
        .fffdd
        ffddfd
        ffe#ff
        uffffu
        uuffuu
        .uuuu#
        ..uuuu
        ...uU#
        ....uu"""),
    art(-4, -7, """
        .d..d........
        .dd.dd.......
        .dddnd.......
        .ddfndd......
        dffffffd.....
        fffffddff....
        ffffffe#ffff#
        ffffffffffff#
        uffffuuuuuuu.
        uuuuuu##o#o..
        .uuuuuuuuu...
        ..uuu........"""))

RAT_HEAD = (
    symmetric(0, -8, """
        .ffff....
        fnnnnf...
        fnnnnf...
        fnnnnffff
        .fnnfffff
        ...ffffff
        ...ffe#ff
        ...ffffuu
        .uu.fuuuu
        .....uuun
        .......un
        ........o"""),
    art(-3, -6, """
        .fff.......
        fnnnf......
        fnnnf......
        .fnffff....
        .fffffff...
        ffffe#fff..
        ffffffffffn
        .fuuuuuuuun
        ..uuuu..o.."""))

STAG_HEAD = (
    symmetric(0, -14, """
        .b...........
        .b..b........
        .bb.b........
        b.bbb..b.....
        bb.bb..b.....
        .bbbbb.b.....
        ....bbbb.....
        ......bbb....
        ........bb...
        .....ff..bfff
        .....fnffffff
        ......ffffffe
        .........ffff
        .........#fff
        .........#fff
        .........ffff
        ..........fuu
        ..........uuu
        ...........u#
        ...........uu"""),
    art(-8, -14, """
        b...b...b.......
        b...b...b...b...
        bb..bb.bb...b...
        .bb..bbb...bb...
        ..bbb.bb..bb....
        ....bbbbbbb.....
        ......bbbb......
        ........bb......
        ...ff...bb......
        ...fnf..bb......
        ....fnfffff.....
        .....fffffef....
        .....ffff#fff...
        .....ffff#fffff.
        .....ffffffffuu#
        .....ffffuuuuuuu
        ......uuuuuuuu.."""))

BOAR_HEAD = (
    symmetric(0, -7, """
        .......d
        .ff...dd
        .fnf.ddd
        .fnfffdd
        ..fffffd
        .fffffff
        .ffddfff
        bfffe#ff
        bfffffff
        bbfffnnn
        .bbffn#n
        ..bbfnnn
        ....ffff"""),
    art(-5, -7, """
        ddd.f..........
        dddffn.........
        ddfffnf........
        dffffnff.......
        fffffffff......
        ffffffddff..b..
        fffffffe#ff.b..
        fffffffffffbbnn
        ffffffffffbbfn#
        fffffffffbbffnn
        .fffffu####ffnn
        ..uuuuuuuuuu..."""))

PANTHER_HEAD = (
    symmetric(0, -6, """
        .ff...
        fnnf..
        fnffff
        .ffffd
        fffffd
        feefff
        ffe#ff
        dfffuu
        ffuuun
        .fuuu#
        ..uouu"""),
    art(-4, -6, """
        .ff........
        fnnf.......
        fnnffff....
        .ffffddf...
        fffffffff..
        fdfffee#ff.
        fdffffffuun
        ffdfffuuuuu
        .ffffuu###.
        ..uuuuuuo.."""))

# Tails are joints (back from the rump, down from it, radius).
WOLF = Beast(size=(38, 28), length=7.5, girth=4.4, legs=7, leg_width=1.4, neck=(2, 3), head=WOLF_HEAD,
             tail=((0, 0, 1.3), (3, 2, 2.2), (5, 6, 1)),
             materials={"f": p.STONE, "u": p.LINEN, "d": p.IRON, "e": p.YELLOW, "n": p.SKIN_TAN})

RAT = Beast(size=(36, 24), length=5, girth=4.4, legs=3, leg_width=1.1, neck=(2, 0), head=RAT_HEAD,
            tail=((0, 2, 1), (3, 2, 0.8), (5, -1, 0.75), (4, -4, 0.75), (5, -6, 0.7)), tail_material="n",
            materials={"f": p.LEATHER, "u": p.SANDSTONE, "d": p.HAIR_BROWN, "e": p.RED, "n": p.BLOSSOM})

MONSTERS = {"wolf": WOLF, "rat": RAT}

_TACK = {"t": p.GOLD, "l": p.LEATHER, "b": p.BONE, "n": p.BLOSSOM}
_STEED = replace(WOLF, size=(54, 36), length=11, girth=6, legs=8, leg_width=1.9, neck=(5, 4), saddled=True)

MOUNTS = {
    "mount_lobo_lunar": replace(
        _STEED, tail=((0, 0, 1.5), (4, 0, 3), (7, -4, 2.4), (7.5, -7, 1)),
        materials=_TACK | {"f": p.STEEL, "u": p.LINEN, "d": p.MOONLEAF, "e": p.MOONLIGHT, "a": p.BLUE}),
    "mount_cervo_prata": replace(
        _STEED, size=(54, 46), length=10, girth=5.4, legs=11, leg_width=1.4, neck=(7, 8), head=STAG_HEAD, feet="d",
        tail=((0, -1, 1.4), (2, -3, 1.6), (3, -5, 0.8)), tail_material="u", coat="spots",
        materials=_TACK | {"f": p.MARBLE, "u": p.LINEN, "d": p.SLATE, "e": p.MOONLIGHT, "b": p.MOONLIGHT,
                           "a": p.TEAL}),
    "mount_javali_brumas": replace(
        _STEED, length=10, girth=7.4, legs=5, leg_width=2, neck=(5, 0), head=BOAR_HEAD, feet="d", coat="bristles",
        tail=((0, -1, 0.8), (3, -2, 0.8), (4, 1, 0.8), (4, 3, 1.3)),
        materials=_TACK | {"f": p.LEATHER, "u": p.SANDSTONE, "d": p.STONE, "e": p.MOONLIGHT, "a": p.GREEN}),
    "mount_pantera_poente": replace(
        _STEED, girth=5.4, legs=7, neck=(5, 3), head=PANTHER_HEAD, coat="stripes",
        tail=((0, 0, 1.3), (4, 2, 1.2), (7, -1, 1.2), (6, -6, 1.2), (7.5, -9, 1.3)),
        materials=_TACK | {"f": p.PURPLE, "u": p.BLOSSOM, "d": p.ORANGE, "e": p.YELLOW, "a": p.BLACK}),
}
