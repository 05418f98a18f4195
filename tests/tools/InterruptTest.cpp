/*
 * Kills the tool in the middle of saving and checks that the puzzle file still loads. A first run
 * creates the puzzle, a second one is timed, and eight more are killed at points spread over that
 * time. The loading is done in this process, through the library folder that TTestFolder sets.
 */
#include "support/TestFolder.h"

#include "engine/QLPuzzle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {
// Each run saves under the same name, so --replace is needed from the second run on.
QStringList CreateArguments(const QString &picture, const QString &library)
{
    return {QStringLiteral("create"), picture,     QStringLiteral("--library"), library,
            QStringLiteral("--name"), QStringLiteral("Sunset"), QStringLiteral("--replace"),
            QStringLiteral("--split"), QStringLiteral("4x4"), QStringLiteral("--viewport"), QStringLiteral("4000x3000")};
}

bool Loads(const QString &name)
{
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.Name = name;
    return puzzle.LoadFromFile(false);
}
} // namespace

// A save killed at any moment leaves a puzzle that loads: the old one or the new one.
TEST(Interrupt, AKilledSaveNeverLeavesADamagedPuzzle)
{
    TTestFolder folder;
    QImage picture(1800, 1200, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * y) & 255, (x ^ y) & 255, (x + 3 * y) & 255));
    const QString path = folder.Path(QStringLiteral("sunset.bmp"));
    ASSERT_TRUE(picture.save(path));
    QProcess first;
    first.start(QStringLiteral(QUILORA_TOOL), CreateArguments(path, folder.Path()));
    ASSERT_TRUE(first.waitForFinished(60000));
    // Without a complete first save, an early kill would leave no old puzzle to load.
    ASSERT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();

    QElapsedTimer whole;
    whole.start();
    QProcess timed;
    timed.start(QStringLiteral(QUILORA_TOOL), CreateArguments(path, folder.Path()));
    timed.waitForFinished(60000);
    // The floor of 20 ms keeps the delays apart from zero: the first is then 20 * 1 / 9 = 2 ms.
    const qint64 duration = std::max<qint64>(whole.elapsed(), 20);

    for (int round = 1; round <= 8; ++round) {
        QProcess save;
        save.start(QStringLiteral(QUILORA_TOOL), CreateArguments(path, folder.Path()));
        ASSERT_TRUE(save.waitForStarted());
        // For a run of 900 ms the kills come after 100, 200 and so on up to 800 ms.
        QThread::msleep(static_cast<unsigned long>(duration * round / 9));
        save.kill();
        save.waitForFinished(10000);
        EXPECT_TRUE(Loads(QStringLiteral("Sunset"))) << "killed after " << duration * round / 9 << " ms";
    }
    // A killed save must not leave a second file with the puzzle ending either.
    const QStringList files = QDir(folder.Path()).entryList({QStringLiteral("*.ql0")}, QDir::Files);
    EXPECT_EQ(files, QStringList{QStringLiteral("Sunset.ql0")});
}
