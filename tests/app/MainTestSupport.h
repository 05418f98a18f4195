#pragma once

#include "app/BoardView.h"
#include "app/Main.h"
#include "app/Prompts.h"
#include "app/QLSettings.h"
#include "app/QLVictoryPanel.h"
#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "engine/QLSolver.h"
#include "storage/QLLibrary.h"
#include "storage/QLSaving.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Answers every question of the game like a player would, and remembers them.
class TFakePrompts : public TPrompts
{
public:
    struct TShown {
        QString Caption;
        QString Text;
        QMessageBox::Icon Icon;
        QMessageBox::StandardButtons Buttons;
        QMessageBox::StandardButton Default;
    };
    QList<TShown> Shown;
    QList<QMessageBox::StandardButton> Answers; // in order; the default button when none is left
    QStringList OpenFiles;                      // answers of the open dialogs; empty = cancel
    QStringList SaveFiles;
    QStringList FileCaptions;
    QStringList FileFolders;

    QMessageBox::StandardButton Message(QWidget *, const QString &caption, const QString &text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        Shown.append({caption, text, icon, buttons, defaultButton});
        return Answers.isEmpty() ? defaultButton : Answers.takeFirst();
    }
    QString OpenFileName(QWidget *, const QString &caption, const QString &folder, const QString &) override
    {
        FileCaptions << caption;
        FileFolders << folder;
        return OpenFiles.isEmpty() ? QString() : OpenFiles.takeFirst();
    }
    QString SaveFileName(QWidget *, const QString &caption, const QString &folder, const QString &) override
    {
        FileCaptions << caption;
        FileFolders << folder;
        return SaveFiles.isEmpty() ? QString() : SaveFiles.takeFirst();
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const TShown &shown : Shown)
            texts << shown.Text;
        return texts;
    }
};

// Runs answer on the next modal dialog that comes up (the browser, the about box...).
inline void WhenModal(const std::function<void(QWidget *)> &answer)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// Plays the solver's moves with Shift and the arrows, as a player would;
// shift sends one key with Shift held.
inline void PlaySolutionByKeys(TQuiloraMainForm &form, const std::function<void(Qt::Key)> &shift)
{
    for (const TLineShift &move : SolveBoard(form.Puzzle()->Body)) {
        const bool row = move.Line == TLineKind::Row;
        form.Puzzle()->Cursor = row ? BoardPoint(1, move.Index) : BoardPoint(move.Index, 1);
        const Qt::Key key =
            row ? (move.Cells > 0 ? Qt::Key_Right : Qt::Key_Left) : (move.Cells > 0 ? Qt::Key_Down : Qt::Key_Up);
        for (int cell = 0; cell < std::abs(move.Cells); ++cell)
            shift(key);
    }
}

// Whether the victory panel lies inside the board area and cuts none of its
// parts: each line as wide as it wants, or wrapped into the height it needs.
inline bool VictoryPanelWhole(const TQuiloraMainForm &form)
{
    const TVictoryPanel *panel = form.VictoryPanel();
    if (!form.BoardArea()->contentsRect().contains(panel->geometry()))
        return false;
    for (const QWidget *part : panel->findChildren<QWidget *>()) {
        if (!part->isVisible())
            continue;
        if (!panel->rect().contains(part->geometry()))
            return false;
        const auto *line = qobject_cast<const QLabel *>(part);
        const bool wraps = line && line->wordWrap();
        if (part->height() < (wraps ? line->heightForWidth(line->width()) : part->sizeHint().height()))
            return false;
        if (line && !wraps && line->width() < line->sizeHint().width())
            return false;
    }
    return true;
}

// A picture with a different colour in every region, so every cell differs.
inline QString WritePicture(const TTestFolder &folder, const QString &name, QSize size = QSize(400, 300))
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += 25)
        for (int x = 0; x < size.width(); x += 25)
            painter.fillRect(x, y, 25, 25, QColor::fromHsv((x * 7 + y * 3) % 360, 200, 100 + (x + y) % 150));
    painter.end();
    const QString path = folder.Path(name);
    if (!image.save(path, "BMP"))
        qFatal("cannot write a test picture");
    return path;
}

// A library puzzle made without a window; arrange sets its start position
// (default: tangled at random).
inline void MakeLibraryPuzzle(const TTestFolder &folder, const QString &name, int rows, int columns,
                              const std::function<void(TBody &)> &arrange = {}, bool emptyRow = false,
                              TEffectKind effect = ekTransparent)
{
    TPuzzleSettings settings;
    settings.Rows = rows;
    settings.Columns = columns;
    settings.WithEmptyRow = emptyRow;
    settings.Effect = effect;
    auto board = NewBitmap24();
    settings.Board = board.get();
    TPuzzle puzzle(settings);
    puzzle.CreateFromPicture(WritePicture(folder, name + QStringLiteral(".bmp")));
    puzzle.Tangle();
    if (arrange) {
        puzzle.Body.ResetToHome();
        arrange(puzzle.Body);
        puzzle.Body.SaveInitial();
    }
    puzzle.Name = name;
    SaveEditedPuzzle(puzzle);
}

// The main window over a temporary library and settings file, questions answered by Fake.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetSettingsFileName(Folder.Path(QStringLiteral("quilora.INI")));
        // No example animation popping up at start.
        Folder.Write(QStringLiteral("quilora.INI"), "[TQuiloraMainForm]\r\nShowAtStartAction_Checked=False\r\n");
        SetPrompts(&Fake);
        QLRandom::FixSeed(20261215);
    }
    void TearDown() override
    {
        if (Form) {
            Form->hide();
            Form.reset();
        }
        SetPrompts(nullptr);
        SetSettingsFileName(QString());
        QLRandom::FixSeed(std::nullopt);
    }
    void Start(const QString &argument = QString())
    {
        Form = std::make_unique<TQuiloraMainForm>(argument);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Idle();
        WaitForPar();
    }
    // The par comes from the solver's thread a moment after a puzzle opens;
    // tests that read the status bar wait for it where there is play.
    void WaitForPar()
    {
        for (int waited = 0; waited < 5000 && Form->Puzzle() && Form->Puzzle()->Tangled && !Form->Puzzle()->EditMode &&
                             !Form->Puzzle()->Solved && !Form->Par();
             waited += 10)
            QTest::qWait(10);
        Idle();
    }
    // What the event loop does whenever it runs dry.
    void Idle()
    {
        QCoreApplication::processEvents();
        Form->ActionListUpdate();
    }
    // With QUILORA_SHOTS set, keeps a picture of the window there for people to look at.
    void Shot(const char *name) const
    {
        const QString folder = qEnvironmentVariable("QUILORA_SHOTS");
        if (!folder.isEmpty())
            Form->grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    QAction *A(const char *name) const { return Form->Action(QString::fromLatin1(name)); }
    void Run(const char *name)
    {
        Idle();
        QAction *action = A(name);
        ASSERT_TRUE(action) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
        Idle();
    }

    TTestFolder Folder;
    TFakePrompts Fake;
    std::unique_ptr<TQuiloraMainForm> Form;
};
