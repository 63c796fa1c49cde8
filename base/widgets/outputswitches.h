#pragma once

// The tool panel pnlTBWordS of five output switches: the word search and the lookup share it
// and each keeps its states in its own section.

class QCheckBox;
class QWidget;
struct TOutputSwitchStates;

struct TToolWordSControls {
    QWidget* pnlTBWordS = nullptr; // hidden; each mode switch places and shows it
    QCheckBox* cbWordSVName = nullptr;
    QCheckBox* cbWordSEmptyLine = nullptr;
    QCheckBox* cbWordSAfterDel = nullptr;
    QCheckBox* cbWordToHan = nullptr; // caption and hint are rebuilt from the HWP version
    QCheckBox* cbWordToMSWord = nullptr;
};

// Creates pnlTBWordS on the main tool bar, hidden.
TToolWordSControls BuildTBWordS(QWidget* toolbar);

TOutputSwitchStates OutputSwitchStates(const TToolWordSControls& tools);
void SetOutputSwitchStates(const TToolWordSControls& tools, const TOutputSwitchStates& states);
