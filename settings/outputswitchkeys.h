#pragma once

// Where a mode keeps the states of the shared output switches: its own section, with keys of
// its own for the two sending switches.

#include "base/outputswitchstates.h"

#include <QString>

class TSettingsFile;

namespace OutputSwitchKeys
{
inline const QString AfterDel = QStringLiteral("지운후에");
inline const QString EmptyLine = QStringLiteral("빈줄");
inline const QString VersionName = QStringLiteral("판명추가");
} // namespace OutputSwitchKeys

struct TOutputSwitchKeys {
    QString section;  // "성구찾기" or "성경절찾기"
    QString toHan;    // "성구한글로" or "성경절한글로"
    QString toMSWord; // "성구MSWord로" or "성경절MSWord로"
};

// Defaults: "지움" and "판" on, the others off.
TOutputSwitchStates LoadOutputSwitches(const TSettingsFile& ini, const TOutputSwitchKeys& keys);
// Writes the sending switches, "지운후에", "빈줄" and "판명추가", in that order.
void SaveOutputSwitches(TSettingsFile& ini, const TOutputSwitchKeys& keys,
                        const TOutputSwitchStates& states);
