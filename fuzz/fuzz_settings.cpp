// The settings file and the language file: ini text from disk, read as the
// game reads it.
#include "app/QLSettings.h"
#include "common/LangChanger.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Stores each input in one file and reads it back twice, first as settings through typed lookups,
// one write and the text output, then as a language file behind Translate. No result is compared,
// so an input fails only by crashing or by an exception that escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("quilora.INI"));
    {
        // The inner scope closes the file, which flushes its buffered bytes before the readers
        // below open the same path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    TSettingsFile settings(path);
    for (const char *section : {"TQuiloraMainForm", "TAboutForm", "Messages", ""}) {
        for (const char *key : {"FormVersion", "PixelsPerInch", "NormPos", "NormPos(1024x768)", "MinMaxPos",
                                "ShowAtStartAction_Checked", "CommonSpeedBar_Align", "Confirm"}) {
            settings.ReadInteger(section, key, 0);
            settings.ReadBool(section, key, false);
            // A key the input lacks hands the parser the null default string, so that case is
            // covered too.
            ParsePlacementRect(settings.ReadString(section, key, QString()));
        }
    }
    settings.WriteString(QStringLiteral("TAboutForm"), QStringLiteral("NormPos"), QStringLiteral("1,2,3,4"));
    (void)settings.Text();

    LangChanger().SetLangFile(path);
    for (const char *text : {"Confirm", " fresh puzzle is added.", "Save changes to puzzle \"", "Edit Description"})
        Translate(QString::fromUtf8(text));
    // The path is the same for every input, so the language file is switched away from it before
    // the next run overwrites it.
    LangChanger().SetLangFile(QString());
    return 0;
}
