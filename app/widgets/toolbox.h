#pragma once

// The main tool bar pnlToolBox: seventeen flat picture buttons in one row, separated by
// bevels; the mode's own tool panel sits beside them at (ModeToolLeft, ModeToolTop).

class QRect;
class QToolButton;
class QWidget;

struct TToolBoxControls {
    QWidget* pnlToolBox = nullptr;
    QToolButton* btnExit = nullptr;
    QToolButton* btnConfig = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnPrint = nullptr;
    QToolButton* btnWordS = nullptr;
    QToolButton* btnClaS = nullptr;
    QToolButton* btnViewB = nullptr;
    QToolButton* btnPassToView = nullptr;
    QToolButton* btnToHWP = nullptr; // hint built from the HWP version
    QToolButton* btnToMSWord = nullptr;
    QToolButton* btnSelectAll = nullptr;
    QToolButton* btnCopy = nullptr;
    QToolButton* btnPaste = nullptr;
    QToolButton* btnDeleteAll = nullptr;
    QToolButton* btnHelp = nullptr;
    QToolButton* btnHome = nullptr;
    QToolButton* btnAbout = nullptr;
};

constexpr int ToolBoxHeight = 34;
constexpr int ModeToolLeft = 488;
constexpr int ModeToolTop = 3;

// Creates pnlToolBox as a child of parent. The buttons are not connected.
TToolBoxControls BuildToolBox(QWidget* parent);

// A sunken vertical line between groups of controls.
void AddBevel(QWidget* panel, const QRect& place);
