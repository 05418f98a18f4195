/*
 * Shows a puzzle's description in one dialog that serves for both editing and reading. Execute
 * picks EditDescription or ReviewDescription; each loads the text and sets the mode through
 * Prepare, then runs the dialog until it is closed. Only an accepted edit changes the caller's
 * lines.
 */
#include "app/QLDescription.h"

#include "common/LangChanger.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDescriptionForm::TDescriptionForm(QWidget *parent) : TPlacedDialog(parent)
{
    setObjectName(QStringLiteral("DescriptionForm"));
    // Only the system menu and close box in the title bar.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    DescriptionMemo = new QPlainTextEdit(this);
    DescriptionMemo->setObjectName(QStringLiteral("DescriptionMemo"));
    DescriptionMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of typing a tab, so the keyboard can leave the text.
    DescriptionMemo->setTabChangesFocus(true);
    DescriptionMemo->setFixedSize(320, 190);

    OKBitBtn = MakeOKButton();
    CancelBitBtn = MakeCancelButton();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBitBtn);
    buttons->addWidget(CancelBitBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(DescriptionMemo);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RetranslateUi();
}

void TDescriptionForm::RetranslateUi()
{
    setWindowTitle(FEditMode ? TMessages::Translate("Edit Description") : TMessages::Translate("Review Description"));
    DescriptionMemo->setAccessibleName(tr("Description"));
    DescriptionMemo->setAccessibleDescription(FEditMode ? tr("The puzzle's description, to edit")
                                                        : tr("The puzzle's description, read only"));
}

void TDescriptionForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TPlacedDialog::changeEvent(event);
}

void TDescriptionForm::Prepare(const QStringList &lines, bool editMode)
{
    DescriptionMemo->setReadOnly(!editMode);
    DescriptionMemo->setPlainText(lines.join(QLatin1Char('\n')));
    DescriptionMemo->moveCursor(QTextCursor::Start);
    // Must be set before RetranslateUi, which chooses the title and the accessible description by
    // it.
    FEditMode = editMode;
    RetranslateUi();
    // When reading, the focus goes to OK, so Enter closes the dialog at once.
    if (editMode)
        DescriptionMemo->setFocus();
    else
        OKBitBtn->setFocus();
}

// True means an edit was accepted and lines was rewritten; reading returns false however the
// dialog is closed.
bool TDescriptionForm::Execute(QStringList &lines, bool editMode)
{
    if (editMode)
        return EditDescription(lines);
    ReviewDescription(lines);
    return false;
}

bool TDescriptionForm::EditDescription(QStringList &lines)
{
    Prepare(lines, true);
    if (exec() != QDialog::Accepted)
        return false;
    const QString text = DescriptionMemo->toPlainText();
    // Splitting an empty text would give a list with one empty line, so no text is turned into no
    // lines. Otherwise line breaks are kept exactly: "a" followed by a break gives "a" and an
    // empty line.
    lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    return true;
}

void TDescriptionForm::ReviewDescription(const QStringList &lines)
{
    Prepare(lines, false);
    exec();
}
