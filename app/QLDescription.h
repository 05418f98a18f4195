#pragma once

#include "app/QLSettings.h"

#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// Shows a puzzle's description, for editing or for reading only.
class TDescriptionForm : public TPlacedDialog
{
    Q_OBJECT
public:
    explicit TDescriptionForm(QWidget *parent = nullptr);

    // Edit mode: true when closed with OK, lines then being the edited text.
    // Review mode: shows the lines read-only; false, lines unchanged.
    bool Execute(QStringList &lines, bool editMode);
    bool EditDescription(QStringList &lines);
    void ReviewDescription(const QStringList &lines);

    QPlainTextEdit *DescriptionMemo;
    QPushButton *OKBitBtn;
    QPushButton *CancelBitBtn;

protected:
    void changeEvent(QEvent *event) override;

private:
    void Prepare(const QStringList &lines, bool editMode);
    void RetranslateUi();

    bool FEditMode = false;
};
