<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Quilora</source>
        <extracomment>The program's name in menus; keep it unless the game is known by another name in your language.</extracomment>
        <translation>Quilora</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Bilderpuzzle</translation>
    </message>
    <message>
        <source>Turn your pictures into puzzles, solve them, and send them to friends as gifts</source>
        <translation>Machen Sie aus Ihren Bildern Puzzles, lösen Sie sie und schicken Sie sie Freunden als Geschenk</translation>
    </message>
    <message>
        <source>puzzle;picture;photo;tiles;gift;</source>
        <extracomment>Search words of the menus, each followed by a semicolon; English words may stay beside yours.</extracomment>
        <translation>Puzzle;Bild;Foto;Kacheln;Geschenk;Schiebepuzzle;</translation>
    </message>
    <message>
        <source>Untangle pictures row by row</source>
        <extracomment>The software centre's one-line summary: at most 35 characters.</extracomment>
        <translation>Bilder Zeile für Zeile entwirren</translation>
    </message>
    <message>
        <source>Quilora turns any picture into a puzzle of two to five rows by two to five columns. The game tangles it by shifting whole rows and columns around, and you drag them back until the picture is whole again, while every cell stays disguised by an effect: darkened, negative, hidden behind a pattern or shown at a low resolution.</source>
        <translation>Quilora macht aus jedem Bild ein Puzzle aus zwei bis fünf Zeilen und zwei bis fünf Spalten. Das Spiel mischt es, indem es ganze Zeilen und Spalten verschiebt, und Sie ziehen sie zurück, bis das Bild wieder ganz ist. Dabei bleibt jede Zelle durch einen Effekt getarnt: abgedunkelt, negativ, hinter einem Muster verdeckt oder verpixelt in niedriger Auflösung.</translation>
    </message>
    <message>
        <source>A library of puzzles with thumbnails that shows which ones are solved</source>
        <translation>Eine Bibliothek der Puzzles mit Vorschaubildern, die zeigt, welche gelöst sind</translation>
    </message>
    <message>
        <source>A description for every puzzle</source>
        <translation>Eine Beschreibung zu jedem Puzzle</translation>
    </message>
    <message>
        <source>Undo, redo and a hint when you are stuck</source>
        <translation>Rückgängig, Wiederholen und ein Tipp, wenn Sie nicht weiterkommen</translation>
    </message>
    <message>
        <source>Played with the mouse or with the keyboard alone</source>
        <translation>Gespielt mit der Maus oder nur mit der Tastatur</translation>
    </message>
    <message>
        <source>Several puzzles packed into one gift file, saved or mailed to a friend</source>
        <translation>Mehrere Puzzles in einer Geschenkdatei, gespeichert oder einem Freund gemailt</translation>
    </message>
    <message>
        <source>Gifts from friends taken into the library with a double click</source>
        <translation>Geschenke von Freunden mit einem Doppelklick in die Bibliothek übernehmen</translation>
    </message>
    <message>
        <source>A tangled puzzle: drag its rows and columns back into place</source>
        <translation>Ein gemischtes Puzzle: Ziehen Sie seine Zeilen und Spalten an ihren Platz zurück</translation>
    </message>
    <message>
        <source>The same board under a dark style</source>
        <translation>Dasselbe Spielfeld im Farbschema „Dunkel“</translation>
    </message>
    <message>
        <source>The library of puzzles with their thumbnails and status</source>
        <translation>Die Bibliothek der Puzzles mit Vorschaubildern und Status</translation>
    </message>
    <message>
        <source>A solved puzzle shows its whole picture</source>
        <translation>Ein gelöstes Puzzle zeigt sein ganzes Bild</translation>
    </message>
    <message>
        <source>Quilora puzzle gift</source>
        <extracomment>The kinds of file a file manager shows.</extracomment>
        <translation>Quilora-Puzzlegeschenk</translation>
    </message>
    <message>
        <source>Quilora puzzle</source>
        <translation>Quilora-Puzzle</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Quilora</source>
        <translation>Über Quilora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A picture puzzle game: shift rows and columns
until the hidden picture is whole again.</source>
        <translation>Ein Bilderpuzzlespiel: Verschieben Sie Zeilen und Spalten,
