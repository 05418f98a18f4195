/*
 * Shows play statistics in a dialog: a few lines of text above a chart with bars for moves over
 * par and a line for time. Show keeps a copy of the statistics, fills the value labels and passes
 * the days to the chart, which trims them, renews its spoken description and repaints. A language
 * change runs RetranslateUi, which sets the fixed texts and calls Show again with the kept copy,
 * because the values contain translated words too. The chart works out its scales and layout anew
 * at each paint and stores only the days.
 */
#include "app/QLStatistics.h"

#include "common/LangChanger.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
// "22 moves, par 20, 1:35 with 2 hints"
QString ResultText(const TPlayResult &result)
{
    QString text = TMessages::Translate("%n moves", nullptr, result.Moves);
    // A result without a par leaves that part out, and one without hints ends after the time.
    if (result.Par)
        text += QStringLiteral(", ") + TStatisticsForm::tr("par %1").arg(*result.Par);
    text += QStringLiteral(", ") + PlayTimeText(result.Milliseconds);
    if (result.Hints > 0)
        text += QLatin1Char(' ') + TMessages::Translate("with %n hints", nullptr, result.Hints);
    return text;
}

// "Harbour: 22 moves, par 20, 1:35 (3 Jan 2027 14:02)"
QString SolveText(const std::optional<TNamedSolve> &solve)
{
    if (!solve)
        return TStatisticsForm::tr("none yet");
    QString text = solve->Puzzle + QStringLiteral(": ") + ResultText(solve->Solve.Result);
    // A solve without a valid time is shown without the brackets.
    if (solve->Solve.When.isValid())
        text += QStringLiteral(" (") + QLocale().toString(solve->Solve.When.toLocalTime(), QLocale::ShortFormat) +
                QLatin1Char(')');
    return text;
}

// "+2.5", "0", "-1": the sign of moves over par always shown when not nothing.
QString OverParText(double value)
{
    // A value less than 0.05 from a whole number is written without decimals: 2.97 gives +3, 2.5
    // gives +2.5, and 0.04 gives 0 with no sign.
    const QString number = QLocale().toString(value, 'f', std::abs(value - std::round(value)) < 0.05 ? 0 : 1);
    return value > 0.05 ? QLatin1Char('+') + number : number;
}

// A round step for an axis up to `most`, about four steps high.
double AxisStep(double most, const std::initializer_list<double> &steps)
{
    // The steps must ascend, since the first that divides the range into four or fewer wins: for 7
    // and steps 1, 2, 5, the 1 gives 7 parts and the 2 gives 3.5, so the step is 2.
    for (double step : steps)
        if (most / step <= 4)
            return step;
    // Beyond the list, a whole multiple of its largest step is used: 900 with a largest step of
    // 100 gives 2.25, rounded up to 3, so 300.
    return std::ceil(most / 4 / *(steps.end() - 1)) * *(steps.end() - 1);
}

QLabel *NewValueLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // puzzle names are shown as they are
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

TSolveChart::TSolveChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SolveChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::TabFocus); // a screen reader reaches its description
    Describe();
}

void TSolveChart::SetDays(const QList<TSolveDay> &days)
{
    // Keeps the last MostDays entries, so the list must run from oldest to newest. The lower bound
    // of 0 keeps a shorter list whole.
    FDays = days.mid(std::max<qsizetype>(0, days.size() - MostDays));
    Describe();
    update();
}

QSize TSolveChart::sizeHint() const
{
    // Sizes are counted in text lines, so the chart grows with the font.
    const int line = fontMetrics().height();
    return QSize(line * 34, line * 14);
}

QSize TSolveChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return QSize(line * 20, line * 9);
}

void TSolveChart::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The description is stored text with translated words and local dates, so it has to be made
    // again; the painted texts are looked up at each paint.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange)
        Describe();
}

