#pragma once

class TPuzzle;

// What the Save command does to a puzzle in edit mode, shared by the main
// window and quilora-tool: takes the edit-mode stamp off the board picture
// (so the thumbnail shows the plain board), writes the whole puzzle file,
// reads it back with its full picture, which leaves edit mode, and rescales.
// The caller has made sure the puzzle is tangled and named. A failed write
// throws TQuiloraError and puts the stamp back; a file that does not read back
// throws as well.
void SaveEditedPuzzle(TPuzzle &puzzle);
