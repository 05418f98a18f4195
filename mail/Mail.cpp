/*
 * Hands a mail to the mail client and manages the outbox folder that holds copies of attached
 * gifts. MailOutboxCopy() makes a folder per mail and leaves it behind, so CleanMailOutbox() has
 * to remove old ones later. Both find the outbox through MailOutboxFolder(), which prefers the
 * folder set by SetMailOutboxFolder().
 */
#include "mail/Mail.h"

#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLPaths.h"
#include "mail/MapiControl.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{
// An empty text means no override, so setting an empty folder brings the default back.
QString &OutboxOverride()
{
    static QString folder;
    return folder;
}

// Shared by the copying and the cleaning: folders named otherwise would never be removed.
const QString OutboxEntryPrefix = QStringLiteral("mail-");
} // namespace

QStringList SplitMailList(const QString &list)
{
    // Without this, split() would return one empty entry for an empty text.
    if (list.isEmpty())
        return {};
    return list.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

int SendMailMessage(const QString &recipients, const QString &subject, const QString &note, const QString &attachments)
{
    TMailMessage message;
    message.Recipients = SplitMailList(recipients);
    message.Subject = subject;
    message.Note = note;
    message.Attachments = SplitMailList(attachments);
    return CallMapiSendMail(message);
}

QString MailOutboxFolder()
{
    QString folder = OutboxOverride();
    if (folder.isEmpty())
        folder = MailOutboxFolderDefault();
    // MailOutboxCopy() appends the entry name directly, so the slash must be there.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void SetMailOutboxFolder(const QString &folder)
{
    OutboxOverride() = folder;
}

QString MailOutboxCopy(const QString &file)
{
    const QString outbox = MailOutboxFolder();
    if (!QDir().mkpath(outbox))
        throw TQuiloraError(TMessages::Translate("Cannot create the mail outbox folder \"%1\".").arg(outbox));
    // A fresh folder per mail: a mail client still reading an earlier gift keeps its file.
    QTemporaryDir folder(outbox + OutboxEntryPrefix + QStringLiteral("XXXXXX"));
    if (!folder.isValid())
        throw TQuiloraError(TMessages::Translate("Cannot create a folder in the mail outbox \"%1\".").arg(outbox));
    const QString copy = folder.filePath(QStringLiteral("Gift.qlg"));
    if (!QFile::copy(file, copy))
        throw TQuiloraError(
            TMessages::Translate("Cannot copy \"%1\" to the mail outbox \"%2\".").arg(file, folder.path()));
    // Until here the folder deletes itself on leaving the function, so a failed copy leaves
    // nothing behind.
    folder.setAutoRemove(false);
    return copy;
}

void CleanMailOutbox()
{
    const QDir outbox(MailOutboxFolder());
    const QDateTime dayAgo = QDateTime::currentDateTimeUtc().addDays(-1);
    const QFileInfoList entries =
        outbox.entryInfoList({OutboxEntryPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        // Links are skipped, as removing through one would delete the contents of its target.
        if (!entry.isSymLink() && entry.lastModified().toUTC() < dayAgo)
            QDir(entry.absoluteFilePath()).removeRecursively();
    }
}
