/*
 * Fills a drop-down with colour values and their swatches and keeps its selection equal to one
 * settings value. Setting a value picks the entry that carries it, or else stores it in the last
 * entry. When the user picks that last entry, a colour dialog or an installed hook answers, and
 * the answer goes back through the same setter; a cancel returns to the remembered row.
 */
#include "settings/widgets/colorlist.h"

#include "base/widgets/dialogframe.h"
#include "settings/widgets/colorvalue.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace
{

constexpr int ValueRole = Qt::UserRole;
constexpr int VisibleRows = 16;
const QSize SwatchSize(24, 12);

ColorDialogHook& ColorDialogHookSlot()
{
    static ColorDialogHook hook;
    return hook;
}

QIcon Swatch(int value)
{
    QPixmap pixmap(SwatchSize);
    pixmap.fill(ColorFromSettingsValue(value));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // The outline reaches one pixel past the rectangle's width and height, so the full 24 by 12
    // would lose its right and bottom edges.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

void SetColorDialogHook(ColorDialogHook hook)
{
    ColorDialogHookSlot() = std::move(hook);
}

std::optional<QColor> AskForColor(QWidget* parent, const QColor& initial)
{
    if (ColorDialogHookSlot())
        return ColorDialogHookSlot()(parent, initial);
    QColorDialog dialog(initial, parent);
    // Qt's own dialog speaks Korean with Qt's translations; a desktop's may not.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    UseDialogFrame(&dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
}

TColorList::TColorList(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(VisibleRows);
    setIconSize(SwatchSize);
    AddNamedColors();
    // Must stay last, as CustomIndex() is count() - 1.
    addItem(Swatch(0), u"사용자 지정..."_s, 0);
    setCurrentIndex(0);
    // activated fires only for a user's choice, so SetValue opens no dialog.
    connect(this, &QComboBox::activated, this, &TColorList::ItemActivated);
}

void TColorList::AddNamedColors()
{
    for (const auto group : {StandardColors(), ExtendedColors(), SystemColors()}) {
        for (const TNamedColor& color : group)
            addItem(Swatch(color.FValue), color.FName, color.FValue);
    }
}

int TColorList::Value() const
{
    return itemData(currentIndex(), ValueRole).toInt();
}

void TColorList::SetValue(int value)
{
    const int index = findData(value, ValueRole);
    // findData gives the first match: 0 finds the named black, though the custom entry may hold 0
    // too.
    if (index >= 0 && index != CustomIndex()) {
        setCurrentIndex(index);
    } else {
        SetCustomColor(value);
        setCurrentIndex(CustomIndex());
    }
    FLastIndex = currentIndex();
}

void TColorList::SetCustomColor(int value)
{
    setItemData(CustomIndex(), value, ValueRole);
    setItemIcon(CustomIndex(), Swatch(value));
}

void TColorList::ItemActivated(int index)
{
    if (index != CustomIndex()) {
        FLastIndex = index;
        return;
    }
    const int previous = itemData(FLastIndex, ValueRole).toInt();
    const std::optional<QColor> chosen = AskForColor(this, ColorFromSettingsValue(previous));
    if (!chosen) {
        setCurrentIndex(FLastIndex);
        return;
    }
    // An answer equal to a named colour selects that entry, not the custom one.
    SetValue(SettingsValueFromColor(*chosen));
}
