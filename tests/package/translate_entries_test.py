#!/usr/bin/env python3
"""The build step that writes the translated desktop entry and metainfo:
finished translations land beside their English text, unfinished ones are
left out, and a text the catalogues do not know stops the build with its name.
Usage: translate_entries_test.py TRANSLATE_ENTRIES.py"""
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

SCRIPT = None
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def catalogue(lang, messages):
    body = "".join(
        f"<message><source>{source}</source>"
        + (f"<translation>{text}</translation>" if text else '<translation type="unfinished"></translation>')
        + "</message>" for source, text in messages)
    return (f'<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="{lang}">'
            f"<context><name>Other</name><message><source>Elsewhere</source><translation>Ailleurs</translation>"
            f"</message></context><context><name>DesktopEntry</name>{body}</context></TS>")


class TranslateEntriesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = Path(self.folder.name)
        self.catalogues = []
        for lang, messages in {
            "de": [("Picture Puzzle", "Bilderpuzzle"), ("Untangle it", "Entwirren"), ("One &amp; two", "Eins &amp; zwei")],
            "fr": [("Picture Puzzle", None), ("Untangle it", "Démêlez"), ("One &amp; two", "Un &amp; deux")],
        }.items():
            path = self.dir / f"quilora_{lang}.ts"
            path.write_text(catalogue(lang, messages), encoding="utf-8")
            self.catalogues.append(str(path))

    def tearDown(self):
        self.folder.cleanup()

    def run_step(self, kind, template_text):
        template = self.dir / f"template.{kind}"
        template.write_text(template_text, encoding="utf-8")
        output = self.dir / "out" / f"result.{kind}"
        result = subprocess.run([sys.executable, SCRIPT, kind, str(template), str(output)] + self.catalogues,
                                capture_output=True, text=True)
        return result, output

    def test_desktop_entry_gets_the_finished_translations(self):
        result, output = self.run_step("desktop", "[Desktop Entry]\nName=Quilora\nGenericName=Picture Puzzle\n"
                                       "Exec=quilora %f\n")
        # Name is looked up too, so a name the catalogues lack stops the build.
        self.assertEqual(result.returncode, 1)
        self.assertIn("'Quilora'", result.stderr)
        self.assertFalse(output.exists())

        result, output = self.run_step("desktop", "[Desktop Entry]\nGenericName=Picture Puzzle\nExec=quilora %f\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = output.read_text(encoding="utf-8").splitlines()
        self.assertEqual(lines, ["[Desktop Entry]", "GenericName=Picture Puzzle", "GenericName[de]=Bilderpuzzle",
                                 "Exec=quilora %f"])

    def test_metainfo_gets_translated_summary_paragraphs_and_captions(self):
        result, output = self.run_step("metainfo", """<component><summary>Untangle it</summary>
  <description><p>
    One &amp; two
  </p><ul><li>Untangle it</li></ul></description>
  <screenshots><screenshot><caption>Picture Puzzle</caption></screenshot></screenshots>
  <releases><release><description><p>Not translated</p></description></release></releases></component>""")
        self.assertEqual(result.returncode, 0, result.stderr)
        root = ET.parse(output).getroot()
        summaries = {e.get(XML_LANG): e.text for e in root.findall("summary")}
        self.assertEqual(summaries, {None: "Untangle it", "de": "Entwirren", "fr": "Démêlez"})
        paragraphs = {e.get(XML_LANG): e.text for e in root.findall("description/p")}
        self.assertEqual(paragraphs, {None: "One & two", "de": "Eins & zwei", "fr": "Un & deux"})
        self.assertEqual(len(root.findall("description/ul/li")), 3)
        captions = {e.get(XML_LANG): e.text for e in root.findall("screenshots/screenshot/caption")}
        self.assertEqual(captions, {None: "Picture Puzzle", "de": "Bilderpuzzle"})
        self.assertEqual(len(root.findall("releases/release/description/p")), 1)

    def test_file_types_get_their_comments_translated_in_place(self):
        result, output = self.run_step("mime", """<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-one">
    <comment>One &amp; two</comment>
    <glob pattern="*.one"/>
  </mime-type>
</mime-info>""")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = output.read_text(encoding="utf-8").splitlines()
        self.assertEqual(lines[3:7], ["    <comment>One &amp; two</comment>",
                                      '    <comment xml:lang="de">Eins &amp; zwei</comment>',
                                      '    <comment xml:lang="fr">Un &amp; deux</comment>',
                                      '    <glob pattern="*.one"/>'])
        ET.parse(output)

    def test_a_text_the_catalogues_lack_stops_the_build(self):
        # Known to the catalogues, but in another context only.
        result, output = self.run_step("metainfo", "<component><summary>Elsewhere</summary></component>")
        self.assertEqual(result.returncode, 1)
        self.assertIn("'Elsewhere' is not in the DesktopEntry texts", result.stderr)
        self.assertFalse(output.exists())

    def test_damaged_input_is_refused_with_a_message(self):
        result, _ = self.run_step("metainfo", "<component><summary>Untangle it</summary>")
        self.assertEqual(result.returncode, 1)
        self.assertIn("translate_entries.py:", result.stderr)
        Path(self.catalogues[0]).write_text("<TS language='../x'></TS>", encoding="utf-8")
        result, _ = self.run_step("desktop", "[Desktop Entry]\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("no usable language", result.stderr)
        result = subprocess.run([sys.executable, SCRIPT, "other"], capture_output=True, text=True)
        self.assertEqual(result.returncode, 2)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