bis das verdeckte Bild wieder ganz ist.</translation>
    </message>
    <message>
        <source>Made by the Quilora team. Free to play and to share.</source>
        <translation>Entwickelt vom Quilora-Team. Kostenlos zum Spielen und Weitergeben.</translation>
    </message>
    <message>
        <source>Help is available in English only.</source>
        <translation>Die Hilfe gibt es nur auf Englisch.</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Mail to:</source>
        <translation>E-Mail an:</translation>
    </message>
    <message>
        <source>Quilora icon</source>
        <translation>Quilora-Symbol</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Schreibt eine E-Mail an %1</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>cell %1 of %2</source>
        <translation>Zelle %1 von %2</translation>
    </message>
    <message>
        <source>%1, at home</source>
        <translation>%1, am richtigen Platz</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, belongs at row %2, column %3</source>
        <translation>%1, gehört in Zeile %2, Spalte %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the right</source>
        <translation>
            <numerusform>Tipp: Zeile %1, %n Zelle nach rechts</numerusform>
            <numerusform>Tipp: Zeile %1, %n Zellen nach rechts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the left</source>
        <translation>
            <numerusform>Tipp: Zeile %1, %n Zelle nach links</numerusform>
            <numerusform>Tipp: Zeile %1, %n Zellen nach links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells down</source>
        <translation>
            <numerusform>Tipp: Spalte %1, %n Zelle nach unten</numerusform>
            <numerusform>Tipp: Spalte %1, %n Zellen nach unten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells up</source>
        <translation>
            <numerusform>Tipp: Spalte %1, %n Zelle nach oben</numerusform>
            <numerusform>Tipp: Spalte %1, %n Zellen nach oben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>TDescriptionForm</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>The puzzle's description, to edit</source>
        <translation>Beschreibung des Puzzles, bearbeitbar</translation>
    </message>
    <message>
        <source>The puzzle's description, read only</source>
        <translation>Beschreibung des Puzzles, schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>TExampleForm</name>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>&amp;Show At Start</source>
        <translation>Beim Start &amp;zeigen</translation>
    </message>
    <message>
        <source>Show this example when the game starts</source>
        <translation>Dieses Beispiel beim Spielstart zeigen</translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Repeat animation</source>
        <translation>Animation wiederholen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Drag rows and columns
until the picture
is whole again.</source>
        <translation>Ziehen Sie Zeilen
und Spalten, bis das
Bild wieder ganz ist.</translation>
    </message>
    <message>
        <source>Example animation</source>
        <translation>Beispielanimation</translation>
    </message>
    <message>
        <source>A puzzle being solved, one move after another</source>
        <translation>Ein Puzzle wird gelöst, Zug um Zug</translation>
    </message>
</context>
<context>
    <name>TGiftAimForm</name>
    <message>
        <source>Where should the gift go?</source>
        <translation>Was soll mit dem Geschenk geschehen?</translation>
    </message>
    <message>
        <source>&amp;Save On Disk</source>
        <translation>Als &amp;Datei speichern</translation>
    </message>
    <message>
        <source>Send By E-&amp;Mail</source>
        <translation>Per E-&amp;Mail senden</translation>
    </message>
    <message>
        <source>Save the gift as a file</source>
        <translation>Das Geschenk als Datei speichern</translation>
    </message>
    <message>
        <source>Attach the gift to a new mail</source>
        <translation>Das Geschenk an eine neue E-Mail anhängen</translation>
    </message>
