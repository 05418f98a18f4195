#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;

// The example: a short animation of a puzzle being solved.
class TExampleForm : public QDialog
{
    Q_OBJECT
public:
    // The strip: frames of 150 x 204 side by side; frame 0 is the rest frame.
    static constexpr int FrameCount = 75;
    static constexpr int FrameWidth = 150;
    static constexpr int FrameHeight = 204;
    static constexpr int FirstInterval = 200;
    // The caption panel under each frame's board, light paper in the strip.
    static constexpr int CaptionTop = 151;

    explicit TExampleForm(QWidget *parent = nullptr);

    void SetShowAtStartAction(QAction *showAtStart);
    // Plays the example: starts the animation, shows the dialog, stops it after.
    void ShowExample();
    void StartAnimation();
    void StopAnimation();

    // Milliseconds until the tick after the given frame; -1: stop there.
    static int NextTickAfter(int frame);
    // Moves on one frame, as the timer does.
    void AnimatedImageTick();

    bool Animating() const { return FAnimating; }
    int CurrentFrame() const { return FFrame; }
    int TickInterval() const { return FTimer.interval(); }
    // The strip in use (the bundled one, or a plain placeholder if it is
    // damaged), its caption panel dark under a dark palette.
    const QImage &Strip() const { return FStrip; }

    QLabel *AnimatedImage;
    QCheckBox *ShowAtStartCheckBox;
    QPushButton *RepeatBitBtn;
    QPushButton *CloseBitBtn;

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();
    // Shades the caption panel as the style's window colour asks.
    void FollowPalette();
    void SetFrame(int frame);
    void AnimatedImageFrameChanged();
    void AnimatedImageStart();
    void AnimatedImageStop();
    void RepeatBitBtnClick();

    QLabel *FHowToLabel = nullptr;
    QAction *FShowAtStart = nullptr;
    QImage FLightStrip, FStrip;
    bool FDarkCaption = false;
    QTimer FTimer;
    int FFrame = 0;
    bool FAnimating = false;
};

// The bundled strip, FrameCount frames wide; null when it cannot be read.
QImage LoadExampleStrip();
