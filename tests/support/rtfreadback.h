#pragma once

// Reads RTF back with Debian's unrtf, the way a user's other programs would see it.

#include <QByteArray>
#include <QList>
#include <QString>

// unrtf is a Linux tool: on Windows a test that reads RTF back with it is skipped.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_UNRTF() QSKIP("reads the RTF back with unrtf, a Linux tool")
#else
#define SKIP_WITHOUT_UNRTF()
#endif

// unrtf's HTML rendering (UTF-8, characters as numeric entities).
QString UnrtfHtml(const QByteArray& rtf);
// The text of that rendering: tags dropped, each line break a '\n', entities decoded.
// unrtf shows a run of spaces as one.
QString UnrtfText(const QByteArray& rtf);

// A stretch of text unrtf renders with one font, colour and style.
struct TRenderedText {
    QString face;
    QString color; // "#rrggbb"
    bool bold = false;
    bool italic = false;
    QString text;
    friend bool operator==(const TRenderedText&, const TRenderedText&) = default;
};
// The stretches in order; neighbours that look the same are joined.
QList<TRenderedText> UnrtfRenderedTexts(const QByteArray& rtf);

struct TRtfIndent {
    int left = 0;      // \li, twips
    int firstLine = 0; // \fi, twips
};
// The indents of every paragraph as written, since unrtf does not render them.
QList<TRtfIndent> RtfParagraphIndents(const QByteArray& rtf);