</context>
<context>
    <name>TMessages</name>
    <message>
        <source>There is not enough memory for the puzzle file %1</source>
        <translation>Für die Puzzledatei %1 reicht der Speicher nicht aus</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command</source>
        <translation>Für diesen Befehl reicht der Speicher nicht aus</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged</source>
        <translation>Die Puzzledatei %1 ist beschädigt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>This puzzle requires </source>
        <translation>Dieses Puzzle erfordert </translation>
    </message>
    <message>
        <source> version </source>
        <translation> Version </translation>
    </message>
    <message>
        <source> or later.</source>
        <translation> oder neuer.</translation>
    </message>
    <message>
        <source>Save changes to puzzle "</source>
        <translation>Änderungen speichern für das Puzzle "</translation>
    </message>
    <message>
        <source>Save changed position of puzzle "</source>
        <translation>Geänderte Stellung speichern für das Puzzle "</translation>
    </message>
    <message>
        <source>Delete puzzle "</source>
        <translation>Puzzle wirklich löschen: "</translation>
    </message>
    <message>
        <source>The puzzle "%1" cannot be deleted: %2</source>
        <translation>Das Puzzle "%1" kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>The puzzle will be tangled before saving.</source>
        <translation>Das Puzzle wird vor dem Speichern gemischt.</translation>
    </message>
    <message>
        <source>Open a picture to create puzzle</source>
        <translation>Bild für ein neues Puzzle öffnen</translation>
    </message>
    <message>
        <source> holds no picture.</source>
        <translation> enthält kein Bild.</translation>
    </message>
    <message>
        <source>Show the solution? The picture will be revealed, and this game will not count as a result. You can undo the moves afterwards.</source>
        <translation>Lösung zeigen? Das Bild wird aufgedeckt, und dieses Spiel wird nicht gewertet. Die Züge lassen sich danach rückgängig machen.</translation>
    </message>
    <message>
        <source>Cannot make a folder to check the puzzle file %1: %2</source>
        <translation>Zum Prüfen der Puzzledatei %1 kann kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>holds no picture</source>
        <translation>enthält kein Bild</translation>
    </message>
    <message>
        <source>Cannot make a folder for the picture "%1": %2</source>
        <translation>Für das Bild "%1" kann kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be kept for the puzzle: %2</source>
        <translation>Das Bild "%1" kann nicht für das Puzzle aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>Save Gift As</source>
        <translation>Geschenk speichern unter</translation>
    </message>
    <message>
        <source>Gift</source>
        <translation>Geschenk</translation>
    </message>
    <message>
        <source>No mail program was found to send the gift.</source>
        <translation>Es wurde kein E-Mail-Programm gefunden, um das Geschenk zu senden.</translation>
    </message>
    <message>
        <source>Do you want to save the gift on disk instead?</source>
        <translation>Möchten Sie das Geschenk stattdessen als Datei speichern?</translation>
    </message>
    <message>
        <source>Solved by the shown solution</source>
        <translation>Gelöst durch die angezeigte Lösung</translation>
    </message>
    <message>
        <source>Edit mode: tangle and save the puzzle to play it</source>
        <translation>Bearbeitungsmodus: Puzzle mischen und speichern, um es zu spielen</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Review Description</source>
        <translation>Beschreibung ansehen</translation>
    </message>
    <message>
        <source>Create Gift</source>
        <translation>Geschenk erstellen</translation>
    </message>
    <message>
        <source>Open puzzle</source>
        <translation>Puzzle öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save puzzle</source>
        <translation>Puzzle speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>" is not valid file name.</source>
        <translation>" ist kein gültiger Dateiname.</translation>
    </message>
    <message>
        <source>Puzzle(s) selected for gift: </source>
        <translation>Für das Geschenk ausgewählte Puzzles: </translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Hints: %1</source>
        <translation>Tipps: %1</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Gelöst: %1</translation>
    </message>
    <message>
        <source>best: %1</source>
        <translation>Rekord: %1</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>The %1 %2 is larger than %3</source>
        <translation>%1 %2 ist größer als %3</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>Das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>Es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged and cannot be packed into a gift</source>
        <translation>Die Puzzledatei %1 ist beschädigt und kann nicht in ein Geschenk gepackt werden</translation>
    </message>
    <message>
        <source>The gift working copy of %1 changed its length</source>
        <translation>Die Geschenk-Arbeitskopie von %1 hat ihre Länge geändert</translation>
    </message>
    <message>
        <source> The gift package is damaged: the puzzles after the damaged part could not be added.</source>
        <translation> Das Geschenkpaket ist beschädigt: Die Puzzles nach der beschädigten Stelle konnten nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source> A puzzle was left out:</source>
        <translation> Ein Puzzle wurde ausgelassen:</translation>
    </message>
    <message>
        <source>Too many puzzles for one gift</source>
        <translation>Zu viele Puzzles für ein Geschenk</translation>
    </message>
    <message>
        <source>"%1" is not the name of a library puzzle</source>
        <translation>"%1" ist kein Puzzle aus der Bibliothek</translation>
    </message>
    <message>
        <source>The puzzle %1 is too large for a gift</source>
        <translation>Das Puzzle %1 ist zu groß für ein Geschenk</translation>
    </message>
    <message>
        <source>The gift would be larger than %1 MB, which cannot be taken; choose fewer puzzles</source>
        <translation>Das Geschenk wäre größer als %1 MB und könnte nicht angenommen werden; wählen Sie weniger Puzzles aus</translation>
    </message>
    <message>
        <source>Cannot make a folder for the gift working copy: %1</source>
        <translation>Für die Geschenk-Arbeitskopie kann kein Ordner angelegt werden: %1</translation>
    </message>
    <message>
        <source>The puzzle library folder %1 does not exist</source>
        <translation>Der Ordner %1 der Puzzle-Bibliothek existiert nicht</translation>
    </message>
    <message>
        <source>is too large to show at this zoom</source>
        <translation>ist für diese Zoomstufe zu groß</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1-Bilder</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n hints</source>
        <translation>
            <numerusform>mit einem Tipp</numerusform>
            <numerusform>mit %n Tipps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fresh puzzles are added.</source>
        <translation>
            <numerusform>Ein neues Puzzle wurde hinzugefügt.</numerusform>
            <numerusform>%n neue Puzzles wurden hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hello!
I created for you puzzles that contain pictures! If you
want to see the real picture, you should solve the puzzle!
To solve the puzzle, you will need the %1
program. You can download it for free:
%2
After you install the program, open the attached file
in your mail program. With %1, you will be
able to create new puzzles for your friends as well
as to solve the puzzles that were made for you!</source>
        <extracomment>The letter mailed with a gift. %1 is the game's name; %2, the download address, keeps a line of its own. Break the other lines where they read well.</extracomment>
        <translation>Hallo!
