#!/usr/bin/env python3
"""Builds assets/fonts/OstrelIcons.ttf from the glyph drawings beside this script.

Run with the system Python that has fontforge: /usr/bin/python3 tools/icon_font/build_icon_font.py
Each drawing is named <codepoint>_<name>.svg on a 1000-unit square.
"""
import glob
import os

import fontforge

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "..", "..", "assets", "fonts", "OstrelIcons.ttf")

font = fontforge.font()
font.familyname = "OstrelIcons"
font.fontname = "OstrelIcons"
font.fullname = "OstrelIcons"
font.copyright = "Drawn for Kestrio"
font.em = 1000
font.ascent = 850
font.descent = 150

for path in sorted(glob.glob(os.path.join(here, "e8*.svg"))):
    codepoint = int(os.path.basename(path).split("_")[0], 16)
    glyph = font.createChar(codepoint)
    glyph.importOutlines(path)
    glyph.transform((1, 0, 0, 1, 0, -150))
    glyph.removeOverlap()
    glyph.correctDirection()
    glyph.width = 1000

font.generate(os.path.abspath(out))
print("wrote", os.path.abspath(out))
