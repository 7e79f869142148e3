"""What figures carry, in the materials of `anatomy`. Things held in a hand have their grip at (0, 0)."""

from relief import art, moved, oval

from .anatomy import both


def _staff(head):
    """A staff whose head, five pixels wide, is drawn in `head`."""
    height = len(head.split())
    return art(0, -11, "w " * 19) | art(-2, -11 - height, head)


SWORD = art(-2, -14, "..m... " + "..mM.. " * 11 + "tttttt ..ll.. ..ll.. ..ll.. ..tt..")
HAMMER = art(0, -7, "w " * 12) | art(-3, -12, "..mtm.. mmmtmmm mmmtmmm mmmtmmm MMMTMMM")
MALLET = art(0, -4, "w " * 8) | art(-3, -8, "mmmmmm. mmmmmmm mmmmmmm MMMMMM.")
BOW = art(-3, -11, """....yy ...yyB ..yy.B .yy..B .y...B yy...B yy...B yy...B .yy..B ..ll.B ..ll.B ..ll.B .yy..B
                      yy...B yy...B .yy..B ..yy.B ...yyy""")
ORB_STAFF = _staff(".ggg. goggg ggggg tgggt .ttt. ..t..")
SKULL_STAFF = _staff(".bbb. bbbbb bgbgb bb#bb .bbb. .b.b.")
LEAF_STAFF = _staff("..aa. .wwaa ww.wa w.g.w wa..w aaww. a.w..")
MOON_STAFF = _staff("..ggg .gg.. gg... gg... ggg.g .ggg. ..t..")
RING_STAFF = _staff(".ttt. t...t t.g.t t...t .ttt. g.t.g")
KEY = art(-2, -9, "ttt.. ..t.. ttt.. ..t.. ..t.. ..t.. .ttt. t...t t...t .ttt.")
LANTERN = art(-2, 0, "..m.. .mmm. mmmmm mgogm mgggm mgggm mmmmm")

ROUND_SHIELD = art(-4, -5, "..mmmm.. .maaaam. maaaaaam maattaam maattaam maaaaaam .maaaam. ..mmmm..")
KITE_SHIELD = art(-3, -6, "ttttttt taaaaat taabaat tabbbat taabaat taabaat taaaaat .taaat. ..tat.. ...t...")
BOOK = art(-2, -4, "aaaaa aataa attta aataa aaaaa bbbbb")
PURSE = art(-2, 0, ".lll. ..t.. .lll. lllll lltll .lll.")

# Worn on the back: behind the figure from the front and the side, over it from the back.
_CAPE = both(19, "...aaaa ..aaaaa ..aaaaa ..aaaaa .aaAaaa .aaAaaa .aaAaaA .aaAaaA "
                 "aaAaaaA aaAaaaA aaAaaaA aaaaaaa ttttttt")
CAPE = (_CAPE,
        art(7, 19, """.....aaa ....aaaa ....aaaa ...aaaaa ...aAaaa ..aaAaaa ..aAaaaa ..aAaaaa .aaAaaaa .aAaaaaa
                      aaAaaaa. aaaaaa.. ttttt..."""),
        _CAPE)

_QUIVER = "b.b. bbb. .w.. tttt llll llll llll tttt llll .ll."
QUIVER = (art(21, 15, _QUIVER), art(8, 17, _QUIVER), art(16, 17, _QUIVER))

_PACK = both(19, ".bbbb bbwbb .llll lllll lLLLt lllll lllll .llll")
PACK = ({}, art(7, 19, ".bbb. bbwbb .llll lllll lLLLl lllll lllll .llll"), _PACK)


def _wings(text):
    pair = both(13, text)
    return (pair, moved({(x, y): letter for (x, y), letter in pair.items() if x < 14}, 1, 0), pair)


MOTH_WINGS = _wings("""
    .aaaa.........
    aaaaaaa.......
    aattaaaa......
    atggtaaaa.....
    atggtaaaaa....
    aattaaaaaaa...
    .aaaaaAaaaaa..
    .aaaaaaAAaaaa.
    ..aaaaaaaAAaaa
    ....AAAAAAAAaa
    ....aaaaaaaaa.
    ...aaataaaaa..
    ...aatgtaaa...
    ...aaataaa....
    ....aaaaa.....
    ....aaa.......
    ...aa.........
    ...a..........""")

RAVEN_WINGS = _wings("""
    ....aa........
    ...aaaa.......
    ..aaaaaa......
    .aaaaaaaa.....
    .aaaaaaaaa....
    aaAaaaaaaaa...
    aaAaaAaaaaaaa.
    aaAaaAaaAaaaaa
    aaAaaAaaAaaaaa
    aaAaaAaaAaaaa.
    aaAaaAaaAaaa..
    aa.aaAaaAaa...
    ta.aa.aa.t....
    t..ta.ta......
    ...t..t.......""")

_DISC = oval(16, 11, 10, 10, "g")
_HALO = _DISC | dict.fromkeys(_DISC.keys() - oval(16, 11, 9, 9, "g").keys(), "t")
FULL_MOON = (_HALO, moved(_HALO, -2, 0), _HALO)
