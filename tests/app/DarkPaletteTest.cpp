/*
 * Checks that a dark window palette reaches the puzzle paper, the board area and the example
 * strip, and that a light one brings the light pictures back. The paper functions are tested alone
 * on tiny images; the fixture then swaps the application's palette around a running main window.
 * The window tests steer it through its named actions, grab pictures and judge them by counted
 * pixels or by LightOf. The palette is shared by the whole process, so the fixture saves it first
 * and puts it back last.
 */
#include "MainTestSupport.h"
#include "support/PixelCount.h"

#include "app/BoardView.h"
#include "app/PaperShade.h"
#include "app/QLExampleSolve.h"

#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QToolBar>

#include <set>

// The window under a dark palette: what the board draws comes from it.

namespace
{
// The roles the tests tell apart have different colours: Window is 45, 45, 48, Button 58, 58, 62
// and Dark 24, 24, 26, so a widget painted from the wrong role is noticed. setColor without a
// group sets the active, inactive and disabled groups alike.
QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(236, 232, 224));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dark.setColor(QPalette::Text, QColor(236, 232, 224));
    dark.setColor(QPalette::Button, QColor(58, 58, 62));
    dark.setColor(QPalette::ButtonText, QColor(236, 232, 224));
    dark.setColor(QPalette::Dark, QColor(24, 24, 26));
    dark.setColor(QPalette::Highlight, QColor(64, 128, 200));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// The mean lightness of a region and how many of its pixels are lighter than a bound.
struct TRegionLight {
    int Mean = 0;
    int Lighter = 0;
    // Distinct RGB values; a flat fill gives 1, which is how the tests tell a texture from a plain
    // colour.
    int Colours = 0;
};

TRegionLight LightOf(const QImage &picture, const QRect &region, int bound)
{
    const QImage image = picture.copy(region).convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    TRegionLight light;
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour(image.pixel(x, y));
            sum += colour.lightness();
            light.Lighter += colour.lightness() > bound;
            colours.insert(colour.rgb());
        }
    // An empty region has no pixels, so the divisor is held at 1 and the mean comes out as 0.
    light.Mean = int(sum / std::max(1, image.width() * image.height()));
    light.Colours = int(colours.size());
    return light;
}

} // namespace

// QColor's lightness is the mean of the largest and smallest channel. For 0xd9d4ca that is (217 +
// 202) / 2 = 209, expected to become 65; its red exceeds its blue by 15, of which 15 / 2 = 7
// should remain. The tolerance of 1 allows for rounding.
TEST(DarkPaperTest, ReversesLightnessIntoADarkRangeAndKeepsTintAndAlpha)
{
    struct TCase {
        QRgb Light;
        int Lightness; // of the dark variant
    };
    const TCase cases[] = {
        {qRgb(255, 255, 255), 26}, {qRgb(0, 0, 0), 242}, {qRgb(0xd9, 0xd4, 0xca), 65}, {qRgb(128, 128, 128), 133}};
    for (const TCase &c : cases) {
        QImage light(1, 1, QImage::Format_RGB32);
        light.setPixel(0, 0, c.Light);
        const QColor dark(DarkPaper(light).pixel(0, 0));
        EXPECT_NEAR(dark.lightness(), c.Lightness, 1) << std::hex << c.Light;
        // A warm paper stays warm, half as much.
        EXPECT_NEAR(dark.red() - dark.blue(), (qRed(c.Light) - qBlue(c.Light)) / 2, 1) << std::hex << c.Light;
    }
    // The cases above use RGB32, which holds no alpha, so transparency needs an ARGB32 image of
    // its own.
    QImage clear(1, 1, QImage::Format_ARGB32);
    clear.setPixel(0, 0, qRgba(250, 250, 250, 90));
    EXPECT_EQ(qAlpha(DarkPaper(clear).pixel(0, 0)), 90);
    EXPECT_TRUE(DarkPaper(QImage()).isNull());
}

// The expected side follows the lightness: 200, 190, 180 has (200 + 180) / 2 = 190 and counts as
// light, while 45, 45, 48 has 46 and counts as dark.
TEST(DarkPaperTest, FollowsTheLightnessOfTheWindowColour)
{
    const struct {
        QColor Window;
        bool Dark;
    } cases[] = {{QColor(239, 239, 239), false},
                 {QColor(45, 45, 48), true},
                 {QColor(0, 0, 0), true},
                 {QColor(200, 190, 180), false}};
    for (const auto &c : cases) {
        QPalette palette;
        palette.setColor(QPalette::Window, c.Window);
        EXPECT_EQ(PrefersDarkPaper(palette), c.Dark) << c.Window.name().toStdString();
        QImage white(2, 2, QImage::Format_RGB32);
        white.fill(Qt::white);
        // White shows which way PaperFor went: left alone it stays at 255, darkened it falls to
        // about 26, so 128 parts the two clearly.
        EXPECT_EQ(QColor(PaperFor(white, palette).pixel(1, 1)).lightness() < 128, c.Dark);
    }
}

class DarkPaletteTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        FSaved = QApplication::palette();
        QApplication::setPalette(DarkPalette());
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        QApplication::setPalette(FSaved);
    }
    // A corner of the area around the board, as the screen shows it.
    QImage AreaCorner() const
    {
        // One pixel in from the edge, and 24 by 24 to hold enough of the paper's pattern for
        // counting colours.
        const QRect corner(Form->BoardArea()->contentsRect().topLeft() + QPoint(1, 1), QSize(24, 24));
        return Form->BoardArea()->grab(corner).toImage();
    }

    QPalette FSaved;
};

