#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh folder per test, removed afterwards; also the library folder while it lives.
class TTestFolder {
public:
    TTestFolder();
    ~TTestFolder();
    QString Path(const QString &name = QString()) const; // with '/' between
    QString Write(const QString &name, const QByteArray &bytes) const;
    QByteArray Read(const QString &name) const;

private:
    QTemporaryDir FDir;
};