Ich habe Puzzles für dich erstellt, in denen Bilder
stecken! Wenn du das echte Bild sehen willst, musst
du das Puzzle lösen! Dafür brauchst du das Programm
%1. Du kannst es kostenlos herunterladen:
%2
Wenn du das Programm installiert hast, öffne die
angehängte Datei in deinem E-Mail-Programm. Mit %1
kannst du auch selbst neue Puzzles für deine Freunde
erstellen und die Puzzles lösen, die für dich
gemacht wurden!</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>unexpected end of data at byte %1</source>
        <translation>Unerwartetes Datenende bei Byte %1</translation>
    </message>
    <message>
        <source>unterminated text at byte %1</source>
        <translation>Nicht abgeschlossener Text bei Byte %1</translation>
    </message>
    <message>
        <source>offset %1 lies outside the data</source>
        <translation>Offset %1 liegt außerhalb der Daten</translation>
    </message>
    <message>
        <source>The puzzle file %1 cannot be read back after saving</source>
        <translation>Die Puzzledatei %1 lässt sich nach dem Speichern nicht wieder lesen</translation>
    </message>
    <message>
        <source>A thumbnail must be 1 to %1 pixels a side, not %2</source>
        <translation>Ein Vorschaubild muss je Seite 1 bis %1 Pixel groß sein, nicht %2</translation>
    </message>
    <message>
        <source>The gift package %1 holds no puzzle</source>
        <translation>Das Geschenkpaket %1 enthält kein Puzzle</translation>
    </message>
    <message>
        <source>Cannot make a PNG thumbnail of %1</source>
        <translation>Von %1 kann kein PNG-Vorschaubild erstellt werden</translation>
    </message>
    <message>
        <source>the board is damaged (%1 x %2 cells, empty row %3, empty column %4)</source>
        <translation>Das Spielfeld ist beschädigt (%1 × %2 Zellen, Leerzeile %3, Leerspalte %4)</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>Die Datei ist kürzer als zuvor</translation>
    </message>
    <message>
        <source>a part lies outside the file</source>
        <translation>Ein Teil liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>a puzzle file cannot have %1 bytes</source>
        <translation>Eine Puzzledatei kann nicht %1 Bytes groß sein</translation>
    </message>
    <message>
        <source>the offsets %1 and %2 do not fit a file of %3 bytes</source>
        <translation>Die Offsets %1 und %2 passen nicht zu einer Datei mit %3 Bytes</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read: it takes %2 bytes, more than the %3 a thumbnail may take</source>
        <translation>Das Bild "%1" kann nicht gelesen werden: Es belegt %2 Bytes, mehr als die %3, die ein Vorschaubild belegen darf</translation>
    </message>
    <message>
        <source>the description takes %1 bytes</source>
        <translation>Die Beschreibung belegt %1 Bytes</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged: %2</source>
        <translation>Die Puzzledatei %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The puzzle file %1 holds no thumbnail</source>
        <translation>Die Puzzledatei %1 enthält kein Vorschaubild</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the board has not been drawn</source>
        <translation>Die Puzzledatei %1 kann nicht gespeichert werden: Das Spielfeld wurde noch nicht gezeichnet</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the picture is %2 x %3 pixels, larger than the %4 pixels a side and %5 megapixels a puzzle can keep</source>
        <translation>Die Puzzledatei %1 kann nicht gespeichert werden: Das Bild hat %2 × %3 Pixel und ist damit größer als die %4 Pixel je Seite und %5 Megapixel, die ein Puzzle aufnehmen kann</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the description takes %2 bytes, more than the %3 a puzzle can keep</source>
        <translation>Die Puzzledatei %1 kann nicht gespeichert werden: Die Beschreibung belegt %2 Bytes, mehr als die %3, die ein Puzzle aufnehmen kann</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the puzzle is too large</source>
        <translation>Die Puzzledatei %1 kann nicht gespeichert werden: Das Puzzle ist zu groß</translation>
    </message>
    <message>
        <source>Cannot write the puzzle file %1: the puzzle was not read from it</source>
        <translation>Die Puzzledatei %1 kann nicht geschrieben werden: Das Puzzle wurde nicht aus ihr gelesen</translation>
    </message>
    <message>
        <source>Cannot write the puzzle file %1: it is shorter than its header</source>
        <translation>Die Puzzledatei %1 kann nicht geschrieben werden: Sie ist kürzer als ihr Dateikopf</translation>
    </message>
    <message>
        <source>the board's cells cannot be cycled</source>
        <translation>Die Zellen des Spielfelds lassen sich nicht zyklisch vertauschen</translation>
    </message>
    <message>
        <source>no sequence of shifts reaches the picture from this board</source>
        <translation>Keine Folge von Verschiebungen führt von diesem Spielfeld zum Bild</translation>
    </message>
    <message>
        <source>the board's cells are not the picture's (cell %1 at column %2, row %3)</source>
        <translation>Die Zellen des Spielfelds gehören nicht zum Bild (Zelle %1 in Spalte %2, Zeile %3)</translation>
    </message>
    <message>
        <source>the board's size is damaged</source>
        <translation>Die Größe des Spielfelds ist beschädigt</translation>
    </message>
    <message>
        <source>the solver found no solution for this board</source>
        <translation>Für dieses Spielfeld wurde keine Lösung gefunden</translation>
    </message>
    <message>
        <source>An empty picture cannot be saved as JPEG.</source>
        <translation>Ein leeres Bild kann nicht als JPEG gespeichert werden.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as JPEG: %1</source>
        <translation>Das Bild kann nicht als JPEG gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>this is not a BMP file</source>
        <translation>Dies ist keine BMP-Datei</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>Der BMP-Dateikopf ist unvollständig</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>Die Datei bricht vorzeitig ab</translation>
    </message>
    <message>
        <source>the GIF file holds no picture</source>
        <translation>Die GIF-Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>the GIF file has no colour table</source>
        <translation>Die GIF-Datei hat keine Farbtabelle</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>Dafür reicht der Speicher nicht aus</translation>
    </message>
    <message>
        <source>this is not a picture of a kind Quilora can open (%1)</source>
        <translation>Dies ist kein Bildformat, das Quilora öffnen kann (%1)</translation>
    </message>
    <message>
        <source>Cannot create the mail outbox folder "%1".</source>
        <translation>Der Postausgangsordner "%1" kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot create a folder in the mail outbox "%1".</source>
        <translation>Im Postausgang "%1" kann kein Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot copy "%1" to the mail outbox "%2".</source>
        <translation>"%1" kann nicht in den Postausgang "%2" kopiert werden.</translation>
    </message>
    <message>
        <source>puzzle file</source>
        <translation>Puzzledatei</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>The %1 %2 is not a regular file</source>
        <translation>%1 %2 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2</source>
        <translation>%1 %2 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot open the %1 %2</source>
        <translation>%1 %2 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot write the %1 %2</source>
        <translation>%1 %2 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot open the %1 %2 for writing</source>
        <translation>%1 %2 kann nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>gift working copy</source>
        <translation>Geschenk-Arbeitskopie</translation>
    </message>
    <message>
        <source>gift package</source>
        <translation>Geschenkpaket</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Unsolved</source>
        <translation>Ungelöst</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>library cache</source>
        <translation>Bibliotheks-Cache</translation>
    </message>
    <message>
        <source>Obscure</source>
        <translation>Verschleiert</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Durchsichtig</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verdeckt</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>Low Resolution</source>
        <translation>Verpixelt</translation>
    </message>
    <message>
        <source>Semi-</source>
        <translation>Teil-</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Dropped picture</source>
        <translation>Abgelegtes Bild</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Eingefügtes Bild</translation>
    </message>
    <message>
        <source>the picture's colours cannot be read</source>
        <translation>die Farben des Bildes können nicht gelesen werden</translation>
    </message>
    <message>
        <source>the PNG file is cut short or damaged</source>
        <translation>die PNG-Datei ist unvollständig oder beschädigt</translation>
    </message>
    <message>
        <source>the %1 header cannot be read</source>
        <translation>der %1-Dateikopf kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the %1 header gives no size</source>
        <translation>der %1-Dateikopf nennt keine Größe</translation>
    </message>
    <message>
        <source>the %1 data is damaged or cut short (%2)</source>
        <translation>die %1-Daten sind beschädigt oder unvollständig (%2)</translation>
    </message>
    <message>
        <source>the JPEG data is empty</source>
        <translation>die JPEG-Daten sind leer</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read: %2</source>
        <translation>Das Bild "%1" kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>das Bild ist leer</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the %3 pixels a side and %4 megapixels that can be used</source>
        <translation>das Bild hat %1 × %2 Pixel, mehr als die nutzbaren %3 Pixel je Seite und %4 Megapixel</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the %3 x %4 allowed here</source>
        <translation>das Bild hat %1 × %2 Pixel, mehr als die hier erlaubten %3 × %4</translation>
    </message>
    <message numerus="yes">
        <source> And %n more puzzles were left out.</source>
        <translation>
            <numerusform> Und %n weiteres Puzzle wurde ausgelassen.</numerusform>
            <numerusform> Und %n weitere Puzzles wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help cannot be opened: the file %1 is missing.</source>
        <translation>Die Hilfe kann nicht geöffnet werden: Die Datei %1 fehlt.</translation>
    </message>
    <message>
        <source>The help cannot be opened: no program to show it was found.</source>
        <translation>Die Hilfe kann nicht geöffnet werden: Es wurde kein Programm gefunden, das sie anzeigt.</translation>
    </message>
    <message>
        <source>The help lies in %1</source>
        <translation>Die Hilfe liegt in %1</translation>
    </message>
    <message>
        <source>Copy this path to the clipboard?</source>
        <translation>Diesen Pfad in die Zwischenablage kopieren?</translation>
    </message>
    <message>
        <source>A puzzle named "%1" already exists. Replace it?</source>
        <translation>Ein Puzzle namens "%1" gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>results file</source>
        <translation>Ergebnisdatei</translation>
    </message>
    <message>
        <source>The %1 %2 is damaged</source>
        <translation>%1 %2 ist beschädigt</translation>
    </message>
    <message>
        <source>%1.

