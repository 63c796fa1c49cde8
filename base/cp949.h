#pragma once

// A table-driven CP949 decoder: the files without a byte-order mark are CP949, and Qt's
// general converter for it is far slower than a lookup per character.

#include <QByteArrayView>
#include <QString>

// Decodes CP949 as Qt's "windows-949" converter does for valid text; every byte that does not
// start a valid character becomes U+FFFD and decoding goes on with the next byte.
QString DecodeCp949(QByteArrayView bytes);
