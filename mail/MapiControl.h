#pragma once

#include <QString>
#include <QStringList>

// One mail to hand to the desktop's mail client, which opens it for the
// player to complete and send.
struct TMailMessage {
    QStringList Recipients;
    QString Subject;
    QString Note;
    QStringList Attachments; // full paths
};

// Result of a hand-off: 0 the mail client has the message; 1 there is no mail
// system (xdg-email missing, or it found no mail client to run); any other
// value is xdg-email's own failure code.
constexpr int MailHandedOver = 0;
constexpr int MailNoSystem = 1;

// The arguments for xdg-email: --utf8, --subject, --body, one --attach per
// attachment, then the recipients. Empty recipients and attachments are left
// out, and so is a recipient starting with '-' that xdg-email would take for
// an option.
QStringList MailClientArguments(const TMailMessage &message);
// The note as the mail client should get it: lines ending in a line feed alone.
QString MailBodyText(const QString &note);

// The path of xdg-email, looked up once per run; empty when it is not installed.
QString LoadMapiLibrary();
// Forgets the lookup, so tests can change PATH between cases.
void ResetMailSystemCheck();

// Runs xdg-email with an argument list (never through a shell). It usually
// returns at once; when the mail client keeps it running, the game goes on
// after a while without killing it.
int CallMapiSendMail(const TMailMessage &message);
