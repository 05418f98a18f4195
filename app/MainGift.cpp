#include "app/Main.h"

#include "app/Prompts.h"
#include "app/QLAbout.h"
#include "app/QLGiftAim.h"
#include "app/QLOpen.h"
#include "app/QLSettings.h"
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "mail/Mail.h"
#include "storage/QLGift.h"
#include "storage/QLLibrary.h"

#include <QAction>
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
    // The letter's lines as a language file knows them.
    static const char *const ownKeys[] = {
        "Hello!",
        "I created for you puzzles that contain pictures! If you",
        "want to see the real picture, you should solve the puzzle!",
        "To solve the puzzle, you will need the ",
        "program. You can download it for free:",
        "After you install the program, open the attached file",
        "in your mail program. With ",
        ", you will be",
        "able to create new puzzles for your friends as well",
        "as to solve the puzzles that were made for you!",
    };
    const auto own = [](int line) { return Translate(QString::fromUtf8(ownKeys[line])); };
    // A language file that words any line of the letter keeps the letter
    // line by line; otherwise the catalogue translates it whole, so each
    // language can order its sentences its own way.
    for (const char *key : ownKeys)
        if (LangChanger().Lookup(QString::fromUtf8(key)))
            return QStringList{own(0), own(1),          own(2), own(3) + product,
                               own(4), downloadAddress, own(5), own(6) + product + own(7),
                               own(8), own(9)}
                .join(QStringLiteral("\r\n"));
    //: The letter mailed with a gift. %1 is the game's name; %2, the download address, keeps a line of its own.
    //: Break the other lines where they read well.
    return TMessages::Translate("Hello!\n"
                                "I created for you puzzles that contain pictures! If you\n"
                                "want to see the real picture, you should solve the puzzle!\n"
                                "To solve the puzzle, you will need the %1\n"
                                "program. You can download it for free:\n"
                                "%2\n"
                                "After you install the program, open the attached file\n"
                                "in your mail program. With %1, you will be\n"
                                "able to create new puzzles for your friends as well\n"
                                "as to solve the puzzles that were made for you!")
        .arg(product, downloadAddress)
        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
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
    const QString target =
        Prompts().SaveFileName(this, TMessages::Translate("Save Gift As"), ExistingFolder(FSaveGiftFolder), GiftFilter);
    if (target.isEmpty())
        return false;
    FSaveGiftFolder = QFileInfo(target).absolutePath() + QLatin1Char('/');
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(GiftFileName()).absoluteFilePath())
        return true; // the working file itself: nothing to copy, and it must not be removed
    // Written whole or not at all: a failed save leaves the file there as it was.
    const QString what = QT_TRANSLATE_NOOP("TMessages", "gift package");
    WriteWholeFile(target, ReadWholeFile(GiftFileName(), what, MaxGiftFileSize), what);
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
        const int result = SendMailMessage(QString(), TMessages::Translate("Gift"),
                                           GiftLetter(GiftDownloadAddress(SettingsFileName())), attachment);
        if (result == 1 && !saved &&
            Prompts().Message(this, TMessages::Translate("Confirm"),
                              TMessages::Translate("No mail program was found to send the gift.") + QLatin1Char(' ') +
                                  TMessages::Translate("Do you want to save the gift on disk instead?"),
                              QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::Yes) == QMessageBox::Yes)
            SaveGiftOnDisk();
    }
}

TTakeResult TQuiloraMainForm::TakeGiftIntoLibrary(const QString &fileName)
{
    const TTakeResult result = TakeGift(fileName);
    OpenForm()->FillFromLibrary();
    return result;
}

void TQuiloraMainForm::ShowTakeResult(const TTakeResult &result)
{
    Prompts().Message(this, TMessages::Translate("Information"), result.Message,
                      result.Damaged ? QMessageBox::Warning : QMessageBox::Information, QMessageBox::Ok,
                      QMessageBox::Ok);
}

QString TQuiloraMainForm::TakeGiftFile(const QString &fileName, bool &taken)
{
    taken = false;
    const TTakeResult result = TakeGiftIntoLibrary(fileName);
    taken = true;
    ShowTakeResult(result);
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
