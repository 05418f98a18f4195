#pragma once

#include "app/QLPlayRecord.h"

#include <QFrame>
#include <optional>

class QAction;
class QBoxLayout;
class QLabel;
class QPushButton;

// What a victory is told with: this result, the best before it of the same
// kind (alone or with hints), and whether the solution was played for the
// player instead.
struct TVictorySummary {
    TPlayResult Result;
    std::optional<TPlayResult> Best;
    bool BySolution = false;
    // The win under par was kept as the tangle's new par.
    bool ParSet = false;
    // No best yet, or this one beats it.
    bool NewBest() const { return !BySolution && (!Best || Result.BetterThan(*Best)); }
    TParStanding ParStanding() const { return BySolution ? TParStanding::Unrated : Result.ParStanding(); }
};

// The panel laid over the board after a win: the result, the best and the
// ways on. Enter goes to the next puzzle, Escape closes it; its text is its
// accessible description, so a screen reader says it when it takes the focus.
class TVictoryPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TVictoryPanel(QWidget *parent = nullptr);

    // The buttons run these commands; Play Again is usable while its command
    // is, Next while the window says there is a next puzzle.
    void SetCommands(QAction *next, QAction *playAgain);
    void SetNextEnabled(bool enabled);
    void ShowSummary(const TVictorySummary &summary);
    // Lays the panel out for room of this size and returns the size it takes:
    // its lines one below the other where they fit, else side by side, so a
    // short window cuts none of them.
    QSize FitInto(const QSize &room);
    // The lines shown, as a screen reader gets them.
    QString Text() const;
    QPushButton *NextButton() const { return FNext; }
    QPushButton *PlayAgainButton() const { return FPlayAgain; }
    QPushButton *CloseButton() const { return FClose; }

signals:
    void Closed();
    // Its texts changed with the language, and its size may have.
    void Retranslated();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();
    void ShowTexts();
    // What the win says about the par, if anything.
    QString ParText() const;
    // From the roomiest to the tightest.
    enum class TArrangement {
        Stacked,
        ResultsSideBySide,
        AllSideBySide, // the par line and the best line too
    };
    void LayOut(TArrangement arrangement);
    // Lays the panel out so and returns the size it wants in the room: its
    // own, or the room's width with the sentences wrapped where it is wider.
    QSize Arrange(TArrangement arrangement, const QSize &room);
    void Close();

    TVictorySummary FSummary;
    QStringList FResultLines;
    TArrangement FArrangement = TArrangement::Stacked;
    bool FWrapped = false;
    QLabel *FTitle = nullptr;
    QLabel *FLines = nullptr;
    QLabel *FParLine = nullptr;
    QLabel *FBestLine = nullptr;
    QBoxLayout *FVerdicts = nullptr; // the par line and the best line
    QPushButton *FNext = nullptr;
    QPushButton *FPlayAgain = nullptr;
    QPushButton *FClose = nullptr;
    QAction *FNextCommand = nullptr;
    QAction *FPlayAgainCommand = nullptr;
};
