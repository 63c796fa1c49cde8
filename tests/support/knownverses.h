#pragma once

// The bundled translations' slots, and texts of them that several tests expect, exactly as
// the data files hold them: 개역한글판 (korhrv) unless the name says KJV (engkjv).

#include <QString>

namespace KnownVerses
{
constexpr int Gaeyeok = 2;      // korhrv, CP949
constexpr int GaeyeokHanja = 3; // kchHRV, UTF-8 with BOM
constexpr int Kjv = 23;         // engkjv, UTF-16LE with BOM

inline const QString G1v1 = QStringLiteral("태초에 하나님이 천지를 창조하시니라");
inline const QString P2v13 = QStringLiteral("이 무리는 정직한 길을 떠나 어두운 길로 행하며");
inline const QString P2v14 = QStringLiteral("행악하기를 기뻐하며 악인의 패역을 즐거워하나니");
inline const QString P2v15 = QStringLiteral("그 길은 구부러지고 그 행위는 패역하니라");
inline const QString KjvP2v13 =
    QStringLiteral("Who leave the paths of uprightness, to walk in the ways of darkness;");
} // namespace KnownVerses
