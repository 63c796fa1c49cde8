#include "settings/widgets/panetext.h"

#include "settings/widgets/colorlist.h"
#include "settings/widgets/colorvalue.h"

#include <QPainter>
#include <QPixmap>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace
{

constexpr double PointsPerInch = 72.0;
// Twenty inches, wider than any pane; a stored indent beyond it is laid out as this.
constexpr int MaxIndentPoints = 1440;
// A stored or typed font size is laid out within these: below the smallest a pane's text can no
// longer be read, beyond the largest (two inches) a pane's line holds hardly a word, and far
// beyond it the pane stays blank.
constexpr int MinFontPoints = 6;
constexpr int MaxFontPoints = 144;

void SetLeftIndent(const QTextEdit* pane, QTextCursor cursor, int points)
{
    QTextBlockFormat format;
    format.setLeftMargin(PointsToPanePixels(pane, points));
    cursor.mergeBlockFormat(format);
}

// A swatch of the colour inside a dark outline, so that a white or a toolbar-grey colour still
// shows where its button is.
QIcon ColourSwatch(const QColor& color)
{
    constexpr int Side = 14;
    QPixmap swatch(Side, Side);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(QColor(0x50, 0x50, 0x50));
    painter.setBrush(color);
    painter.drawRect(0, 0, Side - 1, Side - 1);
    return QIcon(swatch);
}

} // namespace

void AppendLines(QTextDocument* document, const QString& text)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!document->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
}

double PointsToPanePixels(const QTextEdit* pane, int points)
{
    return std::clamp(points, 0, MaxIndentPoints) * double(pane->logicalDpiX()) / PointsPerInch;
}

void IndentLastParagraph(QTextEdit* pane, int points)
{
    QTextCursor cursor(pane->document());
    cursor.movePosition(QTextCursor::End);
    SetLeftIndent(pane, cursor, points);
}

void IndentWholePane(QTextEdit* pane, int points)
{
    QTextBlockFormat format;
    format.setLeftMargin(PointsToPanePixels(pane, std::max(0, points)));
    FormatWholePane(pane, format);
}

// Without an undo record for each of tens of thousands of paragraphs: with one, a word-search
// result of 93,000 lines held the window for ten seconds at every key typed into the indent
// box, and keys typed meanwhile were lost.
void FormatWholePane(QTextEdit* pane, const QTextBlockFormat& format)
{
    QTextDocument* document = pane->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
}

void SetPaneFontFamily(QTextEdit* pane, const QString& family)
{
    QFont font = pane->font();
    font.setFamily(family);
    pane->setFont(font);
}

void SetPaneFontSize(QTextEdit* pane, int size)
{
    QFont font = pane->font();
    font.setPointSize(std::clamp(size, MinFontPoints, MaxFontPoints));
    pane->setFont(font);
}

void ApplyPaneColor(QTextEdit* pane, QPalette::ColorRole role, QToolButton* button, int value)
{
    const QColor color = ColorFromSettingsValue(value);
    QPalette panePalette = pane->palette();
    panePalette.setColor(role, color);
    pane->setPalette(panePalette);
    QPalette buttonPalette = button->palette();
    buttonPalette.setColor(QPalette::ButtonText, color);
    button->setPalette(buttonPalette);
    button->setIcon(ColourSwatch(color));
}

void ChoosePaneColor(QWidget* parent, QTextEdit* pane, QPalette::ColorRole role,
                     QToolButton* button, int& value)
{
    const auto color = AskForColor(parent, ColorFromSettingsValue(value));
    if (!color)
        return;
    value = SettingsValueFromColor(*color);
    ApplyPaneColor(pane, role, button, value);
}
