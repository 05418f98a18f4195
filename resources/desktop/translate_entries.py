#!/usr/bin/env python3
"""Writes the desktop entry, the AppStream metainfo (summary, description and
screenshot captions) or the file types' descriptions with their translations,
taken from the game's catalogues (context "DesktopEntry"), so a text changed
once reaches every language.

Usage: translate_entries.py desktop|metainfo|mime TEMPLATE OUTPUT CATALOGUE.ts...

Every English text of the template must be in every catalogue (else the
template and DesktopTexts.cpp have drifted apart, or lupdate was not run);
a finished translation is written beside it, an unfinished one is left out.
"""
import re
import sys
from xml.sax.saxutils import escape, unescape
import xml.etree.ElementTree as ET
from pathlib import Path

CONTEXT = "DesktopEntry"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


class Failure(Exception):
    pass


def plain(text):
    return " ".join((text or "").split())


def read_catalogue(path):
    """The language and {English: translation or None} of one catalogue."""
    root = ET.parse(path).getroot()
    lang = root.get("language")
    if not lang or not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", lang):
        raise Failure(f"{path}: no usable language attribute")
    texts = {}
    for context in root.iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("obsolete", "vanished"):
                continue
            text = plain(translation.text) if kind not in ("unfinished", "missing") else ""
            texts[plain(message.findtext("source"))] = text or None
    return lang, texts


def translations(catalogues, english):
    """(language, translation) for each catalogue that has a finished one other than the English."""
    found = []
    for path, (lang, texts) in catalogues:
        if english not in texts:
            raise Failure(f"{path}: {english!r} is not in the {CONTEXT} texts; update DesktopTexts.cpp "
                          "and run the quilora_lupdate target")
        text = texts[english]
        if text and text != english:
            if any(ord(c) < 0x20 for c in text):
                raise Failure(f"{path}: the translation of {english!r} holds a control character")
            found.append((lang, text))
    return found


def desktop(template, catalogues):
    lines = []
    for line in template.read_text(encoding="utf-8").splitlines():
        lines.append(line)
        key, sep, value = line.partition("=")
        if sep and key in DESKTOP_KEYS:
            for lang, text in translations(catalogues, value):
                if key == "Keywords" and not text.endswith(";"):
                    raise Failure(f"the {lang} keywords {text!r} do not end in a semicolon")
                lines.append(f"{key}[{lang}]={text}")
    return "\n".join(lines) + "\n"


MIME_COMMENT = re.compile(r"^(\s*)<comment>([^<]*)</comment>\s*$")


def mime(template, catalogues):
    """Each type's comment gets its translations on lines of their own, in
    the template's layout."""
    ET.parse(template)  # refuses a damaged template before any line is written
    lines = []
    for line in template.read_text(encoding="utf-8").splitlines():
        lines.append(line)
        match = MIME_COMMENT.match(line)
        if match:
            indent, english = match.group(1), plain(unescape(match.group(2)))
            for lang, text in translations(catalogues, english):
                lines.append(f'{indent}<comment xml:lang="{lang}">{escape(text)}</comment>')
    return "\n".join(lines) + "\n"


def metainfo(template, catalogues):
    root = ET.parse(template).getroot()
    description = root.find("description")
    translated = [root.find("summary")]
    if description is not None:
        translated += [e for e in description.iter() if e.tag in ("p", "li")]
    # Release notes stay English: they are written when the release is.
    translated += root.findall("screenshots/screenshot/caption")
    for element in translated:
        if element is None:
            raise Failure(f"{template}: no summary")
        english = plain(element.text)
        element.text = english
        parent = next(p for p in root.iter() if element in list(p))
        at = list(parent).index(element)
        for offset, (lang, text) in enumerate(translations(catalogues, english), start=1):
            copy = ET.Element(element.tag, {XML_LANG: lang})
            copy.text = text
            parent.insert(at + offset, copy)
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def main(argv):
    writers = {"desktop": desktop, "metainfo": metainfo, "mime": mime}
    if len(argv) < 5 or argv[1] not in writers:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    kind, template, output = argv[1], Path(argv[2]), Path(argv[3])
    try:
        catalogues = [(path, read_catalogue(path)) for path in map(Path, argv[4:])]
        text = writers[kind](template, catalogues)
    except (Failure, ET.ParseError, OSError) as error:
        print(f"translate_entries.py: {error}", file=sys.stderr)
        return 1
    output.parent.mkdir(parents=True, exist_ok=True)
    partial = output.with_name(output.name + ".part")
    partial.write_text(text, encoding="utf-8")
    partial.replace(output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
