#pragma once

// Colours as the settings file holds them: 0x00BBGGRR for an RGB colour, or a system colour
// written as 0x80000000 | index (a negative integer), which stands for whatever the platform
// draws that element in and so is kept as the index, never as RGB.

#include <QColor>
#include <QPalette>
#include <QString>

#include <span>

constexpr int SystemColorFlag = static_cast<int>(0x80000000u);

constexpr int SystemColorValue(int index)
{
    return SystemColorFlag | index;
}

// The system colours the program knows, by their index in the settings value.
enum TSystemColorIndex : int {
    SysScrollBar = 0,
    SysBackground = 1,
    SysActiveCaption = 2,
    SysInactiveCaption = 3,
    SysMenu = 4,
    SysWindow = 5,
    SysWindowFrame = 6,
    SysMenuText = 7,
    SysWindowText = 8,
    SysCaptionText = 9,
    SysActiveBorder = 10,
    SysInactiveBorder = 11,
    SysAppWorkSpace = 12,
    SysHighlight = 13,
    SysHighlightText = 14,
    SysBtnFace = 15,
    SysBtnShadow = 16,
    SysGrayText = 17,
    SysBtnText = 18,
    SysInactiveCaptionText = 19,
    SysBtnHighlight = 20,
    Sys3DDkShadow = 21,
    Sys3DLight = 22,
    SysInfoText = 23,
    SysInfoBk = 24,
    SysHotLight = 26,
    SysGradientActiveCaption = 27,
    SysGradientInactiveCaption = 28,
    SysMenuHighlight = 29,
    SysMenuBar = 30,
};

// A colour with the name the colour lists show for it.
struct TNamedColor {
    int FValue;
    QString FName;
};

// The sixteen standard colours, then the four extended ones, in list order.
std::span<const TNamedColor> StandardColors();
std::span<const TNamedColor> ExtendedColors();
// Every known system colour, in index order.
std::span<const TNamedColor> SystemColors();

bool IsSystemColorValue(int value);

// The colour to draw for a settings value; system colours come from the application's
// palette at the moment of the call, an unknown system index draws black.
QColor ColorFromSettingsValue(int value);
// The settings value of an RGB colour (alpha is dropped).
int SettingsValueFromColor(const QColor& color);
