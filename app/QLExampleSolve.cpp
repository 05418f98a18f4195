/*
 * Plays a short animation in a dialog by cutting frames out of one wide strip picture. ShowExample
 * or the repeat button starts it; each timer tick calls SetFrame, which shows a frame and then
 * asks NextTickAfter for the pause before the following one, until the last frame's -1 leads
 * through StopAnimation back to frame 0. FFrame, FAnimating and FTimer carry the state between
 * ticks. FStrip is the picture shown; FollowPalette rebuilds it from the untouched FLightStrip
 * when the palette turns dark or light.
 */
#include "app/QLExampleSolve.h"

#include "app/PaperShade.h"
#include "app/QLActionBinding.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// The app is a static library: its resources are registered by hand.
static void InitExampleResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays at file scope.
    Q_INIT_RESOURCE(example);
}

QImage LoadExampleStrip()
{
    InitExampleResources();
    QImage strip(QStringLiteral(":/example/ExampleStrip.png"));
    // The strip must measure exactly 75 * 150 = 11250 by 204 pixels, or SetFrame would cut in the
    // wrong places. A picture that failed to load has width 0 and is turned away here too.
    if (strip.width() != TExampleForm::FrameCount * TExampleForm::FrameWidth ||
        strip.height() != TExampleForm::FrameHeight)
        return QImage();
    return strip;
}

namespace
{
// Shown instead of a missing strip, so the dialog still works.
QImage PlaceholderStrip()
{
    QImage strip(TExampleForm::FrameCount * TExampleForm::FrameWidth, TExampleForm::FrameHeight, QImage::Format_RGB32);
    strip.fill(QColor(0x80, 0x80, 0x80));
    return strip;
}
} // namespace

TExampleForm::TExampleForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExampleForm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    FLightStrip = LoadExampleStrip();
    if (FLightStrip.isNull())
        FLightStrip = PlaceholderStrip();
    // Matches FDarkCaption, which starts false: FollowPalette below has work to do only under a
    // dark palette.
    FStrip = FLightStrip;

    AnimatedImage = new QLabel(this);
    AnimatedImage->setObjectName(QStringLiteral("AnimatedImage"));
    AnimatedImage->setFixedSize(FrameWidth, FrameHeight);
    AnimatedImage->setFrameShape(QFrame::NoFrame);

    ShowAtStartCheckBox = new QCheckBox(this);
    ShowAtStartCheckBox->setObjectName(QStringLiteral("ShowAtStartCheckBox"));

    RepeatBitBtn = new QPushButton(this);
    RepeatBitBtn->setObjectName(QStringLiteral("RepeatBitBtn"));
    // Keeps Enter with the Close button, the dialog's default.
    RepeatBitBtn->setAutoDefault(false);
    connect(RepeatBitBtn, &QPushButton::clicked, this, [this] { RepeatBitBtnClick(); });

    CloseBitBtn = new QPushButton(this);
    CloseBitBtn->setObjectName(QStringLiteral("CloseBitBtn"));
    CloseBitBtn->setDefault(true);
    connect(CloseBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    FHowToLabel = new QLabel(this);
    FHowToLabel->setObjectName(QStringLiteral("HowToLabel"));
    FHowToLabel->setWordWrap(true);
    FHowToLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *side = new QVBoxLayout;
    side->addWidget(ShowAtStartCheckBox);
    side->addSpacing(8);
    side->addWidget(FHowToLabel);
    side->addStretch(1);
    side->addWidget(RepeatBitBtn);
    side->addWidget(CloseBitBtn);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(12);
    layout->addWidget(AnimatedImage, 0, Qt::AlignTop);
    layout->addLayout(side);
    // The dialog follows its size hint, so it grows by itself when translated captions are longer.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FTimer.setInterval(FirstInterval);
    connect(&FTimer, &QTimer::timeout, this, [this] { AnimatedImageTick(); });
    // Comes before SetFrame, which cuts its picture from the shaded strip.
    FollowPalette();
    SetFrame(0);
    RetranslateUi();
}

