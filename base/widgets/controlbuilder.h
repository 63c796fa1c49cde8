#pragma once

// Small builders shared by the three mode panels: every control gets its object name
// (the window and the tests find it by that name) and its hint.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTextEdit;
class QToolButton;
class QWidget;

// The same pictures for the same commands in every mode.
constexpr QStyle::StandardPixmap RunGlyph = QStyle::SP_DialogApplyButton;
constexpr QStyle::StandardPixmap BookPriorGlyph = QStyle::SP_MediaSkipBackward;
constexpr QStyle::StandardPixmap ChapterPriorGlyph = QStyle::SP_MediaSeekBackward;
constexpr QStyle::StandardPixmap VersePriorGlyph = QStyle::SP_ArrowLeft;
constexpr QStyle::StandardPixmap VerseNextGlyph = QStyle::SP_ArrowRight;
constexpr QStyle::StandardPixmap ChapterNextGlyph = QStyle::SP_MediaSeekForward;
constexpr QStyle::StandardPixmap BookNextGlyph = QStyle::SP_MediaSkipForward;
// Where the mode's own tool panel sits on the main tool bar.
constexpr QPoint ModeToolPanelPlace(488, 3);
// The space between two groups of controls in a strip.
constexpr int GroupGap = 8;

// Row height of the two history lists.
constexpr int HistoryItemHeight = 14;

// A plain container for a group of controls.
QWidget* MakePanel(QWidget* parent, const QString& name);
// A strip of controls side by side, for the top of a mode panel or a tool panel.
QHBoxLayout* MakeStripLayout(QWidget* strip);
void AddToStrip(QHBoxLayout* strip, std::initializer_list<QWidget*> controls);
// Lays the controls of a mode's tool panel out in a row and puts the panel, hidden, at its
// place on the main tool bar.
void ArrangeModeToolPanel(QWidget* panel, std::initializer_list<QWidget*> controls);
// The mode panel's strip of controls at its top, and below it the part that fills the rest.
void StackStripAbove(QWidget* panel, QWidget* strip, QWidget* filling);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                  QWidget* buddy = nullptr);
QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QString& hint, int width);
// Any control with a caption: check box, radio button, push button.
template <typename T>
T* MakeCaptioned(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* control = new T(parent);
    control->setObjectName(name);
    control->setText(caption);
    control->setToolTip(hint);
    return control;
}
// A picture button drawn with a standard icon of the style.
QToolButton* MakeGlyphButton(QWidget* parent, const QString& name, QStyle::StandardPixmap glyph,
                             const QString& hint);
// A flat button with a short caption.
QToolButton* MakeFlatButton(QWidget* parent, const QString& name, const QString& caption,
                            const QString& hint);

enum class TComboKind { FixedList, Editable };
QComboBox* MakeComboBox(QWidget* parent, const QString& name, const QString& hint, TComboKind kind,
                        int rowsDropped, int width);

// A result pane with a vertical scroll bar; plain text when richText is false.
QTextEdit* MakeResultPane(QWidget* parent, const QString& name, bool richText);
// Memo1: hidden, no word wrap; direct sending to HWP stages its text there.
QPlainTextEdit* MakeStagingMemo(QWidget* parent);
// The pane appearance group every mode has: font name and size, indent and the two colours.
struct TAppearanceNames {
    QString fontName, fontSize, indent, fontColour, backColour;
};
struct TAppearanceControls {
    QComboBox* fontName = nullptr; // empty: the window lists the installed fonts
    QComboBox* fontSize = nullptr; // "8" to "50", text "11"
    QLineEdit* indent = nullptr;
    QToolButton* fontColour = nullptr; // "◈"
    QToolButton* backColour = nullptr; // "◆"
};
TAppearanceControls AddAppearanceControls(QWidget* parent, QHBoxLayout* strip,
                                          const TAppearanceNames& names);

// Back, forward and the history list, alike in the lookup and the view.
struct THistoryNames {
    QString back, forward, list;
};
struct THistoryButtons {
    QToolButton* back = nullptr;
    QToolButton* forward = nullptr;
    QToolButton* list = nullptr;
};
THistoryButtons AddHistoryButtons(QWidget* parent, QHBoxLayout* strip, const THistoryNames& names);

// A history list floating over its panel at pos, 100 pixels wide, hidden until asked for.
QListWidget* MakeHistoryList(QWidget* parent, const QString& name, QPoint pos);
