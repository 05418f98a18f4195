// The texts of the desktop entry, the software-centre page and the file
// types. Nothing
// compiles this file: lupdate collects the texts from it into the
// catalogues, and translate_entries.py writes the translated desktop entry
// metainfo and file types from those catalogues at build time. A text here must read
// exactly as in the templates beside this file, or the build stops.

#include <QtGlobal>

static const char *const DesktopEntryTexts[] = {
    //: The program's name in menus; keep it unless the game is known by another name in your language.
    QT_TRANSLATE_NOOP("DesktopEntry", "Quilora"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Picture Puzzle"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Turn your pictures into puzzles, solve them, and send them to friends as gifts"),
    //: Search words of the menus, each followed by a semicolon; English words may stay beside yours.
    QT_TRANSLATE_NOOP("DesktopEntry", "puzzle;picture;photo;tiles;gift;"),
    //: The software centre's one-line summary: at most 35 characters.
    QT_TRANSLATE_NOOP("DesktopEntry", "Untangle pictures row by row"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Quilora turns any picture into a puzzle of two to five rows by two to five columns. The game "
                      "tangles it by shifting whole rows and columns around, and you drag them back until the picture "
                      "is whole again, while every cell stays disguised by an effect: darkened, negative, hidden "
                      "behind a pattern or shown at a low resolution."),
    QT_TRANSLATE_NOOP("DesktopEntry", "A library of puzzles with thumbnails that shows which ones are solved"),
    QT_TRANSLATE_NOOP("DesktopEntry", "A description for every puzzle"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Undo, redo and a hint when you are stuck"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Played with the mouse or with the keyboard alone"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Several puzzles packed into one gift file, saved or mailed to a friend"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Gifts from friends taken into the library with a double click"),
    //: The kinds of file a file manager shows.
    QT_TRANSLATE_NOOP("DesktopEntry", "Quilora puzzle gift"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Quilora puzzle"),
    // Captions of the software centre's screenshots.
    QT_TRANSLATE_NOOP("DesktopEntry", "A tangled puzzle: drag its rows and columns back into place"),
    QT_TRANSLATE_NOOP("DesktopEntry", "The same board under a dark style"),
    QT_TRANSLATE_NOOP("DesktopEntry", "The library of puzzles with their thumbnails and status"),
    QT_TRANSLATE_NOOP("DesktopEntry", "A solved puzzle shows its whole picture"),
};
