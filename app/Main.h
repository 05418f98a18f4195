#pragma once

#include <QMainWindow>

// The game's main window.
class TQuiloraMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TQuiloraMainForm(QWidget *parent = nullptr);
};
