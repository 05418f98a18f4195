#include "common/LangChanger.h"

#include "common/Ini.h"
#include "common/QLFiles.h"
#include "common/QLText.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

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

std::optional<QString> TLangChanger::Lookup(const QString &text) const
{
    if (FLangFile.isEmpty())
        return std::nullopt;
    // Only a small regular file is read: a FIFO or a device in its place
    // would otherwise hold up every message.
    const std::optional<QByteArray> bytes = TryReadWholeFile(FLangFile, MaxIniFileSize);
    if (!bytes)
        return std::nullopt;
    CSimpleIniA ini;
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    if (ini.LoadData(bytes->constData(), size_t(bytes->size())) < 0)
        return std::nullopt;
    CSimpleIniA::TNamesDepend keys;
    if (!ini.GetAllKeys("Messages", keys))
        return std::nullopt;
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
        return std::nullopt;
    const char *value = ini.GetValue("Messages", match, nullptr);
    if (!value)
        return std::nullopt;
    return Unquoted(DecodeFileText(QByteArrayView(value)));
}

QString TLangChanger::Translate(const QString &text) const
{
    if (std::optional<QString> own = Lookup(text))
        return *own;
    return QCoreApplication::translate("TMessages", text.toUtf8().constData());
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

QString CataloguePath(const QString &code)
{
    // A static library's resources register only when asked.
    static const bool registered = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    (void)registered;
    return QStringLiteral(":/translations/quilora_") + code + QStringLiteral(".qm");
}

namespace
{
QString WithCount(QString text, int n)
{
    return n < 0 ? text : text.replace(QLatin1String("%n"), QString::number(n));
}

// English plural forms for programs that install no catalogue (the tool),
// or before the window has installed one.
const QTranslator &EnglishPlurals()
{
    static const std::unique_ptr<QTranslator> english = [] {
        auto translator = std::make_unique<QTranslator>();
        [[maybe_unused]] const bool loaded = translator->load(CataloguePath(QStringLiteral("en")));
        return translator;
    }();
    return *english;
}
} // namespace

QString TMessages::Translate(const char *text, const char *disambiguation, int n)
{
    const QString source = QString::fromUtf8(text);
    if (std::optional<QString> own = LangChanger().Lookup(source))
        return WithCount(*own, n);
    const QString translated = QCoreApplication::translate("TMessages", text, disambiguation, n);
    if (n < 0 || translated != WithCount(source, n))
        return translated;
    const QString english = EnglishPlurals().translate("TMessages", text, disambiguation, n);
    return english.isEmpty() ? translated : WithCount(english, n);
}
