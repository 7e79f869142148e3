"""Heads, hair and clothes. Each piece is three parts: seen from the front, from the side and from the back.

Materials: s skin, h hair, c cloth, t trim, a accent, p trousers, l leather, m metal, w wood, b bone,
g glow, r blush. A head spans rows 8 to 18, a torso 19 to 27, and the feet stand on row 34.
"""

from relief import art, symmetric

AXIS = 16


def both(y, text):
    """A part that is alike left and right, from its left half."""
    return symmetric(AXIS, y, text)


def all_round(part):
    return (part, part, part)


NOTHING = all_round({})

_SKULL = both(8, "..ssss .sssss" + " ssssss" * 7 + " .sssss ..ssss")
HEAD = (_SKULL, _SKULL | art(22, 15, "s"), _SKULL)
FACE = (both(14, "o#.. o#.. .... ...-"), art(14, 14, "-...o# -...o# ...... ......-"), {})
FACE_F = (both(14, "##.. o#.. r... ...r"), art(17, 14, ".##. .o#. r... ...r"), {})

SHORT_HAIR = (
    art(9, 6, """
        ....hh..hh....
        ..hhhhhhhhhh..
        .hhhhhhhhhhhh.
        .hhhhhHhhhhhh.
        hhhhhHhhhHhhhh
        hhhHhhhhHhhhhh
        hhhh.hhh..hhhh
        hh...h......hh
        .h..........h."""),
    art(9, 6, """
        ....hh..hh....
        ..hhhhhhhhhh..
        .hhhhhhhhhhhh.
        .hhhhHhhhhhhhh
        hhhhHhhhhHhhhh
        hhhHhhhhHhhhh.
        hhhhhhhh..hh..
        hhHhhhh.......
        .hhhh.h.......
        .hhhh.........
        ..hhh........."""),
    both(6, "....hh. ..hhhhh .hhhhhh .hhhhhh hhhhHhh hhhHhhh hhhhhhh hhHhhhH .hhhHhh .hhhhhh ..hhhhh ...h.hh"))

LONG_HAIR = (
    both(7, """
        ....hhhh
        ..hhhhhh
        .hhhhhhH
        .hhhhhhH
        .hhhHhhh
        hhhHhhh.
        hhhh....
        hhh.....
        hhh.....
        hhh.....
        hhh.....
        hhhh....
        .hhh....
        .hhh....
        ..hh....
        ...h...."""),
    art(8, 7, """
        ....hhhhhhh....
        ..hhhhhhhhhhh..
        .hhhhhhhhhhhhh.
        .hhhhhHhhhhhhhh
        .hhhhHhhhhHhhhh
        hhhhHhhhhh.hhh.
        hhhhHhhhh......
        hhhhHhhh.......
        hhhHhhhh.......
        hhhHhhhh.......
        hhhHhhh........
        hhhhhhh........
        hhHhhh.........
        hhHhh..........
        .hhhh..........
        .h.h..........."""),
    both(7, """....hhhh ..hhhhhh .hhhhhhh .hhhhhhh .hhhhHhh hhhhHhhh hhhhHhhh hhhHhhhH hhhHhhhH hhhHhhhH
               .hhhhhhH .hhhhHhh ..hhhHhh ..hhhHhh ...hhhhh ...h.hhh ......h."""))

_CROWN = "....hhh ..hhhhh .hhhhhh hhhhhhH hhhHhhh "
_BUNS = both(5, ".hhh.... hhhhh... hhhht... hhht.... .ht.....")
BUNS = (
    both(7, _CROWN + "hhHhhh. hhh.... hh..... hh..... .h.....") | _BUNS,
    {point: letter for point, letter in SHORT_HAIR[1].items() if point[1] > 6}
    | art(9, 4, ".hhh.. hhhhh. hhhhht hhhht. .htt.."),
    both(7, _CROWN + "hhHhhhH hhhhhhH hhhhhhH .hhhhhh .hhhhhh ...hhhh") | _BUNS)