The file is kept as it is, so nothing in it is lost, and nothing is saved into it until it can be read. Rename it to start a new one.</source>
        <translation>%1.

Die Datei bleibt, wie sie ist, damit nichts darin verloren geht, und es wird nichts in ihr gespeichert, solange sie nicht gelesen werden kann. Benennen Sie sie um, um eine neue zu beginnen.</translation>
    </message>
    <message>
        <source>the %1 file holds more data than a picture of its size needs</source>
        <translation>die %1-Datei enthält mehr Daten, als ein Bild dieser Größe braucht</translation>
    </message>
    <message>
        <source>decoding it takes longer than a picture of its size may</source>
        <translation>das Dekodieren dauert länger, als es bei einem Bild dieser Größe dürfte</translation>
    </message>
    <message>
        <source>the picture decoder failed on it</source>
        <translation>der Bilddecoder ist daran gescheitert</translation>
    </message>
    <message>
        <source>the picture decoder cannot be started (%1)</source>
        <translation>der Bilddecoder kann nicht gestartet werden (%1)</translation>
    </message>
<message>
        <source>Moves: %1 of par %2</source>
        <translation>Züge: %1 bei Par %2</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>par %1, beaten</source>
        <translation>Par %1, unterboten</translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves — a new par for this puzzle</source>
        <translation>
            <numerusform>%n Zug unter Par — ein neues Par für dieses Puzzle</numerusform>
            <numerusform>%n Züge unter Par — ein neues Par für dieses Puzzle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves</source>
        <translation>
            <numerusform>%n Zug unter Par</numerusform>
            <numerusform>%n Züge unter Par</numerusform>
        </translation>
    </message>
