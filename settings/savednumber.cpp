#include "settings/savednumber.h"

#include "base/text.h"

using namespace Qt::StringLiterals;

int NumberToSave(const QString& text, int lastValid, const QString& boxName,
                 QStringList& complaints)
{
    bool ok = false;
    const int value = TrimBlanks(text).toInt(&ok, 10);
    if (ok)
        return value;
    complaints << u"%1 '%2'은(는) 숫자가 아니므로 %3(으)로 저장합니다."_s.arg(boxName, text)
                      .arg(lastValid);
    return lastValid;
}
