#pragma once

#include <QWidget>

class TBoardArea;

// Lies over the whole board area while the game is paused: the area's paper
// and the word "Paused", so a pause cannot be used to study the board. Any key
// or click on it asks to go on.
class TPauseCover : public QWidget
{
    Q_OBJECT
public:
    explicit TPauseCover(TBoardArea *area);

signals:
    void ResumeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    TBoardArea *FArea;
};
