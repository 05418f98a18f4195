#pragma once

#include <QString>
#include <QStringList>

// The catalogues the game ships, besides English: "de", "fr", "es", "pt_BR", "ru".
const QStringList &ShippedLanguages();

// Whether the code names a catalogue of the game: "en" or a shipped code.
bool IsGameLanguage(const QString &code);

// A shipped language's name in that language, e.g. "Deutsch"; "English" for "en".
QString LanguageNativeName(const QString &code);

// Installs the catalogues of a language, the game's own and Qt's, in place
// of those installed before: "en", a shipped code, or empty for the one the
// locale asks for (English when none matches). Every window then receives a
// LanguageChange event. Returns the code now in use.
QString ApplyLanguage(const QString &wanted);

// The code of the catalogue in use: "en" or a shipped code.
QString CurrentLanguage();
