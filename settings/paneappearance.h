#pragma once

// Font, size, indent and the two colours of a result pane or of one view pane: one idea that
// each mode keeps in its own section, under its own keys, with its own defaults and in its
// own place among the section's other keys.

#include <QString>

#include <initializer_list>

class TSettingsFile;

struct TPaneAppearance {
    QString fontName;
    int fontSize = 0;  // points
    int indent = 0;    // points
    int fontColor = 0; // settings colour values
    int backColor = 0;

    bool operator==(const TPaneAppearance&) const = default;
};

// Where a section keeps one appearance.
struct TPaneAppearanceKeys {
    QString section;
    QString fontName;
    QString fontSize;
    QString indent;
    QString fontColor;
    QString backColor;
};

// One of the five keys, to say in which order a section writes them.
enum class TAppearanceKey { FontName, FontSize, Indent, FontColor, BackColor };

// Each key with its default from defaults.
TPaneAppearance ReadPaneAppearance(const TSettingsFile& ini, const TPaneAppearanceKeys& keys,
                                   const TPaneAppearance& defaults);
// The keys named, in the order named: a section writes its appearance in runs between keys
// of its own.
void WritePaneAppearance(TSettingsFile& ini, const TPaneAppearanceKeys& keys,
                         const TPaneAppearance& appearance,
                         std::initializer_list<TAppearanceKey> order);
