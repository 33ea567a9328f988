#!/usr/bin/python3
"""Writes the desktop entry with its texts in every language the game speaks.

usage: make_desktop_entry.py TEMPLATE LANG_DIR OUT

A template line "Key={text.key}" takes the English text of that key from
LANG_DIR (read as the language tables are read for the game) and is
followed by one "Key[code]=" line for each language whose table has a text
of its own for it. Every other line is copied as it is. Exits with status 1
and a message when a table is malformed or a key is unknown.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "i18n"))
import gen_tables  # noqa: E402

TEXT_LINE = re.compile(r"^([A-Za-z0-9-]+)=\{([a-z0-9_.]+)\}$")


def escape(value):
    """A desktop entry's string value: backslash, newline, tab and a leading space escaped."""
    value = value.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t").replace("\r", "\\r")
    return "\\s" + value[1:] if value.startswith(" ") else value


def read_tables(lang_dir):
    errors = []
    langs = gen_tables.read_languages(os.path.join(lang_dir, "languages.tsv"), errors)
    tables = {code: gen_tables.read_texts(os.path.join(lang_dir, code + ".tsv"), errors)[0]
              for code, _rtl, _name in langs}
    if errors:
        raise SystemExit("\n".join(errors))
    return [code for code, _rtl, _name in langs], tables


def expand(template_lines, codes, tables):
    out = []
    english = tables["en"]
    for line in template_lines:
        m = TEXT_LINE.match(line)
        if not m:
            out.append(line)
            continue
        field, key = m.groups()
        if key not in english:
            raise SystemExit(f"{field}: '{key}' is not an English key")
        out.append(f"{field}={escape(english[key])}")
        for code in codes:
            text = tables[code].get(key)
            if code != "en" and text and text != english[key]:
                out.append(f"{field}[{code}]={escape(text)}")
    return out


def main():
    if len(sys.argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    template, lang_dir, target = sys.argv[1:]
    with open(template, encoding="utf-8") as f:
        lines = f.read().splitlines()
    codes, tables = read_tables(lang_dir)
    text = "\n".join(expand(lines, codes, tables)) + "\n"
    tmp = target + ".part"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
