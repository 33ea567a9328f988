#!/usr/bin/python3
"""Makes the game's script fonts from Debian's Noto font packages.

For every script the interface needs beyond DejaVu Sans (which the build
links from fonts-dejavu-core as it is), one Noto font is copied and renamed
to the family "Tarnwick Moltaven <Script>", so the game's family list finds
exactly its own files and never a system font of the same name. Each file
is named for its outlines: .otf for CFF ones, .ttf for TrueType ones. The
font packages' copyright files, which hold the licences, go beside them as
LICENSE-*.txt: the licences ask that they travel with the fonts.

usage: make_fonts.py <output directory>
"""
import os
import shutil
import sys

from fontTools.ttLib import TTFont

NOTO = "/usr/share/fonts/truetype/noto"
NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"

SCRIPTS = ["CJK", "Arabic", "Hebrew", "Devanagari", "Bengali", "Thai", "Ethiopic",
           "Armenian", "Georgian", "Khmer", "Lao", "Myanmar", "Sinhala", "Tamil",
           "Telugu", "Kannada", "Malayalam", "Gujarati", "Gurmukhi"]

# The copyright file of each font package the fonts come from.
LICENCES = {"Noto": "/usr/share/doc/fonts-noto-core/copyright",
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


def file_name(font, script):
    ext = ".otf" if font.sfntVersion == "OTTO" else ".ttf"
    return "TarnwickMoltaven" + script + ext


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
    made = set()
    for script in SCRIPTS:
        font = rename(source_font(script), script)
        made.add(file_name(font, script))
        save_atomic(lambda p: font.save(p), os.path.join(out, file_name(font, script)))
        font.close()
    for name, source in LICENCES.items():
        made.add("LICENSE-%s.txt" % name)
        save_atomic(lambda p: shutil.copyfile(source, p),
                    os.path.join(out, "LICENSE-%s.txt" % name))
    # Nothing an earlier run left under another name stays to be installed
    # (the build links DejaVu Sans in again after this).
    for name in os.listdir(out):
        path = os.path.join(out, name)
        if name not in made and (os.path.isfile(path) or os.path.islink(path)):
            os.remove(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
