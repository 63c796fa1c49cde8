#pragma once

// A data file kept as its bytes. Its lines are found by their line breaks and decoded one at
// a time, so a reader decodes only the lines it looks at: line i decodes to exactly line i of
// SplitTextLines(DecodeText(bytes)).

#include "base/codec.h"
#include "store/biblefile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The bytes of text in that encoding, when every occurrence of the text in a decoded line
// comes from these bytes in the line's bytes. None when that cannot be promised (a character
// with no byte form or with several, a replacement character, a lone surrogate in UTF-8):
// then only decoding every line finds the text.
std::optional<QByteArray> SearchBytesOf(const QString& text, TTextEncoding encoding);

// Where a line lies in the bytes that hold it, without its line break.
struct TLineSpan {
    qsizetype start;
    qsizetype end;
};

class TBibleFileBytes final
{
public:
    TBibleFileBytes() = default;
    explicit TBibleFileBytes(QByteArray bytes);

    // Replaces the contents with the file's; false when it cannot be opened or read.
    bool Load(const QString& path);
    // The same, in the memory the earlier contents took, and with the reason when the file
    // cannot be read (ReadBibleFileInto's message); empty when these bytes hold one whole
    // version of it. A reader of several files one after another reuses one object.
    QString Read(const QString& path);

    TTextEncoding Encoding() const { return FEncoding; }
    qsizetype LineCount() const { return qsizetype(FLines.size()); }
    // Without its line break.
    QByteArrayView LineBytes(qsizetype line) const;
    QString Line(qsizetype line) const { return DecodeBytes(LineBytes(line), FEncoding); }
    // The book number of the line's first two characters as LineBookNumber reads them; none
    // when they are not a number.
    std::optional<int> BookNumber(qsizetype line) const;
    // The same, throwing ConvertError when they are not a number.
    int BookNumberOrThrow(qsizetype line) const;

    // The whole file as it was read.
    QByteArrayView Bytes() const { return FBytes; }

private:
    void FindLines(qsizetype textStart);

    QByteArray FBytes;
    TTextEncoding FEncoding = TTextEncoding::Cp949;
    std::vector<TLineSpan> FLines;
};

// A test of one decoded line.
using TLineTest = std::function<bool(const QString& line)>;

// Keeps of a file handed over by ReadBibleFilePieces only the lines from FirstLineOfBook's line
// for a book on to the first line that endsAt is true for, decoded, and needs no more of the
// file after that line: a lookup reads the lines its scan reaches, not the books after them.
// A line before the book without a book number, where FirstLineOfBook throws, is kept alone.
// No order of the file is assumed: the lines are taken as a walk from its start meets them.
class TBookLinesReader final : public TBibleFilePieceReader
{
public:
    TBookLinesReader(int bookNumber, TLineTest endsAt);
    Q_DISABLE_COPY_MOVE(TBookLinesReader)

    void Restart(qint64 size) override;
    qsizetype Take(QByteArrayView bytes, bool atEnd) override;

    // The kept lines, decoded: line i is the file's line FirstLineOfBook + i.
    const QStringList& Lines() const { return FLines; }

private:
    bool IsBefore(QByteArrayView line, bool& numbered) const;

    const int FBook;
    const TLineTest FEndsAt;
    TTextEncoding FEncoding = TTextEncoding::Cp949;
    bool FTextBegun = false; // the byte-order mark is known and a line was whole
    bool FInBook = false;
    QStringList FLines;
    std::vector<TLineSpan> FSpans;
};

// Index of the first line whose book number is not smaller than bookNumber, or the line count
// when there is none. Throws ConvertError at a line without a book number.
qsizetype FirstLineOfBook(const TBibleFileBytes& file, int bookNumber);