_KNOT = ".hh. hhhh hhhh .tt. hhhh"
TOPKNOT = (art(14, 4, _KNOT) | both(13, "hhh.."),
           art(11, 4, _KNOT) | art(7, 5, "..hh .hhh hh.. hh.. hh.. .h..") | art(18, 13, "hhh"),
           art(14, 4, _KNOT + " hhhh .hh. .hh. .hh. ..h."))

BEARD = (
    both(15, "h..... hh.hhh hhhhhH .hhhhh ..hhhh ...hhh ....hh"),
    art(15, 15, "hh..... hhh.hhh hhhhhHH .hhhhhh ..hhhhh ...hhhh ....hh."),
    {})

TUNIC = (
    both(19, "..cts .ccct .cccc .cccc .cccc .cccc .lllt ccccc ccccC ttttt"),
    art(12, 19, ".ccttt.. ccccccc. cccccccc cccccccc cccccccc .cccccc. .lllllt. cccccccc cccCcccc tttttttt"),
    both(19, "..ctt .cccc .cccc .cccc .cccc .cccc .llll ccccc ccCcc ttttt"))

PLATE = (
    both(19, "..mmm .mmcc .mcct .mctt .Mcct .mccc .lllt mmccc mMccc mmccc ..ttt"),
    art(12, 19, ".mmmmm.. mmmmmmc. mmmmmmcc mmmmmmct mMMMMMcc .mmmmmc. .lllllt. cmmmmmcc cMMMMMcc cmmmmmcc t.....tt"),
    both(19, "..mmm .mmcc .mccc .mccc .Mccc .mccc .llll mmccc mMccc mmccc ..ttt"))

GI = (
    art(11, 19, """..cssssss. .cccwssws. .ccccwwss. .cCccctss. .ccCcccts. .cccCccct. .aaaaaaaa. ccccccaacc
                   cccCccaacc .ccc..a.c."""),
    art(12, 19, ".ccsws.. cccccws. ccccccws ccccccts ccccccct .cccccc. .aaaaaa. ccccccaa cccCccca .ccccc.a"),
    art(11, 19, """.swwwwwc.. .ssstcccc. .sstccccc. .stcccCcc. .tcccCccc. .cccCcccc. .aaaaaaaa. cccccccccc
                   ccCccccCcc .cccccccc."""))

APRON = (
    both(19, "..lcs .clcc .clll .clll .clLL .clll .wwww cllll cllll .llll .llll"),
    art(12, 19, ".cccll.. ccccccl. ccccccll ccccccll ccccccll .cccclll .wwwwwww ccccllll ccccllll ....llll .....lll"),
    both(19, "..lcc .clcc .cclc .cccl .cclc .clcc .wwww ccccw ccccc"))

WAISTCOAT = (
    both(19, "..acc .aaat .aaat .aaac .aaaa .aaat .aaaa aaaat aaaa."),
    art(12, 19, ".aaacc.. aaaaaat. aaaaaaac aaaaaaat aaaaaaaa aaaaaaat aaaaaaaa aaaaaaa. aaaaaa.."),
    both(19, "..acc .aaaa .aaaa .aaaa .aaaa .aaaa .aatt aaaaa aaaa."))

ROBE = (
    both(19, """...tts ..cctt ..ccct ..ccct ..ccct ..ccct ..llll .cccta .cccta .cCcta .cCcta ccCcta
                ccCcta tttttt"""),
    art(10, 19, """...cttt.... ..cccccct.. ..ccccccct. ..ccccccct. ..ccccccct. ...ccccct.. ...llllll.. ..ccccccct.
                   ..ccccccct. .cccCcccct. .cccCccccta cccCccCccta cccCccCccta ttttttttttt"""),
    both(19, """...ttt ..cccc ..cccc ..cccc ..cccc ..cccc ..llll .ccccc .ccccc .cCccc .cCccC ccCccC
                ccCccC tttttt"""))

PAULDRON = art(-2, -2, ".mmm mmmm tttt")
