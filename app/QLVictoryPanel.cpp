/*
 * Tells the player the outcome of a win and offers the ways on from it. ShowSummary stores the
 * summary, ShowTexts turns it into label texts, and LayOut places them for the arrangement held in
 * FArrangement. FitInto tries the arrangements through Arrange, and the last one tried is the one
 * the panel keeps. Button clicks trigger the actions handed over in SetCommands. A language change
 * rebuilds the texts from the stored summary.
 */
#include "app/QLVictoryPanel.h"

#include "common/LangChanger.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TVictoryPanel::TVictoryPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("VictoryPanel"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // The panel itself can hold the focus, so keyPressEvent gets Enter and Escape before a button
    // is chosen.
    setFocusPolicy(Qt::StrongFocus);

    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("VictoryTitle"));
    FTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = FTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    FTitle->setFont(titleFont);
    FLines = new QLabel(this);
    FLines->setObjectName(QStringLiteral("VictoryLines"));
    FParLine = new QLabel(this);
    FParLine->setObjectName(QStringLiteral("VictoryPar"));
    FBestLine = new QLabel(this);
    FBestLine->setObjectName(QStringLiteral("VictoryBest"));
    QFont verdictFont = FBestLine->font();
    verdictFont.setBold(true);
    for (QLabel *label : {FParLine, FBestLine})
        label->setFont(verdictFont);
    for (QLabel *label : {FTitle, FLines, FParLine, FBestLine}) {
        // Results and names are shown as they are, never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
    }

    FNext = new QPushButton(this);
    FNext->setObjectName(QStringLiteral("VictoryNext"));
    FPlayAgain = new QPushButton(this);
    FPlayAgain->setObjectName(QStringLiteral("VictoryPlayAgain"));
    FClose = new QPushButton(this);
    FClose->setObjectName(QStringLiteral("VictoryClose"));
    // The command is looked up at the click, not here, so the connection can be made before
    // SetCommands; until then a click does nothing.
    connect(FNext, &QPushButton::clicked, this, [this] {
        if (FNext->isEnabled() && FNextCommand && FNextCommand->isEnabled())
            FNextCommand->trigger();
    });
    connect(FPlayAgain, &QPushButton::clicked, this, [this] {
        if (FPlayAgainCommand && FPlayAgainCommand->isEnabled())
            FPlayAgainCommand->trigger();
    });
    connect(FClose, &QPushButton::clicked, this, &TVictoryPanel::Close);

    auto *buttons = new QHBoxLayout;
    // Its own spacing: the panel's tightens when the lines go side by side.
    buttons->setSpacing(10);
    buttons->addWidget(FNext);
    buttons->addWidget(FPlayAgain);
    buttons->addWidget(FClose);
    FVerdicts = new QBoxLayout(QBoxLayout::TopToBottom);
    FVerdicts->addWidget(FParLine);
    FVerdicts->addWidget(FBestLine);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FTitle);
    layout->addWidget(FLines);
    layout->addLayout(FVerdicts);
    layout->addLayout(buttons);
    // LayOut and RetranslateUi use the labels, the buttons, FVerdicts and layout(), so they come
    // after all of these are made.
    LayOut(TArrangement::Stacked);
    RetranslateUi();
    // A child hidden explicitly stays hidden when its parent is shown; ShowSummary does not show
    // it either, so that is left to the owner.
    hide();
}

void TVictoryPanel::SetCommands(QAction *next, QAction *playAgain)
{
    FNextCommand = next;
    FPlayAgainCommand = playAgain;
    // The signal tells only of later changes, so the present state is copied first. playAgain must
    // not be null here, while the click handler allows for a null next.
    FPlayAgain->setEnabled(playAgain->isEnabled());
    connect(playAgain, &QAction::changed, FPlayAgain,
            [this] { FPlayAgain->setEnabled(FPlayAgainCommand->isEnabled()); });
}

void TVictoryPanel::SetNextEnabled(bool enabled)
{
    FNext->setEnabled(enabled);
}

void TVictoryPanel::ShowSummary(const TVictorySummary &summary)
{
    FSummary = summary;
    ShowTexts();
}

// Each Arrange call changes the panel as well as measuring it, so falling back means calling it
// again, not reusing an earlier size. Take room of 400x200: stacked wants 300x260, too high;
// results side by side wants 380x210, still too high; with both verdicts present and 520 wide in
// one row, the third try wraps and is undone. The answer is 380x210 cut to 380x200.
QSize TVictoryPanel::FitInto(const QSize &room)
{
    QSize wanted = Arrange(TArrangement::Stacked, room);
    if (wanted.height() > room.height())
        wanted = Arrange(TArrangement::ResultsSideBySide, room);
    // The par line beside the best only where the two fit across unwrapped.
    if (wanted.height() > room.height() && !FParLine->text().isEmpty() && !FBestLine->text().isEmpty()) {
        wanted = Arrange(TArrangement::AllSideBySide, room);
        if (FWrapped)
            wanted = Arrange(TArrangement::ResultsSideBySide, room);
    }
    return wanted.boundedTo(room);
}

QSize TVictoryPanel::Arrange(TArrangement arrangement, const QSize &room)
{
    // The natural width has to be measured with wrapping off, and LayOut reads FWrapped, so the
    // flag is cleared before the first pass and set before the second.
    FWrapped = false;
    LayOut(arrangement);
    const QSize natural = sizeHint();
    if (natural.width() <= room.width())
        return natural;
    FWrapped = true;
    LayOut(arrangement);
    // Wrapped sentences need more height the narrower they get, so the height is asked for at the
    // full width of the room.
    return QSize(room.width(), layout()->totalHeightForWidth(room.width()));
}

