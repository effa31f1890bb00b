#!/usr/bin/env python3
"""Writes a pseudo-translation: every text of a .ts file as "[!text!]", its arguments kept.

The window run under it shows at once any text that does not go through the translations. Each
line is wrapped on its own, as a command's prompt and tooltip are the two lines of one text. The
handbook's address stays as it is, since it names a page.

usage: pseudo.py IN.ts OUT.ts
"""
import sys
import xml.etree.ElementTree as ET

tree = ET.parse(sys.argv[1])
for message in tree.getroot().iter("message"):
    source = message.findtext("source")
    translation = message.find("translation")
    translation.attrib.pop("type", None)
    translation.text = source if source.startswith("qrc:") else "\n".join(
        f"[!{line}!]" for line in source.split("\n"))
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
