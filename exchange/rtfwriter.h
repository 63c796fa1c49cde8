#pragma once

// A small Rich Text Format writer over a neutral description of a document, for saving the
// word-search pane with its fonts, colours and indents. Sizes and indents are in points.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct TRtfColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const TRtfColor&, const TRtfColor&) = default;
};

struct TRtfRun {
    QString text;
    QString fontFamily;
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
    TRtfColor color;
};

struct TRtfParagraph {
    double leftIndent = 0;
    // Of the first line, from the left indent; negative for a hanging indent.
    double firstLineIndent = 0;
    QList<TRtfRun> runs;
};

struct TRtfDocument {
    QList<TRtfParagraph> paragraphs;
    std::optional<TRtfColor> background;
};

// The document as RTF. Text outside ASCII is written as Unicode escapes that fall back to
// its CP949 bytes, or to '?' when CP949 has no such character.
QByteArray WriteRtf(const TRtfDocument& document);
