#pragma once

// Makes the game's own widgets known to Qt's accessibility (the board, the
// quiet labels). Called by their constructors; works once per program.
void InstallAccessibility();
