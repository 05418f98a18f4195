#include "app/QLGiftAim.h"

#include "app/QLActionBinding.h"
#include "app/QLOpen.h"
#include "common/LangChanger.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TGiftAimForm::TGiftAimForm(QWidget *parent) : TPlacedDialog(parent)
{
    setObjectName(QStringLiteral("GiftAimForm"));
    setWindowTitle(Translate(QStringLiteral("Create Gift")));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    SaveOnDiskCheckBox = new QCheckBox(QStringLiteral("&Save On Disk"), this);
    SaveOnDiskCheckBox->setObjectName(QStringLiteral("SaveOnDiskCheckBox"));
    SendByEMailCheckBox = new QCheckBox(QStringLiteral("Send By E-&Mail"), this);
    SendByEMailCheckBox->setObjectName(QStringLiteral("SendByEMailCheckBox"));

    OKBitBtn = MakeOKButton();
    CancelBitBtn = MakeCancelButton();

    auto *question = new QLabel(QStringLiteral("Where should the gift go?"), this);
    auto *choices = new QVBoxLayout;
    choices->setSpacing(8);
    choices->setContentsMargins(8, 0, 0, 0);
    choices->addWidget(SaveOnDiskCheckBox);
    choices->addWidget(SendByEMailCheckBox);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBitBtn);
    buttons->addWidget(CancelBitBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(question);
    layout->addSpacing(4);
    layout->addLayout(choices);
    layout->addSpacing(14);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    UpdateOK();
}

void TGiftAimForm::BindActions(QAction *sendByEMail, QAction *saveOnDisk)
{
    FSendByEMail = sendByEMail;
    FSaveOnDisk = saveOnDisk;
    BindCheckBox(SendByEMailCheckBox, sendByEMail);
    BindCheckBox(SaveOnDiskCheckBox, saveOnDisk);
    for (QAction *action : {sendByEMail, saveOnDisk}) {
        if (action)
            connect(action, &QAction::toggled, this, [this] { UpdateOK(); });
    }
    UpdateOK();
}

void TGiftAimForm::UpdateOK()
{
    const bool destination = (FSendByEMail && FSendByEMail->isChecked()) || (FSaveOnDisk && FSaveOnDisk->isChecked());
    if (OKBitBtn->isEnabled() != destination)
        OKBitBtn->setEnabled(destination);
}

void TGiftAimForm::SetGiftCount(qsizetype count)
{
    // Told by the packer: the browser's selection is already cleared by now.
    setWindowTitle(GiftCountCaption(count));
}

void TGiftAimForm::showEvent(QShowEvent *event)
{
    UpdateOK();
    TPlacedDialog::showEvent(event);
}
