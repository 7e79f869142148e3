"""Hats, hoods and helmets, in the views and materials of `anatomy`."""

from relief import art, moved

from .anatomy import all_round, both

HEADBAND = (both(11, "ccccccc"),
            art(6, 11, "..ccccccccccccccc .ccc cc.c c.c."),
            both(11, "ccccccc ......c .....c. .....c."))

_DOME = "....mmt ..mmmmt .mmmmmt .mmmmmt mmmmmmt mmmmmmt ttttttt "
HELMET = (
    both(6, _DOME + "mmm...t mm..... mm..... mmm.... .mm...."),
    art(9, 6, """
        ....tttttt....
        ..mmmmmmmmtt..
        .mmmmmmmmmmmt.
        .mmmmmmmmmmmm.
        mmmmmmmmmmmmmm
        mmmmmmmmmmmmmm
        tttttttttttttt
        mmmmmmmm.....t
        mmmmmtmm......
        mmmmmmmm......
        MMMMmmmmm.....
        .mmm.mmmm....."""),
    both(6, _DOME + "mmmmmmm mmmmmmm MMMMMMM mmmmmmm .mmmmmm"))

_TUFT = ".a aa aa aa .a"
PLUME = (both(1, _TUFT),
         art(7, 1, "....aaaaa.. ..aaaaaaaa. .aaaAAaaaaa aaaA...aaaa aaA.....aa. aa......... a.........."),
         both(1, _TUFT + " aa aa aA aa .a .a"))

_CRESCENT = both(1, ".g.... gg.... gg.... ggg... .gggg. ..gggg ....gg")
CRESCENT = (_CRESCENT, moved(_CRESCENT, 1, 0), _CRESCENT)

_POINT = art(6, 1, """
    ...........ccc......
    .........cccccc.....
    ........ccccc.cc....
    .......cccccc.......
    .......ccccccc......
    ......cccccccc......
    .....cccccccccc.....
    .....tttttttttt.....
    ..cccTTTTTTTTTTccc..
    cccccccccccccccccccc
    .cccccccccccccccccc.
    ....CCCCCCCCCCCC....""")
WIZARD_HAT = all_round(_POINT)

_FEATHER = "aa.... aaa... .aaa.. .aAaa. ..aAa. ...aa. ....a."
_CAP = both(5, "......cc ....cccc ...ccccc ..cccccc .ccccccc cttttccc .ccctttt")
FEATHER_CAP = (
    _CAP | art(7, 2, _FEATHER),
    art(8, 5, """....cccc......... ...ccccccc....... ..cccccccccc..... .cccccccccccc.... tttttccccccccc...
                 ccccctttttttccccc .ccccccccccctttt.""") | art(7, 2, _FEATHER),
    _CAP | art(7, 2, _FEATHER))

HOOD = (
    both(5, """
        ......aa
        ....aaaa
        ...aaaaa
        ..aaaaaa
        .aaaaaaa
        .aaaaaat
        aaaaattt
        aaatt...
        aat.....
        aat.....
        aat.....
        aat.....
        .aat....
        .aaat...
        ..aaatt.
        ...aaaat"""),
    art(7, 5, """
        .....aaaaa.......
        ..aaaaaaaaaaa....
        aaaaaaaaaaaaaa...
        .aaaaaaaaaaaaaa..
        .aaaaaaaaaaaaaaa.
        .aaaAaaaaaaaaaaat
        .aaAaaaaaaaattttt
        .aaAaaaaaatt.....
        .aaAaaaaat.......
        .aaaAaaaat.......
        ..aaAaaaat.......
        ..aaaAaaat.......
        ...aaaaaaat......
        ....aaaaaaat.....
        ....aaaaaaaatt...
        ....aaaaaaaaa...."""),
    both(5, """......aa ....aaaa ...aaaaa ..aaaaaa .aaaaaaa .aaaaaaa aaaaaaaa aaaAaaaa aaaAaaaa aaaaAaaa
               aaaaAaaa aaaaaAaa .aaaaaAa .aaaaaaA ..aaaaaa ...ttttt"""))

