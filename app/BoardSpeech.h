#pragma once

#include "app/BoardAccessible.h"

#include <QCoreApplication>

class TPuzzle;
class TBody;
struct TLineShift;

// What a screen reader says of a puzzle's cells and of a hint.
class TBoardSpeech
{
    Q_DECLARE_TR_FUNCTIONS(TBoardSpeech)
public:
    // Every place of the board by name, and the keyboard cursor.
    static TSpokenBoard Of(const TPuzzle &puzzle);
    // "cell 7 of 9, at home", or where the cell in the place belongs.
    static QString CellName(const TBody &body, int column, int row);
    // The move a hint shows.
    static QString HintText(const TLineShift &move);
};
