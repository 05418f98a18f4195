#include "app/QLSettings.h"

#include "app/Prompts.h"
#include "common/Ini.h"
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLPaths.h"
#include "common/QLText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
QString &SettingsFileOverride()
{
    // Living inside the function, the name exists from its first use, whatever the order in which
    // other static objects are initialised.
    static QString fileName;
    return fileName;
}

// The program file's name without its last extension ("quilora" stays "quilora").
QString ProgramBaseName()
{
    // Qt can tell the program's path only once an application object exists.
    const QString file = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                      : QStringLiteral("quilora");
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // A dot in first place is part of the name: ".game" stays whole, while "game.x.bin" becomes
    // "game.x".
    return dot > 0 ? file.left(dot) : file;
}

// One line per entry: a line break inside a value would start a new entry.
QByteArray SingleLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.toUtf8();
}

// Only a regular file of a bounded size is read: a FIFO or a device in its
// place gives the defaults instead of holding up the start. Why the file
// could not be read, or nothing when it was read or is not there at all.
std::optional<QString> LoadInto(CSimpleIniA &ini, const QString &path, const char *what)
{
    try {
        const std::optional<QByteArray> bytes = ReadWholeFileIfAny(path, QLatin1String(what), MaxSettingsFileSize);
        // The ini reader would stop at a zero byte and drop every entry after it.
        if (!bytes || (!bytes->contains('\0') && ini.LoadData(bytes->constData(), size_t(bytes->size())) >= 0))
            return std::nullopt;
    } catch (const TQuiloraError &error) {
        return error.Message();
    }
    ini.Reset();
    return TMessages::Translate("The %1 %2 is damaged").arg(Translate(QLatin1String(what)), ShownPath(path));
}

// The files whose saves were held back in this run, so the player hears of
// each once, not at every save; a file that can be read again leaves it.
QSet<QString> &HeldBackFiles()
{
    static QSet<QString> files;
    return files;
}

void TellHeldBack(const QString &path, const QString &problem)
{
    if (HeldBackFiles().contains(path))
        return;
    HeldBackFiles().insert(path);
    Prompts().Message(nullptr, TMessages::Translate("Information"),
                      TMessages::Translate("%1.\n\nThe file is kept as it is, so nothing in it is lost, and nothing is "
                                           "saved into it until it can be read. Rename it to start a new one.")
                          .arg(problem),
                      QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<CSimpleIniA> NewIni()
{
    auto ini = std::make_unique<CSimpleIniA>();
    ini->SetUnicode(true);
    ini->SetMultiKey(false);
    ini->SetMultiLine(false);
    ini->SetSpaces(false);
    ini->SetQuotes(false);
    return ini;
}
} // namespace

QString SettingsFileName()
{
    const QString &name = SettingsFileOverride();
    return name.isEmpty() ? SettingsFolder() + ProgramBaseName() + QStringLiteral(".INI") : name;
}

void SetSettingsFileName(const QString &fileName)
{
    SettingsFileOverride() = fileName;
}

struct TSettingsFile::TData {
    // An entry set, or taken out; with no key, the whole section goes.
    struct TWrite {
        QByteArray Section, Key, Value;
        bool Removal = false;
        void ApplyTo(CSimpleIniA &ini) const
        {
            // A null key tells the library to delete the whole section; the last argument also
            // drops a section that has become empty.
            if (Removal)
                ini.Delete(Section.constData(), Key.isEmpty() ? nullptr : Key.constData(), true);
            else
                ini.SetValue(Section.constData(), Key.constData(), Value.constData());
        }
    };
    std::unique_ptr<CSimpleIniA> Ini = NewIni();
    std::vector<TWrite> Writes;
};

TSettingsFile::TSettingsFile(const QString &path, const char *what)
    : FPath(path), FWhat(what), FData(std::make_unique<TData>())
{
    LoadInto(*FData->Ini, FPath, FWhat);
}

// Defined here because unique_ptr needs the complete TData to delete it. Pending writes are not
// saved.
TSettingsFile::~TSettingsFile() = default;

QString TSettingsFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const char *value = FData->Ini->GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    return value ? DecodeFileText(QByteArrayView(value)) : defaultValue;
}

bool TSettingsFile::HasKey(const QString &section, const QString &key) const
{
    return FData->Ini->GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr) != nullptr;
}

QStringList TSettingsFile::Sections() const
{
    CSimpleIniA::TNamesDepend names;
    FData->Ini->GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList sections;
    for (const CSimpleIniA::Entry &name : names)
        sections.append(DecodeFileText(QByteArrayView(name.pItem)));
    return sections;
}

int TSettingsFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    // Missing, empty, malformed and out-of-range values all fail the conversion and give the
    // default: " 12 " reads as 12, "12px" does not.
    const int value = ReadString(section, key, QString()).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

bool TSettingsFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    const QString value = ReadString(section, key, QString()).trimmed();
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Anything but the two words gives the default, including "1" and "yes".
    return defaultValue;
}

void TSettingsFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    TData::TWrite write{SingleLine(section), SingleLine(key), SingleLine(value)};
    if (write.Key.isEmpty())
        return; // an entry needs a name
    write.ApplyTo(*FData->Ini);
    FData->Writes.push_back(std::move(write));
}

void TSettingsFile::RemoveSection(const QString &section)
{
    // An empty key is the mark for the whole section.
    RemoveKey(section, QString());
}

void TSettingsFile::RemoveKey(const QString &section, const QString &key)
{
    TData::TWrite write{SingleLine(section), SingleLine(key), QByteArray(), true};
    write.ApplyTo(*FData->Ini);
    FData->Writes.push_back(std::move(write));
}

void TSettingsFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TSettingsFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

QByteArray TSettingsFile::Text() const
{
    std::string text;
    FData->Ini->Save(text, false);
    return QByteArray::fromStdString(text);
}

void TSettingsFile::Save()
{
    // Start from what is on disk now, so the dialogs' and the main window's
    // entries do not wipe each other out.
    std::unique_ptr<CSimpleIniA> fresh = NewIni();
    if (const std::optional<QString> problem = LoadInto(*fresh, FPath, FWhat)) {
        TellHeldBack(FPath, *problem);
        return;
    }
    HeldBackFiles().remove(FPath);
    for (const TData::TWrite &write : FData->Writes)
        write.ApplyTo(*fresh);
    std::string text;
    if (fresh->Save(text, false) < 0)
        throw TQuiloraError(
            TMessages::Translate("Cannot write the %1 %2").arg(Translate(QLatin1String(FWhat)), ShownPath(FPath)));
    // Refuses a link or anything but a regular file, so whatever a link points to stays as it is.
    WriteWholeFile(FPath, QByteArrayView(text.data(), qsizetype(text.size())), QLatin1String(FWhat));
    FData->Ini = std::move(fresh); // holds what was written: a large file is not parsed again
    FData->Writes.clear();
}

std::optional<QRect> ParsePlacementRect(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Empty parts count, so a trailing comma makes five and the text is refused.
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        // Far beyond any desktop: refuse before the arithmetic below can overflow.
        if (!ok || values[i] < -100000 || values[i] > 100000)
            return std::nullopt;
    }
    // Right and bottom lie just outside the rectangle: "10,20,110,70" is 100 wide and 50 high.
    const int width = values[2] - values[0], height = values[3] - values[1];
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return QRect(values[0], values[1], width, height);
}

