#pragma once

#include "common/QLFiles.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

// The settings file: beside the program, named like it with ".INI".
QString SettingsFileName();
// Points the settings elsewhere (tests); an empty name restores the default.
void SetSettingsFileName(const QString &fileName);

// The ini file of window places and the player's choices (and, under its own
// name in messages, of other small records). Sections and entries keep the
// order in which they first appeared. A missing, oversized, damaged or
// unreadable file reads as empty, so every value falls back to its default.
class TSettingsFile
{
public:
    // `what` names the file in messages ("settings file"), untranslated.
    explicit TSettingsFile(const QString &path = SettingsFileName(),
                           const char *what = QT_TRANSLATE_NOOP("TMessages", "settings file"));
    ~TSettingsFile();
    TSettingsFile(const TSettingsFile &) = delete;
    TSettingsFile &operator=(const TSettingsFile &) = delete;

    const QString &Path() const { return FPath; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const; // "True"/"False", any case
    bool HasKey(const QString &section, const QString &key) const;
    // The names of the sections, in file order.
    QStringList Sections() const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value); // "True"/"False"
    // Takes the section and all its entries out; Save then removes it from disk too.
    void RemoveSection(const QString &section);
    // Takes one entry out; a section left empty goes with it.
    void RemoveKey(const QString &section, const QString &key);

    // Writes the whole file (WriteWholeFile); throws TQuiloraError on failure.
    // Entries written by others since this object read the file are kept: only
    // what was written through this object replaces what is on disk. A file
    // that is there but cannot be read (too large, damaged, not a regular
    // file) is never written over, as that would lose every entry in it: it
    // stays as it is, and the first time in a run that a save is held back for
    // it the player is told why (through Prompts()).
    void Save();

    // The file's text as Save would write it.
    QByteArray Text() const;

private:
    struct TData;
    QString FPath;
    const char *FWhat;
    std::unique_ptr<TData> FData;
};

// The results of a library of some 100,000 puzzles with long names fit; a
// larger file is not what it claims and reads as empty.
constexpr qint64 MaxSettingsFileSize = qint64(64) * 1024 * 1024;

// "left,top,right,bottom" as the placement entries hold it; nothing when the
// text is not four integers making a sensible rectangle.
std::optional<QRect> ParsePlacementRect(const QString &text);
QString PlacementRectText(const QRect &rect);

// Window placement in the section named after the window's class. Windows
// whose size is fixed restore only their position (withSize false).
void RestorePlacement(QWidget &window, const TSettingsFile &settings, bool withSize);
// The rectangle made no larger than the area and moved inside it.
QRect FitIntoArea(const QRect &rect, const QRect &area);
void StorePlacement(const QWidget &window, TSettingsFile &settings);

// A dialog that takes back its position (and its size, when it remembers that)
// each time it is shown and writes it to the settings file each time it closes.
class QPushButton;

class TPlacedDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TPlacedDialog(QWidget *parent = nullptr);
    void setVisible(bool visible) override;

protected:
    // The dialog's default OK button, and a Cancel button when asked for,
    // wired to accept and reject. Their captions follow the language.
    QPushButton *MakeOKButton();
    QPushButton *MakeCancelButton();
    void changeEvent(QEvent *event) override;
    // A dialog the player may resize takes back its size too.
    void SetRemembersSize(bool remembers) { FRemembersSize = remembers; }

private:
    void RetranslateUi();

    bool FRemembersSize = false;

    QPushButton *FOKButton = nullptr;
    QPushButton *FCancelButton = nullptr;
};