void TSolveChart::Describe()
{
    setAccessibleName(tr("Solves per day"));
    if (FDays.isEmpty()) {
        setAccessibleDescription(tr("No puzzles solved yet"));
        return;
    }
    QStringList days;
    // tr fills in %n first; the three texts then go in with a single arg call, so a percent sign
    // inside one of them is not taken for a place marker.
    for (const TSolveDay &day : FDays)
        days << tr("%1: %n solves, %2 moves over par, %3 each", nullptr, day.Solves)
                    .arg(QLocale().toString(day.Day, QLocale::ShortFormat), OverParText(day.MovesOverPar),
                         PlayTimeText(day.Milliseconds));
    setAccessibleDescription(days.join(QStringLiteral("; ")));
}

void TSolveChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = palette();
    const QColor ink = colours.color(QPalette::WindowText);
    const QColor faint = colours.color(QPalette::Mid);
    const QColor bars = colours.color(QPalette::Highlight);
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setPen(faint);
    // Moved in by half a pixel, so the one-pixel frame falls on whole pixels and is not blurred by
    // antialiasing.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    if (FDays.isEmpty()) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter, tr("No puzzles solved yet"));
        return;
    }

    // The key along the top: a bar for the moves, a line with a dot for the time.
    const QString movesKey = tr("Moves over par"), timeKey = tr("Time");
    // x moves right past each part of the key as it is drawn, with widths measured from the
    // translated words.
    int x = line;
    const int keyY = line / 2;
    painter.fillRect(QRect(x, keyY + line / 4, line, line / 2), bars);
    x += line + line / 3;
    painter.setPen(ink);
    painter.drawText(QRect(x, keyY, metrics.horizontalAdvance(movesKey) + 2, line), Qt::AlignVCenter, movesKey);
    x += metrics.horizontalAdvance(movesKey) + line * 3 / 2;
    QPen timePen(ink, std::max(1.5, line / 8.0));
    painter.setPen(timePen);
    painter.drawLine(QPointF(x, keyY + line / 2.0), QPointF(x + line, keyY + line / 2.0));
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(x + line / 2.0, keyY + line / 2.0), line / 6.0, line / 6.0);
    x += line + line / 3;
    painter.setPen(ink);
    painter.drawText(QRect(x, keyY, metrics.horizontalAdvance(timeKey) + 2, line), Qt::AlignVCenter, timeKey);

    // The scales: moves over par on the left, minutes on the right.
    double mostOver = 1, leastOver = 0;
    // Starting from one move and one minute keeps both scales above zero height, which overY and
    // timeY divide by.
    qint64 mostTime = 60'000;
    for (const TSolveDay &day : FDays) {
        mostOver = std::max(mostOver, day.MovesOverPar);
        // Starting from 0, this drops only for days under par, so the zero line is always within
        // the scale.
        leastOver = std::min(leastOver, day.MovesOverPar);
        mostTime = std::max(mostTime, day.Milliseconds);
    }
    // Top and bottom are rounded outwards to whole steps. For days from -3 to 7 the range is 10
    // and the step 5, so the scale runs from -5 to 10.
    const double overStep = AxisStep(mostOver - leastOver, {1, 2, 5, 10, 20, 50, 100});
    const double overTop = std::ceil(mostOver / overStep) * overStep;
    const double overBottom = std::floor(leastOver / overStep) * overStep;
    const double minutes = mostTime / 60'000.0;
    // The same in minutes, always from 0: a longest time of 95 seconds is about 1.58 minutes,
    // which gives steps of 0.5 and a top of 2.
    const double timeStep = AxisStep(minutes, {0.5, 1, 2, 5, 10, 15, 30, 60});
    const double timeTop = std::ceil(minutes / timeStep) * timeStep;

    QStringList leftLabels, rightLabels;
    // The extra half step lets the top label through even when the repeated additions end slightly
    // above overTop.
    for (double v = overBottom; v <= overTop + overStep / 2; v += overStep)
        leftLabels << OverParText(v);
    for (double v = 0; v <= timeTop + timeStep / 2; v += timeStep)
        rightLabels << PlayTimeText(qint64(std::llround(v * 60'000)));
    // The widest label on each side decides how much room the plot leaves there, so the labels
    // have to be made before the plot is laid out.
    int leftWidth = 0, rightWidth = 0;
    for (const QString &label : leftLabels)
        leftWidth = std::max(leftWidth, metrics.horizontalAdvance(label));
    for (const QString &label : rightLabels)
        rightWidth = std::max(rightWidth, metrics.horizontalAdvance(label));
    // The 2.5 lines above the plot hold the key and the 2 below it the dates. Each side keeps one
    // line beyond its labels, half of it between label and plot.
    const QRectF plot(line + leftWidth, line * 2.5, width() - 2 * line - leftWidth - rightWidth, height() - line * 4.5);
    // With less than a line of room either way, only the frame and the key are drawn.
    if (plot.width() < line || plot.height() < line)
        return;
    // Painter coordinates grow downwards, so values are measured up from the bottom edge: on a
    // scale from -5 to 10, zero lies a third of the way up.
    const auto overY = [&](double v) {
        return plot.bottom() - (v - overBottom) / (overTop - overBottom) * plot.height();
    };
    const auto timeY = [&](double m) { return plot.bottom() - m / timeTop * plot.height(); };

    // Grid lines at the moves' steps, their labels on the left.
    painter.setBrush(Qt::NoBrush);
    for (qsizetype i = 0; i < leftLabels.size(); ++i) {
        // Label i belongs to step i from the bottom, the order in which the labels were added.
        const double y = overY(overBottom + double(i) * overStep);
        painter.setPen(QPen(faint, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(ink);
        painter.drawText(QRectF(line / 2.0, y - line / 2.0, leftWidth, line), Qt::AlignRight | Qt::AlignVCenter,
                         leftLabels[i]);
    }
    // The time labels get no grid lines, as their steps need not meet those of the moves. The pen
    // is still ink from the loop above.
    for (qsizetype i = 0; i < rightLabels.size(); ++i) {
        const double y = timeY(double(i) * timeStep);
        painter.drawText(QRectF(plot.right() + line / 2.0, y - line / 2.0, rightWidth, line),
                         Qt::AlignLeft | Qt::AlignVCenter, rightLabels[i]);
    }

    // One slot per day with solves; the dates under as many as have room.
    const double slot = plot.width() / FDays.size();
    const int dateWidth = metrics.horizontalAdvance(QLocale().toString(FDays.last().Day, QLocale::ShortFormat)) + line;
    // Dates are thinned out so that they don't overlap: with a date 70 wide and slots of 30, the
    // 2.33 rounds up and every third day gets one.
    const int dateEvery = std::max(1, int(std::ceil(dateWidth / slot)));
    QPolygonF times;
    for (qsizetype i = 0; i < FDays.size(); ++i) {
        const TSolveDay &day = FDays[i];
        const double middle = plot.left() + slot * (double(i) + 0.5);
        // Bars take 60 percent of their slot, but stay at least two pixels wide when there are
        // many days.
        const double barWidth = std::max(2.0, slot * 0.6);
        // A bar spans from the zero line to its value: for 3 it runs from 3 down to 0, for -2 from
        // 0 down to -2. At exactly 0 both ends meet, and the minimum height below leaves a thin
        // mark.
        const double top = overY(std::max(day.MovesOverPar, 0.0)), zero = overY(std::min(day.MovesOverPar, 0.0));
        painter.fillRect(QRectF(middle - barWidth / 2, top, barWidth, std::max(1.0, zero - top)), bars);
        times << QPointF(middle, timeY(day.Milliseconds / 60'000.0));
        // Counted back from the newest day, so that one always has its date: with 8 days and every
        // third dated, these are indexes 7, 4 and 1.
        if ((FDays.size() - 1 - i) % dateEvery == 0) {
            painter.setPen(ink);
            // Under its bar, but never past the plot's ends, where the scales are.
            const double left = std::clamp(middle - dateWidth / 2.0, plot.left(), plot.right() - dateWidth);
            painter.drawText(QRectF(left, plot.bottom() + line / 4.0, dateWidth, line), Qt::AlignCenter,
                             QLocale().toString(day.Day, QLocale::ShortFormat));
        }
    }
    // The time line is drawn after all the bars, so none of them covers it.
    painter.setPen(timePen);
    painter.drawPolyline(times);
    painter.setBrush(ink);
    // The dots also make a single day visible, since one point alone gives no line.
    for (const QPointF &point : times)
        painter.drawEllipse(point, line / 6.0, line / 6.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1));
    // Drawn last and in ink, so the zero line stands out from the grid and the bars.
    painter.drawLine(QPointF(plot.left(), overY(0)), QPointF(plot.right(), overY(0)));
}

TStatisticsForm::TStatisticsForm(QWidget *parent) : TPlacedDialog(parent)
{
    setObjectName(QStringLiteral("StatisticsForm"));
    SetRemembersSize(true);

    SolvedValue = NewValueLabel(QStringLiteral("SolvedValue"), this);
    TimeValue = NewValueLabel(QStringLiteral("TimeValue"), this);
    BestValue = NewValueLabel(QStringLiteral("BestValue"), this);
    LastValue = NewValueLabel(QStringLiteral("LastValue"), this);
    // The captions are created empty; RetranslateUi gives them their texts, both now and after a
    // language change.
    FSolvedLabel = new QLabel(this);
    FTimeLabel = new QLabel(this);
    FBestLabel = new QLabel(this);
    FLastLabel = new QLabel(this);
    FChartLabel = new QLabel(this);
    Chart = new TSolveChart(this);
    FChartLabel->setBuddy(Chart);
    CloseButton = MakeOKButton();
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    auto *summary = new QFormLayout;
    summary->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    summary->addRow(FSolvedLabel, SolvedValue);
    summary->addRow(FTimeLabel, TimeValue);
    summary->addRow(FBestLabel, BestValue);
    summary->addRow(FLastLabel, LastValue);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    auto *form = new QVBoxLayout(this);
    form->addLayout(summary);
    form->addSpacing(fontMetrics().height() / 2);
    form->addWidget(FChartLabel);
    // The chart alone has a stretch factor, so it takes the extra height when the dialog is
    // enlarged.
    form->addWidget(Chart, 1);
    form->addLayout(buttons);

    // The texts must be in place before the resize, as the size hint depends on them.
    RetranslateUi();
    resize(sizeHint());
}

void TStatisticsForm::Show(const TPlayStatistics &statistics)
{
    // Kept so that RetranslateUi can build the values again without the caller.
    FStatistics = statistics;
    SolvedValue->setText(tr("%n puzzles", nullptr, statistics.PuzzlesSolved) + QStringLiteral(", ") +
                         tr("%n solves", nullptr, statistics.Solves));
    TimeValue->setText(PlayTimeText(statistics.TotalMilliseconds));
    BestValue->setText(SolveText(statistics.Best));
    LastValue->setText(SolveText(statistics.Last));
    Chart->SetDays(statistics.Days);
}

void TStatisticsForm::RetranslateUi()
{
    setWindowTitle(tr("Statistics"));
    FSolvedLabel->setText(tr("Puzzles solved:"));
    FTimeLabel->setText(tr("Total time:"));
    FBestLabel->setText(tr("Best solve:"));
    FLastLabel->setText(tr("Last solve:"));
    FChartLabel->setText(tr("Your solves per day:"));
    // Each value says what it is, for a screen reader reaching it alone.
    SolvedValue->setAccessibleName(tr("Puzzles solved"));
    TimeValue->setAccessibleName(tr("Total time"));
    BestValue->setAccessibleName(tr("Best solve"));
    LastValue->setAccessibleName(tr("Last solve"));
    CloseButton->setText(tr("Close"));
    // Moves, hints and dates in the values follow the language, so they are written again; this
    // also renews the chart's description.
    Show(FStatistics);
}

void TStatisticsForm::changeEvent(QEvent *event)
{
    TPlacedDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}
