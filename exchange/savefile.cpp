/*
 * Encodes pane text for saving and replaces the target file in one go; the encoders finish the
 * whole byte array before any file is opened.
 */
#include "exchange/savefile.h"

#include "base/codec.h"
#include "base/errors.h"

#include <QDir>
#include <QSaveFile>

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
    QSaveFile file(path);
    // Until commit() the bytes sit in a temporary file, which QSaveFile discards when an earlier
    // step fails.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    throw FileWriteError(u"파일(%1)을 저장할 수 없습니다."_s.arg(QDir::toNativeSeparators(path)));
}
