#pragma once

class QAction;
class QCheckBox;

// A check box that stands for a checkable command: it shows the command's
// caption and check mark, and clicking it runs the command, which turns the
// mark over. Both stay in step whoever changes the mark.
void BindCheckBox(QCheckBox *checkBox, QAction *action);
