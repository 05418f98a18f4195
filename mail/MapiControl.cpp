#include "mail/MapiControl.h"

#include <QProcess>
#include <QStandardPaths>

#include <optional>

namespace
{
std::optional<QString> &FoundMailProgram()
{
    static std::optional<QString> program;
    return program;
}

// xdg-email's exit codes that mean no mail client could be reached: a syntax
// error it found in our call, or no tool to open a mail with.
constexpr int XdgSyntaxError = 1, XdgToolMissing = 3;

// Long enough for any xdg-email that just opens a compose window; a client it
// runs in the foreground is left running and counts as handed over.
constexpr int HandOverWaitMs = 10000;
} // namespace

QString MailBodyText(const QString &note)
{
    // xdg-email makes each line feed a CR LF itself; a CR LF handed over would
    // reach the mail as CR CR LF, which clients show as an empty line.
    QString body = note;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return body;
}

QStringList MailClientArguments(const TMailMessage &message)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.Subject,
                          QStringLiteral("--body"), MailBodyText(message.Note)};
    for (const QString &attachment : message.Attachments) {
        if (!attachment.isEmpty())
            arguments << QStringLiteral("--attach") << attachment;
    }
    for (const QString &recipient : message.Recipients) {
        const QString address = recipient.trimmed();
        if (!address.isEmpty() && !address.startsWith(QLatin1Char('-')))
            arguments << address;
    }
    return arguments;
}

QString LoadMapiLibrary()
{
    std::optional<QString> &program = FoundMailProgram();
    if (!program)
        program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    return *program;
}

void ResetMailSystemCheck()
{
    FoundMailProgram().reset();
}

int CallMapiSendMail(const TMailMessage &message)
{
    const QString program = LoadMapiLibrary();
    if (program.isEmpty())
        return MailNoSystem;
    // Heap-allocated: if the client is still running when we stop waiting, the
    // process object must outlive this call, since destroying it kills the client.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(MailClientArguments(message));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return MailNoSystem;
    }
    if (!process->waitForFinished(HandOverWaitMs)) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return MailHandedOver;
    }
    const bool crashed = process->exitStatus() != QProcess::NormalExit;
    const int code = process->exitCode();
    delete process;
    if (crashed || code == XdgSyntaxError || code == XdgToolMissing)
        return MailNoSystem;
    return code;
}
