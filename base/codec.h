#pragma once

// The text encodings of the files the program reads and writes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

enum class TTextEncoding { Cp949, Utf8, Utf16LE, Utf16BE };
constexpr int TextEncodingCount = 4;

// The encoding a byte-order mark selects (CP949 without one) and the length of the mark.
struct TEncodingMark {
    TTextEncoding encoding = TTextEncoding::Cp949;
    qsizetype length = 0;
};
TEncodingMark EncodingOfBytes(QByteArrayView bytes);

// Decodes text without a byte-order mark. Invalid bytes and unpaired surrogates become U+FFFD.
QString DecodeBytes(QByteArrayView bytes, TTextEncoding encoding);

// Decodes a whole file: UTF-8, UTF-16LE or UTF-16BE by byte-order mark, otherwise CP949.
// Invalid bytes become U+FFFD, except a UTF-16 file's odd last byte after a line break, which
// is no character; the byte-order mark is not part of the text.
QString DecodeText(const QByteArray& bytes);
// A text file as the settings read it: like DecodeText, but a file without a byte-order mark
// that is valid UTF-8 and not plain ASCII is UTF-8, as a Linux editor writes it (Korean text in
// CP949 is practically never valid UTF-8).
struct TDecodedFile {
    QString text;
    bool utf8WithoutMark = false;
    bool clean = true; // false when some bytes were no character and became U+FFFD
};
TDecodedFile DecodeFileDetectingUtf8(const QByteArray& bytes);

// Text files the program writes stay CP949 without a byte-order mark, as older installations
// and other programs on a Korean system read them, whenever DecodeText gives the text back;
// otherwise they are UTF-8 with a byte-order mark, so that nothing is lost.
QByteArray EncodeCp949OrUtf8(const QString& text);
// Lines end at CR LF, lone CR or lone LF; a break after the last line adds no empty line.
QStringList SplitTextLines(const QString& text);