<message>
        <source>The file %1 is neither a picture nor a puzzle or a gift that Quilora can open</source>
        <translation>Die Datei %1 ist weder ein Bild noch ein Puzzle oder Geschenk, das Quilora öffnen kann</translation>
    </message>
<message>
        <source>decoding it needs more memory than a picture of its size may take</source>
        <translation>das Dekodieren braucht mehr Speicher, als einem Bild dieser Größe zusteht</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged or uses a feature Quilora cannot read</source>
        <translation>das HEIF-Bild ist beschädigt oder nutzt eine Funktion, die Quilora nicht lesen kann</translation>
    </message>
    <message>
        <source>the picture is larger than the %1 pixels a side that can be used</source>
        <translation>das Bild ist größer als die %1 Pixel je Seite, die verwendet werden können</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Puzzle:</source>
        <translation>Puzzle:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete current puzzle</source>
        <translation>Aktuelles Puzzle löschen</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Puzzleliste</translation>
    </message>
    <message>
        <source>The puzzles in the library; click a column title to sort by it</source>
        <translation>Die Puzzles der Bibliothek; zum Sortieren auf eine Spaltenüberschrift klicken</translation>
    </message>
    <message>
        <source>A double click chooses this puzzle</source>
        <translation>Ein Doppelklick wählt dieses Puzzle</translation>
    </message>
    <message>
        <source>Puzzle name</source>
        <translation>Puzzlename</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Picture of the puzzle</source>
        <translation>Bild des Puzzles</translation>
    </message>
</context>
<context>
    <name>TPauseCover</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Press any key or click to go on</source>
        <translation>Eine beliebige Taste drücken oder klicken, um weiterzuspielen</translation>
    </message>
</context>
<context>
    <name>TPlacedDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TPrompts</name>
    <message>
        <source>Picture preview</source>
        <translation>Bildvorschau</translation>
    </message>
</context>
<context>
    <name>TPuzzleTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>column title: cell value</comment>
        <translation>%1: %2</translation>
    </message>
<message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Bestzeit</translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par %1</source>
        <translation>
            <numerusform>%n Zug, Par %1</numerusform>
            <numerusform>%n Züge, Par %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par not known</source>
        <translation>
            <numerusform>%n Zug, Par unbekannt</numerusform>
            <numerusform>%n Züge, Par unbekannt</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows x columns of the board; "+" marks an added empty row or column: (3+)x(4+) is 3 rows and an empty one by 4 columns and an empty one</source>
        <translation>Zeilen x Spalten des Bretts; „+“ steht für eine zusätzliche Leerzeile oder Leerspalte: (3+)x(4+) sind 3 Zeilen und eine leere mal 4 Spalten und eine leere</translation>
    </message>
    <message>
        <source>The best solve: its moves over par, or its moves where no par is known</source>
        <translation>Die beste Lösung: ihre Züge über Par, oder ihre Züge, wo kein Par bekannt ist</translation>
    </message>
    <message>
        <source>The fastest solve</source>
        <translation>Die schnellste Lösung</translation>
    </message>
