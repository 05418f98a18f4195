/*
 * Runs the main window under a dark application palette and counts pixels of exact colours to see
 * that the drawing follows it. The fixture swaps the palette before a test starts the window and
 * puts the old one back afterwards. The tests then drive edit mode and the effects through the
 * window's actions, and look at the effect picture and the area around the board.
 */
#include "MainTestSupport.h"
#include "support/PixelCount.h"

#include "app/BoardView.h"

#include <QMenuBar>
#include <QPalette>
#include <QToolBar>

// The window under a dark palette: what the board draws comes from it.

namespace
{
// Window, Button and Dark differ from one another, so a test can tell which of these roles a
// surface took its colour from. Without a group, setColor sets the active, inactive and disabled
// colours alike.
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

} // namespace

class DarkPaletteTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The palette is changed before the test calls Start, so the window comes up dark from the
        // beginning.
        MainWindowTest::SetUp();
        FSaved = QApplication::palette();
        QApplication::setPalette(DarkPalette());
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        // The palette belongs to the whole application and would otherwise stay dark for the tests
        // that follow.
        QApplication::setPalette(FSaved);
    }

private:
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
    // Makes sure the window really has the dark palette's text colour before its pixels are
    // counted.
    ASSERT_EQ(text, QColor(236, 232, 224));
    // Four cells at twenty pixels each: the picture must hold more than 80 pixels of exactly this
    // colour.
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
    // Outside edit mode the area takes the Button colour as its background, in edit mode the Dark
    // one.
    const QColor face = DarkPalette().color(QPalette::Button), shadow = DarkPalette().color(QPalette::Dark);
    EXPECT_FALSE(Form->BoardArea()->Editing());
    EXPECT_EQ(Form->BoardArea()->palette().color(QPalette::Window), face);
    Run("EditAction");
    EXPECT_TRUE(Form->BoardArea()->Editing());
    EXPECT_EQ(Form->BoardArea()->palette().color(QPalette::Window), shadow);
    // The window, its menu bar and its tool bar must keep the plain Window colour while the area
    // is dark.
    for (QWidget *other :
         std::initializer_list<QWidget *>{Form.get(), Form->menuBar(), Form->findChild<QToolBar *>()}) {
        ASSERT_TRUE(other);
        EXPECT_EQ(other->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window))
            << other->objectName().toStdString();
    }
    // The area shows the colour itself, not its tile.
    const QImage area =
        Form->BoardArea()->grab(QRect(Form->BoardArea()->contentsRect().topLeft(), QSize(4, 4))).toImage();
    // The grab starts inside the contents rectangle, so this pixel belongs to the area and not to
    // its frame.
    EXPECT_EQ(QColor(area.pixel(1, 1)), shadow);
    // The paint colour is the area's, taken when the board is rescaled.
    Run("TransparentAction");
    Form->Puzzle()->Rescale();
    EXPECT_GT(PixelsOf(*Form->Puzzle()->EffectPicture, shadow), 0);
    Shot("dark-transparent-edit");
}
