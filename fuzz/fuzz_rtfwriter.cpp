// The RTF writer over documents of any text, fonts, sizes, indents and colours: what it writes
// is 7-bit ASCII, its groups close as they open, and each run's text reads back from the run's
// group exactly (a line feed and a line separator both as a line break).
//
// Input: paragraphs separated by NUL bytes and runs by SOH bytes. A paragraph starts with two
// bytes each of left indent and first-line indent (signed, in points); a run with two bytes of
// size (in half points), a byte of style (bit 0 bold, bit 1 italic, bits 2-4 the font), three
// of colour, then its text in UTF-8.

#include "exchange/rtfwriter.h"

#include "fuzzsupport.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace
{

const QString FontFamilies[] = {u"굴림"_s, u"맑은 고딕"_s, u"Times New Roman"_s, u"a{b}c;\\"_s,
                                u"글꼴"_s, QString(),      u"DejaVu Sans"_s,     u"굴림체"_s};

double Signed16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}

TRtfRun RunOf(const QByteArray& bytes)
{
    TRtfRun run;
    if (bytes.size() < 6)
        return run;
    run.pointSize = qFromLittleEndian<quint16>(bytes.constData()) / 2.0;
    const uchar style = uchar(bytes[2]);
    run.bold = style & 1;
    run.italic = style & 2;
    run.fontFamily = FontFamilies[(style >> 2) % std::size(FontFamilies)];
    run.color = {uchar(bytes[3]), uchar(bytes[4]), uchar(bytes[5])};
    run.text = QString::fromUtf8(bytes.mid(6));
    return run;
}

TRtfDocument DocumentOf(const QByteArray& input)
{
    TRtfDocument document;
    for (const QByteArray& part : input.split('\0')) {
        TRtfParagraph paragraph;
        if (part.size() >= 4) {
            paragraph.leftIndent = Signed16(part, 0);
            paragraph.firstLineIndent = Signed16(part, 2);
        }
        for (const QByteArray& run : part.mid(4).split('\1'))
            paragraph.runs.append(RunOf(run));
        document.paragraphs.append(paragraph);
    }
    if (input.size() % 2)
        document.background = TRtfColor{1, 2, 3};
    return document;
}

// A run's group from the space after its control words: escaped characters, \tab, \line and
// the groups of Unicode escapes, up to the group's end. at is on the group's '{'.
QString RunText(const QByteArray& rtf, qsizetype& at)
{
    QString text;
    at = rtf.indexOf(' ', at) + 1;
    while (at < rtf.size() && rtf[at] != '}') {
        if (rtf.sliced(at).startsWith("\\tab ")) {
            text += u'\t';
            at += 5;
        } else if (rtf.sliced(at).startsWith("\\line ")) {
            text += u'\n';
            at += 6;
        } else if (rtf[at] == '\\') {
            text += QChar(uchar(rtf[at + 1]));
            at += 2;
        } else if (rtf[at] == '{') {
            // {\ucN\uM\'xx...}: the unit M, signed
            const qsizetype unicode = rtf.indexOf("\\u", rtf.indexOf("\\uc", at) + 3) + 2;
            qsizetype end = unicode;
            while (end < rtf.size() && (rtf[end] == '-' || (rtf[end] >= '0' && rtf[end] <= '9')))
                ++end;
            text += QChar(char16_t(rtf.sliced(unicode, end - unicode).toInt()));
            at = rtf.indexOf('}', end) + 1;
        } else {
            text += QChar(uchar(rtf[at]));
            ++at;
        }
    }
    return text;
}

void CheckGroups(const QByteArray& rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        Require(uchar(rtf[i]) < 0x80, "7-bit ASCII");
        if (rtf[i] == '\\')
            ++i; // an escaped brace or backslash, or the first letter of a control word
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}')
            Require(--depth >= 0, "a group closed that was opened");
    }
    Require(depth == 0, "every group closed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TRtfDocument document = DocumentOf(BytesOf(data, size));
    const QByteArray rtf = WriteRtf(document);
    CheckGroups(rtf);
    // Runs are the groups "{\fN\fs..." after the font and colour tables.
    qsizetype at = rtf.indexOf("\\viewkind4");
    for (const TRtfParagraph& paragraph : document.paragraphs) {
        for (const TRtfRun& run : paragraph.runs) {
            at = rtf.indexOf("{\\f", at);
            Require(at >= 0, "a run's group");
            QString expected = run.text;
            expected.replace(QChar::LineSeparator, u'\n');
            Require(RunText(rtf, at) == expected, "a run's text read back");
        }
    }
    return 0;
}
