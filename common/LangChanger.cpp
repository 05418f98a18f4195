#include "common/LangChanger.h"

#include "common/Ini.h"
#include "common/QLFiles.h"
#include "common/QLText.h"

#include <list>

namespace
{
// Keys with blanks at either end are written in double quotes in the file,
// since an ini reader drops blanks around keys and values.
bool IsQuoted(const QString &text)
{
    return text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'));
}

QString Unquoted(const QString &text)
{
    return IsQuoted(text) ? text.mid(1, text.size() - 2) : text;
}
} // namespace

QString TLangChanger::Translate(const QString &text) const
{
    if (FLangFile.isEmpty())
        return text;
    // Only a small regular file is read: a FIFO or a device in its place
    // would otherwise hold up every message.
    const std::optional<QByteArray> bytes = TryReadWholeFile(FLangFile, MaxIniFileSize);
    if (!bytes)
        return text;
    CSimpleIniA ini;
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    if (ini.LoadData(bytes->constData(), size_t(bytes->size())) < 0)
        return text;
    CSimpleIniA::TNamesDepend keys;
    if (!ini.GetAllKeys("Messages", keys))
        return text;
    // As the Windows ini reader has it: case does not count, nor do blanks
    // around a key unless the key is quoted. A key as written wins over one
    // that differs only in case.
    const QString trimmed = text.trimmed();
    const char *match = nullptr;
    for (const auto &key : keys) {
        const QString name = DecodeFileText(QByteArrayView(key.pItem));
        const QString &wanted = IsQuoted(name) ? text : trimmed;
        const QString unquoted = Unquoted(name);
        if (unquoted == wanted) {
            match = key.pItem;
            break;
        }
        if (!match && unquoted.compare(wanted, Qt::CaseInsensitive) == 0)
            match = key.pItem;
    }
    if (!match)
        return text;
    const char *value = ini.GetValue("Messages", match, nullptr);
    return value ? Unquoted(DecodeFileText(QByteArrayView(value))) : text;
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
