/*
 * Turns RTF into HTML with the external program unrtf and picks plain text or styled stretches out
 * of that HTML with regular expressions. Paragraph indents are read from the RTF source itself.
 * When unrtf cannot be run or fails, the whole test program ends through qFatal.
 */
#include "support/rtfreadback.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace
{

QString DecodeEntities(QString html)
{
    static const QRegularExpression numeric(u"&#(\\d+);"_s);
    QString text;
    // End of the last entity copied: "a&#44032;b" yields "a", then U+AC00, then the rest from
    // done, "b".
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : numeric.globalMatch(html)) {
        text += html.mid(done, match.capturedStart() - done);
        text += QString::fromUcs4(std::array<char32_t, 1>{match.captured(1).toUInt()}.data(), 1);
        done = match.capturedEnd();
    }
    text += html.mid(done);
    // The ampersand comes last, so that "&amp;lt;" ends as the text "&lt;" and not as "<".
    return text.replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&amp;"_s, u"&"_s);
}

QString Body(const QString& html)
{
    const qsizetype start = html.indexOf(u"<body>"_s);
    const qsizetype end = html.lastIndexOf(u"</body>"_s);
    if (start < 0 || end < start)
        return {};
    // 6 is the length of "<body>": in "<body>ab</body>" start is 0 and end is 8, which leaves 2
    // characters from position 6.
    return html.mid(start + 6, end - start - 6);
}

} // namespace

QString UnrtfHtml(const QByteArray& rtf)
{
    QTemporaryFile file;
    // unrtf opens the file by name in its own process, so the bytes must have left Qt's buffer
    // first.
    if (!file.open() || file.write(rtf) != rtf.size() || !file.flush())
        qFatal("cannot write the RTF for unrtf");
    QProcess unrtf;
    unrtf.start(u"unrtf"_s, {u"--html"_s, file.fileName()});
    if (!unrtf.waitForFinished(30000) || unrtf.exitCode() != 0)
        qFatal("unrtf failed; is the package unrtf installed?");
    return QString::fromUtf8(unrtf.readAllStandardOutput());
}

QString UnrtfText(const QByteArray& rtf)
{
    static const QRegularExpression lineBreak(u"<br>\\n?"_s);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    QString body = Body(UnrtfHtml(rtf));
    // Line breaks go first, or the tag pattern would remove them too. Entities are decoded last,
    // so a "<" of the text is not taken for a tag.
    body.replace(lineBreak, u"\n"_s).remove(tag);
    return DecodeEntities(body);
}

QList<TRenderedText> UnrtfRenderedTexts(const QByteArray& rtf)
{
    // Captures are 1 face, 2 colour, 3 bold, 4 italic and 5 text. Text outside this nesting of
    // tags is not returned.
    static const QRegularExpression piece(
        u"<font face=\"([^\"]*)\">(?:<font size=\"\\d+\">|<span style=\"[^\"]*\">)"
        "<font color=\"(#[0-9a-f]{6})\">(<b>)?(<i>)?(.*?)(?:</i>)?(?:</b>)?</font>(?:</font>|</span>)</font>"_s,
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression lineBreak(u"<br>\\n?"_s);
    QList<TRenderedText> texts;
    for (const QRegularExpressionMatch& match : piece.globalMatch(UnrtfHtml(rtf))) {
        QString html = match.captured(5);
        TRenderedText text{match.captured(1), match.captured(2), match.hasCaptured(3),
                           match.hasCaptured(4), DecodeEntities(html.replace(lineBreak, u"\n"_s))};
        if (!texts.isEmpty() && texts.last().face == text.face &&
            texts.last().color == text.color && texts.last().bold == text.bold &&
            texts.last().italic == text.italic)
            texts.last().text += text.text;
        else
            texts.append(text);
    }
    return texts;
}

QList<TRtfIndent> RtfParagraphIndents(const QByteArray& rtf)
{
    // Takes the control words that follow \pard without a gap: "\pard\li400\fi-200 " gives left
    // 400 and firstLine -200. An indent not named there stays 0.
    static const QRegularExpression pard(u"\\\\pard((?:\\\\[a-z]+-?\\d*)*)"_s);
    static const QRegularExpression word(u"\\\\(li|fi)(-?\\d+)"_s);
    QList<TRtfIndent> indents;
    for (const QRegularExpressionMatch& paragraph : pard.globalMatch(QString::fromLatin1(rtf))) {
        TRtfIndent indent;
        for (const QRegularExpressionMatch& control : word.globalMatch(paragraph.captured(1)))
            (control.captured(1) == u"li"_s ? indent.left : indent.firstLine) =
                control.captured(2).toInt();
        indents.append(indent);
    }
    return indents;
}
