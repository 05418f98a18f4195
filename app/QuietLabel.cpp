#include "app/QuietLabel.h"

#include "app/Accessibility.h"

TQuietLabel::TQuietLabel(const QString &description, QWidget *parent) : QLabel(parent)
{
    InstallAccessibility();
    // A label with a name of its own sends no name change when its text
    // changes; the name readers get is still the text (see below).
    setAccessibleName(description);
    setAccessibleDescription(description);
}

QString TQuietLabelAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return static_cast<const QLabel *>(widget())->text();
    return QAccessibleWidget::text(kind);
}
