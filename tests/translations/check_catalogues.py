#!/usr/bin/env python3
"""Checks the game's catalogues: each shipped language whole, current with the
code's texts, and faithful to what the code fills in.

Usage: check_catalogues.py [--fresh FRESH_DIR] TS_DIR [LANG...]
With --fresh, FRESH_DIR holds copies of the catalogues that lupdate has just
brought up to date with the code: each must list the same texts.
Every problem is printed as "lang: context: source: what is wrong"; the exit
code is 1 when there is any.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SHIPPED = ["de", "fr", "es", "pt_BR", "ru"]
PLACEHOLDER = re.compile(r"%(?:n|L?\d+)")


def letters(text):
    return [c for c in text if c.isalpha()]


def accelerator_count(text):
    # "&&" is a literal ampersand, not a mnemonic.
    return len(re.findall(r"(?<!&)&(?!&)", text))


def read_list(path):
    if not path.exists():
        return set()
    return {line.rstrip("\n") for line in path.read_text(encoding="utf-8").splitlines()
            if line.strip() and not line.startswith("#")}


def read_glossary(path):
    """Lines "english term<TAB>stem": every text naming the term uses the stem."""
    terms = []
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if line.strip() and not line.startswith("#"):
                term, stem = line.split("\t")
                terms.append((term.strip(), stem.strip()))
    return terms


def check(ts_dir, lang):
    problems = []
    path = ts_dir / f"quilora_{lang}.ts"
    if not path.exists():
        return [f"{lang}: {path} is missing"]
    same_allowed = read_list(ts_dir / f"same_as_english_{lang}.txt")
    glossary = read_glossary(ts_dir / f"glossary_{lang}.tsv")
    root = ET.parse(path).getroot()
    if root.get("language") != lang:
        problems.append(f"{lang}: the file says language={root.get('language')}")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{lang}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                problems.append(f"{where}: {kind}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            for text in forms:
                if not text.strip() and source.strip():
                    problems.append(f"{where}: empty")
                    continue
                wanted = sorted(set(PLACEHOLDER.findall(source)))
                got = sorted(set(PLACEHOLDER.findall(text)))
                # A plural form may leave the count out ("one" in words).
                if message.get("numerus") == "yes":
                    wanted = [p for p in wanted if p != "%n"]
                    got = [p for p in got if p != "%n"]
                if wanted != got:
                    problems.append(f"{where}: placeholders {got} instead of {wanted} in {text!r}")
                if accelerator_count(source) != accelerator_count(text):
                    problems.append(f"{where}: {accelerator_count(text)} accelerators in {text!r}")
                if source.startswith(" ") != text.startswith(" ") or source.endswith(" ") != text.endswith(" "):
                    problems.append(f"{where}: blanks at the ends differ in {text!r}")
                plain = source.replace("&", "")
                if text.replace("&", "") == plain and len(letters(plain)) > 1 and source not in same_allowed:
                    problems.append(f"{where}: left in English (list it in same_as_english_{lang}.txt "
                                    f"only if the word is the same in {lang})")
            for term, stem in glossary:
                if re.search(rf"\b{re.escape(term)}\b", source.replace("&", ""), re.IGNORECASE):
                    if not any(stem.lower() in f.replace("&", "").lower() for f in forms):
                        problems.append(f"{where}: the glossary's {stem!r} for {term!r} is missing")
    return problems


def texts(path):
    root = ET.parse(path).getroot()
    return {(context.findtext("name"), message.findtext("source"))
            for context in root.iter("context") for message in context.iter("message")
            if (message.find("translation") is None or
                message.find("translation").get("type") not in ("obsolete", "vanished"))}


def compare(ts_dir, fresh_dir, lang):
    ours, fresh = texts(ts_dir / f"quilora_{lang}.ts"), texts(fresh_dir / f"quilora_{lang}.ts")
    return ([f"{lang}: {c}: {s!r}: new in the code, missing here" for c, s in sorted(fresh - ours)] +
            [f"{lang}: {c}: {s!r}: gone from the code" for c, s in sorted(ours - fresh)])


def main():
    args = sys.argv[1:]
    fresh_dir = None
    if args[:1] == ["--fresh"]:
        fresh_dir = Path(args[1])
        args = args[2:]
    ts_dir = Path(args[0])
    langs = args[1:] or SHIPPED
    problems = []
    for lang in (["en"] + langs if fresh_dir else langs):
        if fresh_dir:
            problems += compare(ts_dir, fresh_dir, lang)
        if lang != "en":
            problems += check(ts_dir, lang)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s) in {', '.join(langs)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
