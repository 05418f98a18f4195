/*
 * Tests the application's dialogs through their public widgets, with key presses and clicks in
 * place of a player. A modal call does not return until its dialog closes, so a test first queues
 * its checks with WhenShown and then opens the dialog; the queued step runs inside the dialog's
 * event loop and has to close it too. Other tests call a form's methods directly or show it
 * without blocking. The fixture points the settings at the test folder before the body runs and
 * afterwards clears the settings and language file names, which are shared between tests.
 */
#include "app/QLAbout.h"
#include "app/QLDescription.h"
#include "app/QLExampleSolve.h"
#include "app/QLGiftAim.h"
#include "common/LangChanger.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{
// Every dialog writes its place on closing; keep that out of the build folder.
class Dialogs : public testing::Test
{
protected:
    void SetUp() override { SetSettingsFileName(FFolder.Path("quilora.INI")); }
    void TearDown() override
    {
        // Both names outlive the fixture object. A language file left set would translate the
        // captions that other tests compare in English.
        SetSettingsFileName(QString());
        LangChanger().SetLangFile(QString());
    }
    // Runs `step` once the modal dialog is up.
    static void WhenShown(QDialog &dialog, std::function<void()> step)
    {
        // The timer cannot fire before an event loop runs, so queueing ahead of exec is enough.
        // With the dialog as context object the call is dropped if the dialog is destroyed first.
        // `step` is copied, but what it captures by reference must live until the dialog closes.
        QTimer::singleShot(0, &dialog, [&dialog, step] {
            if (!dialog.isVisible())
                ADD_FAILURE() << "dialog not shown";
            // Runs even after the failure above, because the step is what closes the dialog;
            // skipping it could leave the test blocked.
            step();
        });
    }
    TTestFolder FFolder;
};

// The action belongs to `owner` and is deleted with it, so callers keep a plain pointer and never
// free it.
QAction *CheckableAction(QObject *owner, const QString &text, bool checked)
{
    auto *action = new QAction(text, owner);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}
} // namespace

TEST_F(Dialogs, GiftDestinationOKFollowsTheTwoCommands)
{
    // Declared before the form so that it is destroyed after it. A QWidget deletes its children,
    // which must not happen to a form living on the stack.
    QWidget owner;
    TGiftAimForm form(&owner);
    QAction *mail = CheckableAction(&owner, "Send By E-&Mail", true);
    QAction *disk = CheckableAction(&owner, "&Save On Disk", false);
    form.BindActions(mail, disk);
    EXPECT_EQ(form.objectName(), "GiftAimForm");
    EXPECT_EQ(form.SendByEMailCheckBox->text(), "Send By E-&Mail");
    EXPECT_EQ(form.SaveOnDiskCheckBox->text(), "&Save On Disk");

    struct Case {
        bool mail, disk, ok;
    };
    // OK is expected when at least one mark is set, so {false, false, false} is the one row that
    // disables it. The first row repeats the marks the actions were made with; setting them
    // changes nothing, so it checks the state BindActions itself left behind.
    for (const Case c :
         {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}, Case{true, true, true}}) {
        mail->setChecked(c.mail);
        disk->setChecked(c.disk);
        EXPECT_EQ(form.SendByEMailCheckBox->isChecked(), c.mail);
        EXPECT_EQ(form.SaveOnDiskCheckBox->isChecked(), c.disk);
        EXPECT_EQ(form.OKBitBtn->isEnabled(), c.ok) << c.mail << c.disk;
    }
    // Clicking a box runs its command; the command's mark is what counts.
    mail->setChecked(true);
    disk->setChecked(false);
    form.show();
    // The clicks go from mail alone to neither and then to disk alone, so OK must go off and come
    // back.
    QTest::mouseClick(form.SendByEMailCheckBox, Qt::LeftButton);
    EXPECT_FALSE(mail->isChecked());
    EXPECT_FALSE(form.OKBitBtn->isEnabled());
    QTest::mouseClick(form.SaveOnDiskCheckBox, Qt::LeftButton);
    EXPECT_TRUE(disk->isChecked());
    EXPECT_TRUE(form.OKBitBtn->isEnabled());
    form.hide();
}

