#include "exchange/savefile.h"

#include "base/codec.h"
#include "base/errors.h"
#include "base/filereplace.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace
{

QString WithCrLf(QString text)
{
    // Folding CR LF to LF first keeps existing pairs intact: "a\r\nb" would otherwise become
    // "a\r\r\nb".
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
}

} // namespace

QByteArray EncodePlainText(const QString& text)
{
    return EncodeCp949OrUtf8(WithCrLf(text));
}

QByteArray EncodeUtf8PlainText(const QString& text)
{
    return QString(text).replace(u"\r\n"_s, u"\n"_s).toUtf8();
}

void WriteFileReplacing(const QString& path, const QByteArray& bytes)
{
    // On the disk before it takes the old file's place: a saved result is kept for good.
    const QString reason = ReplaceFile(ReplacedFileOf(path), bytes, {.syncBeforeMove = true});
    if (reason.isEmpty())
        return;
    throw FileWriteError(
        u"파일(%1)을 저장할 수 없습니다. %2"_s.arg(QDir::toNativeSeparators(path), reason));
}
