/*
 * Builds the about box in code and opens the web page or a mail to the makers when a link is used.
 * The constructor creates and places the widgets, then RetranslateUi fills in the translated
 * texts, and does so again at each language change. Using a link, by mouse or keyboard, runs a
 * handler that hands the desktop a URL made from WebAddress or MailAddress. The link labels show
 * the same constants, so the address seen and the address opened agree.
 */
#include "app/QLAbout.h"

#include "app/QLLanguage.h"
#include "app/QLResources.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// Also the download address in the gift letter when the settings hold no usable one, so a change
// here reaches mailed gifts too.
const QString TAboutForm::WebAddress = QStringLiteral("https://quilora.sourceforge.io/");
const QString TAboutForm::MailAddress = QStringLiteral("quilora@users.sourceforge.net");

namespace
{
// A link that looks like one: underlined, hand pointer, and in the palette's
// link colour, so it stays readable on a dark window too.
QLabel *NewLinkLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // The "#" is never opened: the label only emits linkActivated, and the connected handler knows
    // the real target. Escaping keeps a character such as & or < in the text from being read as
    // markup.
    label->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    // The keyboard flag lets Tab reach the link and Enter activate it, so the box can be used
    // without a mouse.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(text);
    return label;
}
} // namespace

QUrl TAboutForm::WebUrl()
{
    return QUrl(WebAddress);
}

QUrl TAboutForm::MailUrl()
{
    // The scheme makes the desktop start a mail program instead of a browser.
    return QUrl(QStringLiteral("mailto:") + MailAddress);
}

TAboutForm::TAboutForm(QWidget *parent) : TPlacedDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));

    IcoImage = new QLabel(this);
    IcoImage->setObjectName(QStringLiteral("IcoImage"));
    IcoImage->setPixmap(ProgramPicture());
    IcoImage->setFixedSize(48, 48);

    ProgramNameLabel = new QLabel(QStringLiteral("Quilora"), this);
    ProgramNameLabel->setObjectName(QStringLiteral("ProgramNameLabel"));
    QFont nameFont(QStringLiteral("Times New Roman"));
    // Sized in pixels, so the name keeps its proportion to the 48-pixel icon beside it whatever
    // the screen's font scaling in points.
    nameFont.setPixelSize(40);
    nameFont.setBold(true);
    ProgramNameLabel->setFont(nameFont);
    ProgramNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    VersionLabel = new QLabel(this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto *nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(0);
    nameColumn->addWidget(ProgramNameLabel);
    nameColumn->addWidget(VersionLabel);
    auto *header = new QHBoxLayout;
    header->addWidget(IcoImage, 0, Qt::AlignTop);
    header->addSpacing(12);
    header->addLayout(nameColumn, 1);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // These labels start empty; RetranslateUi gives them their text.
    FAboutText = new QLabel(this);
    FMakersText = new QLabel(this);
    HelpLanguageLabel = new QLabel(this);
    HelpLanguageLabel->setObjectName(QStringLiteral("HelpLanguageLabel"));

    WebLabel = NewLinkLabel(QStringLiteral("WebLabel"), WebAddress, this);
    MailLabel = NewLinkLabel(QStringLiteral("MailLabel"), MailAddress, this);
    connect(WebLabel, &QLabel::linkActivated, this, [this] { WebLabelClick(); });
    connect(MailLabel, &QLabel::linkActivated, this, [this] { MailLabelClick(); });

    auto *links = new QGridLayout;
    links->setHorizontalSpacing(8);
    FVisitLabel = new QLabel(this);
    FMailToLabel = new QLabel(this);
    links->addWidget(FVisitLabel, 0, 0);
    links->addWidget(WebLabel, 0, 1);
    links->addWidget(FMailToLabel, 1, 0);
    links->addWidget(MailLabel, 1, 1);
    // The links' column takes all spare width, which pushes the OK button in column 2 to the right
    // edge, level with the mail link.
    links->setColumnStretch(1, 1);

    OKBitBtn = MakeOKButton();
    OKBitBtn->setMinimumWidth(88);
    links->addWidget(OKBitBtn, 1, 2, Qt::AlignRight | Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addLayout(header);
    layout->addSpacing(6);
    layout->addWidget(line);
    layout->addSpacing(4);
    layout->addWidget(FAboutText);
    layout->addWidget(FMakersText);
    layout->addWidget(HelpLanguageLabel);
    layout->addSpacing(10);
    layout->addLayout(links);
    // Ties the dialog to the size its contents ask for. The user cannot resize it, but it grows or
    // shrinks by itself when a translation is longer or the help line is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Must come after all labels exist, since it writes to each of them without a null check.
    RetranslateUi();
}

void TAboutForm::RetranslateUi()
{
    setWindowTitle(tr("About Quilora"));
    // The number is put in as an argument, so a new version changes this line and leaves the
    // translations of "Version %1" valid.
    VersionLabel->setText(tr("Version %1").arg(QStringLiteral("1.04")));
    FAboutText->setText(tr("A picture puzzle game: shift rows and columns\n"
                           "until the hidden picture is whole again."));
    FMakersText->setText(tr("Made by the Quilora team. Free to play and to share."));
    HelpLanguageLabel->setText(tr("Help is available in English only."));
    // Decided anew on each language change, so the line comes or goes even while the box is open.
    // The label already has a parent, so making it visible here does not open a window of its own.
    HelpLanguageLabel->setVisible(CurrentLanguage() != QLatin1String("en"));
    FVisitLabel->setText(tr("Visit"));
    FMailToLabel->setText(tr("Mail to:"));
    IcoImage->setAccessibleName(tr("Quilora icon"));
    WebLabel->setAccessibleName(tr("Web page"));
    WebLabel->setAccessibleDescription(tr("Opens %1 in the web browser").arg(WebAddress));
    MailLabel->setAccessibleName(tr("Mail address"));
    MailLabel->setAccessibleDescription(tr("Writes a mail to %1").arg(MailAddress));
}

// Without this an open box would keep the texts of the language it was built in.
void TAboutForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TPlacedDialog::changeEvent(event);
}

void TAboutForm::WebLabelClick()
{
    QDesktopServices::openUrl(WebUrl());
}

void TAboutForm::MailLabelClick()
{
    QDesktopServices::openUrl(MailUrl());
}
