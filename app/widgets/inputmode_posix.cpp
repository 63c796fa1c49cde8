/*
 * Gives platforms other than Windows an empty SwitchToHangulInput, so callers need no platform
 * check.
 */
#include "app/widgets/inputmode.h"

void SwitchToHangulInput(QWidget* /*window*/) {}
