#pragma once

class QWidget;

// Switches the keyboard input of the window to Hangul. The platform input method keeps its
// own state here, so this does nothing; it is the one place to do it on a system that can.
void SwitchToHangulInput(QWidget* window);
