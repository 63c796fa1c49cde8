#pragma once

// Writing a result pane to the file the user chose.

#include <QByteArray>
#include <QString>

// Saved plain text is CP949 without a byte-order mark, as other programs on a Korean system
// expect, whenever CP949 holds every character; otherwise UTF-8 with a byte-order mark, so that
// nothing is lost. Lines end in CR LF.
QByteArray EncodePlainText(const QString& text);
// Plain text for editors that read UTF-8: no byte-order mark, lines end in LF.
QByteArray EncodeUtf8PlainText(const QString& text);

// Replaces the file's contents in one step: a failed write leaves the old file as it was.
// Throws FileWriteError naming the file and why.
void WriteFileReplacing(const QString& path, const QByteArray& bytes);
