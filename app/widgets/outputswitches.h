#pragma once

// The five output switches on pnlTBWordS serve the word search and the lookup; each mode
// keeps their states in its own section, the two sending switches under keys of its own.

#include "wordsearch/widgets/wordspanel.h"

#include <QString>

class TSettingsFile;

struct TOutputSwitchKeys {
    QString section;   // "성구찾기" or "성경절찾기"
    QString toHan;     // "성구한글로" or "성경절한글로"
    QString toMSWord;  // "성구MSWord로" or "성경절MSWord로"
};

// Ticks the switches from the section; defaults: "지움" and "판" on, the others off.
void LoadOutputSwitches(const TToolWordSControls& tools, const TSettingsFile& ini,
                        const TOutputSwitchKeys& keys);
// Writes the sending switches, "지운후에", "빈줄" and "판명추가", in that order.
void SaveOutputSwitches(const TToolWordSControls& tools, TSettingsFile& ini,
                        const TOutputSwitchKeys& keys);
