#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// Looks up every text the program composes for the player in the "Messages"
// section of a language file, with the English text as the key. The file is
// read on every call, so an edited language file takes effect at once.
class TLangChanger {
public:
    const QString &LangFile() const { return FLangFile; }
    void SetLangFile(const QString &path) { FLangFile = path.trimmed(); }

    // The language file's text for the key, if it has one.
    std::optional<QString> Lookup(const QString &text) const;
    QString Translate(const QString &text) const;

private:
    QString FLangFile;
};

// The program's one translator.
TLangChanger &LangChanger();

// A composed text: the player's language file wins, then the shipped
// catalogue of the chosen language, then the English text itself.
QString Translate(const QString &text);

// The same for a text written in the code, so the catalogue tools find it
// under this class's name; a text looked up later is marked with
// QT_TRANSLATE_NOOP("TMessages", ...). With a count, "%n" in the text becomes
// the count and the catalogue picks the plural form.
class TMessages {
    Q_DECLARE_TR_FUNCTIONS(TMessages)

public:
    static QString Translate(const char *text, const char *disambiguation = nullptr, int n = -1);
};

// Where the game's catalogue for a language code ("en", "de", ...) lives.
QString CataloguePath(const QString &code);

