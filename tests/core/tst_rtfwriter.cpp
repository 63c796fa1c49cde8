/*
 * Checks the RTF writer in two ways: most tests pass its output through the unrtf program and
 * compare the text, colours and fonts that come back, while others look for exact RTF codes that
 * unrtf does not show. Small helpers build documents from runs and paragraphs with plain defaults,
 * so each test sets only what it is about. Tests that need unrtf begin with a skip for machines
 * without it; the test of the fallback bytes runs everywhere.
 */
#include "base/cp949.h"
#include "exchange/rtfwriter.h"

#include "support/rtfreadback.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

const TRtfColor Black{0, 0, 0};
const TRtfColor Red{255, 0, 0};
const TRtfColor Navy{0, 0, 128};

// A run in 굴림, 12 points, neither bold nor italic; tests change single fields of the copy they
// get.
TRtfRun Run(const QString& text, TRtfColor color = Black)
{
    return TRtfRun{text, u"굴림"_s, 12, false, false, color};
}

// No indents and no background colour, so the text is the only variable.
TRtfDocument OneParagraph(QList<TRtfRun> runs)
{
    return TRtfDocument{{TRtfParagraph{0, 0, std::move(runs)}}, std::nullopt};
}

// The 2350 syllables of KS X 1001, the Hangul that CP949 holds in two bytes each.
QString EveryKsSyllable()
{
    // 25 lead bytes (B0 to C8) times 94 trail bytes (A1 to FE) give the 2350 syllables.
    QByteArray bytes;
    for (int lead = 0xb0; lead <= 0xc8; ++lead) {
        for (int trail = 0xa1; trail <= 0xfe; ++trail)
            bytes += char(lead) + QByteArray(1, char(trail));
    }
    return DecodeCp949(bytes);
}

} // namespace

class tst_rtfwriter : public QObject
{
    Q_OBJECT
private slots:
    void text_survivesUnrtf_data()
    {
        QTest::addColumn<QString>("text");
        // Braces and the backslash are RTF syntax and come back as text only if the writer escapes
        // them.
        QTest::newRow("RTF's own characters") << u"a{b}\\c"_s;
        QTest::newRow("Korean verse")
            << u"(창 1:1, 개정) 『태초에 하나님이 천지를 창조하시니라』"_s;
        // In RTF a space right after a control word ends that word and is not text. Spaces at the
        // borders between Korean and ASCII would vanish, or extra ones appear, if the writer got
        // this wrong.
        QTest::newRow("Korean next to ASCII words") << u"가abc 한 def나"_s;
        QTest::newRow("Hanja and symbols") << u"太初에 ※ [3:1]"_s;
        QTest::newRow("leading and trailing space") << u" 앞 뒤 "_s;
        // The letter after the foreign character matters: with a wrong count of fallback bytes a
        // reader would skip the "a".
        QTest::newRow("character outside CP949") << u"กa"_s;
        QTest::newRow("every KS X 1001 syllable") << EveryKsSyllable();
    }
    void text_survivesUnrtf()
    {
        SKIP_WITHOUT_UNRTF();
        QFETCH(QString, text);
        QCOMPARE(UnrtfText(WriteRtf(OneParagraph({Run(text)}))), text);
    }

    // An empty run must still give a blank line, and two runs of one paragraph must join without a
    // break, as in 앞뒤.
    void paragraphs_becomeLines()
    {
        SKIP_WITHOUT_UNRTF();
        TRtfDocument document;
        for (const QString& line : {u"<개정>"_s, QString(), u"(창 1:1) 『태초에』"_s})
            document.paragraphs.append(TRtfParagraph{0, 0, {Run(line)}});
        document.paragraphs.append(TRtfParagraph{0, 0, {Run(u"앞"_s), Run(u"뒤"_s, Red)}});

        QCOMPARE(UnrtfText(WriteRtf(document)), u"<개정>\n\n(창 1:1) 『태초에』\n앞뒤"_s);
    }

    // A verse whose search words are coloured, as the word search writes it.
    void colours_reachUnrtf()
    {
        SKIP_WITHOUT_UNRTF();
        const QByteArray rtf =
            WriteRtf(OneParagraph({Run(u"태초에 "_s), Run(u"하나님"_s, Red), Run(u"이 "_s),
                                   Run(u"천지"_s, Navy), Run(u"를"_s)}));

        // Texts and colours go into two lists, so a failure tells whether the split into runs or
        // the colouring is wrong.
        QStringList colours;
        QStringList texts;
        for (const TRenderedText& text : UnrtfRenderedTexts(rtf)) {
            colours.append(text.color);
            texts.append(text.text);
        }
        QCOMPARE(texts, (QStringList{u"태초에 "_s, u"하나님"_s, u"이 "_s, u"천지"_s, u"를"_s}));
        // Black must come back after each coloured word; a colour that ran on would show in the
        // third or fifth entry.
        QCOMPARE(colours, (QStringList{u"#000000"_s, u"#ff0000"_s, u"#000000"_s, u"#000080"_s,
                                       u"#000000"_s}));
    }

