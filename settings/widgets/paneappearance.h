#pragma once

// A stored pane appearance put on a pane and on the strip of controls that shows it, and
// taken back for saving, alike in the three modes.

#include "base/widgets/controlbuilder.h"
#include "settings/paneappearance.h"

class QComboBox;
class QTextEdit;
class QToolButton;

// The pane takes the font and the two colours, and the colour buttons show the colours. The
// indent each mode lays out its own way.
void ApplyPaneAppearance(QTextEdit* pane, const TPaneAppearance& appearance,
                         QToolButton* fontButton, QToolButton* backButton);
// At a mode's first entry, after the mode has laid out the indent: the pane as above, and the
// strip shows the font (the list selects none when it is not installed), the size and the
// indent.
void ApplyStripAppearance(QTextEdit* pane, const TAppearanceControls& strip,
                          const TPaneAppearance& appearance);
// The font the strip's list shows; a font missing from the list leaves the list empty, and
// then the pane's own font, the one read at entry, is kept.
QString FontNameToSave(const QComboBox* fontList, const QTextEdit* pane);
