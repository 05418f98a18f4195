/*
 * Asks where a new gift should go and allows OK only while a destination is ticked. The choice
 * itself lives in two actions owned elsewhere: BindActions() ties the check boxes to them, and
 * UpdateOK() reads the actions, not the boxes. The title shows the number of puzzles once
 * SetGiftCount() has told it, and keeps that number through a change of language.
 */
#include "app/QLGiftAim.h"

#include "app/QLActionBinding.h"
#include "app/QLOpen.h"
#include "common/LangChanger.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TGiftAimForm::TGiftAimForm(QWidget *parent) : TPlacedDialog(parent)
{
    setObjectName(QStringLiteral("GiftAimForm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    SaveOnDiskCheckBox = new QCheckBox(this);
    SaveOnDiskCheckBox->setObjectName(QStringLiteral("SaveOnDiskCheckBox"));
    SendByEMailCheckBox = new QCheckBox(this);
    SendByEMailCheckBox->setObjectName(QStringLiteral("SendByEMailCheckBox"));

    OKBitBtn = MakeOKButton();
    CancelBitBtn = MakeCancelButton();

    FQuestion = new QLabel(this);
    FQuestion->setObjectName(QStringLiteral("QuestionLabel"));
    FQuestion->setWordWrap(false);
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
    layout->addWidget(FQuestion);
    layout->addSpacing(4);
    layout->addLayout(choices);
    layout->addSpacing(14);
    layout->addLayout(buttons);
    // The dialog takes the size of its contents, so it fits again after a change of language.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RetranslateUi();
    // No action is bound yet, so OK starts disabled.
    UpdateOK();
}

void TGiftAimForm::RetranslateUi()
{
    // A negative count means that none was told; 0 is a real count and is shown as such.
    setWindowTitle(FGiftCount < 0 ? TMessages::Translate("Create Gift") : GiftCountCaption(FGiftCount));
    FQuestion->setText(tr("Where should the gift go?"));
    // Bound boxes show their command's caption, which its owner translates.
    if (!FSaveOnDisk)
        SaveOnDiskCheckBox->setText(tr("&Save On Disk"));
    if (!FSendByEMail)
        SendByEMailCheckBox->setText(tr("Send By E-&Mail"));
    SaveOnDiskCheckBox->setAccessibleDescription(tr("Save the gift as a file"));
    SendByEMailCheckBox->setAccessibleDescription(tr("Attach the gift to a new mail"));
}

void TGiftAimForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TPlacedDialog::changeEvent(event);
}

// Either action may be null: its box then keeps the dialog's own caption and does not count as a
// destination.
void TGiftAimForm::BindActions(QAction *sendByEMail, QAction *saveOnDisk)
{
    FSendByEMail = sendByEMail;
    FSaveOnDisk = saveOnDisk;
    BindCheckBox(SendByEMailCheckBox, sendByEMail);
    BindCheckBox(SaveOnDiskCheckBox, saveOnDisk);
    // An action can also be toggled from outside the dialog, so OK listens to the actions. By the
    // time toggled() arrives, isChecked() gives the new state.
    for (QAction *action : {sendByEMail, saveOnDisk}) {
        if (action)
            connect(action, &QAction::toggled, this, [this] { UpdateOK(); });
    }
    UpdateOK();
}

void TGiftAimForm::UpdateOK()
{
    // With mail ticked and disk not, the result is true; with both actions null it is false.
    const bool destination = (FSendByEMail && FSendByEMail->isChecked()) || (FSaveOnDisk && FSaveOnDisk->isChecked());
    if (OKBitBtn->isEnabled() != destination)
        OKBitBtn->setEnabled(destination);
}

void TGiftAimForm::SetGiftCount(qsizetype count)
{
    // Told by the packer: the browser's selection is already cleared by now.
    FGiftCount = count;
    // The count was stored first, so RetranslateUi() can build the same title in another language.
    setWindowTitle(GiftCountCaption(count));
}

void TGiftAimForm::showEvent(QShowEvent *event)
{
    // Brings OK in line with the actions before the dialog appears.
    UpdateOK();
    TPlacedDialog::showEvent(event);
}