    void boldItalicAndFonts_reachUnrtf()
    {
        SKIP_WITHOUT_UNRTF();
        TRtfRun bold = Run(u"굵게 "_s, Red);
        bold.bold = true;
        bold.fontFamily = u"Arial"_s;
        TRtfRun italic = Run(u"KJV 기울임"_s);
        italic.italic = true;
        italic.fontFamily = u"Times New Roman"_s;
        // A half point size: 10.5 points are 21 half points, hence the \fs21 looked for below.
        italic.pointSize = 10.5;
        const QByteArray rtf = WriteRtf(OneParagraph({bold, italic}));

        const QList<TRenderedText> expected{
            {u"Arial"_s, u"#ff0000"_s, true, false, u"굵게 "_s},
            {u"Times New Roman"_s, u"#000000"_s, false, true, u"KJV 기울임"_s}};
        QCOMPARE(UnrtfRenderedTexts(rtf), expected);
        // unrtf shows neither sizes nor Korean font names: sizes are half points, and a
        // Korean name stands in CP949 for the font's character set.
        QVERIFY(rtf.contains("\\fs21"));
        // Charset 129 is Hangul, and B1 BC B8 B2 are the CP949 bytes of 굴림.
        QVERIFY(
            WriteRtf(OneParagraph({Run(u"x"_s)})).contains("\\fcharset129 \\'b1\\'bc\\'b8\\'b2;"));
    }

    // Indents are given in points and written in twips, 20 to the point: 20 becomes 400 and 12.5
    // becomes 250. The first line counts from the left indent, so 400 and -400 put it at the
    // margin with the other lines hanging.
    void hangingIndent_inTwips()
    {
        SKIP_WITHOUT_UNRTF();
        TRtfDocument document;
        document.paragraphs.append(
            TRtfParagraph{20, -20, {Run(u"(창 1:1) 『태초에 하나님이』"_s)}});
        document.paragraphs.append(TRtfParagraph{0, 0, {Run(u"<개정>"_s)}});
        document.paragraphs.append(TRtfParagraph{12.5, 3, {Run(u"x"_s)}});
        const QByteArray rtf = WriteRtf(document);

        const QList<TRtfIndent> indents = RtfParagraphIndents(rtf);
        QCOMPARE(indents.size(), 3);
        QCOMPARE(indents[0].left, 400);
        QCOMPARE(indents[0].firstLine, -400);
        QCOMPARE(indents[1].left, 0);
        QCOMPARE(indents[1].firstLine, 0);
        QCOMPARE(indents[2].left, 250);
        QCOMPARE(indents[2].firstLine, 60);
        QCOMPARE(UnrtfText(rtf), u"(창 1:1) 『태초에 하나님이』\n<개정>\nx"_s);
    }

    void background_isAPageColourReadersCanSkip()
    {
        SKIP_WITHOUT_UNRTF();
        TRtfDocument document = OneParagraph({Run(u"바탕"_s)});
        document.background = TRtfColor{0xff, 0xf8, 0xdc};
        const QByteArray rtf = WriteRtf(document);

        QVERIFY(rtf.contains("\\viewbksp1"));
        // The fill colour is one decimal number with blue in the high byte and red in the low one:
        // FF F8 DC turns into 0xdcf8ff, written as 14481663.
        QVERIFY(rtf.contains(
            QByteArray("{\\sn fillColor}{\\sv " + QByteArray::number(0xdcf8ff) + '}')));
        QCOMPARE(UnrtfText(rtf), u"바탕"_s);
    }

    // Readers without Unicode read the fallback bytes in the document's code page.
    void fallback_isTheCp949Character()
    {
        const QByteArray rtf = WriteRtf(OneParagraph({Run(u"가ก"_s)}));
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg949"));
        QVERIFY(rtf.contains("{\\uc2\\u-21504\\'b0\\'a1}"));
        // ก is U+0E01, or 3585. CP949 has no bytes for it, so a single question mark (3F) stands
        // in.
        QVERIFY(rtf.contains("{\\uc1\\u3585\\'3f}"));
    }
};

QTEST_GUILESS_MAIN(tst_rtfwriter)
#include "tst_rtfwriter.moc"
