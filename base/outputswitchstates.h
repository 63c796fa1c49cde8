#pragma once

// The five output switches that the word search and the lookup share, as plain states.
struct TOutputSwitchStates {
    bool versionName = true; // "판": the citation carries the translation's label
    bool emptyLine = false;  // "줄": an empty line after each verse line
    bool afterDelete = true; // "지움": the pane is cleared before each run
    bool toHan = false;      // direct sending to HWP
    bool toMSWord = false;   // direct sending to MS Word
};

// Where a run's output goes: the result pane, or straight to HWP or MS Word.
enum class TOutputTarget { Pane, Hwp, Word };

inline TOutputTarget OutputTargetOf(const TOutputSwitchStates& switches)
{
    if (switches.toHan)
        return TOutputTarget::Hwp;
    if (switches.toMSWord)
        return TOutputTarget::Word;
    return TOutputTarget::Pane;
}
