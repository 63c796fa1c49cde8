/*
 * Translates between the int kept in the settings and a QColor, and supplies the named colours for
 * the lists. A non-negative int carries its own red, green and blue; a negative one carries an
 * index in its low byte, which a table maps to a group and role of the application's palette. The
 * way back from a QColor makes plain RGB values only, so a system colour that passes through a
 * QColor loses its link to the palette.
 */
#include "settings/widgets/colorvalue.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Red sits in the lowest byte: Rgb(166, 202, 240) is 0xF0CAA6. Channels of 0 to 255 give at most
// 0xFFFFFF, so the result is never negative and can't be taken for a system colour.
constexpr int Rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// Where each system colour is found in a Qt palette.
struct TSystemColorSource {
    int FIndex;
    // A pointer to a literal lets the table be constexpr; SystemColors() makes the QString.
    const char16_t* FName;
    QPalette::ColorGroup FGroup;
    QPalette::ColorRole FRole;
};

// SystemColors() lists the colours in this order. Lookup goes by FIndex, so moving a row doesn't
// change what a stored value means.
constexpr std::array<TSystemColorSource, 30> SystemColorSources{{
    {SysScrollBar, u"스크롤 막대", QPalette::Active, QPalette::Midlight},
    {SysBackground, u"바탕 화면", QPalette::Active, QPalette::Dark},
    {SysActiveCaption, u"활성 제목 표시줄", QPalette::Active, QPalette::Highlight},
    {SysInactiveCaption, u"비활성 제목 표시줄", QPalette::Inactive, QPalette::Mid},
    {SysMenu, u"메뉴", QPalette::Active, QPalette::Window},
    {SysWindow, u"창 바탕", QPalette::Active, QPalette::Base},
    {SysWindowFrame, u"창 테두리", QPalette::Active, QPalette::Shadow},
    {SysMenuText, u"메뉴 글자", QPalette::Active, QPalette::WindowText},
    {SysWindowText, u"창 글자", QPalette::Active, QPalette::Text},
    {SysCaptionText, u"제목 글자", QPalette::Active, QPalette::HighlightedText},
    {SysActiveBorder, u"활성 테두리", QPalette::Active, QPalette::Button},
    {SysInactiveBorder, u"비활성 테두리", QPalette::Inactive, QPalette::Button},
    {SysAppWorkSpace, u"작업 공간", QPalette::Active, QPalette::Mid},
    {SysHighlight, u"선택 영역", QPalette::Active, QPalette::Highlight},
    {SysHighlightText, u"선택 글자", QPalette::Active, QPalette::HighlightedText},
    {SysBtnFace, u"단추 표면", QPalette::Active, QPalette::Button},
    {SysBtnShadow, u"단추 그림자", QPalette::Active, QPalette::Dark},
    {SysGrayText, u"흐린 글자", QPalette::Disabled, QPalette::Text},
    {SysBtnText, u"단추 글자", QPalette::Active, QPalette::ButtonText},
    {SysInactiveCaptionText, u"비활성 제목 글자", QPalette::Inactive, QPalette::WindowText},
    {SysBtnHighlight, u"단추 밝은 면", QPalette::Active, QPalette::Light},
    {Sys3DDkShadow, u"입체 짙은 그림자", QPalette::Active, QPalette::Shadow},
    {Sys3DLight, u"입체 밝은 면", QPalette::Active, QPalette::Midlight},
    {SysInfoText, u"풍선 도움말 글자", QPalette::Active, QPalette::ToolTipText},
    {SysInfoBk, u"풍선 도움말 바탕", QPalette::Active, QPalette::ToolTipBase},
    {SysHotLight, u"링크", QPalette::Active, QPalette::Link},
    {SysGradientActiveCaption, u"활성 제목 그러데이션", QPalette::Active, QPalette::Highlight},
    {SysGradientInactiveCaption, u"비활성 제목 그러데이션", QPalette::Inactive, QPalette::Mid},
    {SysMenuHighlight, u"메뉴 선택", QPalette::Active, QPalette::Highlight},
    {SysMenuBar, u"메뉴 막대", QPalette::Active, QPalette::Window},
}};

