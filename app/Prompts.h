#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Every message box, question and file dialog of the game goes through here,
// so tests can answer them without a person.
class TPrompts {
    Q_DECLARE_TR_FUNCTIONS(TPrompts)

public:
    virtual ~TPrompts() = default;

    // Shows a message box with the given caption, text, icon and buttons and
    // returns the button pressed.
    virtual QMessageBox::StandardButton Message(QWidget *parent, const QString &caption, const QString &text,
                                                QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) = 0;
    // A file to open or a place to save; empty when cancelled.
    virtual QString OpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    virtual QString SaveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                 const QString &filter) = 0;
};

// The prompts in use: real dialogs unless a test has put in its own.
TPrompts &Prompts();
// Replaces the prompts (nullptr restores the real dialogs); the caller keeps ownership.
void SetPrompts(TPrompts *prompts);
