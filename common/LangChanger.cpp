#include "common/LangChanger.h"

#include "common/Ini.h"

#include <list>

namespace {
// Keys with blanks at either end are written in double quotes in the file,
// since an ini reader drops blanks around keys and values.
QString Unquoted(const char *raw)
{
    QString text = QString::fromUtf8(raw);
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}
} // namespace

QString TLangChanger::Translate(const QString &text) const
{
    if (FLangFile.isEmpty())
        return text;
    CSimpleIniA ini;
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    if (ini.LoadFile(FLangFile.toUtf8().constData()) < 0)
        return text;
    CSimpleIniA::TNamesDepend keys;
    if (!ini.GetAllKeys("Messages", keys))
        return text;
    const QString trimmed = text.trimmed();
    for (const auto &key : keys) {
        const QString name = QString::fromUtf8(key.pItem);
        if (Unquoted(key.pItem) == text || (name == trimmed && !name.startsWith(QLatin1Char('"')))) {
            const char *value = ini.GetValue("Messages", key.pItem, nullptr);
            return value ? Unquoted(value) : text;
        }
    }
    return text;
}

TLangChanger &LangChanger()
{
    static TLangChanger changer;
    return changer;
}

QString Translate(const QString &text)
{
    return LangChanger().Translate(text);
}