WOLF_MASK = (
    both(2, ".a..... .aa.... .aba... .abba.. .aaa... ....... ..#g... ....bbb ....bb# ....bbb ....o.."),
    art(12, 2, """..a........... .aaa.......... .abaa......... .abba......... .aaa.......... ......#g......
                  ........bbbbb# .......bbbbbbb .......bbbbbb. ..........o.o."""),
    both(2, ".a..... .aa.... .aaa... .aaaa.. .aaa..."))

RAVEN_MASK = (
    both(2, "......a ...a.aa ...aaaa ....aaa ....... ....... ..gg.bb ...g.bb .....bb ......b ......b ......b"),
    art(8, 2, """..aa............... ...aaa.a........... aaa.aaaaa.......... .aaaaaaaa.......... ...................
                 .........gg.bbb.... .........g.bbbbbb.. ...........bbbbbbb. ............BBBbbbb
                 .................bb"""),
    both(2, "......a ...a.aa ...aaaa ....aaa"))

WREATH = all_round(both(8, "..a..... .aaa.a.. aagaaaaa .aaAagaA a...a..."))

_ANTLERS = both(1, """
    .b...b.....
    .b...b.....
    .bb.bb..b..
    b.bbb...b..
    bb.bbb.bb..
    .bbbbbbb...
    .....bbb...
    ......bb...""")
ANTLERS = (_ANTLERS,
           art(7, 1, "b..b...b... b..b...b..b bb.bb.bb..b .bbbbbb..bb ...bbbbbbb. .....bbbb.. .......bb.. .......bb.."),
           _ANTLERS)

_FEELERS = both(1, "bb...... bbbb.... .bbbb... ..bbbb.. .....b.. ......b. ......b.")
FEELERS = (_FEELERS | both(11, "ttttttg ......g"),
           art(16, 1, "......bb ....bbbb ...bbbb. ..bbbb.. ..b..... .b...... .b......") | art(9, 11, "ttttttttttttgg"),
           _FEELERS | both(11, "ttttttt"))

STRAW_HAT = all_round(both(4, """
    ..........y
    ........yyy
    ......yyyyy
    ....yyyyYyy
    ..yyyaaaaaa
    .yyyYyyyYyy
    yyyYyyyYyyy
    .YYYYYYYYYY"""))

_MITRE = "......c ....ccc ...cccc ..cccct ..ccctt .ccccct .ccccct .cccccc .tttttt .TTTTTT"
MITRE = all_round(both(2, _MITRE))

_BRIM = "......lllll .....llllll .....llllll .....tttttt ll..lTTTTTT lllllllllll ..lllllllll .....LLLLLL"
WIDE_HAT = all_round(both(5, _BRIM))

_BERET = "...aaaa .aaaaaa aaaaaaa aaaaaaa .tttttt"
CLERK_CAP = (both(6, _BERET + " ..AAAAA"), both(6, _BERET) | art(17, 11, "AAAAAAAA"), both(6, _BERET))
SPECTACLES = (both(13, ".tt.. t..tt t..t. .tt.."), art(14, 13, "....tt. tttt..t ...t..t ....tt."), {})

_KERCHIEF = both(7, "...aaaa .aaaaaa .aaaaaa aaaaaaa AAAAAAA")
BANDANA = (_KERCHIEF, _KERCHIEF | art(6, 11, ".aaa aa.a a..a"), _KERCHIEF | both(12, ".a aa a."))

_TURBAN = both(4, ".....aaa ...aaaaa .aaaAaaa .aaaaAaa aaAaaaAa aaaAAaaA aaaaaAAa .ttttttt")
TURBAN = (_TURBAN | both(8, ".t tg tg .t") | art(15, 1, "..bb .bbb bbb. bb.. bb.. bb.. bb.."),
          _TURBAN | art(21, 8, ".t. tgg tgg .t.") | art(18, 1, "bb... bbb.. .bbb. ..bbb ...bb ...bb ...bb"),
          _TURBAN)
