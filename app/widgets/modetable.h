#pragma once

// The modes of the window, in the order every command of several modes asks them: each with
// its tool-bar button, its popup item and the key that enters it, and how it is built. A new
// mode is a new row here; the window walks the table for everything else.

#include "app/widgets/toolbox.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TModeHost;
class TSarovelMode;

// Where a mode builds its panel and tool panel.
struct TModeFrame {
    TModeHost& host;
    QWidget* client;         // the window's client area, where the mode panels stack
    QWidget* outputSwitches; // pnlTBWordS, shared by the word search and the lookup
    QWidget* toolbar;        // pnlToolBox, for a tool panel of the mode's own
    QWidget* window;         // for controls that float over the panels
};

struct TModeRow {
    TToolButtonLook button;
    QString popupItem;    // shown in every other mode
    QString popupCaption; // "성구찾기(&2)"
    int key;              // stored shortcut value, as the popup items keep them
    std::function<TSarovelMode*(const TModeFrame&)> build;
};

const std::vector<TModeRow>& ModeTable();
