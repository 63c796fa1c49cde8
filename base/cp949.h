#pragma once

// A table-driven CP949 decoder: the files without a byte-order mark are CP949, and Qt's
// general converter for it is far slower than a lookup per character.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Decodes CP949 as Qt's "windows-949" converter does for valid text; every byte that does not
// start a valid character becomes U+FFFD and decoding goes on with the next byte.
QString DecodeCp949(QByteArrayView bytes);

// The CP949 bytes of a text when each of its characters comes from exactly one byte form, so
// that the text occurs in decoded CP949 only where these bytes occur; none otherwise.
std::optional<QByteArray> EncodeCp949Exactly(QStringView text);
