#pragma once

// The controls of the word-search mode: its panel and the tool panel of output switches
// that the word search shares with the lookup. Only the widgets are built here; TWordSMode
// binds their events.

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;
class QWidget;

struct TWordSControls {
    QWidget* pnlWordS = nullptr;    // the mode panel; hidden until the mode is entered
    QWidget* pnlFindWord = nullptr; // the strip of controls at its top
    QLabel* Label2 = nullptr;
    QLineEdit* edWordSWord1 = nullptr;
    QLineEdit* edWordSWord2 = nullptr;
    QLineEdit* edWordSWord3 = nullptr;
    QToolButton* btnOkWordS = nullptr;
    QComboBox* FindKindCombo = nullptr;
    QCheckBox* cbWordSIgnoreSpaces = nullptr; // "띄어쓰기 무시"
    QToolButton* btnAllScope = nullptr;
    QToolButton* btnOTScope = nullptr;
    QToolButton* btnNTScope = nullptr;
    QComboBox* cbScope1 = nullptr; // items filled at the first entry
    QLabel* Label1 = nullptr;
    QComboBox* cbScope2 = nullptr;
    QComboBox* cbWordSFName = nullptr; // empty: the window lists the installed fonts
    QComboBox* cbWordSFSize = nullptr;
    QLineEdit* edWordSIndent = nullptr;
    QToolButton* btnWordSFColor = nullptr;
    QToolButton* btnWordSBColor = nullptr;
    QTextEdit* WordSRE1 = nullptr; // rich text
};

// Creates pnlWordS as a child of parent, hidden, with all its controls.
TWordSControls BuildWordSPanel(QWidget* parent);
