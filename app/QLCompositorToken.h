#pragma once

#include <QByteArray>

// An activation token from the Wayland compositor the game runs on, for a
// second start whose launcher gave it none; empty on other platforms, or when
// the compositor offers none. The compositor decides what the running game
// may do with it (come forward, or only ask for attention).
QByteArray CompositorActivationToken();
