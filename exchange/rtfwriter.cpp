/*
 * Turns a document of paragraphs and styled runs into RTF held entirely in ASCII bytes. The
 * constructor walks all runs first to collect the distinct fonts and colours, since the header
 * tables precede the text and each run refers to them by position. Write then emits the header,
 * the tables, an optional page background and the paragraphs. Characters outside plain ASCII pass
 * through a cache that pairs their Unicode number with CP949 bytes for readers that know no
 * Unicode.
 */
#include "exchange/rtfwriter.h"

#include "base/cp949.h"

#include <QHash>

namespace
{

// RTF indents are in twips, so 12.5 points become 250.
constexpr int TwipsPerPoint = 20;

bool IsPlainAscii(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() < 0x7f;
}

QByteArray Points(double points, int unitsPerPoint)
{
    return QByteArray::number(qRound(points * unitsPerPoint));
}

QByteArray HexEscapes(const QByteArray& bytes)
{
    QByteArray escaped;
    // The cast keeps bytes from 0x80 up between 80 and ff, and the padding gives the two digits
    // that \' requires: 0x0a becomes \'0a.
    for (const char byte : bytes)
        escaped += "\\'" + QByteArray::number(static_cast<uchar>(byte), 16).rightJustified(2, '0');
    return escaped;
}

// The escapes of the characters outside ASCII, remembered: a pane repeats few characters.
class TUnicodeEscapes final
{
public:
    // Each escape stands in a group of its own: \uc returns to 1 at its end, and readers that
    // skip only one token after \u (unrtf) drop the rest of a two-byte fallback with the group.
    const QByteArray& Of(QChar c)
    {
        auto known = FEscapes.find(c.unicode());
        if (known == FEscapes.end()) {
            const QByteArray fallback = FallbackOf(c);
            const int signedUnit = static_cast<qint16>(c.unicode());
            known = FEscapes.insert(c.unicode(), "{\\uc" + QByteArray::number(fallback.size()) +
                                                     "\\u" + QByteArray::number(signedUnit) +
                                                     HexEscapes(fallback) + '}');
        }
        // The reference points into the hash and holds only until the next insertion; AppendText
        // copies it at once.
        return *known;
    }

    // The character's CP949 bytes, or '?' when CP949 has none.
    QByteArray FallbackOf(QChar c) { return EncodeCp949(QStringView(&c, 1)).value_or("?"); }

private:
    QHash<char16_t, QByteArray> FEscapes;
};

class TRtfWriter final
{
public:
    explicit TRtfWriter(const TRtfDocument& document) : FDocument(document)
    {
        for (const TRtfParagraph& paragraph : document.paragraphs) {
            for (const TRtfRun& run : paragraph.runs) {
                if (!FFonts.contains(run.fontFamily))
                    FFonts.append(run.fontFamily);
                if (!FColors.contains(run.color))
                    FColors.append(run.color);
            }
        }
    }

    QByteArray Write()
    {
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg949\\deff0\\uc1\n";
        rtf += FontTable() + ColorTable() + "\\viewkind4";
        if (FDocument.background)
            rtf += Background(*FDocument.background);
        rtf += '\n';
        // The break goes between paragraphs, so the last one has none after it.
        for (qsizetype i = 0; i < FDocument.paragraphs.size(); ++i) {
            if (i > 0)
                rtf += "\\par\n";
            rtf += Paragraph(FDocument.paragraphs.at(i));
        }
        return rtf + "}\n";
    }

private:
    QByteArray FontTable()
    {
        QByteArray table = "{\\fonttbl";
        for (qsizetype i = 0; i < FFonts.size(); ++i)
            table += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset129 " +
                     FontName(FFonts.at(i)) + ";}";
        return table + "}\n";
    }

    // Font names are read in the font's own character set, not as Unicode.
    QByteArray FontName(const QString& family)
    {
        QByteArray name;
        for (const QChar c : family) {
            // A semicolon ends a font table entry, and braces and backslashes are RTF syntax, so
            // inside a name they are written as hex bytes.
            if (IsPlainAscii(c) && c != u'\\' && c != u'{' && c != u'}' && c != u';')
                name += char(c.unicode());
            else
                name += HexEscapes(FEscapes.FallbackOf(c));
        }
        return name;
    }

    QByteArray ColorTable() const
    {
        // Entry 0 stays empty: the reader's automatic colour.
        QByteArray table = "{\\colortbl;";
        for (const TRtfColor& color : FColors) {
            table += "\\red" + QByteArray::number(color.red) + "\\green" +
                     QByteArray::number(color.green) + "\\blue" + QByteArray::number(color.blue) +
                     ';';
        }
        return table + "}\n";
    }

    // Word shows a page colour only with \viewbksp; it is a shape property, stored as 0x00BBGGRR.
    static QByteArray Background(const TRtfColor& color)
    {
        const int bgr = color.red | color.green << 8 | color.blue << 16;
        return "\\viewbksp1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv " +
               QByteArray::number(bgr) +
               "}}{\\sp{\\sn fFilled}{\\sv 1}}{\\sp{\\sn fBackground}{\\sv 1}}}}}";
    }

    QByteArray Paragraph(const TRtfParagraph& paragraph)
    {
        // \pard resets the paragraph format; without it settings of the paragraph before would
        // carry over.
        QByteArray rtf = "\\pard\\li" + Points(paragraph.leftIndent, TwipsPerPoint) + "\\fi" +
                         Points(paragraph.firstLineIndent, TwipsPerPoint);
        for (const TRtfRun& run : paragraph.runs)
            rtf += Run(run);
        return rtf;
    }

    QByteArray Run(const TRtfRun& run)
    {
        // \fs counts half points, so 10.5 points give 21, and never less than 1. The colour index
        // is shifted by one past the empty entry 0. Both lookups succeed because the constructor
        // saw the same runs.
        QByteArray rtf = "{\\f" + QByteArray::number(FFonts.indexOf(run.fontFamily)) + "\\fs" +
                         QByteArray::number(qMax(1, qRound(run.pointSize * 2))) + "\\cf" +
                         QByteArray::number(FColors.indexOf(run.color) + 1);
        if (run.bold)
            rtf += "\\b";
        if (run.italic)
            rtf += "\\i";
        // This space ends the last control word and is not shown; without it a text starting with
        // "5" would turn \cf1 into \cf15.
        rtf += ' ';
        AppendText(rtf, run.text);
        return rtf + '}';
    }

    void AppendText(QByteArray& rtf, const QString& text)
    {
        for (const QChar c : text) {
            switch (c.unicode()) {
            case u'\\':
            case u'{':
            case u'}':
                rtf += '\\';
                rtf += char(c.unicode());
                break;
            // Tab and newline lie outside the plain ASCII range, so they need their own cases
            // before the default would escape them.
            case u'\t':
                rtf += "\\tab ";
                break;
            case u'\n':
            case QChar::LineSeparator:
                rtf += "\\line ";
                break;
            default:
                if (IsPlainAscii(c))
                    rtf += char(c.unicode());
                else
                    rtf += FEscapes.Of(c);
            }
        }
    }

    // Held by reference: the document must outlive the writer.
    const TRtfDocument& FDocument;
    QStringList FFonts;
    QList<TRtfColor> FColors;
    TUnicodeEscapes FEscapes;
};

} // namespace

QByteArray WriteRtf(const TRtfDocument& document)
{
    return TRtfWriter(document).Write();
}
