"""The shapes of the item icons, each a list of parts from back to front.

Materials: a is the item's own, t its trim, g a gem or a liquid, w wood, l leather, b bone, m steel.
"""

from relief import art, limb, moved, oval, painted, shape, symmetric

SIZE = 24


def _both(y, text):
    return symmetric(SIZE // 2, y, text)


def _diagonal(x, y, length, across):
    """A bar that climbs to the right from (x, y), with the letters of `across` along each row."""
    return {(x + step + offset, y - step): letter for step in range(length) for offset, letter in enumerate(across)}


def _hoop(cx, cy, rx, ry, width, letter):
    hole = oval(cx, cy, rx - width, ry - width, letter)
    return {point: letter for point in oval(cx, cy, rx, ry, letter) if point not in hole}


SWORD = [_diagonal(6, 15, 12, "aaaAA") | art(18, 2, ".aaa aaaA"), _diagonal(3, 19, 4, "lll"),
         limb(((5, 12.5, 1.3), (11.5, 19, 1.3)), "t"), oval(3.5, 20.5, 1.8, 1.8, "g")]
_RUST = art(10, 4, "........ll .......l.. .......... ....ll.... ....l..... .......l.. .ll....... ..l.......")
RUSTY_SWORD = [painted(SWORD[0], _RUST), *SWORD[1:]]
AXE = [_diagonal(2, 21, 17, "wwW"),
       shape([(12, 5), (15, 3), (18, 7), (23, 8), (22, 13), (19, 16), (15, 17), (15, 11)], "a")]
ORB_STAFF = [_diagonal(2, 21, 14, "aaA"), limb(((13, 8, 1.2), (16, 11, 1.2)), "t"),
             oval(17, 7, 4.4, 4.4, "g") | art(15, 4, ".o o.")]
CROOK_STAFF = [_diagonal(2, 21, 12, "aaA") | _hoop(17, 7, 5, 5, 2.2, "a"), oval(17, 7, 2, 2, "g"),
               art(8, 6, "ttt.. tttt. .tttt ...tt")]
BOW = [_diagonal(4, 20, 17, "b"),
       limb(((3, 21, 0.9), (4, 17, 1.1), (4.5, 10, 1.4), (10, 4.5, 1.4), (17, 4, 1.1), (21, 3, 0.9)), "a"),
       limb(((6, 8.5, 1.8), (8.5, 6, 1.8)), "t")]
ARROWS = [part for shift in (-3, 3) for part in (
    moved(_diagonal(6, 17, 11, "ww") | art(14, 4, "aaaaa .aaaa ..aaa ...aa ....a"), shift, shift),
    moved(art(4, 14, "..tt.. .ttt.. tttttt tttttt ..ttt. ..tt.."), shift, shift))]
WRAPS = [art(5, 3, """
    ...aa.aa.aa...
    aa.aa.aa.aa...
    aaAaaAaaAaa...
    aaAaaAaaAaa...
    tttttttttttaa.
    tttttttttttaaa
    aaaaaaaaaaAaaa
    aaaaaaaaaAaaaa
    AAAAaaaaaAaaa.
    aaaaAAAAaaaa..
    .aaaaaaaAAa...
    ..aaaaaaaa....
    ..AAAaaaaa....
    ..aaaAAAAA....
    ..tttttttt....
    ..aaaaaaaa....
    ..aaaAAAAA....
    ..AAAaaaaa....""")]

HELMET = [_both(4, """......at ....aaat ..aaaaat .aaaaaat .aaaaaat aaaaaaat aaaaaaat aaaaaaat tttttttt tttttttt
                      aaaa###t aaaa###t aaaa###. aaaaa... .aaaa... ..aaa...""")]
ROBE = [_both(2, """
    ......tt##
    ....aaatt#
    ...aaaaatt
    ..aaaaaaat
    ..aaaaaaat
    .aaaAaaaat
    .aaaAaaaat
    aaaaAaaaat
    aaaa.llllg
    tttt.aaaat
    .....aaaat
    ....aaAaat
    ....aaAaat
    ....aaAaat
    ...aaAaaat
    ...aaAaaat
    ...aaAaaat
    ..aaaAaaat
    ..tttttttt""")]
_COAT = _both(4, """
    ...aaat###
    .aaaaaat##
    aaaaaaaatt
    aaaaaaaaaa
    aaaAaaaaaa
    tttAaaaaaa
    ...aaaaaaa
    ....aaaaaa
    ....aaaaaa
    ....aaaaaa
    ....lllllt
    ....lllllt
    ...aaaaaaa
    ...aaAaaaA
    ...aaAaaaA
    ...ttttttt""")
JERKIN = [_COAT | _both(8, "b. .b b. .b b.")]
MAIL = [{(x, y): "A" if letter == "a" and (x + y) % 2 else letter for (x, y), letter in _COAT.items()}]
TROUSERS = [_both(3, "lllllt lllllt aaaaaa aaaaaA aaaaaA aaaaaA" + " aaaaa." * 3 + " aAAAa. aAAAa." + " aaaaa." * 5
                  + " ttttt. ttttt.")]
_BOOT = art(2, 6, """ttttttt..... ttttttt..... .aaaaa...... .aaaaa...... .aaaab...... .aaaaa...... .aaaab......
                     .aaaaa...... .aaaaab..... .aaaaaaaa... aaaaaaaaaaa. aaaaaaaaaaaa aaaaaaaaaaaa
                     LLLL.LLLLLLL""")
BOOTS = [moved(_BOOT, 8, -3), moved(_BOOT, 0, 2)]
SHIELD = [oval(12, 12, 10, 10, "t"),
          {(x, y): "A" if x % 4 == 1 else "a" for x, y in oval(12, 12, 8, 8, "a")}, oval(12, 12, 3, 3, "m")]
RING = [_hoop(12, 14, 7, 7, 2.6, "a"), _both(3, "..gg .ggg aggg aggg .agg ..aa") | art(10, 4, "o")]
AMULET = [_hoop(12, 8, 7, 6, 1.3, "a"), oval(12, 16.5, 5, 5.5, "a"),
          oval(12, 16.5, 3.2, 3.8, "g") | art(10, 14, ".o o.")]

_COIN = art(0, 0, ".aaaaaaa. aaaaaaaaa aaaaaaaaa AaaaaaaaA .AAAAAAA.")
COINS = [*(moved(_COIN, 12, y) for y in (14, 11, 8, 5)), *(moved(_COIN, 3, y) for y in (13, 10)),
         painted(oval(11, 17, 5, 5, "a"), art(9, 14, "..AA .A.. A... A... .A.. ..AA"))]


def _flask(radius):
    centre = 21 - radius
    top = round(centre - radius) - 4
    glass = oval(12, centre, radius, radius, "m") | _both(top + 1, "mmm .mm .mm .mm")
    liquid = {(x, y): "g" for x, y in oval(12, centre, radius - 1, radius - 1, "g") if y > centre - radius / 2}
    return [_both(top - 1, "ww ww"), glass | liquid | art(round(13 - radius * 0.7), round(centre) - 2, ".o o. o.")]


SMALL_FLASK = _flask(5)
LARGE_FLASK = [*_flask(7.5), _both(5, "ttt")]
BREAD = [painted(limb(((7, 15, 5), (17, 10, 5)), "a"),
                 {point: "b" for x, y in ((5, 11), (10, 9), (15, 7)) for point in art(x, y, "bb. .bb .bb ..b")})]
CHEESE = [shape([(2, 12), (15, 4), (22, 9), (22, 12)], "b"),
          painted(shape([(2, 12), (22, 11), (22, 18), (2, 21)], "a"),
                  art(5, 13, "..........tt... tt........tt... tt...ttt....... .....ttt......t ......t.......t"))]
MEAT = [limb(((5, 19, 1.3), (11, 13, 1.3)), "b") | oval(3.5, 18, 1.8, 1.8, "b") | oval(6, 20.5, 1.8, 1.8, "b"),
        limb(((10.5, 13.5, 3), (15.5, 8.5, 6.3)), "a") | art(12, 5, ".tt tt. t..")]
TAIL = [limb(((5, 19, 2.2), (12, 19, 1.9), (17, 16, 1.6), (15, 11, 1.4), (9, 9, 1.2), (10, 5, 1), (18, 3, 0.8)), "a"),
        oval(4.5, 19, 2.6, 2.8, "l")]
PELT = [_both(2, """
    ......a..t
    ......aaat
    .aa...aaat
    aaaa.aaaat
    .aaaaaaatt
    ..aaaaaatt
    ...aaaattt
    ....aaaatt
    ....aaattt
    ....aaaatt
    ....aaattt
    ...aaaaatt
    ..aaaaaatt
    .aaaaaaaat
    aaaa.aaaat
    .aa....aat
    ........at
    ........at
    ........aa
    .........a""")]
FANG = [limb(((8, 7, 4), (13, 11, 3.3), (15, 16, 2), (14, 21, 0.8)), "b"), limb(((5, 8, 1.6), (9.5, 3.5, 1.6)), "a")]