</context>
<context>
    <name>TQuiloraMainForm</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Create new puzzle</source>
        <translation>Neues Puzzle erstellen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open puzzle</source>
        <translation>Puzzle öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save puzzle as</source>
        <translation>Puzzle speichern unter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit current puzzle</source>
        <translation>Aktuelles Puzzle bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <source>Next Puzzle</source>
        <translation>Nächstes Puzzle</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <source>Previous Puzzle</source>
        <translation>Vorheriges Puzzle</translation>
    </message>
    <message>
        <source>&amp;Create...</source>
        <translation>&amp;Erstellen...</translation>
    </message>
    <message>
        <source>Create gift</source>
        <translation>Geschenk erstellen</translation>
    </message>
    <message>
        <source>&amp;Take...</source>
        <translation>&amp;Annehmen...</translation>
    </message>
    <message>
        <source>Take Gift</source>
        <translation>Geschenk annehmen</translation>
    </message>
    <message>
        <source>&amp;Save On Disk</source>
        <translation>Als &amp;Datei speichern</translation>
    </message>
    <message>
        <source>Send By E-&amp;Mail</source>
        <translation>Per E-&amp;Mail senden</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Show actual size</source>
        <translation>In Originalgröße anzeigen</translation>
    </message>
    <message>
        <source>&amp;Less</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Best Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>In das Fenster einpassen</translation>
    </message>
    <message>
        <source>&amp;Auto Best Fit</source>
        <translation>&amp;Automatisch einpassen</translation>
    </message>
    <message>
        <source>Auto Best Fit</source>
        <translation>Immer automatisch einpassen</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>Show/Hide Grid</source>
        <translation>Gitter ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;Initial Position</source>
        <translation>&amp;Ausgangsstellung</translation>
    </message>
    <message>
        <source>&amp;Tangle</source>
        <translation>&amp;Mischen</translation>
    </message>
    <message>
        <source>Tangle Puzzle</source>
        <translation>Puzzle mischen</translation>
    </message>
    <message>
        <source>&amp;Description...</source>
        <translation>&amp;Beschreibung...</translation>
    </message>
    <message>
        <source>View/Edit description</source>
        <translation>Beschreibung ansehen/bearbeiten</translation>
    </message>
    <message>
        <source>Empty &amp;Row</source>
        <translation>Leer&amp;zeile</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Leerzeile</translation>
    </message>
    <message>
        <source>Empty &amp;Column</source>
        <translation>Leers&amp;palte</translation>
    </message>
    <message>
        <source>Empty column</source>
        <translation>Leerspalte</translation>
    </message>
    <message>
        <source>&amp;SemiEffect</source>
        <translation>Teile&amp;ffekt</translation>
    </message>
    <message>
        <source>Do not apply the effect for selected cells</source>
        <translation>Effekt nicht auf die ausgewählten Zellen anwenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Show At Start</source>
        <translation>Beim Start &amp;zeigen</translation>
    </message>
    <message>
        <source>Show At Start</source>
        <translation>Beim Start zeigen</translation>
    </message>
    <message>
        <source>&amp;Obscure</source>
        <translation>&amp;Verschleiert</translation>
    </message>
    <message>
        <source>Obscure</source>
        <translation>Verschleiert</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>D&amp;urchsichtig</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Durchsichtig</translation>
    </message>
    <message>
        <source>N&amp;egative</source>
        <translation>&amp;Negativ</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>&amp;Hidden</source>
        <translation>Ve&amp;rdeckt</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verdeckt</translation>
    </message>
    <message>
        <source>Top &amp;Secret</source>
        <translation>&amp;Geheim</translation>
    </message>
    <message>
        <source>&amp;Low Resolution</source>
        <translation>Ver&amp;pixelt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last move</source>
        <translation>Letzten Zug rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo the move undone</source>
        <translation>Rückgängig gemachten Zug wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Nächsten Zug zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Solution...</source>
        <translation>&amp;Lösung zeigen...</translation>
    </message>
    <message>
        <source>Play the solution to the end</source>
        <translation>Lösung bis zum Ende abspielen</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>Bild &amp;einfügen</translation>
    </message>
    <message>
        <source>New puzzle from the picture on the clipboard</source>
        <translation>Neues Puzzle aus dem Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Auto Tangle</source>
        <translation>&amp;Automatisch mischen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Save &amp;Position</source>
        <translation>Stellung s&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Show example</source>
        <translation>&amp;Beispiel zeigen</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzzle</translation>
    </message>
    <message>
        <source>&amp;Gift</source>
        <translation>&amp;Geschenk</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>E&amp;ffect</source>
        <translation>&amp;Effekt</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Row %1 moved</source>
        <translation>Zeile %1 verschoben</translation>
    </message>
    <message>
        <source>Column %1 moved</source>
        <translation>Spalte %1 verschoben</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Kein Puzzle</translation>
    </message>
    <message>
        <source>%1 columns by %2 rows</source>
        <translation>%1 Spalten mal %2 Zeilen</translation>
    </message>
    <message>
        <source>, solved</source>
        <translation>, gelöst</translation>
    </message>
    <message>
        <source>, edit mode</source>
        <translation>, Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>; column %1, row %2, %3</source>
        <translation>; Spalte %1, Zeile %2, %3</translation>
    </message>
    <message>
        <source>at home</source>
        <translation>am richtigen Platz</translation>
    </message>
    <message>
        <source>not at home</source>
        <translation>nicht am richtigen Platz</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Zug rückgängig gemacht</translation>
    </message>
    <message>
        <source>Move redone</source>
        <translation>Zug wiederholt</translation>
    </message>
    <message>
        <source>Moves and time of play</source>
        <translation>Züge und Spielzeit</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usieren</translation>
    </message>
    <message>
        <source>Pause the game and cover the board</source>
        <translation>Das Spiel anhalten und das Brett verdecken</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Show the game on the whole screen</source>
        <translation>Das Spiel auf dem ganzen Bildschirm zeigen</translation>
    </message>
    <message>
        <source>&amp;Resume Last Puzzle</source>
        <translation>&amp;Letztes Puzzle fortsetzen</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>A&amp;nimationen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
