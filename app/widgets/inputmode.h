#pragma once

class QWidget;

// Switches the keyboard input of the window to Hangul, so that a Korean user types a reference
// such as "요 3:16" without pressing 한/영 first. On Windows the window's input context is set
// to native (Hangul) input; elsewhere the platform's input method keeps its own state and this
// does nothing.
void SwitchToHangulInput(QWidget* window);
