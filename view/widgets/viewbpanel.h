#pragma once

// The controls of the Bible view: its panel (tool bar pnlViewBTool, pane area bkPan with
// RE1..RE8, hidden history list LB2), the view switches on the main tool bar (pnlTBViewB)
// and the book and chapter pickers that float over the view. Only the widgets are built
// here; TViewBMode binds their events and arranges the panes.

#include "store/catalogue.h"
#include "view/panelayout.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;
class QWidget;

constexpr int ViewPaneCount = MaxViewPanes;

struct TViewBControls {
    QWidget* pnlViewB = nullptr;     // the mode panel; hidden until the view is entered
    QWidget* pnlViewBTool = nullptr; // the view's own tool bar at the top of pnlViewB
    QComboBox* ViewEKKind = nullptr; // the 27 view names in slot order
    QToolButton* btnPreBook = nullptr;
    QToolButton* btnPreChapter = nullptr;
    QPushButton* btnBook = nullptr;
    QPushButton* btnChapter = nullptr;
    QToolButton* btnNextChapter = nullptr;
    QToolButton* btnNextBook = nullptr;
    QLineEdit* edClause = nullptr;
    QToolButton* btnOkViewB = nullptr;
    QToolButton* btnHLeft = nullptr;
    QToolButton* btnHRight = nullptr;
    QToolButton* btnViewBHistory = nullptr;
    QComboBox* cbViewBFName = nullptr; // empty: the window lists the installed fonts
    QComboBox* cbViewBFSize = nullptr;
    QLineEdit* edViewBIndent = nullptr;
    QToolButton* btnFColor = nullptr;
    QToolButton* btnBColor = nullptr;
    QWidget* bkPan = nullptr; // holds the panes; the view's layout code places them
    // Read-only plain-text panes; only RE1 is shown at first.
    QTextEdit* RE1 = nullptr;
    QTextEdit* RE2 = nullptr;
    QTextEdit* RE3 = nullptr;
    QTextEdit* RE4 = nullptr;
    QTextEdit* RE5 = nullptr;
    QTextEdit* RE6 = nullptr;
    QTextEdit* RE7 = nullptr;
    QTextEdit* RE8 = nullptr;
    QListWidget* LB2 = nullptr; // the view history, floating over the panel, hidden

    std::array<QTextEdit*, ViewPaneCount> Panes() const
    {
        return {RE1, RE2, RE3, RE4, RE5, RE6, RE7, RE8};
    }
};

struct TToolViewBControls {
    QWidget* pnlTBViewB = nullptr; // hidden; the view's mode switch places and shows it
    // The two radio buttons are auto-exclusive: to leave both unchecked, switch that off first.
    QRadioButton* cbViewBAll = nullptr; // checked
    QRadioButton* cbViewBJangJeol = nullptr;
    QCheckBox* cbViewBVName = nullptr;
    QCheckBox* cbViewBEmptyLine = nullptr;
    QCheckBox* cbConnect = nullptr; // green text, checked
    QComboBox* cbWinShape = nullptr;
    QComboBox* cbWinNum = nullptr;
};

struct TViewPickers {
    QFrame* pnlBook = nullptr;    // Buttn1..Buttn66, hidden
    QFrame* pnlChapter = nullptr; // Button1..Button150, hidden, full height (fifteen rows)
    std::array<QPushButton*, BookCount> BookButtons{};
    std::array<QPushButton*, MaxChapters> ChapterButtons{};
};

// Creates pnlViewB as a child of parent, hidden, with all its controls.
TViewBControls BuildViewBPanel(QWidget* parent);
// A translation without its data files stays a choice in ViewEKKind, greyed, with the files it
// lacks in its hint; one with them all is shown as usual.
void MarkMissingVersions(QComboBox* versions);

// Creates pnlTBViewB on the main tool bar at (488, 3), hidden.
TToolViewBControls BuildTBViewB(QWidget* toolbar);

// Creates pnlBook and pnlChapter as hidden children of parent (the main window).
TViewPickers BuildViewPickers(QWidget* parent);
