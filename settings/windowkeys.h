#pragma once

// Section "윈도우": the main window's placement and the mode it was left in, with the default
// each read passes.

#include <QString>

namespace WindowKeys
{
inline const QString Section = QStringLiteral("윈도우");
inline const QString Maximized = QStringLiteral("최대화");
inline const QString Left = QStringLiteral("Left");
inline const QString Top = QStringLiteral("Top");
inline const QString Width = QStringLiteral("Width");
inline const QString Height = QStringLiteral("Height");
inline const QString LastMode = QStringLiteral("최종"); // the mode's name, "성구찾기" …
} // namespace WindowKeys

namespace WindowDefaults
{
constexpr bool Maximized = false;
constexpr int Left = 1;
constexpr int Top = 1;
constexpr int Width = 1000;
constexpr int Height = 700;
inline const QString LastMode = QStringLiteral("성구찾기");
} // namespace WindowDefaults
