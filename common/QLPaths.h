#pragma once

#include <QString>

// The folder of the running program, ending with '/'. Library, sounds, help
// and settings are all found relative to it, never to the current folder.
QString ProgramFolder();

// The file-name part of a path without its last extension; empty when the
// name has no dot ("Summer.2002.jpg" -> "Summer.2002", "Summer" -> "").
QString NameWithoutExt(const QString &fileName);

// The puzzle library folder, ending with '/'. Defaults to ProgramFolder() +
// "Puzzles/"; tests and the command-line tool point it elsewhere.
QString LibraryFolder();
void SetLibraryFolder(const QString &folder);
