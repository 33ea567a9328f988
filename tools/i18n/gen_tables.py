#!/usr/bin/python3
"""Compiles the language source files into the constant C++ tables.

usage: gen_tables.py LANG_DIR OUT_DIR [--report]

LANG_DIR holds languages.tsv (code, rtl flag, native name; table order) and
one <code>.tsv per language: lines of key, a tab and the text; blank lines
and lines starting with '#' are skipped; escapes are \\n, \\t and \\\\.
en.tsv names every key. Another language may leave keys out: they fall
back to the English text, so every generated table is complete.

Writes OUT_DIR/i18n_data.h and OUT_DIR/i18n_tables.cpp. Exits with status 1
and file:line messages when a source is wrong, most importantly when a
text's printf conversions differ from the English ones: callers format the
texts with fixed arguments, so a mismatch would be undefined behaviour at
run time.

--report prints, per language, how many texts it has of its own and what
share of its table reads the same as English, and runs the translation
checks on every complete language (one with a text for every key): at most
10 % of its texts the same as English, and no caption of the main menu, the
pause panel or the HUD more than twice as wide as the English one, except
where EXCEPTIONS or KEY_EXCEPTIONS names it. A failed check exits with status 1 and writes no
tables; a language still filling its table is reported but not checked.
"""

import os
import re
import sys
import unicodedata

KEY_RE = re.compile(r"^[a-z0-9_]+(\.[a-z0-9_]+)+$")
CODE_RE = re.compile(r"^[a-z]{2,3}(_[A-Z]{2})?$")
# flags, width, precision, length, conversion
CONV_RE = re.compile(r"%([-+ #0']*)(\*|[0-9]+)?(?:\.(\*|[0-9]*))?(hh|h|ll|l|j|z|t|L)?([a-zA-Z%$])?")

# The HUD shortens this text at the em dash when the touch controls take
# the side panels, so every language must keep the dash.
MUST_CONTAIN = {"hud.hyper_ready": "\u2014"}

# A complete table may read the same as English only for names and loanwords.
MAX_SAME_AS_ENGLISH = 0.10

# Captions that sit in tight slots: the main menu, the pause panel and the
# HUD (side panels, banners, pickup popups and the round touch buttons).
# A prefix ends in '.'; anything else is a whole key.
CAPTION_GROUPS = {
    "main menu": ("menu.",),
    "pause panel": ("pause.",),
    "HUD": ("hud.", "pop.", "touch.bomb", "touch.fire", "touch.focus", "touch.hyper"),
}
MAX_CAPTION_RATIO = 2.0
# (language, key): why that caption may be wider than twice the English.
EXCEPTIONS = {
    ("de", "menu.about"): "'Über das Spiel' is the usual German caption; the 320 px menu button holds it",
    ("ha", "menu.map"): "'Taswira' is the one Hausa word for a map (7 letters for 3); the menu button holds it",
    ("rw", "menu.map"): "'Ikarita' is the Kinyarwanda word for a map (7 letters for 3); the menu button holds it",
    ("so", "menu.map"): "'Khariidad' is the Somali word for a map (9 letters for 3); the menu button holds it",
    ("mg", "menu.map"): "'Sarintany' is the Malagasy word for a map (9 letters for 3); the menu button holds it",
    ("mn", "menu.map"): "'Газрын зураг' is the Mongolian word for a map ('зураг' alone is a picture); the menu button holds it",
    ("lt", "menu.map"): "'Žemėlapis' is the Lithuanian word for a map ('Kelias' is a road); the menu button holds it",
    ("bn", "menu.map"): "'মানচিত্র' is the map screen's own title; the loan 'ম্যাপ' beside it read as two names; the menu button holds it",
    ("uz", "menu.about"): "'Oʻyin haqida' is the About screen's own title; the 320 px menu button holds it",
}
# Keys whose caption may be wider than twice the English in every language.
KEY_EXCEPTIONS = {
    "hud.medal": "the English 'Medals' is shorter than what the number beside it is, the next medal's value; "
                 "test_i18n_room measures the label on its 184 px ribbon in every language",
}

CLASSES = {"d": "int", "i": "int", "o": "unsigned", "u": "unsigned", "x": "unsigned",
           "X": "unsigned", "f": "double", "F": "double", "e": "double", "E": "double",
           "g": "double", "G": "double", "a": "double", "A": "double", "c": "char",
           "s": "string", "p": "pointer"}


class SourceError(Exception):
    pass


def conversions(text):
    """The argument types that text consumes as a printf format, in order."""
    sig = []
    pos = 0
    while True:
        i = text.find("%", pos)
        if i < 0:
            return sig
        m = CONV_RE.match(text, i)
        flags, width, prec, length, conv = m.groups()
        if conv == "%" and not (flags or width or prec is not None or length):
            pos = m.end()
            continue
        if conv is None:
            raise SourceError("'%' without a conversion (write %% for a percent sign)")
        if " " in flags:
            # "50% off" would read as "% o": a percent sign, not a format.
            raise SourceError("'% ' is not allowed (write %% for a percent sign)")
        if conv == "$":
            raise SourceError("numbered arguments (%1$s) are not allowed")
        if conv == "n":
            raise SourceError("%n is not allowed")
        if conv not in CLASSES:
            raise SourceError("unknown conversion %" + conv)
        if width == "*":
            sig.append("int (width)")
        if prec == "*":
            sig.append("int (precision)")
        # Integer arguments narrower than int are promoted, so h and hh
        # take the same argument as none.
        if length in ("h", "hh"):
            length = ""
        sig.append((length or "") + CLASSES[conv])
        pos = m.end()


