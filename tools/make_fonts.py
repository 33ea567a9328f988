#!/usr/bin/python3
"""Assembles the game's font directory from Debian's font packages.

DejaVu Sans (regular and bold) is copied as it is. For every script the
interface needs beyond it, one Noto font is copied and renamed to the family
"Tarnwick Moltaven <Script>", so the game's family list finds exactly its
own files and never a system font of the same name. The font packages'
copyright files, which hold the licences, go beside them as LICENSE-*.txt:
the licences ask that they travel with the fonts.

usage: make_fonts.py <output directory>
"""
import os
import shutil
import sys

from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu"
NOTO = "/usr/share/fonts/truetype/noto"
NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"

SCRIPTS = ["CJK", "Arabic", "Hebrew", "Devanagari", "Bengali", "Thai", "Ethiopic",
           "Armenian", "Georgian", "Khmer", "Lao", "Myanmar", "Sinhala", "Tamil",
           "Telugu", "Kannada", "Malayalam", "Gujarati", "Gurmukhi"]

# The copyright file of each font package the fonts come from.
LICENCES = {"DejaVu": "/usr/share/doc/fonts-dejavu-core/copyright",
            "Noto": "/usr/share/doc/fonts-noto-core/copyright",
            "NotoCJK": "/usr/share/doc/fonts-noto-cjk/copyright"}

# Name records that carry the family in some form; all of them are replaced.
FAMILY_IDS = (1, 3, 4, 6, 16, 17, 18, 21, 22)


def source_font(script):
    if script == "CJK":
        # The collection holds one face per region; the Japanese one comes
        # first and covers the kana and the common Han set.
        return TTFont(NOTO_CJK, fontNumber=0, recalcTimestamp=False, lazy=False)
    path = os.path.join(NOTO, "NotoSans%s-Regular.ttf" % script)
    return TTFont(path, recalcTimestamp=False)


def rename(font, script):
    family = "Tarnwick Moltaven " + script
    ps = "TarnwickMoltaven" + script + "-Regular"
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in FAMILY_IDS]
    for plat, enc, lang in ((3, 1, 0x409), (1, 0, 0)):
        table.setName(family, 1, plat, enc, lang)
        table.setName("Regular", 2, plat, enc, lang)
        table.setName(ps, 3, plat, enc, lang)
        table.setName(family, 4, plat, enc, lang)
        table.setName(ps, 6, plat, enc, lang)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [ps]
        top = cff.topDictIndex[0]
        top.FamilyName = family
        top.FullName = family
    return font


def save_atomic(write, target):
    tmp = target + ".part"
    write(tmp)
    os.replace(tmp, target)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name in ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf"):
        save_atomic(lambda p: shutil.copyfile(os.path.join(DEJAVU, name), p),
                    os.path.join(out, name))
    for script in SCRIPTS:
        font = rename(source_font(script), script)
        save_atomic(lambda p: font.save(p),
                    os.path.join(out, "TarnwickMoltaven%s.ttf" % script))
        font.close()
    for name, source in LICENCES.items():
        save_atomic(lambda p: shutil.copyfile(source, p),
                    os.path.join(out, "LICENSE-%s.txt" % name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
