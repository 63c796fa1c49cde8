#pragma once

// The controls of the verse-lookup mode: the top strip pnClause, the result pane ClaSRE1
// and the hidden history list LB. Only the widgets are built here; TClaSMode binds their
// events. The output switches on pnlTBWordS are shared with the word search
// (wordsearch/widgets/wordspanel.h).

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;
class QToolButton;
class QWidget;

struct TClaSControls {
    QWidget* pnlClaS = nullptr;  // the mode panel; hidden until the mode is entered
    QWidget* pnClause = nullptr; // the strip of controls at its top
    QLabel* Label4 = nullptr;
    QToolButton* btnBookPrior = nullptr;
    QToolButton* btnChapPrior = nullptr;
    QToolButton* btnJeolPrior = nullptr;
    QLineEdit* edClaSWord = nullptr;
    QToolButton* btnJeolNext = nullptr;
    QToolButton* btnChapNext = nullptr;
    QToolButton* btnBookNext = nullptr;
    QToolButton* btnOkClause = nullptr;
    QToolButton* btnToLeft = nullptr;
    QToolButton* btnToRight = nullptr;
    QToolButton* btnHistory = nullptr;
    QComboBox* cbBible = nullptr; // the three lists are filled by the mode
    QComboBox* cbChapter = nullptr;
    QComboBox* cbClause = nullptr;
    QComboBox* cbClaSFName = nullptr; // empty: the window lists the installed fonts
    QComboBox* cbClaSFSize = nullptr;
    QLineEdit* edClaSIndent = nullptr;
    QToolButton* btnClaSFColor = nullptr;
    QToolButton* btnClaSBColor = nullptr;
    QToolButton* SpeedButton14 = nullptr;
    QTextEdit* ClaSRE1 = nullptr; // plain text; paragraph indent through QTextBlockFormat
    QListWidget* LB = nullptr;    // the lookup history, floating over the panel, hidden
};

// Creates pnlClaS as a child of parent, hidden, with all its controls.
TClaSControls BuildClaSPanel(QWidget* parent);
