#!/usr/bin/env python3
"""Checks the localization table: eight languages for every key, a glyph for every letter, and room for every line."""

import struct
import sys
from pathlib import Path
from xml.etree import ElementTree

TABLE = Path(__file__).resolve().parents[2] / "content/texts/localization.xml"
FONT = Path("/usr/share/fonts/truetype/andika/Andika-Bold.ttf")
LANGUAGES = ["eng", "ukr", "ger", "fra", "esp", "por", "ita", "dut"]

# The game squeezes a text that is too wide. Down to this scale nobody notices.
NARROWEST_SQUEEZE = 0.88


def read_advances(path):
    """Maps each letter of a TrueType font to its advance in ems."""
    font = path.read_bytes()

    def words(offset, count=1):
        return struct.unpack_from(f">{count}H", font, offset)

    tables = dict(struct.unpack_from(">4s4xI", font, 12 + 16 * i) for i in range(words(4)[0]))
    (em,) = words(tables[b"head"] + 18)
    advances = words(tables[b"hmtx"], 2 * words(tables[b"hhea"] + 34)[0])[::2]

    cmap = tables[b"cmap"]
    encodings = dict(struct.unpack_from(">4sI", font, cmap + 4 + 8 * i) for i in range(words(cmap + 2)[0]))
    unicode_map = cmap + encodings[b"\0\3\0\1"]
    (stride,) = words(unicode_map + 6)
    letters = {}
    for entry in range(unicode_map + 16, unicode_map + 16 + stride, 2):
        (last,) = words(entry - 2)
        first, delta, indirection = (words(entry + column * stride)[0] for column in (1, 2, 3))
        for code in range(first, last + 1):
            index = words(entry + 3 * stride + indirection + 2 * (code - first))[0] if indirection else code
            if index and (glyph := (index + delta) & 0xFFFF):
                letters[chr(code)] = advances[min(glyph, len(advances) - 1)] / em
    return letters


def text_faults(text, item, advances):
    lines = text.split("\n")
    if not text.strip():
        yield "is missing"
    elif any(line != line.strip(" \t") for line in lines):
        yield "has a line that begins or ends with a blank"
    elif unknown := set("".join(lines)) - advances.keys():
        yield f"has letters without a glyph: {sorted(unknown)}"
    elif "size" in item.attrib:
        size, room, most_lines = (int(item.get(name)) for name in ("size", "width", "lines"))
        if len(lines) > most_lines:
            yield f"has {len(lines)} lines, {most_lines} fit"
        for line in lines:
            width = size * sum(advances[letter] for letter in line)
            if width * NARROWEST_SQUEEZE > room:
                yield f'is too wide: "{line}" takes {width:.0f} of {room}'


def table_faults(items, advances):
    seen = set()
    for item in items:
        key = item.get("identifier")
        if key in seen:
            yield f"{key} is there twice"
        seen.add(key)
        for language in LANGUAGES:
            for fault in text_faults(item.findtext(language, ""), item, advances):
                yield f"{key} ({language}) {fault}"


def main():
    items = ElementTree.parse(TABLE).findall("textItem")
    faults = list(table_faults(items, read_advances(FONT))) if items else ["the table is empty"]
    print(*faults, f"{len(items)} texts, {len(faults)} faults", sep="\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
