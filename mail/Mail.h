#pragma once

#include <QString>
#include <QStringList>

// A comma-separated list as the mail code splits it: every comma separates,
// entries are not trimmed, two commas in a row give an empty entry, and an
// empty text has no entries ("a, b" -> {"a", " b"}).
QStringList SplitMailList(const QString &list);

// Opens the mail client's compose window with the recipients and attachments
// (comma-separated lists), subject and note. Returns 0 when handed over, 1
// when there is no mail system, otherwise the client's failure code.
int SendMailMessage(const QString &recipients, const QString &subject, const QString &note, const QString &attachments);

// The mail client reads an attachment after the hand-off has returned, so
// mails carry a copy kept in an outbox folder rather than the original file.
// Copies the file into a fresh folder of the outbox as "Gift.qlg" and returns
// the copy's path; throws TQuiloraError when it cannot.
QString MailOutboxCopy(const QString &file);
// Removes outbox copies older than a day (called at start).
void CleanMailOutbox();

// The outbox: the user's cache folder for the game, or "Outbox/" in the
// program folder when there is none. Tests point it elsewhere.
QString MailOutboxFolder();
void SetMailOutboxFolder(const QString &folder);