TEST_F(Dialogs, GiftDestinationShowsTheCountPackedAndAnswersOKAndCancel)
{
    QWidget owner;
    TGiftAimForm form(&owner);
    form.SetGiftCount(3);
    form.BindActions(CheckableAction(&owner, "mail", true), CheckableAction(&owner, "disk", false));
    WhenShown(form, [&form] {
        EXPECT_EQ(form.windowTitle(), "Puzzle(s) selected for gift: 3");
        QTest::keyClick(&form, Qt::Key_Return);
    });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    // The same form is opened again, so the earlier acceptance must not carry over into this
    // result.
    WhenShown(form, [&form] { QTest::keyClick(&form, Qt::Key_Escape); });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    // Its place went into its own section.
    EXPECT_FALSE(TSettingsFile().ReadString("TGiftAimForm", "NormPos", "").isEmpty());
}

TEST_F(Dialogs, EditingADescriptionReturnsTheEditedLinesOnlyOnOK)
{
    TDescriptionForm form;
    QStringList lines{"First line", "Second line"};
    WhenShown(form, [&form] {
        EXPECT_EQ(form.windowTitle(), "Edit Description");
        EXPECT_FALSE(form.DescriptionMemo->isReadOnly());
        EXPECT_EQ(form.focusWidget(), form.DescriptionMemo);
        EXPECT_EQ(form.DescriptionMemo->toPlainText(), "First line\nSecond line");
        // Typing goes in at the cursor, so it is moved to the end first. Return then starts a
        // third line in the memo instead of pressing OK, and "Third" lands on it.
        form.DescriptionMemo->moveCursor(QTextCursor::End);
        QTest::keyClick(form.DescriptionMemo, Qt::Key_Return);
        QTest::keyClicks(form.DescriptionMemo, "Third");
        form.OKBitBtn->click();
    });
    EXPECT_TRUE(form.Execute(lines, true));
    EXPECT_EQ(lines, (QStringList{"First line", "Second line", "Third"}));

    WhenShown(form, [&form] {
        QTest::keyClicks(form.DescriptionMemo, "changed");
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    // `lines` still holds the three lines from the first round; "changed" was typed into the memo
    // but must not reach the list.
    EXPECT_FALSE(form.Execute(lines, true));
    EXPECT_EQ(lines, (QStringList{"First line", "Second line", "Third"}));

    QStringList empty;
    WhenShown(form, [&form] {
        EXPECT_TRUE(form.DescriptionMemo->toPlainText().isEmpty());
        form.OKBitBtn->click();
    });
    EXPECT_TRUE(form.Execute(empty, true));
    // An empty memo has to give an empty list. Splitting empty text at line breaks would by
    // default give one empty string instead.
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(Dialogs, ReviewingADescriptionIsReadOnly)
{
    TDescriptionForm form;
    QStringList lines{"Look but do not touch"};
    WhenShown(form, [&form] {
        EXPECT_EQ(form.windowTitle(), "Review Description");
        EXPECT_TRUE(form.DescriptionMemo->isReadOnly());
        EXPECT_EQ(form.focusWidget(), form.OKBitBtn);
        // The keys are sent straight to the memo although OK has the focus, so it is the read-only
        // state that has to stop them.
        QTest::keyClicks(form.DescriptionMemo, "typed");
        EXPECT_EQ(form.DescriptionMemo->toPlainText(), "Look but do not touch");
        QTest::keyClick(&form, Qt::Key_Return);
    });
    // False even though Return closed the dialog through OK: a review has no edited lines for the
    // caller to take.
    EXPECT_FALSE(form.Execute(lines, false));
    EXPECT_EQ(lines, QStringList{"Look but do not touch"});
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Dialogs, DescriptionCaptionsAreTranslated)
{
    // The English caption is the key and the translation its value, so the keys must match the
    // captions letter for letter.
    FFolder.Write("lang.ini", "[Messages]\nEdit Description=Beschreibung bearbeiten\n"
                              "Review Description=Beschreibung ansehen\n");
    LangChanger().SetLangFile(FFolder.Path("lang.ini"));
    TDescriptionForm form;
    QStringList lines;
    WhenShown(form, [&form] {
        EXPECT_EQ(form.windowTitle(), "Beschreibung bearbeiten");
        form.OKBitBtn->click();
    });
    form.Execute(lines, true);
    WhenShown(form, [&form] {
        EXPECT_EQ(form.windowTitle(), "Beschreibung ansehen");
        form.OKBitBtn->click();
    });
    form.Execute(lines, false);
}

TEST_F(Dialogs, ExampleFrameTimings)
{
    struct Case {
        int frame, next;
    };
    // Samples of the frame table; -1 for frame 74 means that no further tick follows.
    for (const Case c : {Case{0, 200}, Case{1, 300}, Case{2, 200}, Case{15, 300}, Case{16, 500}, Case{27, 300},
                         Case{44, 300}, Case{45, 200}, Case{62, 500}, Case{73, 200}, Case{74, -1}})
        EXPECT_EQ(TExampleForm::NextTickAfter(c.frame), c.next) << c.frame;
}

TEST_F(Dialogs, ExamplePlaysEveryFrameOnceThenRestsWithAnimateEnabled)
{
    TExampleForm form;
    EXPECT_EQ(form.objectName(), "ExampleForm");
    EXPECT_FALSE(LoadExampleStrip().isNull());
    // The strip is one row of 75 frames, each 150 wide and 204 high, so frames run from 0 to 74
    // and frame n starts at x = n * 150.
    EXPECT_EQ(form.Strip().size(), QSize(75 * 150, 204));
    EXPECT_FALSE(form.Animating());
    EXPECT_TRUE(form.RepeatBitBtn->isEnabled());
    EXPECT_EQ(form.RepeatBitBtn->toolTip(), "Repeat animation");

    // The second round shows that a finished or interrupted play leaves nothing behind that would
    // upset the next start.
    for (int round = 0; round < 2; ++round) {
        form.StartAnimation();
        EXPECT_TRUE(form.Animating());
        EXPECT_FALSE(form.RepeatBitBtn->isEnabled());
        EXPECT_EQ(form.CurrentFrame(), 0);
        EXPECT_EQ(form.TickInterval(), 200);
        for (int frame = 1; frame <= 73; ++frame) {
            // Ticks are made by hand with no event loop running, so the form's own timer cannot
            // add any. After 73 calls the frame is 73, and the 74th call below ends the play.
            form.AnimatedImageTick();
            ASSERT_EQ(form.CurrentFrame(), frame);
            EXPECT_EQ(form.TickInterval(), TExampleForm::NextTickAfter(frame)) << frame;
            EXPECT_FALSE(form.RepeatBitBtn->isEnabled()) << frame;
        }
        // Frame 74 ends the play: the rest frame is back at once.
        form.AnimatedImageTick();
        EXPECT_FALSE(form.Animating());
        EXPECT_EQ(form.CurrentFrame(), 0);
        EXPECT_EQ(form.TickInterval(), 200);
        EXPECT_TRUE(form.RepeatBitBtn->isEnabled());
        // The picture shown is the strip's rest frame.
        const QImage shown = form.AnimatedImage->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        // Both images are converted to one format because QImage treats images of different
        // formats as unequal.
        EXPECT_EQ(shown, form.Strip().copy(0, 0, 150, 204).convertToFormat(QImage::Format_RGB32));
        if (round == 0) {
            form.show();
            QTest::mouseClick(form.RepeatBitBtn, Qt::LeftButton); // Animate plays it again
            form.hide();
            EXPECT_FALSE(form.Animating()); // closing stops it
            EXPECT_TRUE(form.RepeatBitBtn->isEnabled());
        }
    }
}

TEST_F(Dialogs, ExampleRunsOnItsTimerWhileShownAndStopsOnClose)
{
    TExampleForm form;
    WhenShown(form, [&form] {
        EXPECT_TRUE(form.Animating());
        EXPECT_FALSE(form.RepeatBitBtn->isEnabled());
        // Waiting keeps the event loop going, so the timer does the ticking here. Frames 0 and 1
        // last 200 + 300 = 500, a tenth of the limit, which leaves room for a slow machine.
        EXPECT_TRUE(QTest::qWaitFor([&form] { return form.CurrentFrame() >= 2; }, 5000));
        form.CloseBitBtn->click();
    });
    form.ShowExample();
    EXPECT_FALSE(form.Animating());
    EXPECT_EQ(form.CurrentFrame(), 0);
    EXPECT_TRUE(form.RepeatBitBtn->isEnabled());
}

TEST_F(Dialogs, ShowAtStartCheckBoxRunsTheCommand)
{
    QWidget owner;
    QAction *showAtStart = CheckableAction(&owner, "&Show At Start", true);
    int runs = 0;
    // `triggered` comes from a user's click or a call to trigger, not from setChecked, so this
    // counts runs of the command and not changes of the mark.
    QObject::connect(showAtStart, &QAction::triggered, [&runs] { ++runs; });
    TExampleForm form(&owner);
    form.SetShowAtStartAction(showAtStart);
    EXPECT_EQ(form.ShowAtStartCheckBox->text(), "&Show At Start");
    EXPECT_TRUE(form.ShowAtStartCheckBox->isChecked());
    form.show();
    QTest::mouseClick(form.ShowAtStartCheckBox, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(showAtStart->isChecked());
    EXPECT_FALSE(form.ShowAtStartCheckBox->isChecked());
    // The opposite direction: the mark changes without a click and the box has to follow it.
    showAtStart->setChecked(true);
    EXPECT_TRUE(form.ShowAtStartCheckBox->isChecked());
    form.hide();
}

namespace
{
// QDesktopServices calls its handler by slot name, so Open must be a slot of a Q_OBJECT class. As
// the class is defined in a source file, the .moc include at the end is needed.
class TUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    void Open(const QUrl &url) { Urls.append(url); }
};
} // namespace

TEST_F(Dialogs, AboutBoxShowsNameVersionAndOpensItsLinksThroughTheDesktop)
{
    TAboutForm form;
    EXPECT_EQ(form.objectName(), "AboutForm");
    EXPECT_EQ(form.windowTitle(), "About Quilora");
    EXPECT_EQ(form.ProgramNameLabel->text(), "Quilora");
    EXPECT_EQ(form.VersionLabel->text(), "Version 1.04");
    EXPECT_FALSE(form.IcoImage->pixmap().isNull());
    EXPECT_TRUE(form.OKBitBtn->isDefault());

    TUrlCatcher catcher;
    // Takes both schemes over, so that the links reach the catcher instead of starting a browser
    // or mail program.
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
    emit form.WebLabel->linkActivated("#");
    emit form.MailLabel->linkActivated("#");
    // Unregistered before the ASSERT, which can leave the test early and destroy the catcher while
    // the handlers still point to it.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    ASSERT_EQ(catcher.Urls.size(), 2);
    EXPECT_EQ(catcher.Urls[0], QUrl(TAboutForm::WebAddress));
    EXPECT_EQ(catcher.Urls[1].toString(), "mailto:" + TAboutForm::MailAddress);
    EXPECT_TRUE(form.WebLabel->text().contains(TAboutForm::WebAddress));

    WhenShown(form, [&form] { QTest::keyClick(&form, Qt::Key_Return); });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_FALSE(TSettingsFile().ReadString("TAboutForm", "NormPos", "").isEmpty());
}

#include "DialogTest.moc"
