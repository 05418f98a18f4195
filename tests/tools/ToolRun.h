#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Runs the real quilora-tool as other programs do.

struct TRun {
    int Exit = -1;
    QByteArray Out;
    QByteArray Err;
    QJsonValue Json() const
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(Out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << Out.constData();
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    QJsonObject Object() const { return Json().toObject(); }
};

// `inChild` runs in the tool's process before it starts, to set its limits;
// `environment` replaces this process's for the tool.
inline TRun Tool(const QStringList &arguments, const std::function<void()> &inChild = {},
                 const std::optional<QProcessEnvironment> &environment = std::nullopt)
{
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
    if (environment)
        process.setProcessEnvironment(*environment);
    process.start(QStringLiteral(QUILORA_TOOL), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    TRun run;
    run.Exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

// A refused or failed command: exit code, nothing on stdout, one line on stderr.
inline void ExpectProblem(const TRun &run, int exitCode)
{
    EXPECT_EQ(run.Exit, exitCode) << run.Err.constData();
    EXPECT_TRUE(run.Out.isEmpty()) << run.Out.constData();
    EXPECT_FALSE(run.Err.trimmed().isEmpty());
    EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.constData();
}

inline void ExpectDone(const TRun &run)
{
    EXPECT_EQ(run.Exit, 0) << run.Err.constData();
    EXPECT_TRUE(run.Out.endsWith('\n'));
}
