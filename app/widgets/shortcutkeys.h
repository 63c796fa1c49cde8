#pragma once

// Shortcuts are kept as the stored values of the popup items: the low byte is the virtual
// key, 8192 adds Shift, 16384 Ctrl and 32768 Alt (16449 is Ctrl+A, 123 is F12).

#include <QKeySequence>
#include <QList>

// An empty sequence for 0 or a virtual key the program does not use.
QKeySequence DecodeShortcut(int stored);

// The keys that give the stored shortcut: Enter counts on the main and on the number pad.
QList<QKeySequence> ShortcutKeys(int stored);
