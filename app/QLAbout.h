#pragma once

#include "app/QLSettings.h"

#include <QUrl>

class QLabel;
class QPushButton;

// The about box: the program's picture, name and version, and links to its
// web page and its makers' mail.
class TAboutForm : public TPlacedDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);

    QLabel *IcoImage;
    QLabel *ProgramNameLabel;
    QLabel *VersionLabel;
    QLabel *WebLabel;
    QLabel *MailLabel;
    QPushButton *OKBitBtn;

    static const QString WebAddress;
    static const QString MailAddress;

    // What the links hand to the desktop.
    static QUrl WebUrl();
    static QUrl MailUrl();

    // Shown in every language but English, whose help is the only one.
    QLabel *HelpLanguageLabel;

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();
    void WebLabelClick();
    void MailLabelClick();

    QLabel *FAboutText = nullptr;
    QLabel *FMakersText = nullptr;
    QLabel *FVisitLabel = nullptr;
    QLabel *FMailToLabel = nullptr;
};
