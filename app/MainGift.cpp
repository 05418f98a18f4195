#include "app/Main.h"

#include "app/Prompts.h"
#include "app/QLAbout.h"
#include "app/QLGiftAim.h"
#include "app/QLOpen.h"
#include "app/QLSettings.h"
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "mail/Mail.h"
#include "storage/QLGift.h"
#include "storage/QLLibrary.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

const QString GiftFilter = QStringLiteral("Quilora Gift (*.qlg)");

// Removes the working file of a gift however the command ends.
class TGiftFileGuard
{
public:
    explicit TGiftFileGuard(QString fileName) : FFileName(std::move(fileName)) {}
    ~TGiftFileGuard() { QFile::remove(FFileName); }
    TGiftFileGuard(const TGiftFileGuard &) = delete;
    TGiftFileGuard &operator=(const TGiftFileGuard &) = delete;

private:
    QString FFileName;
};

} // namespace

QString GiftLetter(const QString &downloadAddress)
{
    const QString product = QStringLiteral("Quilora");
    const QStringList lines{
        Translate(QStringLiteral("Hello!")),
        Translate(QStringLiteral("I created for you puzzles that contain pictures! If you")),
        Translate(QStringLiteral("want to see the real picture, you should solve the puzzle!")),
        Translate(QStringLiteral("To solve the puzzle, you will need the ")) + product,
        Translate(QStringLiteral("program. You can download it for free:")),
        downloadAddress,
        Translate(QStringLiteral("After you install the program, open the attached file")),
        Translate(QStringLiteral("in your mail program. With ")) + product + Translate(QStringLiteral(", you will be")),
        Translate(QStringLiteral("able to create new puzzles for your friends as well")),
        Translate(QStringLiteral("as to solve the puzzles that were made for you!")),
    };
    return lines.join(QStringLiteral("\r\n"));
}

QString GiftDownloadAddress(const QString &settingsPath)
{
    const TSettingsFile settings(settingsPath);
    const QString address = settings.ReadString(QStringLiteral("Gift"), QStringLiteral("DownloadAddress"), QString());
    // One line of the letter: anything with a line break in it is not an address.
    if (address.trimmed().isEmpty() || address.contains(QLatin1Char('\n')) || address.contains(QLatin1Char('\r')))
        return TAboutForm::WebAddress; // the program's own page offers the download
    return address.trimmed();
}

QString TQuiloraMainForm::ExistingFolder(const QString &folder)
{
    return QFileInfo(folder).isDir() ? folder : QString();
}

bool TQuiloraMainForm::SaveGiftOnDisk()
{
    const QString target = Prompts().SaveFileName(this, Translate(QStringLiteral("Save Gift As")),
                                                  ExistingFolder(FSaveGiftFolder), GiftFilter);
    if (target.isEmpty())
        return false;
    FSaveGiftFolder = QFileInfo(target).absolutePath() + QLatin1Char('/');
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(GiftFileName()).absoluteFilePath())
        return true; // the working file itself: nothing to copy, and it must not be removed
    if (QFileInfo::exists(target) && !QFile::remove(target))
        throw TQuiloraError(Translate(QStringLiteral("Cannot create file ")) + QDir::toNativeSeparators(target));
    if (!QFile::copy(GiftFileName(), target))
        throw TQuiloraError(Translate(QStringLiteral("Cannot create file ")) + QDir::toNativeSeparators(target));
    return true;
}

void TQuiloraMainForm::CreateGiftActionExecute()
{
    if (!OpenForm()->SelectForGift())
        return;
    const QStringList names = OpenForm()->SelectedNames();
    const int packed = PackGift(names, GiftFileName());
    OpenForm()->ClearSelection();
    if (packed == 0)
        return;
    GiftAimForm()->SetGiftCount(packed);
    if (GiftAimForm()->exec() != QDialog::Accepted)
        return;
    TGiftFileGuard workingFile(GiftFileName());
    bool saved = false;
    if (Checked(QStringLiteral("SaveOnDiskAction")))
        saved = SaveGiftOnDisk();
    if (Checked(QStringLiteral("SendByEMailAction"))) {
        // The mail client reads its attachment later, so it gets a copy of its own.
        const QString attachment = MailOutboxCopy(GiftFileName());
        const int result = SendMailMessage(QString(), Translate(QStringLiteral("Gift")),
                                           GiftLetter(GiftDownloadAddress(SettingsFileName())), attachment);
        if (result == 1 && !saved &&
            Prompts().Message(
                this, Translate(QStringLiteral("Confirm")),
                Translate(QStringLiteral("No mail program was found to send the gift.")) + QLatin1Char(' ') +
                    Translate(QStringLiteral("Do you want to save the gift on disk instead?")),
                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
            SaveGiftOnDisk();
    }
}

QString TQuiloraMainForm::TakeGiftFile(const QString &fileName, bool &taken)
{
    taken = false;
    const TTakeResult result = TakeGift(fileName);
    taken = true;
    OpenForm()->FillFromLibrary();
    Prompts().Message(this, Translate(QStringLiteral("Information")), result.Message,
                      result.Damaged ? QMessageBox::Warning : QMessageBox::Information, QMessageBox::Ok,
                      QMessageBox::Ok);
    return result.FirstName;
}

void TQuiloraMainForm::TakeGiftActionExecute()
{
    const QString fileName = Prompts().OpenFileName(this, QString(), ExistingFolder(FTakeGiftFolder), GiftFilter);
    if (fileName.isEmpty())
        return;
    FTakeGiftFolder = QFileInfo(fileName).absolutePath() + QLatin1Char('/');
    bool taken = false;
    const QString first = TakeGiftFile(fileName, taken);
    if (!QuerySavePuzzle())
        return;
    OpenPuzzle(first);
}
