#pragma once

#include "app/QLSettings.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;

// Where a new gift goes: on disk, by mail, or both.
class TGiftAimForm : public TPlacedDialog
{
    Q_OBJECT
public:
    explicit TGiftAimForm(QWidget *parent = nullptr);

    void BindActions(QAction *sendByEMail, QAction *saveOnDisk);
    // OK is enabled exactly when at least one destination is ticked.
    void UpdateOK();
    // The caption tells how many puzzles went into the gift.
    void SetGiftCount(qsizetype count);

    QCheckBox *SaveOnDiskCheckBox;
    QCheckBox *SendByEMailCheckBox;
    QPushButton *OKBitBtn;
    QPushButton *CancelBitBtn;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    QLabel *FQuestion = nullptr;
    QAction *FSendByEMail = nullptr;
    QAction *FSaveOnDisk = nullptr;
    qsizetype FGiftCount = -1; // none told yet
};
