#pragma once

// The main tool bar pnlToolBox: flat picture buttons in one row, separated by bevels, one
// for each mode after the print button; the mode's own tool panel sits beside them at
// (ModeToolLeft, ModeToolTop).

#include <QString>

#include <vector>

class QRect;
class QToolButton;
class QWidget;

struct TToolButtonLook {
    QString name;
    QString hint;
    QString themeIcon;
    QString glyph; // drawn when the icon theme has no picture
};

struct TToolBoxControls {
    QWidget* pnlToolBox = nullptr;
    QToolButton* btnExit = nullptr;
    QToolButton* btnConfig = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnPrint = nullptr;
    std::vector<QToolButton*> modeButtons; // btnWordS, btnClaS, btnViewB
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

// Creates pnlToolBox as a child of parent, with a button for each mode. The buttons are not
// connected.
TToolBoxControls BuildToolBox(QWidget* parent, const std::vector<TToolButtonLook>& modeButtons);

// A sunken vertical line between groups of controls.
void AddBevel(QWidget* panel, const QRect& place);
