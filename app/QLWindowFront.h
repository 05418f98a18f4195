#pragma once

#include <QByteArray>

class QWidget;

// Brings a top-level window forward for a second start: out of the task bar,
// raised and activated, with the activation token the desktop gave that start
// (Wayland lets only a window with a fresh token take the focus). Where the
// window still is not active a moment later, it asks for attention instead.
void BringWindowForward(QWidget &window, const QByteArray &activationToken);
