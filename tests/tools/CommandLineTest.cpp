#include "tools/ToolRun.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// --help and --version as command-line programs answer them, and a help that
// lists every command the tool runs, with its arguments.

namespace
{
// The commands --help lists: the first word of each line under "Commands:"
// indented by two blanks.
QStringList HelpedCommands(const QString &help)
{
    QStringList commands;
    const qsizetype start = help.indexOf(QStringLiteral("Commands:\n"));
    if (start < 0)
        return commands;
    static const QRegularExpression line(QStringLiteral("^  ([a-z-]+)( |$)"));
    for (const QString &text : help.mid(start).split(QLatin1Char('\n')).mid(1)) {
        if (text.isEmpty())
            break;
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            commands.append(match.captured(1));
    }
    return commands;
}
} // namespace

TEST(ToolCommandLine, HelpListsEveryCommandWithItsArgumentsAndEachOneRuns)
{
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        SCOPED_TRACE(option.toStdString());
        const TRun run = Tool({option});
        EXPECT_EQ(run.Exit, 0) << run.Err.constData();
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.constData();
        const QString help = QString::fromUtf8(run.Out);
        const QStringList commands = HelpedCommands(help);
        for (const char *known : {"info", "list", "create", "pack", "take", "convert", "thumbnail"})
            EXPECT_TRUE(commands.contains(QLatin1String(known))) << known << " missing from\n" << run.Out.constData();
        EXPECT_TRUE(help.contains(QStringLiteral("  thumbnail FILE OUT.png SIZE\n")));
        EXPECT_TRUE(help.contains(QStringLiteral("--library DIR")));
        // A command in the help is one the tool knows: without its arguments
        // it is a usage error about them, never an unknown command.
        for (const QString &command : commands) {
            const TRun bare = Tool({command, QStringLiteral("--no-such-option")});
            EXPECT_EQ(bare.Exit, 2) << command.toStdString();
            EXPECT_FALSE(bare.Err.contains("unknown command")) << bare.Err.constData();
        }
    }
}

TEST(ToolCommandLine, VersionNamesTheToolAndItsVersion)
{
    for (const QString &option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const TRun run = Tool({option});
        EXPECT_EQ(run.Exit, 0);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^quilora-tool \\d+\\.\\d+\\n$"))
                        .match(QString::fromUtf8(run.Out))
                        .hasMatch())
            << run.Out.constData();
    }
}

TEST(ToolCommandLine, AnUnknownOptionBeforeTheCommandIsAUsageErrorNamingIt)
{
    const TRun run = Tool({QStringLiteral("--colour"), QStringLiteral("list")});
    ExpectProblem(run, 2);
    EXPECT_TRUE(run.Err.contains("colour")) << run.Err.constData();
}