QString PlacementRectText(const QRect &rect)
{
    // Adds the width instead of using right(), which in QRect is one less. QRect(10, 20, 100, 50)
    // gives "10,20,110,70", which ParsePlacementRect turns back into the same rectangle.
    return QStringLiteral("%1,%2,%3,%4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.left() + rect.width())
        .arg(rect.top() + rect.height());
}

namespace
{
// Layout version of every window; stored entries older than this are ignored.
constexpr int FormLayoutVersion = 0;
// Show commands as the placement entries number them.
constexpr int ShowNormal = 1, ShowMinimized = 2, ShowMaximized = 3;

QString SectionOf(const QWidget &window)
{
    // Windows of one class share a section, and renaming a class loses its stored place.
    return QString::fromLatin1(window.metaObject()->className());
}

QString ScreenSizeSuffix()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the default QSize gives "(-1x-1)", so the entry name is still well formed.
    const QSize size = screen ? screen->geometry().size() : QSize();
    return QStringLiteral("(%1x%2)").arg(size.width()).arg(size.height());
}

int CurrentPixelsPerInch(const QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // Stored with each placement and compared on restoring, so both sides must get the number
    // here.
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

// The entry for the current screen size wins over the plain one.
QString ReadSized(const TSettingsFile &settings, const QString &section, const QString &key)
{
    const QString sized = settings.ReadString(section, key + ScreenSizeSuffix(), QString());
    return sized.isEmpty() ? settings.ReadString(section, key, QString()) : sized;
}

// The screen holding most of the window's title strip; none when the strip
// would lie off every screen: such a window is left where the system puts it,
// so it can always be grabbed.
const QScreen *ScreenOfTitle(const QRect &rect)
{
    const QRect titleStrip(rect.left(), rect.top(), rect.width(), qMin(rect.height(), 24));
    const QScreen *best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        // Without overlap the result is empty, with width 0, and fails the test below.
        const QRect common = screen->availableGeometry().intersected(titleStrip);
        const qint64 area = qint64(common.width()) * common.height();
        // At least 48 pixels of the strip must show, or all of a narrower one. On a screen from 0
        // to 1919, a window 300 wide at 1860 shows 60 and counts; at 1900 it shows 20 and does
        // not. On a tie the first screen listed wins.
        if (common.width() >= qMin(titleStrip.width(), 48) && common.height() > 0 && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}
} // namespace

QRect FitIntoArea(const QRect &rect, const QRect &area)
{
    // A placement stored at another scale can be larger than the screen now.
    QRect fitted(rect.topLeft(), rect.size().boundedTo(area.size()));
    // The size was cut first, so the upper limit cannot fall below the lower one. With an area
    // from 0 to 1919, a window 300 wide at 1860 moves to 1620.
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

void RestorePlacement(QWidget &window, const TSettingsFile &settings, bool withSize)
{
    const QString section = SectionOf(window);
    // A missing version counts as the current one.
    if (settings.ReadInteger(section, QStringLiteral("FormVersion"), FormLayoutVersion) < FormLayoutVersion)
        return;
    // A missing entry gives -1, which matches no real scale, so a window never stored stops here
    // and is left alone.
    if (settings.ReadInteger(section, QStringLiteral("PixelsPerInch"), -1) != CurrentPixelsPerInch(window))
        return;
    const std::optional<QRect> stored = ParsePlacementRect(ReadSized(settings, section, QStringLiteral("NormPos")));
    if (!stored)
        return;
    QRect rect = *stored;
    // Done before the screen is looked up, so the title strip is judged at the width the window
    // will have.
    if (!withSize)
        rect.setSize(window.size());
    // Judged at the stored position: after fitting, even a window far off every screen would seem
    // visible.
    const QScreen *screen = ScreenOfTitle(rect);
    if (!screen)
        return;
    window.setGeometry(FitIntoArea(rect, screen->availableGeometry()));
}

// Only fills in the entries; the caller must call Save to get them on disk.
void StorePlacement(const QWidget &window, TSettingsFile &settings)
{
    const QString section = SectionOf(window);
    // The normal geometry, also while maximised: that is where the window reopens.
    QRect normal = window.normalGeometry();
    if (!normal.isValid())
        normal = window.geometry();
    // A window can be minimised and maximised at once; minimised wins then.
    const int showCmd = window.isMinimized() ? ShowMinimized : window.isMaximized() ? ShowMaximized : ShowNormal;
    const QPoint maxPos = window.isMaximized() ? window.frameGeometry().topLeft() : QPoint(-1, -1);
    const QString minMax = QStringLiteral("-1,-1,%1,%2").arg(maxPos.x()).arg(maxPos.y());
    const QString suffix = ScreenSizeSuffix();
    settings.WriteInteger(section, QStringLiteral("FormVersion"), FormLayoutVersion);
    settings.WriteInteger(section, QStringLiteral("Flags"), 0);
    settings.WriteInteger(section, QStringLiteral("ShowCmd"), showCmd);
    settings.WriteInteger(section, QStringLiteral("PixelsPerInch"), CurrentPixelsPerInch(window));
    settings.WriteString(section, QStringLiteral("MinMaxPos"), minMax);
    settings.WriteString(section, QStringLiteral("MinMaxPos") + suffix, minMax);
    settings.WriteString(section, QStringLiteral("NormPos"), PlacementRectText(normal));
    // The entry with the suffix serves this screen size, the plain one above any size that has no
    // entry yet.
    settings.WriteString(section, QStringLiteral("NormPos") + suffix, PlacementRectText(normal));
}

TPlacedDialog::TPlacedDialog(QWidget *parent) : QDialog(parent) {}

void TPlacedDialog::setVisible(bool visible)
{
    if (visible == isVisible())
        return QDialog::setVisible(visible);
    try {
        if (visible) {
            RestorePlacement(*this, TSettingsFile(), FRemembersSize);
        } else {
            TSettingsFile settings;
            StorePlacement(*this, settings);
            settings.Save();
        }
    } catch (const TQuiloraError &error) {
        Prompts().Message(this, TMessages::Translate("Error"), error.Message(), QMessageBox::Critical, QMessageBox::Ok,
                          QMessageBox::Ok);
    }
    QDialog::setVisible(visible);
}

QPushButton *TPlacedDialog::MakeOKButton()
{
    // The dialog owns the button as its parent; the derived class only has to lay it out.
    FOKButton = new QPushButton(this);
    FOKButton->setObjectName(QStringLiteral("OKBitBtn"));
    FOKButton->setDefault(true);
    connect(FOKButton, &QPushButton::clicked, this, &QDialog::accept);
    RetranslateUi();
    return FOKButton;
}

QPushButton *TPlacedDialog::MakeCancelButton()
{
    FCancelButton = new QPushButton(this);
    FCancelButton->setObjectName(QStringLiteral("CancelBitBtn"));
    connect(FCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateUi();
    return FCancelButton;
}

void TPlacedDialog::RetranslateUi()
{
    // Either button may not have been made yet, as each Make method calls this for its own
    // caption.
    if (FOKButton)
        FOKButton->setText(tr("OK"));
    if (FCancelButton)
        FCancelButton->setText(tr("Cancel"));
}

void TPlacedDialog::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so an open dialog changes its
    // captions at once.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}
