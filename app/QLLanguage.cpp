/*
 * Chooses and installs the translations the program runs with. ApplyLanguage() settles on a code,
 * from the request or else from the locale, and replaces the two translators kept in the static
 * TInstalled. CurrentLanguage() reads the code from the same place.
 */
#include "app/QLLanguage.h"

#include "common/LangChanger.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace
{
// Owns the translators in use. Destroying a QTranslator also removes it from the application, so
// resetting a pointer uninstalls its catalogue.
struct TInstalled {
    QString Code = QStringLiteral("en");
    std::unique_ptr<QTranslator> Own;
    std::unique_ptr<QTranslator> Qt;
};

TInstalled &Installed()
{
    static TInstalled installed;
    return installed;
}

// The shipped code the locale's languages ask for first, else English.
QString LocaleLanguage(const QLocale &locale)
{
    // The tags come in order of preference, so the first one that matches wins. "pt-PT" becomes
    // "pt_PT" and matches "pt_BR" by its part before the underscore; "de-AT" gives "de".
    for (QString tag : locale.uiLanguages()) {
        tag.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (tag.startsWith(QLatin1String("en")))
            return QStringLiteral("en");
        for (const QString &code : ShippedLanguages())
            if (tag == code || tag.section(QLatin1Char('_'), 0, 0) == code.section(QLatin1Char('_'), 0, 0))
                return code;
    }
    return QStringLiteral("en");
}

// Gives null, with nothing installed, when the file cannot be loaded. Otherwise the caller must
// keep the result for as long as the texts are needed.
std::unique_ptr<QTranslator> Load(const QString &file)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
} // namespace

const QStringList &ShippedLanguages()
{
    static const QStringList codes{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                   QStringLiteral("pt_BR"), QStringLiteral("ru")};
    return codes;
}

bool IsGameLanguage(const QString &code)
{
    return code == QLatin1String("en") || ShippedLanguages().contains(code);
}

QString LanguageNativeName(const QString &code)
{
    // As players name their language, without the country the locale data adds.
    static const QHash<QString, QString> names{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00E7ais")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00F1ol")},
        {QStringLiteral("pt_BR"), QStringLiteral("Portugu\u00EAs (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("\u0420\u0443\u0441\u0441\u043A\u0438\u0439")},
    };
    // An unknown code comes back unchanged.
    return names.value(code, code);
}

QString ApplyLanguage(const QString &wanted)
{
    // Any code that is not a game language, not just an empty one, falls back to the locale.
    const QString code = IsGameLanguage(wanted) ? wanted : LocaleLanguage(QLocale());
    TInstalled &installed = Installed();
    // The same catalogues again would only make every window retranslate.
    if (installed.Own && installed.Code == code)
        return code;
    installed.Own.reset();
    installed.Qt.reset();
    // Set even if the catalogue then fails to load. Own stays null in that case, so the next call
    // with this code tries again.
    installed.Code = code;
    // English needs its catalogue too: it holds the plural forms.
    installed.Own = Load(CataloguePath(code));
    // Qt's own texts are English already; for "de" the file is qtbase_de.qm.
    if (code != QLatin1String("en"))
        installed.Qt = Load(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + code +
                            QStringLiteral(".qm"));
    return code;
}

QString CurrentLanguage()
{
    return Installed().Code;
}