<message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>Show your solves at a glance</source>
        <translation>Ihre Lösungen auf einen Blick</translation>
    </message>
</context>
<context>
    <name>TVictoryPanel</name>
    <message>
        <source>Solved!</source>
        <translation>Gelöst!</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Par: %1</translation>
    </message>
    <message>
        <source>Your first solve of this puzzle</source>
        <translation>Dieses Puzzle zum ersten Mal gelöst</translation>
    </message>
    <message>
        <source>A new best!</source>
        <translation>Neue Bestleistung!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Bestleistung: %1</translation>
    </message>
    <message>
        <source>Par reached</source>
        <translation>Par erreicht</translation>
    </message>
    <message>
        <source>Puzzle solved</source>
        <translation>Puzzle gelöst</translation>
    </message>
    <message>
        <source>&amp;Next Puzzle</source>
        <translation>&amp;Nächstes Puzzle</translation>
    </message>
    <message>
        <source>Play &amp;Again</source>
        <translation>Noch ein&amp;mal</translation>
    </message>
    <message>
        <source>Tangle this puzzle and play it again</source>
        <translation>Dieses Puzzle neu mischen und noch einmal spielen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A picture-puzzle game: turn pictures into puzzles, solve them and send them to friends as gifts.</source>
        <translation>Ein Bilderpuzzlespiel: Machen Sie aus Bildern Puzzles, lösen Sie sie und schicken Sie sie Freunden als Geschenk.</translation>
    </message>
    <message>
        <source>On a Wayland desktop the game runs natively when Qt's Wayland platform (qt6-wayland) is installed, and through XWayland otherwise. To choose, start it with QT_QPA_PLATFORM=wayland or QT_QPA_PLATFORM=xcb (X11) in the environment, or with -platform wayland or -platform xcb.</source>
        <translation>Auf einem Wayland-Desktop läuft das Spiel nativ, wenn Qts Wayland-Plattform (qt6-wayland) installiert ist, sonst über XWayland. Zur Wahl starten Sie es mit QT_QPA_PLATFORM=wayland oder QT_QPA_PLATFORM=xcb (X11) in der Umgebung oder mit -platform wayland oder -platform xcb.</translation>
    </message>
    <message>
        <source>A gift package (.qlg), whose puzzles are added to the library, or a puzzle file (.ql0), which is copied into the library and opened. A running game takes either over.</source>
        <translation>Ein Geschenkpaket (.qlg), dessen Puzzles der Bibliothek hinzugefügt werden, oder eine Puzzledatei (.ql0), die in die Bibliothek kopiert und geöffnet wird. Ein laufendes Spiel übernimmt beides.</translation>
    </message>
</context>
<context>
    <name>TSolveChart</name>
    <message>
        <source>Solves per day</source>
        <translation>Lösungen pro Tag</translation>
    </message>
    <message>
        <source>No puzzles solved yet</source>
        <translation>Noch keine Puzzles gelöst</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solves, %2 moves over par, %3 each</source>
        <translation>
            <numerusform>%1: %n Lösung, %2 Züge über Par, je %3</numerusform>
            <numerusform>%1: %n Lösungen, %2 Züge über Par, je %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves over par</source>
        <translation>Züge über Par</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message>
        <source>par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <translation>
            <numerusform>%n Puzzle</numerusform>
            <numerusform>%n Puzzles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n Lösung</numerusform>
            <numerusform>%n Lösungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Puzzles solved:</source>
        <translation>Gelöste Puzzles:</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>Best solve:</source>
        <translation>Beste Lösung:</translation>
    </message>
    <message>
        <source>Last solve:</source>
        <translation>Letzte Lösung:</translation>
    </message>
    <message>
        <source>Your solves per day:</source>
        <translation>Ihre Lösungen pro Tag:</translation>
    </message>
    <message>
        <source>Puzzles solved</source>
        <translation>Gelöste Puzzles</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Best solve</source>
        <translation>Beste Lösung</translation>
    </message>
    <message>
        <source>Last solve</source>
        <translation>Letzte Lösung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>