/*
 * Stores each message also as UTF-8, so the pointer from what() stays valid while the error lives.
 */
#include "base/errors.h"

using namespace Qt::StringLiterals;

SarovelError::SarovelError(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8())
{
}

int StrToInt(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw ConvertError(u"'%1'은(는) 올바른 정수 값이 아닙니다."_s.arg(text));
    return value;
}
