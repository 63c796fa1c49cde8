/*
 * Carries a stored appearance to the pane first and then to the strip, whose font entry is looked
 * up from the pane's own font.
 */
#include "settings/widgets/paneappearance.h"

#include "settings/widgets/panetext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

void ApplyPaneAppearance(QTextEdit* pane, const TPaneAppearance& appearance,
                         QToolButton* fontButton, QToolButton* backButton)
{
    SetPaneFontFamily(pane, appearance.fontName);
    SetPaneFontSize(pane, appearance.fontSize);
    ApplyPaneColor(pane, QPalette::Text, fontButton, appearance.fontColor);
    ApplyPaneColor(pane, QPalette::Base, backButton, appearance.backColor);
}

void ApplyStripAppearance(QTextEdit* pane, const TAppearanceControls& strip,
                          const TPaneAppearance& appearance)
{
    ApplyPaneAppearance(pane, appearance, strip.fontColour, strip.backColour);
    // Needs the pane's font already set; findText gives -1 for an unlisted family, which
    // FontNameToSave later tests.
    strip.fontName->setCurrentIndex(strip.fontName->findText(pane->font().family()));
    // The stored size, not the pane's clamped one: 200 is passed on as 200 while the pane uses
    // 144.
    strip.fontSize->setCurrentText(QString::number(appearance.fontSize));
    strip.indent->setText(QString::number(appearance.indent));
}

QString FontNameToSave(const QComboBox* fontList, const QTextEdit* pane)
{
    return fontList->currentIndex() >= 0 ? fontList->currentText() : pane->font().family();
}
