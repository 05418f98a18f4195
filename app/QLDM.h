#pragma once

#include "common/LangChanger.h"

#include <QObject>

// Holds the program's one translator. Nothing sets a language file, so every
// text appears in English; pointing LangChanger at a file translates the game.
class TQLDataModule : public QObject
{
    Q_OBJECT
public:
    explicit TQLDataModule(QObject *parent = nullptr);

    TLangChanger &LangChanger() { return ::LangChanger(); }
};