// Null for an index the table lacks; the caller then chooses the colour.
const TSystemColorSource* FindSystemColorSource(int index)
{
    const auto found = std::find_if(SystemColorSources.begin(), SystemColorSources.end(),
                                    [index](const auto& source) { return source.FIndex == index; });
    return found == SystemColorSources.end() ? nullptr : &*found;
}

int SystemColorIndex(int value)
{
    // Drops the sign bit and all else above the low byte: 0x80000005 gives 5.
    return value & 0xFF;
}

// The sixteen standard colours followed by the four extended ones.
const std::array<TNamedColor, 20>& NamedRgbColors()
{
    static const std::array<TNamedColor, 20> colors{{
        {Rgb(0, 0, 0), u"검정"_s},
        {Rgb(128, 0, 0), u"밤색"_s},
        {Rgb(0, 128, 0), u"초록"_s},
        {Rgb(128, 128, 0), u"올리브"_s},
        {Rgb(0, 0, 128), u"남색"_s},
        {Rgb(128, 0, 128), u"보라"_s},
        {Rgb(0, 128, 128), u"청록"_s},
        {Rgb(128, 128, 128), u"회색"_s},
        {Rgb(192, 192, 192), u"은색"_s},
        {Rgb(255, 0, 0), u"빨강"_s},
        {Rgb(0, 255, 0), u"연두"_s},
        {Rgb(255, 255, 0), u"노랑"_s},
        {Rgb(0, 0, 255), u"파랑"_s},
        {Rgb(255, 0, 255), u"자홍"_s},
        {Rgb(0, 255, 255), u"옥색"_s},
        {Rgb(255, 255, 255), u"흰색"_s},
        {Rgb(192, 220, 192), u"머니 그린"_s},
        {Rgb(166, 202, 240), u"스카이 블루"_s},
        {Rgb(255, 251, 240), u"크림"_s},
        {Rgb(160, 160, 164), u"중간 회색"_s},
    }};
    return colors;
}

constexpr std::size_t StandardColorCount = 16;

} // namespace

std::span<const TNamedColor> StandardColors()
{
    return std::span(NamedRgbColors()).first(StandardColorCount);
}

std::span<const TNamedColor> ExtendedColors()
{
    return std::span(NamedRgbColors()).subspan(StandardColorCount);
}

std::span<const TNamedColor> SystemColors()
{
    // Built on the first call and kept, since the returned span points into it. It holds values
    // and names, not palette colours, so a palette change doesn't make it stale.
    static const std::vector<TNamedColor> colors = [] {
        std::vector<TNamedColor> list;
        for (const auto& source : SystemColorSources)
            list.push_back({SystemColorValue(source.FIndex), QString::fromUtf16(source.FName)});
        return list;
    }();
    return colors;
}

bool IsSystemColorValue(int value)
{
    return value < 0;
}

QColor ColorFromSettingsValue(int value)
{
    // 0xF0CAA6 comes apart as 0xA6, 0xCA and 0xF0: red 166, green 202, blue 240. Bits 24 to 30 are
    // ignored.
    if (!IsSystemColorValue(value))
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    const TSystemColorSource* source = FindSystemColorSource(SystemColorIndex(value));
    if (!source)
        return QColor(Qt::black);
    // Looked up at each call, so a stored value follows the palette in force.
    return QGuiApplication::palette().color(source->FGroup, source->FRole);
}

int SettingsValueFromColor(const QColor& color)
{
    // The QColor may be held as HSV or another model, so it is converted first. Alpha is dropped.
    const QColor rgb = color.toRgb();
    return Rgb(rgb.red(), rgb.green(), rgb.blue());
}