void TExampleForm::FollowPalette()
{
    const bool dark = PrefersDarkPaper(palette());
    if (dark == FDarkCaption)
        return;
    FDarkCaption = dark;
    // Starts again from the light strip; darkening the previous result would reverse the caption a
    // second time.
    FStrip = FLightStrip.convertToFormat(QImage::Format_RGB32);
    if (dark) {
        // Only the caption: the board pictures show the game's own colours.
        const QRect caption(0, CaptionTop, FStrip.width(), FStrip.height() - CaptionTop);
        QPainter painter(&FStrip);
        painter.drawImage(caption.topLeft(), DarkPaper(FLightStrip.copy(caption)));
    }
}

void TExampleForm::RetranslateUi()
{
    setWindowTitle(tr("Example"));
    // A bound box shows its command's caption, which its owner translates.
    if (!FShowAtStart)
        ShowAtStartCheckBox->setText(tr("&Show At Start"));
    ShowAtStartCheckBox->setToolTip(tr("Show this example when the game starts"));
    RepeatBitBtn->setText(tr("&Animate"));
    RepeatBitBtn->setToolTip(tr("Repeat animation"));
    CloseBitBtn->setText(tr("&Close"));
    FHowToLabel->setText(tr("Drag rows and columns\nuntil the picture\nis whole again."));
    AnimatedImage->setAccessibleName(tr("Example animation"));
    AnimatedImage->setAccessibleDescription(tr("A puzzle being solved, one move after another"));
}

void TExampleForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // The label holds its own cut-out of the strip, so the current frame is cut again after
        // the shading.
        FollowPalette();
        SetFrame(FFrame);
    }
}

void TExampleForm::SetShowAtStartAction(QAction *showAtStart)
{
    FShowAtStart = showAtStart;
    BindCheckBox(ShowAtStartCheckBox, showAtStart);
}

void TExampleForm::ShowExample()
{
    StartAnimation();
    exec();
    StopAnimation();
}

int TExampleForm::NextTickAfter(int frame)
{
    // The wait belongs to the frame now showing: 300 ms after frame 15, 500 after frame 16, the
    // usual 200 after frame 17.
    switch (frame) {
    case 1:
    case 15:
    case 27:
    case 44:
        return 300;
    case 16:
    case 62:
        return 500;
    case FrameCount - 1:
        return -1;
    default:
        return FirstInterval;
    }
}

void TExampleForm::StartAnimation()
{
    if (FAnimating)
        return;
    // Set before SetFrame, which also puts the interval back to frame 0's 200 ms before the timer
    // starts.
    FAnimating = true;
    SetFrame(0);
    FTimer.start();
    AnimatedImageStart();
}

void TExampleForm::StopAnimation()
{
    if (!FAnimating)
        return;
    // Cleared first, because SetFrame(0) runs inside the SetFrame call for the last frame. Frame 0
    // has a pause of its own, not -1, so the nesting ends there.
    FAnimating = false;
    FTimer.stop();
    SetFrame(0);
    AnimatedImageStop();
}

void TExampleForm::AnimatedImageTick()
{
    if (FAnimating)
        SetFrame(FFrame + 1 < FrameCount ? FFrame + 1 : 1);
}

void TExampleForm::SetFrame(int frame)
{
    FFrame = frame;
    // Frames lie side by side: frame 3 starts at x = 3 * 150 = 450.
    AnimatedImage->setPixmap(QPixmap::fromImage(FStrip.copy(frame * FrameWidth, 0, FrameWidth, FrameHeight)));
    AnimatedImageFrameChanged();
}

void TExampleForm::AnimatedImageFrameChanged()
{
    const int next = NextTickAfter(FFrame);
    if (next < 0) {
        StopAnimation();
        return;
    }
    FTimer.setInterval(next);
}

void TExampleForm::AnimatedImageStart()
{
    RepeatBitBtn->setEnabled(false);
}

void TExampleForm::AnimatedImageStop()
{
    RepeatBitBtn->setEnabled(true);
}

void TExampleForm::RepeatBitBtnClick()
{
    StartAnimation();
}

// However the dialog closes, the animation stops with it.
void TExampleForm::hideEvent(QHideEvent *event)
{
    // Does nothing if the animation has already run out; ShowExample's own stop after exec() then
    // finds nothing left to do.
    StopAnimation();
    QDialog::hideEvent(event);
}
