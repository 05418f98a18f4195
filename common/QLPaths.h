#pragma once

#include <QString>

// Where everything lives. A program whose folder holds a file named
// "portable" (the build tree, an unpacked archive) keeps its library,
// settings, sounds and help beside itself. An installed one (no marker)
// keeps them where Linux desktop programs do: the library under
// $XDG_DATA_HOME, settings under $XDG_CONFIG_HOME, working files under
// $XDG_CACHE_HOME, and reads its own files from <prefix>/share/quilora/,
// found from the program's folder so that a package works in any root.
// Nothing else decides a path.

// The folder of the running program, ending with '/'. Everything is found
// relative to it or to the XDG folders, never to the current folder.
QString ProgramFolder();
// Tests point it at a folder of their own; empty goes back to the real one.
void SetProgramFolder(const QString &folder);

// Whether the program folder holds the "portable" marker.
bool IsPortable();

// The decoder process that reads pictures for the game: beside the program
// in the build tree and a portable folder, else in the package's
// libexec/quilora/ beside bin/. Test programs, which live elsewhere, point at
// the one they were built with.
QString DecoderProgram();
void SetDecoderProgram(const QString &path);

// The read-only files that come with the program, ending with '/': the
// program folder when portable, else <prefix>/share/quilora/.
QString DataFolder();
QString SoundFolder();   // DataFolder() + "Sound/"
QString HelpFolder();    // DataFolder() + "help/"
QString SamplesFolder(); // the sample puzzles a new library starts with

// The folder of the settings file, ending with '/': the program folder when
// portable, else $XDG_CONFIG_HOME/quilora/, made when missing so that the
// settings can be written.
QString SettingsFolder();

// The player's working files (the gift being made), ending with '/': the
// program folder when portable, else $XDG_CACHE_HOME/quilora/, made when
// missing.
QString WorkFolder();

// The listing caches of libraries pointed elsewhere (the tool's --library,
// tests), ending with '/': $XDG_CACHE_HOME/quilora/Libraries/ in either way
// of living, so that listing a folder never writes into it. Not made here:
// the cache's writer makes it.
QString LibraryCachesFolder();

// Where mails' attachments wait for the mail client, ending with '/'.
QString MailOutboxFolderDefault();

// The file-name part of a path without its last extension; empty when the
// name has no dot ("Summer.2002.jpg" -> "Summer.2002", "Summer" -> "").
QString NameWithoutExt(const QString &fileName);

// The puzzle library folder, ending with '/': Puzzles/ beside the program
// when portable, else $XDG_DATA_HOME/quilora/Puzzles/. Tests and the
// command-line tool point it elsewhere.
QString LibraryFolder();
void SetLibraryFolder(const QString &folder);
// Whether SetLibraryFolder pointed the library away from the player's own.
bool IsLibraryFolderRedirected();

// An installed program's first start: a library folder that does not exist
// yet is made and given the sample puzzles. An existing one, even empty, is
// the player's and stays as it is; a portable or redirected library is left
// alone (the build seeds its own). A folder that cannot be made shows when
// the library is read.
void SeedLibrary();
