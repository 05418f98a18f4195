#pragma once

#include <QAccessibleWidget>
#include <QLabel>

// A label whose changes of text are not sent to screen readers. The status
// bar's clock changes every second, and a reader would speak each one; a
// reader that comes to the label still reads its text as it is now.
class TQuietLabel : public QLabel
{
    Q_OBJECT
public:
    // description: what the label shows, for a reader.
    TQuietLabel(const QString &description, QWidget *parent = nullptr);
};

// Readers get the label's text as its name, asked for when they want it.
class TQuietLabelAccessible : public QAccessibleWidget
{
public:
    explicit TQuietLabelAccessible(TQuietLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override;
};
