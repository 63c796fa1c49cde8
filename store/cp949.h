#pragma once

// A table-driven CP949 decoder: the files without a byte-order mark are CP949, and Qt's
// general converter for it is far slower than a lookup per character.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Decodes CP949 as Qt's "windows-949" converter does for valid text; every byte that does not
// start a valid character becomes U+FFFD and decoding goes on with the next byte.
QString DecodeCp949(QByteArrayView bytes);

// Text files the program writes stay CP949 without a byte-order mark, as older installations
// and other programs on a Korean system read them, whenever every character survives the round
// trip; otherwise they are UTF-8 with a byte-order mark, so that nothing is lost.
QByteArray EncodeCp949OrUtf8(const QString& text);
