#include "MainTestSupport.h"

#include <QDialog>
#include <QMessageBox>
#include <QScreen>

#include <gtest/gtest.h>

namespace
{
// What the real message box looked like when it came up.
struct TSeenBox {
    Qt::TextFormat Format = Qt::AutoText;
    QString Text;
    QSize Size;
    QWidget *Parent = nullptr;
};

TSeenBox ShowRealBox(QWidget *parent, const QString &text)
{
    TSeenBox seen;
    WhenModal([&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        seen = {box->textFormat(), box->text(), box->size(), box->parentWidget()};
        box->accept();
    });
    Prompts().Message(parent, QStringLiteral("Error"), text, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
    return seen;
}
} // namespace

TEST(RealPrompts, ANameThatLooksLikeMarkupIsShownAsPlainTextInABoxOfSaneSize)
{
    QWidget window;
    window.resize(640, 480);
    window.show();
    const QString text = QStringLiteral("Cannot open file /tmp/<img width=20000 height=20000>.ql0");
    const TSeenBox seen = ShowRealBox(&window, text);
    EXPECT_EQ(seen.Format, Qt::PlainText);
    EXPECT_EQ(seen.Text, text);
    const QSize screen = window.screen()->availableSize();
    EXPECT_LE(seen.Size.width(), screen.width());
    EXPECT_LE(seen.Size.height(), screen.height());
    EXPECT_EQ(seen.Parent, &window);
}

TEST(RealPrompts, ABoxGoesOverTheOpenDialogOfItsWindow)
{
    QWidget window;
    window.show();
    QDialog dialog(&window);
    TSeenBox seen;
    QTimer::singleShot(0, &dialog, [&] {
        // Asked for the main window while its dialog is up, as an error of a command is.
        seen = ShowRealBox(&window, QStringLiteral("A puzzle was left out"));
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(seen.Parent, &dialog);
    // Without a caller's window, the box still belongs to the window the player is in.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(ShowRealBox(nullptr, QStringLiteral("x")).Parent, &window);
}
