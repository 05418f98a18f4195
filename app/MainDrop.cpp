// What the main window takes from outside besides its commands: files and
// pictures dropped on it, a picture pasted from the clipboard, and the file a
// second start hands over.

#include "app/Main.h"

#include "app/QLOpen.h"
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "common/QLPaths.h"
#include "engine/QLPuzzle.h"
#include "engine/QLPuzzleFile.h"
#include "imaging/QLPicture.h"
#include "imaging/QLPictureKinds.h"
#include "storage/QLGift.h"
#include "storage/QLLibrary.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace
{

enum class TFileKind { Picture, Gift, Puzzle, Unknown };

// By the name alone, for a drag that passes over the window: the game's own
// endings, anything else may be a picture.
TFileKind KindByName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("ql0"))
        return TFileKind::Puzzle;
    if (suffix == QLatin1String("qlg"))
        return TFileKind::Gift;
    return TFileKind::Picture;
}

// Whether the part of the file makes a puzzle whose fixed part and thumbnail read.
bool HoldsPuzzle(QFile &file, qint64 start, qint64 size)
{
    try {
        ReadPuzzlePreview(file, start, size, file.fileName(), 0);
        return true;
    } catch (const TQuiloraError &) {
        return false;
    }
}

// By what the file holds: the game's own endings first; otherwise a picture
// is known by its first bytes, a puzzle or a gift by reading as one (a mail
// program may save a gift under any name). A file that cannot be opened is
// left to the picture loader, which says why.
TFileKind KindOf(const QString &fileName)
{
    const TFileKind named = KindByName(fileName);
    if (named != TFileKind::Picture)
        return named;
    QFile file;
    try {
        OpenRegularFile(file, fileName, QT_TRANSLATE_NOOP("TMessages", "picture"), MaxPictureFileSize);
    } catch (const TQuiloraError &) {
        return TFileKind::Picture;
    }
    if (SniffPictureFormat(file.read(PictureSniffLength)) != TPictureFormat::Unknown)
        return TFileKind::Picture;
    const qint64 size = file.size();
    if (HoldsPuzzle(file, 0, size))
        return TFileKind::Puzzle;
    const std::optional<TFileSpan> first = FindFirstGiftPuzzle(file);
    if (first && HoldsPuzzle(file, first->Offset, first->Size))
        return TFileKind::Gift;
    return TFileKind::Unknown;
}

// The first file on this computer among the data's addresses; empty when none.
QString FirstLocalFile(const QMimeData &data)
{
    if (!data.hasUrls())
        return {};
    const QList<QUrl> urls = data.urls();
    for (const QUrl &url : urls)
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            return url.toLocalFile();
    return {};
}

// Whether the data brings something to take: a picture (a file or image data)
// and, unless only pictures will do, a puzzle or a gift. Nothing is decoded
// here: this runs for every drag that passes over the window.
bool Takeable(const QMimeData *data, bool picturesOnly)
{
    if (!data)
        return false;
    const QString file = FirstLocalFile(*data);
    if (!file.isEmpty())
        return !picturesOnly || KindByName(file) == TFileKind::Picture;
    return data->hasImage();
}

// A name the program gives (to a picture with no file, to a puzzle whose own
// name has nothing plain left): the translation when it makes a plain file
// name, else the untranslated one.
QString GivenName(const QString &untranslated)
{
    const QString name = Translate(untranslated);
    return IsPlainFileName(name) ? name : untranslated;
}

// Throws, naming the file, unless the bytes make a puzzle this program opens
// whole: the checked reader reads them from a private copy, so the bytes
// judged are the bytes that will be kept.
void CheckPuzzleBytes(const QByteArray &bytes, const QString &fileName)
{
    const QString damaged = TMessages::Translate("The puzzle file %1 is damaged").arg(ShownPath(fileName));
    // A picture or thumbnail larger than the program writes: the message says which.
    const QString problem = OversizedPicturesProblem(bytes, QFileInfo(fileName).fileName());
    if (!problem.isEmpty())
        throw TQuiloraError(damaged + QStringLiteral(": ") + problem);
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quilora-XXXXXX"));
    if (!folder.isValid())
        throw TQuiloraError(TMessages::Translate("Cannot make a folder to check the puzzle file %1: %2")
                                .arg(ShownPath(fileName), folder.errorString()));
    const QString copy = folder.filePath(QStringLiteral("Check.ql0"));
    WriteWholeFile(copy, bytes, QT_TRANSLATE_NOOP("TMessages", "puzzle file"));
    TPuzzleSettings settings; // no board: nothing is drawn
    TPuzzle puzzle(settings);
    puzzle.FileName = copy;
    if (!puzzle.LoadFromFile(false))
        throw TQuiloraError(damaged);
}

} // namespace

void TQuiloraMainForm::UpdateClipboardState()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    FClipboardUsable = clipboard && Takeable(clipboard->mimeData(), true);
}

bool TQuiloraMainForm::TakesOutsideInput() const
{
    return FUpdateConnected && FPumping == 0 && !FTangling;
}

void TQuiloraMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (!TakesOutsideInput() || !Takeable(event->mimeData(), false)) {
        event->ignore();
        return;
    }
    // The dropped file stays where it is; the library gets a copy.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TQuiloraMainForm::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!TakesOutsideInput() || !Takeable(data, false)) {
        event->ignore();
        return;
    }
    const QString file = FirstLocalFile(*data);
    const QImage image = file.isEmpty() ? qvariant_cast<QImage>(data->imageData()) : QImage();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The questions and messages come after the drop has finished, so the
    // program the file came from is not held up while the player answers.
    QTimer::singleShot(0, this, [this, file, image] {
        Guarded([&] {
            if (!file.isEmpty())
                TakeFile(file);
            else
                NewFromImage(image, GivenName(QT_TRANSLATE_NOOP("TMessages", "Dropped picture")));
        });
    });
}

void TQuiloraMainForm::PastePictureActionExecute()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (!Takeable(data, true))
        return;
    const QString file = FirstLocalFile(*data);
    if (!file.isEmpty())
        NewFromPicture(file);
    else
        NewFromImage(qvariant_cast<QImage>(data->imageData()),
                     GivenName(QT_TRANSLATE_NOOP("TMessages", "Pasted picture")));
}

void TQuiloraMainForm::TakeFile(const QString &fileName)
{
    TakeFile(fileName, [](const std::function<void()> &step) { step(); });
}

void TQuiloraMainForm::TakeFile(const QString &fileName, const TWithPlayer &withPlayer)
{
    switch (KindOf(fileName)) {
    case TFileKind::Puzzle:
        TakePuzzleFile(fileName, withPlayer);
        return;
    case TFileKind::Picture:
        withPlayer([this, fileName] { NewFromPicture(fileName); });
        return;
    case TFileKind::Gift:
        break;
    case TFileKind::Unknown:
        throw TQuiloraError(
            TMessages::Translate("The file %1 is neither a picture nor a puzzle or a gift that Quilora can open")
                .arg(ShownPath(fileName)));
    }
    const TTakeResult result = TakeGiftIntoLibrary(fileName);
    withPlayer([this, result] {
        ShowTakeResult(result);
        if (!result.FirstName.isEmpty() && QuerySavePuzzle())
            OpenPuzzle(result.FirstName);
    });
}

void TQuiloraMainForm::TakeHandedOver(const QString &fileName)
{
    const auto withPlayer = [this](std::function<void()> step) {
        FWhenActive->Run([this, step = std::move(step)] { Reported(step); });
    };
    const QString failure = FailureOf([&] { TakeFile(fileName, withPlayer); });
    if (!failure.isEmpty())
        FWhenActive->Run([this, failure] { ShowError(failure); });
}

void TQuiloraMainForm::NewFromImage(const QImage &image, const QString &name)
{
    if (image.isNull())
        throw TQuiloraError(QLatin1Char('"') + name + QStringLiteral("\" ") + TMessages::Translate("holds no picture"));
    // Refused before a copy of the pixels is made.
    CheckPictureSize(image.width(), image.height(), name);
    // The picture goes the way of every other: a file read by the checked
    // reader. The file's name becomes the puzzle's.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quilora-XXXXXX"));
    if (!folder.isValid())
        throw TQuiloraError(
            TMessages::Translate("Cannot make a folder for the picture \"%1\": %2").arg(name, folder.errorString()));
    const QString fileName = folder.filePath(name + QStringLiteral(".bmp"));
    {
        // Transparent parts are laid over white, as a picture file's are.
        QImage flat(image.size(), QImage::Format_RGB888);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        QImageWriter writer(fileName, "bmp");
        if (!writer.write(flat))
            throw TQuiloraError(TMessages::Translate("The picture \"%1\" cannot be kept for the puzzle: %2")
                                    .arg(name, writer.errorString()));
    }
    NewFromPicture(fileName);
}

void TQuiloraMainForm::TakePuzzleFile(const QString &fileName, const TWithPlayer &withPlayer)
{
    // Read at once: the file may be gone by the time the player answers.
    const QByteArray bytes = ReadWholeFile(fileName, QT_TRANSLATE_NOOP("TMessages", "puzzle file"), MaxPuzzleFileSize);
    CheckPuzzleBytes(bytes, fileName);
    withPlayer([this, fileName, bytes] { AddAndOpenPuzzle(fileName, bytes); });
}

void TQuiloraMainForm::AddAndOpenPuzzle(const QString &fileName, const QByteArray &bytes)
{
    if (!QuerySavePuzzle())
        return;
    // A puzzle of the library itself is opened as it is, not copied beside itself.
    const QFileInfo info(fileName);
    const QString ownName = info.completeBaseName();
    QString name;
    if (info.suffix() == QLatin1String("ql0") && IsPlainFileName(ownName) &&
        info.canonicalFilePath() == QFileInfo(PuzzleFileName(ownName)).canonicalFilePath())
        name = ownName;
    if (name.isEmpty()) {
        const QString plain = PlainFileName(ownName);
        name = UniquePuzzleName(plain.isEmpty() ? GivenName(QStringLiteral("Puzzle")) : plain);
        WriteWholeFile(PuzzleFileName(name), bytes, QT_TRANSLATE_NOOP("TMessages", "puzzle file"));
    }
    OpenForm()->FillFromLibrary();
    // Through the browser's cursor, so Next and Previous go on from it and a
    // puzzle of a later version is explained; names that differ only in case
    // can find another row, which is then passed by.
    if (OpenForm()->Locate(name) && OpenForm()->CurrentName() == name)
        OpenSelectedPuzzle();
    else
        OpenPuzzle(name);
}
