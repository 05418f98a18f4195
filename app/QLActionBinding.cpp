#include "app/QLActionBinding.h"

#include <QAction>
#include <QCheckBox>

void BindCheckBox(QCheckBox *checkBox, QAction *action)
{
    if (!checkBox || !action)
        return;
    const auto follow = [checkBox, action] {
        checkBox->setText(action->text());
        checkBox->setChecked(action->isChecked());
        checkBox->setEnabled(action->isEnabled());
    };
    follow();
    QObject::connect(action, &QAction::changed, checkBox, follow);
    QObject::connect(action, &QAction::toggled, checkBox, follow);
    // The box has already turned itself over; the command decides what it shows.
    QObject::connect(checkBox, &QCheckBox::clicked, action, [action, follow] {
        action->trigger();
        follow();
    });
}
