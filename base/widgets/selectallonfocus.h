#pragma once

// An entry box that selects its whole text whenever it gets the focus, as edit boxes on
// Windows do, so that what the user types replaces the restored entry instead of joining it.
// A mouse click still puts the caret where it lands, and a closing popup menu keeps the
// selection the user made.

class QLineEdit;

void SelectAllOnFocus(QLineEdit* box);
