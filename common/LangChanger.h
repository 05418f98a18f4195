#pragma once

#include <QString>

// Looks up every text the program composes for the player in the "Messages"
// section of a language file, with the English text as the key. The file is
// read on every call, so an edited language file takes effect at once.
class TLangChanger {
public:
    const QString &LangFile() const { return FLangFile; }
    void SetLangFile(const QString &path) { FLangFile = path.trimmed(); }

    QString Translate(const QString &text) const;

private:
    QString FLangFile;
};

// The program's one translator.
TLangChanger &LangChanger();

QString Translate(const QString &text);
