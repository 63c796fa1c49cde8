#pragma once

// One pane of the Bible view: its text control with the translation and appearance it shows,
// the lines of its chapter, and the moves that bring a line or a verse to its top.

#include "settings/paneappearance.h"
#include "view/chapterlines.h"
#include "view/viewnavigation.h"

#include <QList>
#include <QString>

#include <optional>

class QRect;
class QTextBlockFormat;
class QTextEdit;
class QToolButton;
class QWidget;

class TViewPane
{
public:
    explicit TViewPane(QTextEdit* text);

    QTextEdit* Text() const { return FText; }
    bool IsShown() const;

    // The view name of its translation, as an item of ViewEKKind; empty until restored.
    const QString& Version() const { return FVersion; }
    void SetVersion(const QString& version) { FVersion = version; }

    // The hanging indent, in points, of the lines a verse wraps into.
    int Indent() const { return FIndent; }
    void SetIndent(int points);
    // The colour dialog; on OK the pane and the button take the choice.
    void ChooseFontColor(QWidget* parent, QToolButton* button);
    void ChooseBackColor(QWidget* parent, QToolButton* button);
    // The two colour buttons show the pane's colours.
    void ShowColorsOn(QToolButton* fontButton, QToolButton* backButton);
    // Font, size, indent and colours at once, as the settings keep them; the buttons show the
    // colours.
    void SetAppearance(const TPaneAppearance& appearance, QToolButton* fontButton,
                       QToolButton* backButton);
    TPaneAppearance Appearance() const;

    // The whole chapter at once, shown from its start.
    void Fill(const TPaneChapter& chapter);
    const QList<TPaneLine>& Lines() const { return FLines; }

    // A pane of another size wraps its verses anew; the line at its top stays there.
    void SetGeometry(const QRect& place);
    // At a new text, font, size or indent: the pane wraps its lines at spaces, or anywhere where
    // a line would still run past its edge.
    void FitWrapping();
    // The viewport took a new size; a new width wraps the text anew.
    void ViewportResized();
    int ScrollValue() const;
    // The line at the top of the pane's text.
    int TopLine() const;
    // The verse it shows at its top, if any: the first whose start is in view.
    std::optional<TVerseAnchor> TopVerse() const;
    // The pixel offset of a line from the top of the pane's document.
    int LineTop(int line) const;
    // The line comes offset pixels below the pane's top (0: nothing of the line before shows),
    // with the caret on it.
    void ScrollTo(int line, int offset);
    // The verse of anchor comes offset pixels below the top; false when the pane lacks it.
    bool AlignTo(const TVerseAnchor& anchor, int offset);
    // While a mouse button is down the pane scrolls no further than its text's end: a drag
    // past the bottom selects to the end, and the room below the text, there to bring the
    // last verse to the top, stays out of its reach (and the linked panes with it).
    void StartSelecting();
    void EndSelecting();
    // True while the pane moves itself: its scrolling then is not the user's.
    bool MovesItself() const { return FMoving; }

private:
    // Where its first line stands when it shows its text from the start.
    int TopMargin() const;
    QTextBlockFormat IndentFormat() const;
    void ApplyIndent();
    void KeepScrollRoom();
    bool RunsPastTheEdge() const;

    QTextEdit* FText;
    QString FVersion;
    int FIndent = 0;
    int FFontColor = 0; // settings colour values of its text and background
    int FBackColor = 0;
    QList<TPaneLine> FLines;
    // The scroll bar's own maximum while a selection holds it down.
    std::optional<int> FFullScrollRange;
    bool FMoving = false;
};