def unescape(raw):
    out = []
    i = 0
    while i < len(raw):
        c = raw[i]
        if c == "\\":
            nxt = raw[i + 1:i + 2]
            if nxt == "n":
                out.append("\n")
            elif nxt == "t":
                out.append("\t")
            elif nxt == "\\":
                out.append("\\")
            else:
                raise SourceError("unknown escape \\" + nxt)
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_lines(path):
    """(line number, fields split at the first tab) of the meaningful lines."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except FileNotFoundError:
        raise SourceError("missing file") from None
    except UnicodeDecodeError:
        raise SourceError("not UTF-8") from None
    for n, line in enumerate(text.split("\n"), 1):
        line = line.rstrip("\r")
        if not line.strip() or line.startswith("#"):
            continue
        yield n, line


def read_languages(path, errors):
    langs = []
    seen = set()
    for n, line in read_lines(path):
        parts = line.split("\t")
        where = f"{path}:{n}"
        if len(parts) != 3:
            errors.append(f"{where}: expected code, rtl flag and name separated by tabs")
            continue
        code, rtl, name = parts
        if not CODE_RE.match(code):
            errors.append(f"{where}: bad language code '{code}'")
        elif code in seen:
            errors.append(f"{where}: language '{code}' listed twice")
        if rtl not in ("0", "1"):
            errors.append(f"{where}: rtl flag must be 0 or 1")
        if not name.strip():
            errors.append(f"{where}: empty language name")
        seen.add(code)
        langs.append((code, rtl == "1", name))
    if "en" not in seen:
        errors.append(f"{path}: English (en) is not listed")
    return langs


def read_texts(path, errors):
    texts = {}
    lines = {}
    try:
        for n, line in read_lines(path):
            where = f"{path}:{n}"
            key, tab, raw = line.partition("\t")
            if not tab:
                errors.append(f"{where}: expected a key, a tab and the text")
                continue
            if not KEY_RE.match(key):
                errors.append(f"{where}: bad key '{key}'")
                continue
            if key in texts:
                errors.append(f"{where}: '{key}' repeats line {lines[key]}")
                continue
            try:
                text = unescape(raw)
            except SourceError as e:
                errors.append(f"{where}: {key}: {e}")
                continue
            if not text.strip():
                errors.append(f"{where}: {key}: empty text")
                continue
            texts[key] = text
            lines[key] = n
    except SourceError as e:
        errors.append(f"{path}: {e}")
    return texts, lines


def check_language(path, texts, lines, english, english_sigs, errors):
    for key, text in texts.items():
        where = f"{path}:{lines[key]}"
        if key not in english:
            errors.append(f"{where}: '{key}' is not an English key")
            continue
        try:
            sig = conversions(text)
        except SourceError as e:
            errors.append(f"{where}: {key}: {e}")
            continue
        if sig != english_sigs[key]:
            want = ", ".join(english_sigs[key]) or "none"
            got = ", ".join(sig) or "none"
            errors.append(f"{where}: {key}: conversions ({got}) differ from English ({want})")
        need = MUST_CONTAIN.get(key)
        if need and need in english[key] and need not in text:
            errors.append(f"{where}: {key}: must contain U+{ord(need):04X}")


def caption_group(key):
    for group, patterns in CAPTION_GROUPS.items():
        for p in patterns:
            if key == p or (p.endswith(".") and key.startswith(p)):
                return group
    return None


def width(text):
    """Columns the text takes: East Asian wide characters count two,
    combining marks and format characters none."""
    w = 0
    for ch in text:
        if unicodedata.combining(ch) or unicodedata.category(ch) in ("Mn", "Me", "Cf"):
            continue
        w += 2 if unicodedata.east_asian_width(ch) in ("W", "F") else 1
    return w


def check_translation(code, table, english):
    """What a complete table breaks: the share of texts equal to English, and
    captions more than twice as wide as English. Returns (same keys, problems)."""
    same = [k for k in english if table[k] == english[k]]
    problems = []
    if len(same) > MAX_SAME_AS_ENGLISH * len(english):
        problems.append(f"{len(same)} of {len(english)} texts read the same as English "
                        f"(at most {MAX_SAME_AS_ENGLISH:.0%})")
    for key in sorted(english):
        group = caption_group(key)
        if not group or (code, key) in EXCEPTIONS or key in KEY_EXCEPTIONS:
            continue
        if width(table[key]) > MAX_CAPTION_RATIO * width(english[key]):
            problems.append(f"{key} ({group}): '{table[key]}' is more than "
                            f"{MAX_CAPTION_RATIO:g}x as wide as '{english[key]}'")
    return same, problems


def print_report(langs, keys, tables, counts, english):
    """One line per language, then what each complete language breaks; the
    number of problems found."""
    failures = 0
    for code, _, name in langs:
        table = tables[code]
        if code == "en":
            print(f"{code}\t{len(keys)}/{len(keys)}\treference\t{name}")
            continue
        same, problems = check_translation(code, table, english)
        share = f"{len(same) / len(keys):.1%} same as English"
        if counts[code] < len(keys):
            print(f"{code}\t{counts[code]}/{len(keys)}\t{share} (incomplete, not checked)\t{name}")
            continue
        print(f"{code}\t{counts[code]}/{len(keys)}\t{share}\t{name}")
        if same:
            print(f"  same as English: {', '.join(same)}")
        for (lang, key), why in sorted(EXCEPTIONS.items()):
            if lang == code:
                print(f"  exception {key}: {why}")
        for key, why in sorted(KEY_EXCEPTIONS.items()):
            if key in english and width(table[key]) > MAX_CAPTION_RATIO * width(english[key]):
                print(f"  exception {key} (every language): {why}")
        for p in problems:
            print(f"  FAIL {code}: {p}")
        failures += len(problems)
    return failures


def c_string(text):
    out = ['"']
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            out.append("\\%03o" % ord(ch))
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def write_file(path, content):
    # Through a temporary, so a failed run never leaves half a table.
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(content)
    os.replace(tmp, path)


def generate(langs, keys, tables):
    n_keys = len(keys)
    h = ["// Generated by tools/i18n/gen_tables.py from src/i18n/lang; do not edit.",
         "#pragma once", "", "namespace i18n_data {", "",
         "struct LangRow {",
         "    const char* code;          // ASCII, such as \"de\" or \"zh_TW\"",
         "    const char* name;          // the language's own name, UTF-8",
         "    bool rtl;                  // written right to left",
         "    const char* const* values; // kKeyCount texts, entry i for KEYS[i]",
         "};", "",
         f"inline constexpr int kKeyCount = {n_keys};",
         f"inline constexpr int kLangCount = {len(langs)};", "",
         "// Sorted by strcmp: i18n::T finds a key by binary search.",
         "extern const char* const KEYS[kKeyCount];",
         "// One row per language, in the order of the settings screen.",
         "extern const LangRow LANGS[kLangCount];", ""]
    for code, _, _ in langs:
        h.append(f"extern const char* const VALUES_{code}[kKeyCount];")
    h += ["", "}  // namespace i18n_data", ""]

    c = ["// Generated by tools/i18n/gen_tables.py from src/i18n/lang; do not edit.",
         '#include "i18n/i18n_data.h"', "", "namespace i18n_data {", "",
         "const char* const KEYS[kKeyCount] = {"]
    c += [f"    {c_string(k)}," for k in keys]
    c.append("};")
    for code, _, _ in langs:
        c += ["", f"const char* const VALUES_{code}[kKeyCount] = {{"]
        c += [f"    {c_string(tables[code][k])}," for k in keys]
        c.append("};")
    c += ["", "const LangRow LANGS[kLangCount] = {"]
    for code, rtl, name in langs:
        c.append(f"    {{{c_string(code)}, {c_string(name)}, {'true' if rtl else 'false'}, VALUES_{code}}},")
    c += ["};", "", "}  // namespace i18n_data", ""]
    return "\n".join(h), "\n".join(c)


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    report = "--report" in argv[1:]
    if len(args) != 2:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    lang_dir, out_dir = args
    errors = []
    langs = read_languages(os.path.join(lang_dir, "languages.tsv"), errors)
    en_path = os.path.join(lang_dir, "en.tsv")
    english, en_lines = read_texts(en_path, errors)
    english_sigs = {}
    for key, text in english.items():
        try:
            english_sigs[key] = conversions(text)
        except SourceError as e:
            errors.append(f"{en_path}:{en_lines[key]}: {key}: {e}")
            english_sigs[key] = []
    if not english:
        errors.append(f"{en_path}: no texts")
    keys = sorted(english, key=lambda k: k.encode())

    tables = {}
    counts = {}
    for code, _, _ in langs:
        if code == "en":
            tables[code] = english
            counts[code] = len(english)
            continue
        path = os.path.join(lang_dir, code + ".tsv")
        texts, lines = read_texts(path, errors)
        check_language(path, texts, lines, english, english_sigs, errors)
        tables[code] = {k: texts.get(k, english[k]) for k in keys}
        counts[code] = sum(1 for k in keys if k in texts)

    if errors:
        for e in errors:
            print(e, file=sys.stderr)
        print(f"[i18n] {len(errors)} error(s) in the language sources", file=sys.stderr)
        return 1
    if report and print_report(langs, keys, tables, counts, english):
        print("[i18n] a complete language fails the translation checks", file=sys.stderr)
        return 1
    header, source = generate(langs, keys, tables)
    os.makedirs(out_dir, exist_ok=True)
    write_file(os.path.join(out_dir, "i18n_data.h"), header)
    write_file(os.path.join(out_dir, "i18n_tables.cpp"), source)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
