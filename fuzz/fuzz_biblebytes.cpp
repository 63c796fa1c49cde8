// The data-file byte reader against the whole-file decoder: every line, its book number and the
// promise of the search bytes must agree with decoding the whole file and splitting its lines.

#include "base/codec.h"
#include "base/errors.h"
#include "store/biblebytes.h"
#include "store/biblefile.h"

#include "fuzzsupport.h"

namespace
{

std::optional<int> DecodedBookNumber(const QString& line)
{
    try {
        return LineBookNumber(line);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

// A piece of the line, where the input's last bytes say, must be found by its bytes.
void CheckSearchBytes(const TBibleFileBytes& file, qsizetype line, const QString& text,
                      const QByteArray& input)
{
    if (text.isEmpty() || input.size() < 2)
        return;
    const qsizetype from = uchar(input.at(input.size() - 1)) % text.size();
    const qsizetype length = 1 + uchar(input.at(input.size() - 2)) % (text.size() - from);
    const QString word = text.mid(from, length);
    if (const std::optional<QByteArray> bytes = SearchBytesOf(word, file.Encoding()))
        Require(file.LineBytes(line).indexOf(*bytes) >= 0, "the search bytes of a line's text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = BytesOf(data, size);
    const TBibleFileBytes file(bytes);
    const QStringList lines = SplitTextLines(DecodeText(bytes));
    Require(file.LineCount() == lines.size(), "the line count");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = file.Line(i);
        Require(line == lines.at(i), "a line decoded alone");
        const std::optional<int> book = DecodedBookNumber(line);
        Require(file.BookNumber(i) == book, "a line's book number");
        std::optional<int> orThrow;
        try {
            orThrow = file.BookNumberOrThrow(i);
        } catch (const ConvertError&) {
        }
        Require(orThrow == book, "a book number read or thrown");
        CheckSearchBytes(file, i, line, bytes);
    }
    return 0;
}
