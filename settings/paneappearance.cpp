/*
 * Moves one pane's font, size, indent and colours between a settings file and a plain struct.
 * Section and key names come from the caller, so the same code serves panes that are stored under
 * different names. Reading fetches the whole appearance at once, while writing takes a list of
 * keys, which lets a caller spread the writes among its own.
 */
#include "settings/paneappearance.h"

#include "settings/settingsfile.h"

TPaneAppearance ReadPaneAppearance(const TSettingsFile& ini, const TPaneAppearanceKeys& keys,
                                   const TPaneAppearance& defaults)
{
    TPaneAppearance appearance;
    appearance.fontName = ini.ReadString(keys.section, keys.fontName, defaults.fontName);
    appearance.fontSize = ini.ReadInteger(keys.section, keys.fontSize, defaults.fontSize);
    appearance.indent = ini.ReadInteger(keys.section, keys.indent, defaults.indent);
    appearance.fontColor = ini.ReadInteger(keys.section, keys.fontColor, defaults.fontColor);
    appearance.backColor = ini.ReadInteger(keys.section, keys.backColor, defaults.backColor);
    return appearance;
}

void WritePaneAppearance(TSettingsFile& ini, const TPaneAppearanceKeys& keys,
                         const TPaneAppearance& appearance,
                         std::initializer_list<TAppearanceKey> order)
{
    // Only the listed keys are written; one left out keeps whatever the file holds. The order
    // {FontName, BackColor} therefore writes two values and leaves size, indent and font colour
    // alone.
    for (const TAppearanceKey key : order) {
        // A new TAppearanceKey needs its own case here and its own read above; without the case it
        // would be passed over silently.
        switch (key) {
        case TAppearanceKey::FontName:
            ini.WriteString(keys.section, keys.fontName, appearance.fontName);
            break;
        case TAppearanceKey::FontSize:
            ini.WriteInteger(keys.section, keys.fontSize, appearance.fontSize);
            break;
        case TAppearanceKey::Indent:
            ini.WriteInteger(keys.section, keys.indent, appearance.indent);
            break;
        case TAppearanceKey::FontColor:
            ini.WriteInteger(keys.section, keys.fontColor, appearance.fontColor);
            break;
        case TAppearanceKey::BackColor:
            ini.WriteInteger(keys.section, keys.backColor, appearance.backColor);
            break;
        }
    }
}
