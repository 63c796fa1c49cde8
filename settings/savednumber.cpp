/*
 * Reads the integer in a number box and, at saving, replaces unusable text with the value in use.
 * TypedNumber alone decides what counts as a number.
 */
#include "settings/savednumber.h"

#include "base/text.h"

using namespace Qt::StringLiterals;

std::optional<int> TypedNumber(const QString& text)
{
    bool ok = false;
    const int value = TrimBlanks(text).toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int NumberToSave(const QString& text, int lastValid, const QString& boxName,
                 QStringList& complaints)
{
    // The optional is tested, not the number, so a typed 0 is saved as 0. "12pt" is no number and
    // gives lastValid.
    if (const std::optional<int> value = TypedNumber(text))
        return *value;
    complaints << u"%1 '%2'은(는) 숫자가 아니므로 %3(으)로 저장합니다."_s.arg(boxName, text)
                      .arg(lastValid);
    return lastValid;
}

TSizeAndIndent SizeAndIndentToSave(const QString& sizeText, int sizeInUse,
                                   const QString& indentText, int indentInUse,
                                   QStringList& complaints)
{
    TSizeAndIndent saved;
    // Both boxes are checked even if the first fails, so complaints can gain two entries, font
    // size first.
    saved.fontSize = NumberToSave(sizeText, sizeInUse, u"글꼴 크기"_s, complaints);
    saved.indent = NumberToSave(indentText, indentInUse, u"들여쓰기"_s, complaints);
    return saved;
}