TEST_F(DarkPaletteTest, TheHiddenNumbersAreWrittenInTheWindowTextColour)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Night"), 2, 2);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    Run("EditAction");
    Run("HiddenAction");
    ASSERT_EQ(Form->Puzzle()->Effect, ekHidden);
    const QColor text = Form->palette().color(QPalette::WindowText);
    // Stops here if the form did not take the dark palette, since the pixel count below searches
    // for exactly this colour.
    ASSERT_EQ(text, QColor(236, 232, 224));
    EXPECT_GT(PixelsOf(*Form->Puzzle()->EffectPicture, text), 4 * 20);
    // Light ink on the light paper is set off by a dark outline.
    EXPECT_GT(PixelsOf(*Form->Puzzle()->EffectPicture, QColor(0, 0, 0)), 4 * 20);
    Shot("dark-hidden-edit");
    // In play the disguised cells show the numbers.
    Run("TangleAction");
    Shot("dark-hidden-play");
}

TEST_F(DarkPaletteTest, EditModeDarkensTheBoardAreaAloneAndTheTransparentPaintFollowsIt)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Dusk"), 2, 2);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    const QColor face = DarkPalette().color(QPalette::Button), shadow = DarkPalette().color(QPalette::Dark);
    EXPECT_FALSE(Form->BoardArea()->Editing());
    EXPECT_EQ(Form->BoardArea()->palette().color(QPalette::Window), face);
    Run("EditAction");
    EXPECT_TRUE(Form->BoardArea()->Editing());
    EXPECT_EQ(Form->BoardArea()->palette().color(QPalette::Window), shadow);
    for (QWidget *other :
         std::initializer_list<QWidget *>{Form.get(), Form->menuBar(), Form->findChild<QToolBar *>()}) {
        ASSERT_TRUE(other);
        EXPECT_EQ(other->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window))
            << other->objectName().toStdString();
    }
    // The area shows the colour itself, not its tile.
    const QImage area =
        Form->BoardArea()->grab(QRect(Form->BoardArea()->contentsRect().topLeft(), QSize(4, 4))).toImage();
    EXPECT_EQ(QColor(area.pixel(1, 1)), shadow);
    // The paint colour is the area's, taken when the board is rescaled.
    Run("TransparentAction");
    Form->Puzzle()->Rescale();
    EXPECT_GT(PixelsOf(*Form->Puzzle()->EffectPicture, shadow), 0);
    Shot("dark-transparent-edit");
}

TEST_F(DarkPaletteTest, TheBoardAreaPaperIsDarkAndTurnsLightWithTheStyle)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Moon"), 2, 2);
    Start();
    ASSERT_TRUE(Form->Puzzle());
    const QRect all(QPoint(0, 0), QSize(24, 24));
    const TRegionLight dark = LightOf(AreaCorner(), all, 128);
    EXPECT_LT(dark.Mean, 90);
    EXPECT_EQ(dark.Lighter, 0);
    // Still the woven paper, not a flat fill.
    EXPECT_GT(dark.Colours, 8);
    Shot("dark-board-area");

    QApplication::setPalette(FSaved);
    Idle();
    const TRegionLight light = LightOf(AreaCorner(), all, 128);
    EXPECT_GT(light.Mean, 170);
    EXPECT_GT(light.Colours, 8);
    // Edit mode keeps its own colour, taken from the style now in use.
    Run("EditAction");
    EXPECT_EQ(Form->BoardArea()->palette().color(QPalette::Window), FSaved.color(QPalette::Dark));
}

TEST_F(DarkPaletteTest, TheExampleCaptionPanelIsDarkWhileTheBoardKeepsItsColours)
{
    // Pictures are brought to RGB32 before they are compared, because QImage treats images of
    // different formats as unequal even when they look the same.
    const QImage bundled = LoadExampleStrip().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(bundled.isNull());
    TExampleForm form;
    const QImage shown = form.Strip();
    ASSERT_EQ(shown.size(), bundled.size());
    const QRect board(0, 0, bundled.width(), TExampleForm::CaptionTop);
    EXPECT_EQ(shown.copy(board).convertToFormat(QImage::Format_RGB32), bundled.copy(board));

    for (int frame : {0, 30, TExampleForm::FrameCount - 1}) {
        // Frames lie side by side in the strip: frame 30 starts 30 frame widths from the left, and
        // its caption takes the rows from CaptionTop to the bottom.
        const QRect caption(frame * TExampleForm::FrameWidth, TExampleForm::CaptionTop, TExampleForm::FrameWidth,
                            TExampleForm::FrameHeight - TExampleForm::CaptionTop);
        const TRegionLight light = LightOf(bundled, caption, 128);
        const TRegionLight dark = LightOf(shown, caption, 128);
        // The bundled caption must be light to begin with, or a dark result would prove nothing.
        ASSERT_GT(light.Mean, 200) << frame;
        EXPECT_LT(dark.Mean, 60) << frame;
        // The caption's text is light ink on the dark panel.
        EXPECT_GT(dark.Lighter, 40) << frame;
    }
    // The label shows the first frame, which must be cut from the recoloured strip and not from
    // the bundled one.
    const QImage label = form.AnimatedImage->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(label, shown.copy(0, 0, TExampleForm::FrameWidth, TExampleForm::FrameHeight));

    // Back to a light style: the bundled strip again.
    QApplication::setPalette(FSaved);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Strip().convertToFormat(QImage::Format_RGB32), bundled);
    EXPECT_EQ(form.AnimatedImage->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              bundled.copy(0, 0, TExampleForm::FrameWidth, TExampleForm::FrameHeight));
}
