#pragma once

// The frame of the program's dialogs and message boxes: a title with the system menu and a
// close button, no minimise or maximise button. The window keeps its kind (a dialog, or a
// window of its own); a widget that is not yet a window becomes a dialog.

class QWidget;

void UseDialogFrame(QWidget* dialog);