void TVictoryPanel::LayOut(TArrangement arrangement)
{
    FArrangement = arrangement;
    const bool sideBySide = arrangement != TArrangement::Stacked;
    if (sideBySide) {
        layout()->setContentsMargins(12, 6, 12, 6);
        layout()->setSpacing(4);
    } else {
        layout()->setContentsMargins(24, 18, 24, 18);
        layout()->setSpacing(10);
    }
    if (arrangement == TArrangement::AllSideBySide) {
        FVerdicts->setDirection(QBoxLayout::LeftToRight);
        FVerdicts->setSpacing(24);
    } else {
        FVerdicts->setDirection(QBoxLayout::TopToBottom);
        FVerdicts->setSpacing(-1); // the panel's
    }
    // The lines are joined here because the separator depends on the arrangement: "Moves: 12" and
    // "Hints: 0" share one row side by side and take two rows when stacked.
    FLines->setText(FResultLines.join(sideBySide ? QStringLiteral("    ") : QStringLiteral("\n")));
    // A sentence wraps only where the room is narrower than it.
    for (QLabel *verdict : {FParLine, FBestLine})
        verdict->setWordWrap(FWrapped);
    // The direction and the spacing alone leave the panel's size as it was.
    layout()->invalidate();
}

QString TVictoryPanel::Text() const
{
    // Built from FResultLines, not from the label, so the text has one result per line in every
    // arrangement. Verdicts are judged by their text, not their visibility, so it also works while
    // the panel is hidden.
    QStringList lines{FTitle->text(), FResultLines.join(QLatin1Char('\n'))};
    for (const QLabel *verdict : {FParLine, FBestLine})
        if (!verdict->text().isEmpty())
            lines << verdict->text();
    return lines.join(QLatin1Char('\n'));
}

void TVictoryPanel::ShowTexts()
{
    const TPlayResult &result = FSummary.Result;
    FTitle->setText(tr("Solved!"));
    QStringList lines;
    if (FSummary.BySolution) {
        lines << TMessages::Translate("Solved by the shown solution");
        // The label may still hold the verdict of an earlier win.
        FBestLine->clear();
    } else {
        lines << TMessages::Translate("Moves: %1").arg(result.Moves);
        if (result.Par)
            lines << tr("Par: %1").arg(*result.Par);
        lines << TMessages::Translate("Time: %1").arg(PlayTimeText(result.Milliseconds));
        lines << TMessages::Translate("Hints: %1").arg(result.Hints);
        // A missing best is tested first because NewBest() is also true then, and a first solve
        // would be announced as a new best.
        if (!FSummary.Best)
            FBestLine->setText(tr("Your first solve of this puzzle"));
        else if (FSummary.NewBest())
            FBestLine->setText(tr("A new best!"));
        else
            FBestLine->setText(tr("Best: %1").arg(PlayResultText(*FSummary.Best)));
    }
    FParLine->setText(ParText());
    FResultLines = lines;
    // Needs FResultLines and the verdicts already set. It keeps the arrangement and wrapping
    // FitInto chose last, though the new texts may need another fit.
    LayOut(FArrangement);
    // A hidden label takes no room in the layout, so an empty verdict leaves no gap.
    for (QLabel *verdict : {FParLine, FBestLine})
        verdict->setVisible(!verdict->text().isEmpty());
    setAccessibleDescription(Text());
    adjustSize();
}

QString TVictoryPanel::ParText() const
{
    switch (FSummary.ParStanding()) {
    case TParStanding::Under: {
        // Reads the par without a check, so Under must imply that a par is set. A par of 20 solved
        // in 17 moves gives 3, which also picks the plural form.
        const int by = *FSummary.Result.Par - FSummary.Result.Moves;
        return FSummary.ParSet ? TMessages::Translate("Under par by %n moves — a new par for this puzzle", nullptr, by)
                               : TMessages::Translate("Under par by %n moves", nullptr, by);
    }
    case TParStanding::Reached:
        return tr("Par reached");
    // Neither gets a sentence; the empty string makes ShowTexts hide the par line.
    case TParStanding::Over:
    case TParStanding::Unrated:
        break;
    }
    return QString();
}

void TVictoryPanel::Close()
{
    // Hidden first, so whoever handles Closed finds the panel already gone.
    hide();
    emit Closed();
}

void TVictoryPanel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button with the focus is pressed; otherwise Enter means Next.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()); button && button != FNext)
            button->click();
        else
            FNext->click();
        return;
    case Qt::Key_Escape:
        Close();
        return;
    default:
        // The base class ignores the key, which lets it travel on to the parent; the keys handled
        // above stop here.
        QFrame::keyPressEvent(event);
    }
}

void TVictoryPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The new texts and size are in place before the signal, so a listener can call FitInto at
        // once.
        RetranslateUi();
        emit Retranslated();
    }
    QFrame::changeEvent(event);
}

void TVictoryPanel::RetranslateUi()
{
    setAccessibleName(tr("Puzzle solved"));
    FNext->setText(tr("&Next Puzzle"));
    FPlayAgain->setText(tr("Play &Again"));
    FPlayAgain->setToolTip(tr("Tangle this puzzle and play it again"));
    FClose->setText(tr("&Close"));
    // The result lines hold translated words, so they are made anew from FSummary. In the
    // constructor this runs on a default summary.
    ShowTexts();
}
